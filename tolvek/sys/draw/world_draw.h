// sys::WorldDraw: the drawing sink into which every entity, jig and grip draws.
//
// The same drawing code serves the screen, hit-testing, extent measuring, formwork face
// collection and CAD export; an entity learns what a pass is for only through Kind and
// RenderMode (tolvek/sys/draw/draw_kinds.h). Host and plug-ins call each other's sinks
// through this table, so the order of the operations is binding: slot n is the n-th
// virtual operation, counting from 0. Add nothing in between, and no virtual destructor
// (sinks are made and destroyed by their concrete type, usually on the stack of a pass).
// The non-virtual operations at the end (hatches, tubes) are shared drawing code that
// calls back into the table; they add no slots.
//
// Lengths are model millimetres, angles radians counter-clockwise; colours 8-bit RGB.
// Points are in the current frame; 2D operations draw in its plane z = 0.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

class TubeStripSink;

class WorldDraw {
public:
    // 0: the sink kind (kDrawKind...).
    virtual int Kind() = 0;
    // 1: the render mode the entity draws for (kRender...).
    virtual int RenderMode() = 0;
    // 2: the pen colour of what follows; (0, 0, 0) asks the screen for the inverse of the
    // background, and a forced colour of the view replaces any value there.
    virtual void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    // 3: saves the current transformation; the screen answers the new depth.
    virtual int PushMatrix() = 0;
    // 4: restores the last saved one; every push is matched by a pop.
    virtual void PopMatrix() = 0;
    // 5-8: compose a transformation that applies to later coordinates first.
    virtual void Translate(double dx, double dy, double dz) = 0;
    virtual void TranslateBy(const Point3d& offset) = 0;
    // Counter-clockwise about an axis through the origin.
    virtual void Rotate(double angle, const Point3d& axis) = 0;
    virtual void MultMatrix(const Matrix44& matrix) = 0;
    // 9: names what is drawn next: an entity pointer, or a tag number that pick sinks
    // report back; the formwork sink takes a member handle.
    virtual void SetEntity(std::uint64_t value) = 0;
    // 10-13: one segment in the current pen; the "Alt" entries behave the same.
    virtual void DrawLine2d(const Point2d& a, const Point2d& b) = 0;
    virtual void DrawLine2dAlt(const Point2d& a, const Point2d& b) = 0;
    virtual void DrawLine3d(const Point3d& a, const Point3d& b) = 0;
    virtual void DrawLine3dAlt(const Point3d& a, const Point3d& b) = 0;
    // 14: a full circle in the plane z = centre.z; a negative radius counts as positive.
    virtual void DrawCircle(const Point3d& center, double radius) = 0;
    // 15: a counter-clockwise arc.
    virtual void DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) = 0;
    // 16: nothing below 2 points; a width above 1 adds a band; a negative width with two
    // points is a construction line across the whole view.
    virtual void DrawPolyline(const Point2d* points, int count, double width, bool closed) = 0;
    // 17: as 16 with arc edges where the bulge is not 0.
    virtual void DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) = 0;
    // 18-19: flags (formwork only) and normal of the next faces.
    virtual void SetFaceFlags(std::uint64_t flags) = 0;
    virtual void SetNormal(const Point3d& normal) = 0;
    // 20-25: faces and bodies.
    virtual void DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) = 0;
    virtual void DrawPolygonWithHoles(const PlanarFace& face) = 0;
    virtual void DrawPolygon(const Point3d* points, int count) = 0;
    virtual void DrawArcWall(const Arc2d& arc, double height) = 0;
    virtual void DrawArcBand(const Arc2d& arc, double width) = 0;
    virtual void DrawCylinder(const Point3d& baseCenter, double radius, double height) = 0;
    // 26: the key of the next text only (the in-view text editor matches it; the CAD sink
    // may receive the address of a wide text "Layer:..." instead).
    virtual void SetTextKey(std::uint64_t key) = 0;
    // 27: one line of vector text. Alignment bits 0-1 horizontal (0 left, 1 centre,
    // 2 right), bits 2-3 vertical (0 base line, 1 middle, 2 top).
    virtual void DrawText(const Point3d& position, const wchar_t* text, float height, float angle,
                          int alignment, float widthFactor) = 0;
    // 28: several lines split at line feeds, base lines one pitch apart.
    virtual void DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                                int alignment, float widthFactor, float linePitch) = 0;
    // 29: a bar body along a 3D polyline; count -1 is the bent-bar case (screen only).
    virtual void DrawTube(double radius, double innerBendRadius, const Point3d* points, int count,
                          int segments, bool textured) = 0;
    // 30: a bar body along a 2D bar path with arc edges, bends and end hooks.
    virtual void DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                               int startHook, int endHook, int segments, bool textured) = 0;
    // 31: a bar drawn flat along a 2D bar path; with tagParts the pick sinks announce
    // every part through SetEntity.
    virtual void DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                                     double innerBendRadius, int startHook, int endHook, bool tagParts) = 0;
    // 32: the two offset outlines of a bar-sketch path given as (x, y, bulge) triples.
    virtual void DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                                 float width) = 0;
    // 33: an aligned linear dimension of p1-p2, its line at the distance of p3. The gap
    // separates the measured point from its extension line, the overshoot carries the
    // lines past each other, ticks are 45-degree strokes. A template's "<>" stands for the
    // measured length times the scale, rounded; a colour above 0 (low byte red) is set for
    // the text only.
    virtual void DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap,
                               double overshoot, double tickSize, const wchar_t* textTemplate,
                               double textHeight, double textOffset, std::int32_t color, double scale) = 0;
    // 34: the same for a dimension whose line runs at the given angle through p3.
    virtual void DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle,
                                 double gap, double overshoot, double tickSize, const wchar_t* textTemplate,
                                 double textHeight, double textOffset, std::int32_t color, double scale) = 0;
    // 35: a filled outline with arc edges, filled as FillPolygon2d does.
    virtual void DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) = 0;
    // 36: fill types 1-3 hatches and 4-6 patterns (value: pattern size); anything else
    // solid (a value strictly between 0 and 1 is the opacity).
    virtual void FillPolygon2d(const Point2d* points, int count, int fillType, double value) = 0;
    // 37: a band along the edge p1-p2, an arc when the bulge is not 0; callers pass 0 for
    // the reserved value.
    virtual void DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width,
                               float reserved, double opacity) = 0;
    // 38: prepared segment pairs or triangles.
    virtual void DrawVertexBuffer(const PatternFill& fill) = 0;
    // 39: a sphere; nothing for a negative radius, segments clamped to 4..100.
    virtual void DrawSphere(const Point3d& center, double radius, int segments) = 0;

    // ---- Hatches and patterns (hatch_fill.cpp) ----------------------------------------
    // Not part of the table: every sink gets them through its own DrawLine2d, so the
    // screen draws them and the pick sinks hit-test them alike. The parameter lists are
    // positions along a hatch line (LineCrossings) and are sorted in place.

    // Types 1-6 of FillPolygon2d drawn here; false (nothing drawn) for any other type,
    // which is a solid fill and the sink's own business.
    bool HatchFill(const Point2d* points, int count, int fillType, double value);
    // The pieces between the 1st and 2nd, 3rd and 4th, ... sorted position.
    void DrawLineRuns(const Line2d& line, std::vector<double>& parameters);
    // Dashes 0.7 of the period long starting at its multiples, on a line parallel to the
    // X (axis 0) or Y axis through origin.
    void DrawDashedRuns(std::vector<double>& parameters, const Point2d& origin, double period, int axis);
    // Dashes of the given length every three dashes, shifted back by offset, on a
    // horizontal line through origin.
    void DrawDashedRunsX(std::vector<double>& parameters, const Point2d& origin, double dash, double offset);
    // The same dashing measured in the line's own parameter.
    void DrawDashedRunsAlong(std::vector<double>& parameters, const Line2d& line, double dash);
    void HatchDiagonal(const Point2d* points, int count, double value);   // type 1
    void HatchCross(const Point2d* points, int count, double value);      // type 2
    void HatchDashedGrid(const Point2d* points, int count, double value); // type 3
    // Types 4, 5, 6 as level 0, 1, 2: dashed rows, then one or two 60-degree families.
    void HatchTriangles(const Point2d* points, int count, double value, int level);

    // ---- Bar bodies (tube_drawing.cpp) --------------------------------------------------
    // The body of DrawTube (the caller binds the texture). On the screen (Kind 1) the
    // surface goes to strips; every other sink gets the centre line as DrawLine3d segments.
    void DrawTubeAlong(double radius, double innerBendRadius, const Point3d* points, int count, int segments,
                       TubeStripSink* strips = nullptr);
    // A bar bent about the Z axis of the current frame from startAngle to endAngle, its
    // centre line bendRadius from the axis; screen only.
    void DrawTorusTube(double radius, double bendRadius, double startAngle, double endAngle, int segments,
                       TubeStripSink* strips = nullptr);

protected:
    ~WorldDraw() = default;
};

} // namespace sys
