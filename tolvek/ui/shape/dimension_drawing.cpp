// Dimensions of the shape canvas (dimension_drawing.h).
#include "tolvek/ui/shape/dimension_drawing.h"

#include <cmath>

namespace ui {

namespace {

// Projects two points onto a line at a given angle and sends the resulting dimension to the sink
// as lines, polylines and one text. The two feet found by that projection fix the rest: line ends,
// extension lines, end marks, value and text position. Nothing is kept between calls.
PointF Add(PointF a, PointF b) { return PointF(a.X + b.X, a.Y + b.Y); }
PointF Sub(PointF a, PointF b) { return PointF(a.X - b.X, a.Y - b.Y); }
PointF Scale(PointF a, float s) { return PointF(a.X * s, a.Y * s); }
float Dot(PointF a, PointF b) { return a.X * b.X + a.Y * b.Y; }

void DrawMark(ShapeControl::Monitor* sink, PointF tip, PointF u, const ShapeControl::DimStyle& style) {
    if (style.markKind == 1) {
        // Turns u by 45 degrees and lengthens it for a slanted tick centred on the tip: u (1, 0)
        // and markSize 4 give k (3, 3), so the tick runs from tip - (3, 3) to tip + (3, 3), 2
        // wide.
        const PointF k = Scale(PointF(u.X - u.Y, u.X + u.Y), 0.75f * style.markSize);
        const PointF tick[2] = {Add(tip, k), Sub(tip, k)};
        sink->DrawPolyline(tick, 2, style.extColour, style.markSize / 2, false);
    } else if (style.markKind == 3) {
        const PointF base = Sub(tip, Scale(u, style.markSize));
        const PointF q = Scale(PointF(-u.Y, u.X), 0.25f * style.markSize);
        const PointF head[3] = {tip, Add(base, q), Sub(base, q)};
        sink->DrawPolyline(head, 3, style.extColour, -1, true);
    }
}

} // namespace

std::wstring FormatDimensionValue(const wchar_t* format, long long value) {
    if (format == nullptr) format = L"%d";
    std::wstring out;
    bool placed = false;
    for (const wchar_t* p = format; *p != L'\0'; ++p) {
        // Tested before "%d", so that "%%d" comes out as a literal "%d" and takes no value.
        if (p[0] == L'%' && p[1] == L'%') {
            out += L'%';
            ++p;
        } else if (p[0] == L'%' && p[1] == L'd' && !placed) {
            out += std::to_wstring(value);
            placed = true;
            ++p;
        } else {
            out += *p;
        }
    }
    if (out.size() > 255) out.resize(255);
    return out;
}

void DrawDimensionThrough(ShapeControl::Monitor* sink, const PointF* p1, const PointF* p2, const PointF* onLine,
                          float angle, const wchar_t* format, int font, const ShapeControl::DimStyle* style) {
    if (style == nullptr || p1 == nullptr || p2 == nullptr || onLine == nullptr) return;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const PointF dir(c, s);
    const PointF o = *onLine;
    const float t1 = Dot(Sub(*p1, o), dir);
    const float t2 = Dot(Sub(*p2, o), dir);
    const PointF d1 = Add(o, Scale(dir, t1));
    const PointF d2 = Add(o, Scale(dir, t2));
    const PointF mid = Scale(Add(d1, d2), 0.5f);
    const float m = Dot(Sub(mid, d1), dir);
    // m is half the signed distance from d1 to d2. Its sign also picks the text's side, so
    // swapping p1 and p2 moves the text across the line.
    const float f = m > 0 ? 1.0f : -1.0f;

    // The dimension line, carried past the extension lines.
    PointF k1, k2;
    if (m < 0) {
        k1 = Add(d1, Scale(dir, style->lineBeyond));
        k2 = Sub(d2, Scale(dir, style->lineBeyond));
    } else {
        k1 = Sub(d1, Scale(dir, style->lineBeyond));
        k2 = Add(d2, Scale(dir, style->lineBeyond));
    }
    sink->DrawLine(&k1, &k2, style->lineColour, -1);

    // The extension lines, from the measured points' side.
    for (int i = 0; i < 2; ++i) {
        const PointF p = i == 0 ? *p1 : *p2;
        const PointF foot = i == 0 ? d1 : d2;
        PointF n(-s, c);
        // The cross product tells on which side of the line p lies; n has to point from the line
        // towards p.
        if (c * (p.Y - o.Y) - s * (p.X - o.X) < 0) n = PointF(s, -c);
        PointF w = Sub(p, Scale(n, style->extGap));
        // The start may not pass the foot: with extGap 3, a point 10 away starts at 7, a point 2
        // away at 0.
        if (Dot(n, Sub(w, foot)) < 0) w = foot;
        const PointF x = Sub(foot, Scale(n, style->extBeyond));
        sink->DrawLine(&w, &x, style->extColour, -1);
    }

    DrawMark(sink, d1, Scale(dir, -f), *style);
    DrawMark(sink, d2, Scale(dir, f), *style);

    const double length = std::hypot(static_cast<double>(d2.X - d1.X), static_cast<double>(d2.Y - d1.Y)) + 0.5;
    // Converting a non-finite or too large double is undefined, so such a length shows as 0. With
    // the half added above, 12.5 becomes 13 and 12.4 becomes 12.
    const long long value = std::isfinite(length) && length < 9.0e18 ? static_cast<long long>(length) : 0;
    const std::wstring text = FormatDimensionValue(format, value);
    const PointF anchor = Add(mid, Scale(PointF(-s * f, c * f), style->textGap));
    sink->DrawText(text.c_str(), static_cast<int>(text.size()), &anchor, font, angle, 1, style->textColour,
                   style->textWidthFactor);
}

} // namespace ui
