// Leaks of libraries the layer draws with, not of the layer:
// - fontconfig keeps the elements of its patterns behind offsets instead of pointers, so the
//   leak checker cannot see that the fonts pango caches for the process still use them;
// - cairo's Xlib back end forgets the record of a shared-memory upload still in flight when
//   the display it went to is closed (a thread's connection closing right after it drew;
//   not seen when the server lacks MIT-SHM).
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libcairo.so\n";
}
