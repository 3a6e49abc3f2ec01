// sys::CadContext: the drawing sink of kind 7 that turns every drawing call into a 2D CAD
// record (line, polyline, circle, arc, text) for the DWG export, in the current colour and
// on the current layer.
//
// The host's export makes one on its stack, lets each entity draw into it and hands the
// records, in drawing order, to the DWG writer. Points go through the current
// transformation (the z coordinate dropped first); radii, widths, bulges and arc angles pass
// unchanged whatever the matrix, and a text's angle takes the frame's turn besides its own. Dimensions arrive as the lines, polylines and text that
// the dimension routines draw back into the sink; filled shapes, faces, bodies, tubes and
// spheres have no record and are dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// The records of one export in drawing order, owned; the DWG writer walks them.
using CadRecordList = std::vector<std::unique_ptr<CadEntity>>;

class CadContext : public WorldDraw, public CadRecordList {
public:
    // Identity transformation, colour 0, no layer, no records.
    CadContext() = default;
    CadContext(const CadContext&) = delete;
    CadContext& operator=(const CadContext&) = delete;
    ~CadContext() = default;

    int Kind() override { return kDrawKindCad; }
    // Entities draw outlines only.
    int RenderMode() override { return kRenderPlan; }
    // The colour word 0x00RRGGBB of the records that follow.
    void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;
    int PushMatrix() override;
    // Nothing on an empty stack.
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
    // The radius by its absolute value, as for every sink.
    void DrawCircle(const Point3d& center, double radius) override;
    void DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) override;
    // Nothing without points or below 2; the width by its absolute value.
    void DrawPolyline(const Point2d* points, int count, double width, bool closed) override;
    void DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) override;
    void SetFaceFlags(std::uint64_t) override {}
    void SetNormal(const Point3d&) override {}
    void DrawTriangle(const Point3d&, const Point3d&, const Point3d&) override {}
    void DrawPolygonWithHoles(const PlanarFace&) override {}
    void DrawPolygon(const Point3d*, int) override {}
    void DrawArcWall(const Arc2d&, double) override {}
    void DrawArcBand(const Arc2d&, double) override {}
    void DrawCylinder(const Point3d&, double, double) override {}
    // 0 clears the layer. A key made by sys::CadLayerKey whose text begins "Layer:" (any
    // letter case) makes the rest of the text the layer of every record that follows. Any
    // other key leaves the layer as it is and is never read as an address.
    void SetTextKey(std::uint64_t key) override;
    // One text record, the insertion point moved by the alignment; percent codes stay. Its
    // angle is the text's own and the frame's turn.
    void DrawText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override;
    // One text record per non-empty line, each aligned by its own width.
    void DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                        int alignment, float widthFactor, float linePitch) override;
    void DrawTube(double, double, const Point3d*, int, int, bool) override {}
    void DrawBulgeTube(const PolyVertex*, int, double, double, int, int, int, bool) override {}
    // The bar path as an open polyline as wide as the bar; bends and hooks are not drawn.
    void DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                             double innerBendRadius, int startHook, int endHook, bool tagParts) override;
    void DrawBandOutline(const float*, int, int, int, float, float) override {}
    // The colour word sets the text's colour only; the colour before the call stays for
    // what follows.
    void DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap, double overshoot,
                       double tickSize, const wchar_t* textTemplate, double textHeight, double textOffset,
                       std::int32_t color, double scale) override;
    void DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle, double gap,
                         double overshoot, double tickSize, const wchar_t* textTemplate, double textHeight,
                         double textOffset, std::int32_t color, double scale) override;
    void DrawPolyline2d(const PolyVertex*, int, int, double) override {}
    void FillPolygon2d(const Point2d*, int, int, double) override {}
    void DrawArcBand2d(const Point2d&, const Point2d&, double, double, float, double) override {}
    // Segment pairs (pattern other than 0) become lines; triangles are dropped.
    void DrawVertexBuffer(const PatternFill& fill) override;
    void DrawSphere(const Point3d&, double, int) override {}

    const Matrix44& Current() const { return current_; }
    const std::wstring& LayerName() const { return layer_; }
    std::int32_t Color() const { return color_; }

private:
    // T(p): the current transformation applied to (p.x, p.y, 0).
    Point2d Transform(const Point2d& p) const { return current_.TransformPoint2d(p); }
    // Gives the record the current colour (white for 0) and layer and appends it.
    void Record(std::unique_ptr<CadEntity> record);
    // The polyline record of the vertices, each point transformed.
    void AddPolyline(const PolyVertex* vertices, int count, double width, bool closed);
    // The turn of the current frame's x axis in the plan, radians; 0 when it is not turned.
    float FrameTurn() const;
    // One text record of length characters (-1: up to the NUL) at T(at).
    void AddText(const wchar_t* text, int length, const Point2d& at, float height, float angle,
                 float widthFactor);

    Matrix44 current_;
    std::vector<Matrix44> stack_;
    std::wstring layer_;
    std::int32_t color_ = 0; // 0x00RRGGBB
};

} // namespace sys
