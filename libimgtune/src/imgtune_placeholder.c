/* replaced by the library sources */
int imgtune_placeholder_(void) { return 0; }
