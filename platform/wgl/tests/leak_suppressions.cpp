// Leaks of libraries the layer draws with, not of the layer (as the X11 driver's tests have
// them): fontconfig's pattern elements, which the leak checker cannot follow, and cairo's
// Xlib back end, which forgets a shared-memory upload in flight when its display closes.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libcairo.so\n";
}
