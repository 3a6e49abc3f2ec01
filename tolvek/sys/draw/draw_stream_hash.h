// sys::DrawStreamHash: a sink that draws nothing and sums up what it is asked to draw.
//
// Two runs of drawing code that make the same calls with the same values, in the same
// order, end with the same Value; a changed coordinate, colour, entity, text or order
// changes it (up to the odd collision of a 64-bit hash). The view uses it to find which
// part of a compiled model drew differently since it was compiled. Kind and RenderMode
// answer what the sink stood in for answers, so that the drawing code takes the same path.
#pragma once

#include <cstdint>

#include "tolvek/sys/draw/world_draw.h"

namespace sys {

class DrawStreamHash : public WorldDraw {
public:
    DrawStreamHash(int kind, int renderMode, std::uint64_t seed = 0);

    std::uint64_t Value() const { return value_; }

    // What drawing leaves for the drawing after it: the pen, the normal of the next faces
    // and the key of the next text. Reads: the calls so far use what the drawing before
    // them left, before they set it themselves (a triangle, a polygon, an arc band or a
    // fill drawn in the current normal; bodies that give their own normals do not read it).
    // Sets: the calls set it explicitly.
    enum Carry : unsigned { kPen = 1, kNormal = 2, kTextKey = 4 };
    unsigned Reads() const { return reads_; }
    unsigned Sets() const { return sets_; }

    // Summing up values of one's own (what the calls depend on besides their arguments).
    void Add(std::uint64_t word);
    void AddDouble(double value);
    void AddText(const wchar_t* text);

    int Kind() override { return kind_; }
    int RenderMode() override { return renderMode_; }
    void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;
    int PushMatrix() override;
    void PopMatrix() override;
    void Translate(double dx, double dy, double dz) override;
    void TranslateBy(const Point3d& offset) override;
    void Rotate(double angle, const Point3d& axis) override;
    void MultMatrix(const Matrix44& matrix) override;
    void SetEntity(std::uint64_t value) override;
    void DrawLine2d(const Point2d& a, const Point2d& b) override;
    void DrawLine2dAlt(const Point2d& a, const Point2d& b) override;
    void DrawLine3d(const Point3d& a, const Point3d& b) override;
    void DrawLine3dAlt(const Point3d& a, const Point3d& b) override;
    void DrawCircle(const Point3d& center, double radius) override;
    void DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) override;
    void DrawPolyline(const Point2d* points, int count, double width, bool closed) override;
    void DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) override;
    void SetFaceFlags(std::uint64_t flags) override;
    void SetNormal(const Point3d& normal) override;
    void DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) override;
    void DrawPolygonWithHoles(const PlanarFace& face) override;
    void DrawPolygon(const Point3d* points, int count) override;
    void DrawArcWall(const Arc2d& arc, double height) override;
    void DrawArcBand(const Arc2d& arc, double width) override;
    void DrawCylinder(const Point3d& baseCenter, double radius, double height) override;
    void SetTextKey(std::uint64_t key) override;
    void DrawText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override;
    void DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                        float widthFactor, float linePitch) override;
    void DrawTube(double radius, double innerBendRadius, const Point3d* points, int count, int segments,
                  bool textured) override;
    void DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                       int startHook, int endHook, int segments, bool textured) override;
    void DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter, double innerBendRadius,
                             int startHook, int endHook, bool tagParts) override;
    void DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                         float width) override;
    void DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap, double overshoot,
                       double tickSize, const wchar_t* textTemplate, double textHeight, double textOffset,
                       std::int32_t color, double scale) override;
    void DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle, double gap,
                         double overshoot, double tickSize, const wchar_t* textTemplate, double textHeight,
                         double textOffset, std::int32_t color, double scale) override;
    void DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) override;
    void FillPolygon2d(const Point2d* points, int count, int fillType, double value) override;
    void DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width, float reserved,
                       double opacity) override;
    void DrawVertexBuffer(const PatternFill& fill) override;
    void DrawSphere(const Point3d& center, double radius, int segments) override;

private:
    // Each call starts with the number of its slot, so that equal values handed to
    // different operations differ.
    void Op(int slot);
    void Use(unsigned carried) { reads_ |= carried & ~sets_; }
    void Add(const Point2d& p);
    void Add(const Point3d& p);
    void Add(const PolyVertex* vertices, int count);

    int kind_;
    int renderMode_;
    int depth_ = 0;
    std::uint64_t value_;
    unsigned reads_ = 0;
    unsigned sets_ = 0;
};

} // namespace sys
