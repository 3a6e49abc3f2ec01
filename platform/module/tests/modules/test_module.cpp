// A plug-in-shaped test module: exports only a call that counts through its own copy of the
// static library's counter.
#include "platform/module/tests/modules/counter.h"

extern "C" __attribute__((visibility("default"))) int ModuleCounterIncrement() {
    return CounterIncrement();
}
