// ProjectWindowHandle: how the project lifecycle reaches a window of the module that it
// empties or closes at a project's open and close without knowing the window's class (the
// shaped-node library, node/window/form_zao_xing.h).
#pragma once

namespace pellimor {

class ProjectWindowHandle {
public:
    virtual ~ProjectWindowHandle() = default;
    // Empties the window and, with close, closes it and forgets its remembered size.
    virtual void Reset(bool close) = 0;
};

} // namespace pellimor
