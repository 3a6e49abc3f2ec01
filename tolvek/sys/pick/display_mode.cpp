// The process-wide display mode.
#include "tolvek/sys/pick/display_mode.h"

#include <atomic>

namespace sys {

namespace {
std::atomic<int> displayMode{kDisplayFloor};
}

int GetDisplayMode() {
    // Relaxed order is enough because the mode stands alone: no other data is published through
    // it.
    return displayMode.load(std::memory_order_relaxed);
}

void StoreDisplayMode(int mode) {
    displayMode.store(mode, std::memory_order_relaxed);
}

} // namespace sys
