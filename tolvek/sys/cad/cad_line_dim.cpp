// The CAD dimension: import, drawing, moving, export and the exploded export.
#include "tolvek/sys/cad/cad_line_dim.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/cad/strip_mtext_format.h"
#include "tolvek/sys/draw/dimension.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/scalar.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr double kCos45 = 0.7071067811865476;
// The exploded text holds at most this many characters.
constexpr std::size_t kMaxExplodedText = 49;
constexpr float kTickWidth = 5.0f;
constexpr int kExplodedTextAlignment = 1; // centred on the base line
constexpr double kExplodedTextWidthFactor = 0.7;

// The measured value as printed: |length x scale| + 0.5, truncated. A value beyond any
// integer (damaged coordinates) prints as the double does rather than overflow.
std::wstring MeasuredValue(double length, double scale) {
    const double v = std::trunc(AbsValue(length * scale) + 0.5);
    char buffer[400];
    if (v < 9.0e18)
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(v));
    else
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

// The template with every "<>" replaced by the value (the value alone for an empty one),
// cut to kMaxExplodedText characters.
std::wstring ExplodedText(const std::wstring& textTemplate, const std::wstring& value) {
    std::wstring text;
    if (textTemplate.empty()) {
        text = value;
    } else {
        for (std::size_t i = 0; i < textTemplate.size(); ++i) {
            if (textTemplate[i] == L'<' && i + 1 < textTemplate.size() && textTemplate[i + 1] == L'>') {
                text += value;
                ++i;
            } else {
                text += textTemplate[i];
            }
        }
    }
    if (text.size() > kMaxExplodedText) text.resize(kMaxExplodedText);
    return text;
}

// Writes one entity's export record through write under the code.
void Send(CadRecordWriter write, std::int32_t code, const CadEntity& entity, MemoryStream& stream) {
    stream.Clear();
    entity.Write(&stream);
    write(code, stream.Data(), static_cast<std::int32_t>(stream.Size()));
}

} // namespace

std::unique_ptr<CadLineDim> CadLineDim::FromImport(const void* record, std::int32_t size, bool rotated) {
    CadImportReader r(record, size);
    auto dim = std::make_unique<CadLineDim>();
    std::int32_t color;
    std::wstring layer;
    r.Head(color, layer);
    dim->first_ = r.Point();
    dim->second_ = r.Point();
    dim->linePoint_ = r.Point();
    dim->scale_ = r.Double();
    const std::uint8_t n = r.Byte();
    std::wstring text = r.Utf8(n, kCadMaxImportText);
    if (n > 0 && n < 255) dim->textTemplate_ = StripMTextFormat(text);
    dim->textHeight_ = r.Double();
    dim->textColor_ = r.Int32();
    if (rotated) {
        dim->rotated_ = 1;
        dim->angle_ = r.Double();
    }
    if (!r.Ok()) return nullptr;
    dim->SetColor(color);
    dim->SetLayerName(std::move(layer));
    return dim;
}

void CadLineDim::Draw(WorldDraw* draw) const {
    const wchar_t* textTemplate = textTemplate_.empty() ? nullptr : textTemplate_.c_str();
    if (rotated_ != 0)
        draw->DrawDimensionEx(first_, second_, linePoint_, angle_, gap_, extension_, tickSize_, textTemplate,
                              textHeight_, textOffset_, textColor_, Scale());
    else
        draw->DrawDimension(first_, second_, linePoint_, gap_, extension_, tickSize_, textTemplate,
                            textHeight_, textOffset_, textColor_, Scale());
}

void CadLineDim::TransformBy(const Matrix44& matrix) {
    first_ = matrix.TransformPoint2d(first_);
    second_ = matrix.TransformPoint2d(second_);
    linePoint_ = matrix.TransformPoint2d(linePoint_);
}

void CadLineDim::Write(MemoryStream* stream) const {
    WriteHead(stream, rotated_ != 0 ? kCadRotatedDimVersion : kCadRecordVersion);
    for (const Point2d& p : {first_, second_, linePoint_}) {
        stream->WriteDouble(p.x);
        stream->WriteDouble(p.y);
    }
    stream->WriteDouble(scale_);
    WriteCadText(stream, textTemplate_);
    stream->WriteDouble(textHeight_);
    stream->WriteInt32(textColor_);
    if (rotated_ != 0) stream->WriteDouble(angle_);
}

