// The pick sink's geometric tests (pick_geometry.h).
#include "tolvek/ui/shape/pick_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/windows.h"

namespace ui::pick {

namespace {

// Tests circles, discs, arcs and quadrilaterals against an axis-aligned rectangle. The functions
// keep no state, and the circle and disc tests compare squared distances, so they need no square
// root. The quadrilateral test settles what it can with the two box tests and builds a GDI+ region
// only for a partial overlap.
constexpr float kTwoPi = 6.2831855f;

float Distance2(PointF a, float x, float y) {
    const float dx = a.X - x;
    const float dy = a.Y - y;
    return dx * dx + dy * dy;
}

// The angle raised by whole turns until it is not below a0.
float RaisedTo(float angle, float a0) {
    if (angle >= a0) return angle;
    // With angle -1.57 and a0 3, (3 + 1.57) / 6.28 rounds up to 1 turn, giving 4.71.
    const float turns = std::ceil((a0 - angle) / kTwoPi);
    float raised = angle + turns * kTwoPi;
    if (raised < a0) raised += kTwoPi; // rounding
    return raised;
}

} // namespace

bool BoxInside(const Rect& r, float x0, float y0, float x1, float y1) {
    return x0 >= r.minX && x1 <= r.maxX && y0 >= r.minY && y1 <= r.maxY;
}

bool BoxApart(const Rect& r, float x0, float y0, float x1, float y1) {
    return r.maxX <= x0 || x1 <= r.minX || r.maxY <= y0 || y1 <= r.minY;
}

bool CircleCrossesRect(const Rect& r, PointF c, float radius) {
    const float r2 = radius * radius;
    const bool insideX = c.X >= r.minX && c.X <= r.maxX;
    const bool insideY = c.Y >= r.minY && c.Y <= r.maxY;
    const float corners[4][2] = {{r.minX, r.minY}, {r.maxX, r.minY}, {r.maxX, r.maxY}, {r.minX, r.maxY}};
    // With the centre inside, the line misses only if the circle encloses all four corners. For a
    // 10 x 10 rectangle and its middle as centre, the corners lie at squared distance 50: radius 7
    // (49) crosses, radius 8 (64) does not.
    if (insideX && insideY) {
        for (const auto& k : corners)
            if (Distance2(c, k[0], k[1]) > r2) return true;
        return false;
    }
    if (insideX) {
        // Beside the top or bottom side: the far side's corners decide.
        const float farY = c.Y < r.minY ? r.maxY : r.minY;
        return Distance2(c, r.minX, farY) > r2 || Distance2(c, r.maxX, farY) > r2;
    }
    if (insideY) {
        const float farX = c.X < r.minX ? r.maxX : r.minX;
        return Distance2(c, farX, r.minY) > r2 || Distance2(c, farX, r.maxY) > r2;
    }
    // Diagonally off a corner, overlapping boxes are not enough. Centre (-3, -3) with radius 4 has
    // a box reaching (1, 1), yet the corner (0, 0) is at squared distance 18, above 16, so the
    // nearest corner is tested too.
    const float nearX = c.X < r.minX ? r.minX : r.maxX;
    const float nearY = c.Y < r.minY ? r.minY : r.maxY;
    const float farX = c.X < r.minX ? r.maxX : r.minX;
    const float farY = c.Y < r.minY ? r.maxY : r.minY;
    return Distance2(c, nearX, nearY) < r2 && Distance2(c, farX, farY) > r2;
}

bool DiscTouchesRect(const Rect& r, PointF c, float radius) {
    const float dx = c.X < r.minX ? r.minX - c.X : c.X > r.maxX ? c.X - r.maxX : 0;
    const float dy = c.Y < r.minY ? r.minY - c.Y : c.Y > r.maxY ? c.Y - r.maxY : 0;
    // The comparison is strict, so a disc that just reaches an edge does not touch.
    return dx * dx + dy * dy < radius * radius;
}

bool ArcMeetsEdge(PointF p, PointF q, PointF c, float radius, float a0, float a1) {
    if (!std::isfinite(a0) || !std::isfinite(a1)) return false;
    const bool horizontal = p.Y == q.Y;
    // Signed distance from the centre to the line along its normal.
    const float d = horizontal ? p.Y - c.Y : p.X - c.X;
    // A tangent line counts as a miss, which also keeps the value under the root positive.
    if (std::fabs(d) >= radius) return false;
    const float half = std::sqrt(radius * radius - d * d);
    PointF hits[2];
    if (horizontal) {
        hits[0] = PointF(c.X - half, p.Y);
        hits[1] = PointF(c.X + half, p.Y);
    } else {
        hits[0] = PointF(p.X, c.Y - half);
        hits[1] = PointF(p.X, c.Y + half);
    }
    for (const PointF& h : hits) {
        // atan2 answers within -pi to pi, while the arc may run past pi, so each hit is raised
        // into the turn that starts at a0. The arc's own end points do not count.
        const float angle = RaisedTo(std::atan2(h.Y - c.Y, h.X - c.X), a0);
        if (a0 < angle && angle < a1) return true;
    }
    return false;
}

int QuadVsRect(const Rect& r, const PointF quad[4]) {
    float x0 = quad[0].X, x1 = quad[0].X, y0 = quad[0].Y, y1 = quad[0].Y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, quad[i].X);
        x1 = std::max(x1, quad[i].X);
        y0 = std::min(y0, quad[i].Y);
        y1 = std::max(y1, quad[i].Y);
    }
    if (!(x0 <= x1) || !(y0 <= y1)) return 0; // NaN corners touch nothing
    // A flat box lying on an edge passes both box tests; asking this one first makes it apart.
    if (BoxApart(r, x0, y0, x1, y1)) return 0;
    if (BoxInside(r, x0, y0, x1, y1)) return 2;
    // A turned quadrilateral's box can overlap the rectangle while the shape itself misses it, so
    // the real outline decides.
    Gdiplus::GraphicsPath path;
    path.AddPolygon(quad, 4);
    const Gdiplus::Region region(&path);
    return region.IsVisible(Gdiplus::RectF(r.minX, r.minY, r.maxX - r.minX, r.maxY - r.minY)) ? 1 : 0;
}

} // namespace ui::pick
