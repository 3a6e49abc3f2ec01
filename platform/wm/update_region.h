// A small region kept as a list of disjoint rectangles: what a window still needs painted.
// Internal to the window manager (GDI's regions are the GDI floor's).
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::wm {

bool RectIsEmpty(const RECT& r);
RECT RectIntersection(const RECT& a, const RECT& b);
RECT RectUnion(const RECT& a, const RECT& b);
RECT RectOffset(const RECT& r, LONG dx, LONG dy);
bool RectContains(const RECT& r, POINT p);

class UpdateRegion {
public:
    bool Empty() const { return rects_.empty(); }
    const std::vector<RECT>& Rects() const { return rects_; }
    RECT Box() const;
    void Clear() { rects_.clear(); }
    void Add(const RECT& r);
    void Subtract(const RECT& r);

private:
    std::vector<RECT> rects_;
};

} // namespace platform::wm
