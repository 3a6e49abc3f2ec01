// The rectangle-list region of update areas.
#include "platform/wm/update_region.h"

#include <algorithm>

namespace platform::wm {

namespace {

// Beyond this many pieces the region becomes its bounding box: painting a little more than
// needed is harmless, and the list can never grow without bound.
constexpr std::size_t kMaxRects = 64;

// Appends the parts of `r` that lie outside `hole`.
void AppendDifference(const RECT& r, const RECT& hole, std::vector<RECT>& out) {
    const RECT cut = RectIntersection(r, hole);
    if (RectIsEmpty(cut)) {
        out.push_back(r);
        return;
    }
    if (r.top < cut.top) out.push_back({r.left, r.top, r.right, cut.top});
    if (cut.bottom < r.bottom) out.push_back({r.left, cut.bottom, r.right, r.bottom});
    if (r.left < cut.left) out.push_back({r.left, cut.top, cut.left, cut.bottom});
    if (cut.right < r.right) out.push_back({cut.right, cut.top, r.right, cut.bottom});
}

} // namespace

bool RectIsEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT RectIntersection(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (RectIsEmpty(r)) return RECT{0, 0, 0, 0};
    return r;
}

RECT RectUnion(const RECT& a, const RECT& b) {
    if (RectIsEmpty(a)) return b;
    if (RectIsEmpty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT RectOffset(const RECT& r, LONG dx, LONG dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool RectContains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT UpdateRegion::Box() const {
    RECT box{0, 0, 0, 0};
    for (const RECT& r : rects_)
        box = RectUnion(box, r);
    return box;
}

void UpdateRegion::Add(const RECT& r) {
    if (RectIsEmpty(r)) return;
    // Only the parts not yet covered are added, so the rectangles stay disjoint.
    std::vector<RECT> pieces{r};
    for (const RECT& have : rects_) {
        std::vector<RECT> next;
        for (const RECT& piece : pieces)
            AppendDifference(piece, have, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
    if (rects_.size() > kMaxRects) {
        const RECT box = Box();
        rects_.assign(1, box);
    }
}

void UpdateRegion::Subtract(const RECT& r) {
    if (RectIsEmpty(r) || rects_.empty()) return;
    std::vector<RECT> next;
    for (const RECT& have : rects_)
        AppendDifference(have, r, next);
    rects_.swap(next);
    if (rects_.size() > kMaxRects) {
        // Dropping pieces would lose invalid pixels; keeping the box would paint validated
        // ones. The second is the safe side.
        const RECT box = Box();
        rects_.assign(1, box);
    }
}

} // namespace platform::wm
