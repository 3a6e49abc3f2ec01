// fontconfig keeps the elements of its patterns behind offsets instead of pointers, so the
// leak checker cannot see that the fonts pango caches for the process still use them.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
