// Linked into the test programs of the sanitizer build only: libraries are never unloaded, so that a
// leak inside one still names it at exit and the leak suppressions can match it.
extern "C" int dlclose(void *)
{
    return 0;
}
