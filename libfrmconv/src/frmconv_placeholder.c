/* replaced by the library sources */
int frmconv_placeholder_(void) { return 0; }
