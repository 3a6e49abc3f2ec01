// Shapes to coverage masks, without antialiasing: one-pixel (cosmetic) lines with dash
// styles, wide strokes and polygon fills through cairo, and digital ellipses.
// All coordinates are surface coordinates; `limit` bounds the masks (the DC's draw box).
// Internal to the layer.
#pragma once

#include <vector>

#include "platform/gdi/point_f.h"
#include "platform/gdi/raster.h"

namespace platform::gdi {

// One-pixel lines through the points, each segment without its end pixel; `closed` adds the
// segment back to the first point. Dash styles (PS_DASH ...) put the gaps into `gaps` when
// it is given. The dash pattern runs on over the segments of one call.
void ThinPolyline(const std::vector<POINT>& pts, bool closed, int penStyle, const RECT& limit, Coverage& on,
                  Coverage* gaps);

struct StrokeStyle {
    double width = 1;
    UINT endCap = 0; // PS_ENDCAP_*
    UINT join = 0;   // PS_JOIN_*
};

// A wide line along the points (through pixel centres).
void WidePolyline(const std::vector<POINT>& pts, bool closed, const StrokeStyle& style, const RECT& limit,
                  Coverage& out);
// The same along points with fractions (non-finite points are dropped).
void WidePolylineF(const std::vector<PointF>& pts, bool closed, const StrokeStyle& style, const RECT& limit,
                   Coverage& out);
// A closed outline of the rectangle l..r x t..b with corners rounded by quarter ellipses of
// radii rx and ry, counter-clockwise from the top of the right edge.
std::vector<PointF> RoundRectOutline(double l, double t, double r, double b, double rx, double ry);
// Pixels whose centres lie inside the polygons (vertices on pixel corners), by the fill rule.
void FillPolygons(const std::vector<std::vector<POINT>>& polygons, bool winding, const RECT& limit,
                  Coverage& out);

// The ellipse inscribed in the pixels [l, r) x [t, b): pixels whose centres lie inside it.
void EllipseFill(LONG l, LONG t, LONG r, LONG b, const RECT& limit, Coverage& out);
// The pixels of `fill` that touch an uncovered pixel side by side: its one-pixel outline.
void OutlineOf(const Coverage& fill, Coverage& outline);
// A wide stroke along the ellipse with centre (cx, cy) and radii (rx, ry), continuous coordinates.
void WideEllipse(double cx, double cy, double rx, double ry, double width, const RECT& limit, Coverage& out);

// Removes from `a` every pixel covered in `b`.
void Subtract(Coverage& a, const Coverage& b);

} // namespace platform::gdi
