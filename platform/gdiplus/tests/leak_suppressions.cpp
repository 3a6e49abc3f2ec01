// Fontconfig keeps its configuration for the life of the process and never frees it; the
// leak checker is told so, and reports everything else.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
