// The hourglass for the length of a scope: made, it shows the wait cursor; gone, the
// cursor that was there before comes back.
#pragma once

#include "platform/afx/afx_common.h"

class PLATFORM_API CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows the wait cursor again (a dialog or message box shown meanwhile may have changed it).
    void Restore();

private:
    HCURSOR m_hPrevious;
};
