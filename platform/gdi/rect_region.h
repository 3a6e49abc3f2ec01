// A set of pixels kept as y-x banded rectangles: the region algebra behind HRGN and the
// clipping of DCs. Internal to the layer.
//
// Canonical form: rectangles sorted by top, then left; the rectangles of one band share top
// and bottom and neither overlap nor touch; two vertically adjacent bands never carry the
// same spans (they are merged). Two regions with the same pixels therefore have equal lists.
#pragma once

#include <utility>
#include <vector>

#include "platform/types.h"

namespace platform::gdi {

// Coordinates are kept within +-2^27, as GDI's are, so no sum of two of them can overflow.
constexpr LONG kCoordLimit = 1 << 27;
LONG ClampCoord(long long v);
// The rectangle with clamped coordinates; empty (all zero) when right <= left or bottom <= top.
RECT NormalRect(const RECT& r);
bool RectEmpty(const RECT& r);
RECT IntersectRects(const RECT& a, const RECT& b);

class RectRegion {
public:
    enum class Op { And, Or, Xor, Diff };

    RectRegion() = default;
    explicit RectRegion(const RECT& r);

    const std::vector<RECT>& Rects() const { return rects_; }
    bool Empty() const { return rects_.empty(); }
    RECT Box() const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const;
    bool Contains(LONG x, LONG y) const;
    bool Intersects(const RECT& r) const;
    void Offset(LONG dx, LONG dy);
    RectRegion Intersected(const RECT& r) const;

    static RectRegion Combine(const RectRegion& a, const RectRegion& b, Op op);
    // The region of pixel rows top, top + 1, ...: rows[i] holds the [left, right) spans of row
    // top + i in any order (overlapping and touching spans merge).
    static RectRegion FromRows(LONG top, const std::vector<std::vector<std::pair<LONG, LONG>>>& rows);

    bool operator==(const RectRegion& other) const;

private:
    std::vector<RECT> rects_;
};

} // namespace platform::gdi
