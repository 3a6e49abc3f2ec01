// sys::CadContext: transformations, layer keys, and the records of lines, curves,
// polylines, texts, dimensions and segment buffers.
#include "tolvek/sys/export/cad_context.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/draw/dimension.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr Point3d kAxisZ(0.0, 0.0, 1.0);

// The offset of a line of this width from the insertion point, by alignment bits 0-1.
double HorizontalOffset(int alignment, double width) {
    switch (alignment & 3) {
    case 1:
        return -width / 2.0;
    case 2:
        return -width;
    default:
        return 0.0;
    }
}

// Whether the text begins with the word LAYER in any letter case and a colon. Reads the
// text one character at a time, so it stops at a NUL.
bool IsLayerText(const wchar_t* text) {
    static constexpr wchar_t kWord[] = L"LAYER";
    for (int i = 0; i < 5; ++i) {
        wchar_t c = text[i];
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
        if (c != kWord[i]) return false;
    }
    return text[5] == L':';
}

} // namespace

// ---- Colour, transformations, layer -----------------------------------------------------

void CadContext::SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    color_ = static_cast<std::int32_t>(red) << 16 | static_cast<std::int32_t>(green) << 8 | blue;
}

int CadContext::PushMatrix() {
    stack_.push_back(current_);
    return static_cast<int>(stack_.size());
}

void CadContext::PopMatrix() {
    if (stack_.empty()) return;
    current_ = stack_.back();
    stack_.pop_back();
}

// The new transformation applies to later points first, the previous one after it.
void CadContext::Translate(double dx, double dy, double dz) {
    current_ = Matrix44::Multiply(Matrix44::Translation(dx, dy, dz), current_);
}

void CadContext::TranslateBy(const Point3d& offset) {
    Translate(offset.x, offset.y, offset.z);
}

void CadContext::Rotate(double angle, const Point3d& axis) {
    current_ = Matrix44::Multiply(Matrix44::Rotation(axis, angle), current_);
}

void CadContext::MultMatrix(const Matrix44& matrix) {
    current_ = Matrix44::Multiply(matrix, current_);
}

void CadContext::SetTextKey(std::uint64_t key) {
    if (key == 0) {
        layer_.clear();
        return;
    }
    const wchar_t* text = CadLayerKeyText(key);
    if (text != nullptr && IsLayerText(text)) layer_ = text + 6;
}

// ---- Records ----------------------------------------------------------------------------

void CadContext::Record(std::unique_ptr<CadEntity> record) {
    record->SetColor(color_ != 0 ? color_ : kWhite);
    record->SetLayerName(layer_);
    push_back(std::move(record));
}

void CadContext::DrawLine2d(const Point2d& a, const Point2d& b) {
    DrawLine3d(Point3d(a.x, a.y, 0.0), Point3d(b.x, b.y, 0.0));
}

void CadContext::DrawLine2dAlt(const Point2d& a, const Point2d& b) {
    DrawLine3d(Point3d(a.x, a.y, 0.0), Point3d(b.x, b.y, 0.0));
}

void CadContext::DrawLine3d(const Point3d& a, const Point3d& b) {
    DrawLine3dAlt(a, b);
}

void CadContext::DrawLine3dAlt(const Point3d& a, const Point3d& b) {
    Record(std::make_unique<CadLine>(Transform(Point2d(a.x, a.y)), Transform(Point2d(b.x, b.y))));
}

void CadContext::DrawCircle(const Point3d& center, double radius) {
    Record(std::make_unique<CadCircle>(Transform(Point2d(center.x, center.y)), std::fabs(radius)));
}

void CadContext::DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) {
    Record(std::make_unique<CadArc>(Transform(Point2d(center.x, center.y)), std::fabs(radius), startAngle,
                                    endAngle));
}

void CadContext::AddPolyline(const PolyVertex* vertices, int count, double width, bool closed) {
    if (vertices == nullptr || count < 2) return;
    // The record keeps no more vertices than its export count can hold.
    const int kept =
        static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), kCadMaxPolylineVertices));
    std::vector<PolyVertex> moved;
    moved.reserve(static_cast<std::size_t>(kept));
    for (int i = 0; i < kept; ++i)
        moved.emplace_back(Transform(vertices[i].point), vertices[i].bulge);
    Record(std::make_unique<CadPolyline>(moved.data(), kept, closed, CadFloat(std::fabs(width))));
}

void CadContext::DrawPolyline(const Point2d* points, int count, double width, bool closed) {
    if (points == nullptr || count < 2) return;
    std::vector<PolyVertex> vertices(
        points, points + std::min<std::size_t>(static_cast<std::size_t>(count), kCadMaxPolylineVertices));
    AddPolyline(vertices.data(), static_cast<int>(vertices.size()), width, closed);
}

