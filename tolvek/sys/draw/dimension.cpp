// Linear and rotated dimensions built from the sink's own lines, polylines and text.
#include "tolvek/sys/draw/dimension.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "tolvek/sys/geometry/scalar.h"

namespace sys {

namespace {

constexpr double kCos45 = 0.7071067811865476;

// The measured number as printed: |trunc(length * scale + 0.5)| in decimal. Lengths of
// no representable integer (damaged input) print as the double does, never overflow.
std::wstring MeasuredNumber(double length, double scale) {
    const double n = AbsValue(std::trunc(length * scale + 0.5));
    char buffer[400];
    if (n < 9.0e18)
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(n));
    else
        std::snprintf(buffer, sizeof buffer, "%.0f", n);
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

// The text: the template's first maxChars characters with every "<>" replaced by the
// number, or the number alone without a template.
std::wstring DimensionText(const wchar_t* textTemplate, std::size_t maxChars, const std::wstring& number) {
    if (textTemplate == nullptr) return number;
    std::size_t n = 0;
    while (n < maxChars && textTemplate[n] != L'\0')
        ++n;
    std::wstring text;
    for (std::size_t i = 0; i < n; ++i) {
        if (textTemplate[i] == L'<' && i + 1 < n && textTemplate[i + 1] == L'>') {
            text += number;
            ++i;
        } else {
            text += textTemplate[i];
        }
    }
    return text;
}

// The 45-degree tick at an end of the dimension line, width 5.
void DrawTick(WorldDraw* sink, const Point2d& at, const Point2d& m) {
    const Point2d pts[2] = {at.Add(m), at.Subtract(m)};
    sink->DrawPolyline(pts, 2, 5.0, false);
}

// Steps shared by both dimensions once the line's ends A and B are known: ticks, colour,
// text.
void DrawTicksAndText(WorldDraw* sink, const Point2d& A, const Point2d& B, const Point2d& u, const Point2d& n,
                      double tick, const wchar_t* textTemplate, std::size_t maxChars, double textHeight,
                      double textOffset, std::int32_t color, double scale) {
    const Point2d m = Point2d((u.x - u.y) * kCos45, (u.x + u.y) * kCos45).Multiply(tick / 2);
    DrawTick(sink, A, m);
    DrawTick(sink, B, m);
    const double len = u.Dot(B.Subtract(A));
    const Point2d at = A.Add(u.Multiply(len / 2)).Add(n.Multiply(textOffset));
    if (color > 0)
        sink->SetColor(static_cast<std::uint8_t>(color & 0xFF),
                       static_cast<std::uint8_t>((color >> 8) & 0xFF),
                       static_cast<std::uint8_t>((color >> 16) & 0xFF));
    const std::wstring text = DimensionText(textTemplate, maxChars, MeasuredNumber(len, scale));
    sink->DrawText(Point3d(at.x, at.y, 0.0), text.c_str(), static_cast<float>(textHeight),
                   static_cast<float>(std::atan2(u.y, u.x)), 1, 0.7f);
}

} // namespace

bool IsReadingBackwards(const Point2d& u) {
    if (u.x > 0) return u.y < -0.9986;
    return !(u.y > 0.9986);
}

void DrawLinearDimension(WorldDraw* sink, const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap,
                         double overshoot, double tickSize, const wchar_t* textTemplate, double textHeight,
                         double textOffset, std::int32_t color, double scale) {
    gap = AbsValue(gap);
    overshoot = AbsValue(overshoot);
    tickSize = AbsValue(tickSize);
    Point2d a = p1, b = p2;
    Point2d u = p2.Subtract(p1).Normalized();
    if (IsReadingBackwards(u)) {
        std::swap(a, b);
        u = u.Negated();
    }
    const Point2d n = u.Perpendicular();
    // p3 is measured from p2 as given, whichever end came first.
    const double s = n.Dot(p3.Subtract(p2));
    const double sigma = s < 0 ? -1.0 : 1.0;
    const double d = AbsValue(s);
    if (gap > d) gap = d;
    const Point2d side = n.Multiply(sigma);
    const Point2d A = a.Add(side.Multiply(d)), B = b.Add(side.Multiply(d));
    sink->DrawLine2d(a.Add(side.Multiply(gap)), A.Add(side.Multiply(overshoot)));
    sink->DrawLine2d(b.Add(side.Multiply(gap)), B.Add(side.Multiply(overshoot)));
    sink->DrawLine2d(A.Subtract(u.Multiply(overshoot)), B.Add(u.Multiply(overshoot)));
    DrawTicksAndText(sink, A, B, u, n, tickSize, textTemplate, 200, textHeight, textOffset, color, scale);
}

void DrawRotatedDimension(WorldDraw* sink, const Point2d& p1, const Point2d& p2, const Point2d& p3,
                          double directionAngle, double gap, double overshoot, double tickSize,
                          const wchar_t* textTemplate, double textHeight, double textOffset,
                          std::int32_t color, double scale) {
    gap = AbsValue(gap);
    overshoot = AbsValue(overshoot);
    tickSize = AbsValue(tickSize);
    Point2d a = p1, b = p2;
    Point2d u(std::cos(directionAngle), std::sin(directionAngle));
    if (IsReadingBackwards(u)) {
        std::swap(a, b);
        u = u.Negated();
    }
    const Point2d n = u.Perpendicular();
    const Point2d A = p3.Add(u.Multiply(u.Dot(a.Subtract(p3))));
    const Point2d B = p3.Add(u.Multiply(u.Dot(b.Subtract(p3))));
    const double sigma = u.Dot(B.Subtract(A)) < 0 ? -1.0 : 1.0;
    // The gap is taken along +n; each extension line then runs towards its foot.
    const Point2d Ga = a.Add(n.Multiply(gap));
    const double tauA = n.Dot(Ga.Subtract(A)) < 0 ? 1.0 : -1.0;
    sink->DrawLine2d(Ga, A.Add(n.Multiply(overshoot * tauA)));
    const Point2d Gb = b.Add(n.Multiply(gap));
    const double tauB = n.Dot(Gb.Subtract(B)) < 0 ? 1.0 : -1.0;
    sink->DrawLine2d(Gb, B.Add(n.Multiply(overshoot * tauB)));
    sink->DrawLine2d(A.Subtract(u.Multiply(overshoot * sigma)), B.Add(u.Multiply(overshoot * sigma)));
    DrawTicksAndText(sink, A, B, u, n, tickSize, textTemplate, 254, textHeight, textOffset, color, scale);
}

} // namespace sys
