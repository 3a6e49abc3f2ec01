// sys::quick::QuickView: projection, pan, zoom, fit and the world/pixel conversions.
#include "tolvek/sys/quickgl/quick_view.h"

#include <algorithm>

namespace sys::quick {

void QuickView::SetViewport(const RECT& client) {
    viewportX = client.left;
    viewportY = client.top;
    viewportWidth = static_cast<double>(client.right) - client.left;
    viewportHeight = static_cast<double>(client.bottom) - client.top;
    projection.SetIdentity();
    // Normalized coordinates span 2 across the viewport: 200 pixels at size 1 give 0.01 a unit.
    // Zoom and Fit change pixelSize but not this matrix, so the conversions follow them only after
    // the next SetViewport.
    projection.m[0][0] = 2.0 / (pixelSize * viewportWidth);
    projection.m[1][1] = 2.0 / (pixelSize * viewportHeight);
    projection.m[2][2] = 1.0;
    projection.m[3][2] = 0.0;
}

RECT QuickView::ViewportRect() const {
    // The edges came from a RECT of ints, so each sum is back in range.
    return RECT{static_cast<LONG>(viewportX), static_cast<LONG>(viewportY),
                static_cast<LONG>(viewportX + viewportWidth), static_cast<LONG>(viewportY + viewportHeight)};
}

void QuickView::PanBy(int dx, int dy) {
    view.m[3][0] += pixelSize * dx;
    view.m[3][1] += pixelSize * dy;
}

void QuickView::Zoom(int x, int y, int delta) {
    const double f = delta < 0 ? 1.5 : 0.6666666666666666;
    // The pixel's offset from the centre, in world units, shrinks or grows by f, and the pan takes
    // up the difference. It needs the old pixelSize, so that is scaled last. At size 1.5 in a 200
    // wide viewport, zooming in at x = 50 adds 25 to the pan.
    view.m[3][0] -= pixelSize * (x - viewportWidth / 2.0) * (1.0 - f);
    view.m[3][1] -= pixelSize * (viewportHeight / 2.0 - y) * (1.0 - f);
    pixelSize *= f;
}

void QuickView::CentreOn(const Point2d& p) {
    view.m[3][0] = -p.x;
    view.m[3][1] = -p.y;
}

void QuickView::Fit(const Bound2d& box) {
    const double width = box.Width(), height = box.Height();
    if (width < 50.0 || height < 50.0 || viewportWidth < 50.0 || viewportHeight < 50.0) return;
    // The larger ratio wins so that both directions fit: a 300 by 100 box in 200 by 160 gives
    // max(2, 0.91) = 2.
    const double s = std::max(width / (viewportWidth - 50.0), height / (viewportHeight - 50.0));
    if (s > 6000.0) return;
    pixelSize = s;
    // Drops any rotation in the view before the centre is set.
    view.SetIdentity();
    CentreOn(Point2d(box.min.x + width * 0.5, box.min.y + height * 0.5));
}

bool QuickView::ScreenToWorld(Point2d& p) const {
    Matrix44 inverse = WorldToNormal();
    if (!inverse.Invert()) return false;
    // Turns y over, as pixels count down and normalized coordinates up; WorldToScreen undoes
    // exactly these steps.
    const Point2d n((p.x - viewportX) / viewportWidth * 2.0 - 1.0,
                    ((viewportHeight - p.y) - viewportY) / viewportHeight * 2.0 - 1.0);
    p = inverse.TransformPoint2d(n);
    return true;
}

Point2d QuickView::WorldToScreen(const Point2d& p) const {
    const Point2d n = WorldToNormal().TransformPoint2d(p);
    return {(n.x * 0.5 + 0.5) * viewportWidth + viewportX,
            viewportHeight - ((n.y * 0.5 + 0.5) * viewportHeight + viewportY)};
}

} // namespace sys::quick