void CadContext::DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) {
    AddPolyline(vertices, count, width, closed);
}

void CadContext::DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter, double, int,
                                     int, bool) {
    DrawBulgePolyline(vertices, count, barDiameter, false);
}

void CadContext::DrawVertexBuffer(const PatternFill& fill) {
    // Triangles (pattern 0) are a filled shape, which has no record.
    if (fill.points == nullptr || fill.count <= 0 || fill.pattern == 0) return;
    for (std::int32_t i = 0; i + 1 < fill.count; i += 2)
        DrawLine2d(fill.points[i], fill.points[i + 1]);
}

// ---- Dimensions -------------------------------------------------------------------------
// The dimension routines set the colour word for their text; it is meant for the text
// only, so the colour of the call is restored for what the entity draws next.

void CadContext::DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap,
                               double overshoot, double tickSize, const wchar_t* textTemplate,
                               double textHeight, double textOffset, std::int32_t color, double scale) {
    const std::int32_t saved = color_;
    DrawLinearDimension(this, p1, p2, p3, gap, overshoot, tickSize, textTemplate, textHeight, textOffset,
                        color, scale);
    color_ = saved;
}

void CadContext::DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle,
                                 double gap, double overshoot, double tickSize, const wchar_t* textTemplate,
                                 double textHeight, double textOffset, std::int32_t color, double scale) {
    const std::int32_t saved = color_;
    DrawRotatedDimension(this, p1, p2, p3, angle, gap, overshoot, tickSize, textTemplate, textHeight,
                         textOffset, color, scale);
    color_ = saved;
}

// ---- Texts ------------------------------------------------------------------------------
// Widths come from the host's text style with percent codes decoded, as the view draws
// them; the records keep the codes for the DWG writer.

void CadContext::AddText(const wchar_t* text, int length, const Point2d& at, float height, float angle,
                         float widthFactor) {
    Record(std::make_unique<CadText>(text, length, Transform(at), height, angle, widthFactor, 0));
}

// A record keeps a text's turn only in its angle: a text that an entity draws upright in a
// frame turned by its own angle (a plan text does) is turned in the file as on the plan.
float CadContext::FrameTurn() const {
    return static_cast<float>(std::atan2(current_.m[0][1], current_.m[0][0]));
}

void CadContext::DrawText(const Point3d& position, const wchar_t* text, float height, float angle,
                          int alignment, float widthFactor) {
    if (text == nullptr) return;
    const double width = GlobalTextType.MeasureText(text, height, widthFactor, true);
    double y = 0.0;
    switch ((alignment >> 2) & 3) {
    case 1:
        y = -height / 2.0;
        break;
    case 2:
        y = -height;
        break;
    default:
        break;
    }
    const float turned = angle + FrameTurn();
    PushMatrix();
    TranslateBy(position);
    Rotate(angle, kAxisZ);
    AddText(text, -1, Point2d(HorizontalOffset(alignment, width), y), height, turned, widthFactor);
    PopMatrix();
}

void CadContext::DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                                int alignment, float widthFactor, float linePitch) {
    if (text == nullptr) return;
    int lines = 1;
    GlobalTextType.MeasureTextLines(text, height, widthFactor, true, lines);
    const double pitch = linePitch;
    double baseline = 0.0;
    switch ((alignment >> 2) & 3) {
    case 0:
        baseline = lines * pitch - height;
        break;
    case 1:
        baseline = lines * pitch / 2.0 - height;
        break;
    case 2:
        baseline = -static_cast<double>(height);
        break;
    default: // both bits: the first line on the insertion point
        break;
    }
    const float turned = angle + FrameTurn();
    PushMatrix();
    TranslateBy(position);
    Rotate(angle, kAxisZ);
    std::wstring line;
    for (const wchar_t* p = text;; ++p) {
        if (*p == L'\0' || *p == L'\n') {
            if (!line.empty()) {
                int ignored = 0;
                const double width =
                    GlobalTextType.MeasureTextLines(line.c_str(), height, widthFactor, true, ignored);
                AddText(line.c_str(), static_cast<int>(line.size()),
                        Point2d(HorizontalOffset(alignment, width), baseline), height, turned, widthFactor);
            }
            if (*p == L'\0') break;
            line.clear();
            baseline -= pitch; // an empty line takes its pitch as well
        } else if (*p != L'\r') {
            line += *p;
        }
    }
    PopMatrix();
}

} // namespace sys
