// Links the whole measurement core and the shared definitions without Qt Widgets; running it only shows the
// link succeeded.
int main()
{
    return 0;
}