void CadLineDim::Explode(CadRecordWriter write) const {
    if (!write) return;
    double gap = AbsValue(gap_);
    const double extension = AbsValue(extension_);
    const double tick = AbsValue(tickSize_);

    // The direction of the dimension line, turned so that its text reads forward; the
    // measured points swap with it.
    Point2d a = first_, b = second_;
    Point2d u =
        rotated_ != 0 ? Point2d(std::cos(angle_), std::sin(angle_)) : second_.Subtract(first_).Normalized();
    if (IsReadingBackwards(u)) {
        std::swap(a, b);
        u = u.Negated();
    }
    const Point2d n = u.Perpendicular();

    // The ends A, B of the dimension line and the three lines.
    Point2d A, B;
    Point2d lines[3][2];
    if (rotated_ == 0) {
        const double s = n.Dot(linePoint_.Subtract(second_));
        const Point2d side = n.Multiply(s < 0 ? -1.0 : 1.0);
        const double d = AbsValue(s);
        if (gap > d) gap = d;
        A = a.Add(side.Multiply(d));
        B = b.Add(side.Multiply(d));
        lines[0][0] = a.Add(side.Multiply(gap));
        lines[0][1] = A.Add(side.Multiply(extension));
        lines[1][0] = b.Add(side.Multiply(gap));
        lines[1][1] = B.Add(side.Multiply(extension));
        lines[2][0] = A.Subtract(u.Multiply(extension));
        lines[2][1] = B.Add(u.Multiply(extension));
    } else {
        // The measured points projected onto the line through the line point along u; each
        // extension line starts the gap off its point and passes its foot by the extension.
        A = linePoint_.Add(u.Multiply(u.Dot(a.Subtract(linePoint_))));
        B = linePoint_.Add(u.Multiply(u.Dot(b.Subtract(linePoint_))));
        const double sigma = u.Dot(B.Subtract(A)) < 0 ? -1.0 : 1.0;
        const Point2d ends[2][2] = {{a, A}, {b, B}};
        for (int i = 0; i < 2; ++i) {
            const Point2d start = ends[i][0].Add(n.Multiply(gap));
            const double tau = n.Dot(start.Subtract(ends[i][1])) < 0 ? 1.0 : -1.0;
            lines[i][0] = start;
            lines[i][1] = ends[i][1].Add(n.Multiply(extension * tau));
        }
        lines[2][0] = A.Subtract(u.Multiply(extension * sigma));
        lines[2][1] = B.Add(u.Multiply(extension * sigma));
    }

    MemoryStream stream(1024);
    for (const auto& line : lines) {
        CadLine record(line[0], line[1]);
        record.SetColor(Color());
        record.SetLayerName(LayerName());
        Send(write, kCadCodeLine, record, stream);
    }

    // Ticks: strokes of the tick size along u turned by 45 degrees, centred on the ends.
    const Point2d m = Point2d((u.x - u.y) * kCos45, (u.x + u.y) * kCos45).Multiply(tick / 2);
    for (const Point2d& end : {A, B}) {
        const PolyVertex stroke[2] = {PolyVertex(end.Add(m)), PolyVertex(end.Subtract(m))};
        CadPolyline record(stroke, 2, false, kTickWidth);
        record.SetColor(Color());
        record.SetLayerName(LayerName());
        Send(write, kCadCodePolyline, record, stream);
    }

    const double length = u.Dot(B.Subtract(A));
    const std::wstring text = ExplodedText(textTemplate_, MeasuredValue(length, Scale()));
    const Point2d at = A.Add(u.Multiply(length / 2)).Add(n.Multiply(textOffset_));
    CadText record(text.c_str(), static_cast<int>(text.size()), at, textHeight_, std::atan2(u.y, u.x),
                   kExplodedTextWidthFactor, kExplodedTextAlignment);
    record.SetColor(textColor_ != 0 ? textColor_ : Color());
    record.SetLayerName(LayerName());
    Send(write, kCadCodeText, record, stream);
}

} // namespace sys
