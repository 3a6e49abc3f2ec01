// STUBS for the parts of the column module that later work brings: its windows (the
// detail libraries, the placement panels, the column caps, shaped nodes and door members) and
// its named commands. They keep the module's entry, registration and project lifecycle whole
// until then: windows are made, reset and deleted at the right codes but show nothing,
// commands do nothing.
#pragma once

#include <memory>

namespace pellimor {

// Stub: one window of the module whose content comes later.
class PendingWindow {
public:
    virtual ~PendingWindow() = default;
    // Empties the window and, with close, closes it and forgets its remembered size.
    virtual void Reset(bool) {}
};

} // namespace pellimor
