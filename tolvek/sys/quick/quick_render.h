// sys::QuickDraw::IRender, the drawing interface of the quick sketch canvas.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {

// A flat 2D canvas (z is always 0) with a command channel of its own. The host makes the
// renderers and hands them to plug-ins across the module boundary, so the order of the 19
// operations is binding: add nothing in between and no virtual destructor (the renderer is
// destroyed by its own module).
//
// Colours are 0x00RRGGBB. Widths are world units; 1 or less draws only the centre line.
// Alignment bits 0-1: 0 left, 1 centre, 2 right; bits 2-3: 0 base line, 4 middle, 8 top.
// Translate, Rotate and Scale compose so that the new transform applies first, as OpenGL's
// matrix calls do.
//
// Command codes (data points to the record named; unlisted codes do nothing and answer 0):
//   code  window renderer                          pick renderer
//   1     begin a frame (RECT viewport)            the answer of the query (by mode)
//   2     end the frame and show it                -
//   3     highlight on (non-null) / off (null)     the caller's item list (mode 4)
//   4     pan by int dx, dy pixels                 the cursor point (Point2d, world)
//   5     zoom at int x, y by a wheel delta        the base point (Point2d, world)
//   6     int left, top, right, bottom, mode:      -
//         the pick renderer, reset for a query
//   7     end of a pick query                      -
//   8     the text box drawn over its text         -
//   9     delete that text box                     -
//   10    client pixel to world (Point2d in/out)   -
//   11    world to client pixel (Point2d in/out)   -
//   12    grip: Point2d, int size, int kind, byte  -
//   13/14 get/set the pixel size (double)          -
//   15/16 get/set the view matrix (Matrix44)       -
//   17    image: int x, y, width, height, pixels   -
//   18    selection window: two int points         -
//   19    fit the view to a Bound2d                -
//   20    snap marker: int kind, Point2d           -
//   21    rubber band: Point2d a, b, double width  -
//   22    centre the view on a Point2d             -
//   100   1                                        2
class QuickDraw::IRender {
public:
    virtual std::intptr_t Command(int code, void* data) = 0;
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void Translate(double dx, double dy) = 0;
    // Radians, counter-clockwise about the z axis.
    virtual void Rotate(double angle) = 0;
    virtual void Scale(double sx, double sy) = 0;
    virtual void SetColor(int color) = 0;
    // The item the following strokes belong to (null: none); only the pick renderer uses it.
    virtual void SetItem(const void* item) = 0;
    virtual void DrawLine(const Point2d& a, const Point2d& b) = 0;
    // The bulge of a vertex belongs to the segment from it to the next.
    virtual void DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) = 0;
    virtual void DrawPolyline(const Point2d* points, int count, double width, bool closed) = 0;
    virtual void DrawBulgeSegment(const Point2d& a, const Point2d& b, double bulge, double width) = 0;
    // The sweep is signed, radians.
    virtual void DrawArc(const Point2d& centre, double radius, double startAngle, double sweep,
                         double width) = 0;
    virtual void DrawCircle(const Point2d& centre, double radius) = 0;
    virtual void FillCircle(const Point2d& centre, double radius) = 0;
    // Makes the next DrawText or DrawMText editable in place under this key (0: none).
    virtual void SetTextKey(std::uint64_t key) = 0;
    // The alignment point at the position, turned by the angle (radians).
    virtual IRender* DrawText(const wchar_t* text, int length, const Point2d& position, double height,
                              double angle, int alignment, double widthFactor) = 0;
    // Lines split at line feeds, `linePitch` apart from base line to base line.
    virtual IRender* DrawMText(const wchar_t* text, unsigned length, const Point2d* position, double height,
                               double angle, int alignment, double widthFactor, double linePitch) = 0;
    // The width of the text in world units; 0 for a null or empty text.
    virtual double MeasureText(const wchar_t* text, double height, double widthFactor) = 0;

protected:
    ~IRender() = default;
};

} // namespace sys
