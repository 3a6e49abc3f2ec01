// Moving a window's invalid area along with its scrolled pixels.
#include "platform/wm/scroll_support.h"

#include "platform/user/paint.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

void ScrollUpdateRegion(HWND hwnd, const RECT& source, int dx, int dy, const RECT& clip) {
    UserGuard lock(UserLock());
    Window* w = Find(hwnd);
    if (!w || !IsVisibleLocked(*w)) return;
    std::vector<RECT> moved;
    for (const RECT& r : w->update.Rects()) {
        const RECT part = RectIntersection(r, source);
        if (RectIsEmpty(part)) continue;
        const RECT there = RectIntersection(RectOffset(part, dx, dy), clip);
        if (!RectIsEmpty(there)) moved.push_back(there);
    }
    if (moved.empty()) return;
    const UINT erase = w->eraseNeeded ? RDW_ERASE : 0u;
    RedrawLocked(*w, &moved, RDW_INVALIDATE | erase | RDW_NOCHILDREN);
}

} // namespace platform::wm
