// sys::quick::QuickView: the view of the quick canvas's window renderer (viewport, projection,
// view matrix with its pan, pixel size) and the conversions between world and client pixels.
#pragma once

#include "platform/types.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys::quick {

// World to normalized coordinates is M = view × projection (the view applied first). The
// view's translation row ([3][0], [3][1]) is the pan: world plus pan is relative to the centre
// of the viewport, which therefore shows the world point −pan. Client pixels have their origin
// at the top left, y growing downwards. Touches no OpenGL.
struct QuickView {
    double viewportX = 0.0;
    double viewportY = 0.0;
    double viewportWidth = 0.0;
    double viewportHeight = 0.0;
    Matrix44 projection;
    Matrix44 view;
    // World units per pixel.
    double pixelSize = 1.0;

    // The viewport of a frame and the projection that maps one pixel to pixelSize world units.
    void SetViewport(const RECT& client);
    // M: world to normalized coordinates.
    Matrix44 WorldToNormal() const { return Matrix44::Multiply(view, projection); }
    // The viewport as whole pixels (each edge truncated).
    RECT ViewportRect() const;

    Point2d Pan() const { return {view.m[3][0], view.m[3][1]}; }
    // By client pixels; the pan follows the pixels' direction in world units.
    void PanBy(int dx, int dy);
    // One wheel step about client pixel (x, y), which keeps showing the same world point: out
    // by 1.5 for a negative delta, else in by 2/3.
    void Zoom(int x, int y, int delta);
    // The viewport centre shows p.
    void CentreOn(const Point2d& p);
    // Fits the box with 25 pixels to spare on each side of its tighter direction; nothing for
    // a box or a viewport below 50 in either direction, or beyond 6000 world units a pixel.
    void Fit(const Bound2d& box);

    // Client pixel to world; false, p unchanged, when M cannot be inverted.
    bool ScreenToWorld(Point2d& p) const;
    // World to client pixel, unrounded.
    Point2d WorldToScreen(const Point2d& p) const;
};

} // namespace sys::quick
