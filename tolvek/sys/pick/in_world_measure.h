// sys::InWorldMeasure: the drawing sink of kind 3 that draws nothing and measures the box of
// everything drawn into it, for zoom to extents and the extents of entities and texts.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/draw/draw_pen.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

// Every drawing call is reduced to points that the drawn shape passes through: circles and
// arcs by the chords of their outlines, texts by their strokes, walls, bands and cylinders
// by samples 50 mm apart. Each point goes through the current model transform into
// worldBound and, while viewMatrix is set, on through it into viewBound.
//
// Use on the stack: construct, optionally point viewMatrix at a copy of the camera's
// model-view matrix, apply the caller's transforms, draw, TakeBound (and read viewBound).
// Drawing nothing leaves the empty box, which callers test for.
class InWorldMeasure : public WorldDraw, public DrawPen {
public:
    // Not owned. Set it to also measure the box as the view sees it.
    const Matrix44* viewMatrix = nullptr;
    // The measured points after viewMatrix; grows only while viewMatrix is set.
    Bound3d viewBound;
    // The measured points after the current transform.
    Bound3d worldBound;
    // Applied to every point; new transforms apply first, as in OpenGL.
    Matrix44 current;
    std::vector<Matrix44> matrixStack;

    InWorldMeasure() = default;

    // The measuring step: the point through current into worldBound, and through
    // viewMatrix as well into viewBound.
    void AddPoint(const Point3d& p);
    // Copies worldBound into out and empties it, so the sink can measure another batch;
    // viewBound is kept.
    Bound3d& TakeBound(Bound3d& out);

    // ---- sys::WorldDraw ----
    int Kind() override { return 3; }
    // 0 without viewMatrix (measure what entities draw in plan); otherwise what the view of
    // the process-wide display mode draws: 3 in the rebar view, 1 in the 3D views, else 2.
    int RenderMode() override;
    void SetColor(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    int PushMatrix() override;
    // A pop without a matching push leaves the transform as it is.
    void PopMatrix() override;
    void Translate(double dx, double dy, double dz) override;
    void TranslateBy(const Point3d& offset) override;
    void Rotate(double angle, const Point3d& axis) override;
    void MultMatrix(const Matrix44& matrix) override;
    void SetEntity(std::uint64_t) override {}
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
    void DrawPolygonWithHoles(const PlanarFace& face) override;
    void DrawPolygon(const Point3d* points, int count) override;
    // Samples 50 mm apart at heights 0 and height.
    void DrawArcWall(const Arc2d& arc, double height) override;
    // Samples at radius -+ width / 2; nothing for a width of 1 or less.
    void DrawArcBand(const Arc2d& arc, double width) override;
    // Samples of the circle at heights 0 and height. The base centre's z is not added:
    // the cylinder is measured from 0, whatever z it stands on.
    void DrawCylinder(const Point3d& baseCenter, double radius, double height) override;
    void SetTextKey(std::uint64_t) override {}
    void DrawText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override;
    void DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                        int alignment, float widthFactor, float linePitch) override;
    // The points (none for the bent-bar count -1); the radii play no part.
    void DrawTube(double radius, double innerBendRadius, const Point3d* points, int count, int segments,
                  bool textured) override;
    // The vertices as 2D points; bulges, diameters, radii and hooks play no part.
    void DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                       int startHook, int endHook, int segments, bool textured) override;
    void DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                             double innerBendRadius, int startHook, int endHook, bool tagParts) override;
    void DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                         float width) override;
    void DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap, double overshoot,
                       double tickSize, const wchar_t* textTemplate, double textHeight, double textOffset,
                       std::int32_t color, double scale) override;
    void DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle, double gap,
                         double overshoot, double tickSize, const wchar_t* textTemplate, double textHeight,
                         double textOffset, std::int32_t color, double scale) override;
    void DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) override;
    // Every point, whatever the fill type.
    void FillPolygon2d(const Point2d* points, int count, int fillType, double value) override;
    void DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width, float reserved,
                       double opacity) override;
    void DrawVertexBuffer(const PatternFill&) override {}
    void DrawSphere(const Point3d&, double, int) override {}

    // ---- sys::DrawPen: outline vertices are measured at single precision ----
    void Begin(int primitive, double x, double y) override;
    void End(int, double, double) override {}
    void Vertex(double x, double y) override;
    double PixelSize() override { return 1.0; }
};

} // namespace sys
