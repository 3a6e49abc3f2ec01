// sys::InWorldPoint: the drawing sink of kind 2 that tells whether what is drawn touches the
// pick box, or lies wholly inside a pick window.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/draw/draw_pen.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/pick/pick_box.h"
#include "tolvek/sys/pick/pick_pixel.h"

namespace sys {

// Every drawing call is projected onto the window as the view shows it and reduced to
// segments and triangles in pixels, each classified against the box (kPickOutside,
// kPickCrossing, kPickInside) and counted. Circles, arcs and texts arrive as pen and text
// strokes; tubes and bars as their centre lines; fills as triangles (hatches as lines).
// Polygons, walls, cylinders, spheres and band outlines are not tested.
//
// Three uses: test entity by entity, calling TakeResult after each (touching mode: any
// contact; window mode, 2 and above: everything wholly inside); or set `hits` and a window
// mode and let many entities draw: every entity with a touching segment enters the list
// once, in the order first touched (triangles count but never enter the list).
class InWorldPoint : public WorldDraw, public DrawPen {
public:
    struct Viewport {
        double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    };

    // The render mode reported, so that entities draw for the test what the view shows.
    int renderMode = 0;
    // The pixel of the last point that MoveTo or LineTo projected.
    PickPixel penPixel;
    Viewport viewport;
    // Model-view times projection, each model transform multiplied in front.
    Matrix44 combined;
    std::vector<Matrix44> matrixStack;
    PickBox box;
    // Below 2 the test asks for contact; 2 and above for containment.
    int mode = 0;
    // Pieces classified outside, crossing and inside since the last verdict.
    int counts[3] = {0, 0, 0};
    // The entity or part tag of the last SetEntity, cleared once recorded.
    std::uint64_t hitEntity = 0;
    // Not owned; set it to collect every touching entity.
    std::vector<std::uint64_t>* hits = nullptr;

    // The arguments of the depth sink's constructor; the depth limits and the cursor play no
    // part here.
    InWorldPoint(double viewportX, double viewportY, double viewportWidth, double viewportHeight,
                 const Matrix44& modelView, const Matrix44& projection, double upperDepth, double lowerDepth,
                 const PickPixel& cursor, const PickBox& pickBox, int pickMode, int viewRenderMode);

    // The window pixel of a point, without perspective division or clipping.
    PickPixel Project(const Point3d& p) const;
    PickPixel Project2d(const Point2d& p) const;
    void MoveTo(const Point3d& p);
    // Classifies the segment from penPixel to p, whatever IsDecided says; a touching one is
    // recorded.
    void LineTo(const Point3d& p);
    // In touching mode, once anything touched: the verdict can no longer change, and lines
    // and triangles are skipped.
    bool IsDecided() const;
    // The verdict since the last call; the counts start again from 0.
    bool TakeResult();
    // Enters hitEntity into hits once, then clears it.
    void RecordHit();

    // ---- sys::WorldDraw ----
    int Kind() override { return 2; }
    int RenderMode() override { return renderMode; }
    void SetColor(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    int PushMatrix() override;
    // A pop without a matching push leaves the transform as it is.
    void PopMatrix() override;
    void Translate(double dx, double dy, double dz) override;
    void TranslateBy(const Point3d& offset) override;
    void Rotate(double angle, const Point3d& axis) override;
    void MultMatrix(const Matrix44& matrix) override;
    void SetEntity(std::uint64_t value) override { hitEntity = value; }
    void DrawLine2d(const Point2d& a, const Point2d& b) override;
    void DrawLine2dAlt(const Point2d& a, const Point2d& b) override;
    void DrawLine3d(const Point3d& a, const Point3d& b) override;
    void DrawLine3dAlt(const Point3d& a, const Point3d& b) override;
    void DrawCircle(const Point3d& center, double radius) override;
    void DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) override;
    void DrawPolyline(const Point2d* points, int count, double width, bool closed) override;
    void DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) override;
    void SetFaceFlags(std::uint64_t) override {}
    void SetNormal(const Point3d&) override {}
    void DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) override;
    void DrawPolygonWithHoles(const PlanarFace&) override {}
    void DrawPolygon(const Point3d*, int) override {}
    void DrawArcWall(const Arc2d&, double) override {}
    void DrawArcBand(const Arc2d&, double) override {}
    void DrawCylinder(const Point3d&, double, double) override {}
    void SetTextKey(std::uint64_t) override {}
    void DrawText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override;
    void DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                        int alignment, float widthFactor, float linePitch) override;
    void DrawTube(double radius, double innerBendRadius, const Point3d* points, int count, int segments,
                  bool textured) override;
    void DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                       int startHook, int endHook, int segments, bool textured) override;
    void DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                             double innerBendRadius, int startHook, int endHook, bool tagParts) override;
    void DrawBandOutline(const float*, int, int, int, float, float) override {}
    void DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap, double overshoot,
                       double tickSize, const wchar_t* textTemplate, double textHeight, double textOffset,
                       std::int32_t color, double scale) override;
    void DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle, double gap,
                         double overshoot, double tickSize, const wchar_t* textTemplate, double textHeight,
                         double textOffset, std::int32_t color, double scale) override;
    void DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) override;
    // Types 1-6 as hatch lines; any other type as triangles.
    void FillPolygon2d(const Point2d* points, int count, int fillType, double value) override;
    // The band as triangles (an arc band cut every 50 mm); nothing for a width of 1 or less.
    void DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width, float reserved,
                       double opacity) override;
    // Pattern 0: triangles of each triple; any other: lines of each pair.
    void DrawVertexBuffer(const PatternFill& fill) override;
    void DrawSphere(const Point3d&, double, int) override {}

    // ---- sys::DrawPen: outline strokes are tested segment by segment ----
    void Begin(int primitive, double x, double y) override;
    // Closes a loop (mode 2) back to the point given; ends a strip (mode 3) with nothing.
    void End(int primitive, double x, double y) override;
    void Vertex(double x, double y) override;
    double PixelSize() override { return 1.0; }

private:
    // Classifies and counts a triangle of 2D points (z = 0), without IsDecided and without
    // recording a hit.
    void CountTriangle2d(const Point2d& a, const Point2d& b, const Point2d& c);
};

} // namespace sys
