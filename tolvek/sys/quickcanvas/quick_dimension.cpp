#include "tolvek/sys/quickcanvas/quick_dimension.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <algorithm>

namespace sys {

namespace {

double Dot(const Point2d& a, const Point2d& b) { return a.x * b.x + a.y * b.y; }
Point2d Perp(const Point2d& d) { return {-d.y, d.x}; }

void Tick(QuickDraw::IRender* renderer, const Point2d& at, const Point2d& t) {
    const Point2d ends[2] = {at + t, at - t};
    renderer->DrawPolyline(ends, 2, 5.0, false);
}

void Line(QuickDraw::IRender* renderer, const Point2d& a, const Point2d& b) { renderer->DrawLine(a, b); }

} // namespace

void QuickDimension::DrawAligned(QuickDraw::IRender* renderer, const Point2d& p1, const Point2d& p2,
                                 const Point2d& through) {
    if (p1.x == p2.x && p1.y == p2.y) return;
    // The offset is the through point's distance from the measured line, on the side DrawOffset
    // reckons from (its direction turned to read forwards).
    const Point2d span = p2 - p1;
    Point2d dir = span / std::hypot(span.x, span.y);
    if (IsBackwardsDirection(dir)) dir = -dir;
    DrawOffset(renderer, p1, p2, Dot(Perp(dir), through - p2));
}

void QuickDimension::DrawOffset(QuickDraw::IRender* renderer, const Point2d& p1, const Point2d& p2, double offset) {
    if (p1.x == p2.x && p1.y == p2.y) return;
    pointGap = std::fabs(pointGap);
    overshoot = std::fabs(overshoot);
    tickSize = std::fabs(tickSize);
    const Point2d span = p2 - p1;
    Point2d dir = span / std::hypot(span.x, span.y);
    Point2d pa = p1;
    Point2d pb = p2;
    if (IsBackwardsDirection(dir)) {
        std::swap(pa, pb);
        dir = -dir;
    }
    const Point2d perp = Perp(dir);
    const double side = offset < 0 ? -1.0 : 1.0;
    const double d = std::fabs(offset);
    DrawLines(renderer, dir, pa, pb, pa + perp * (d * side), pb + perp * (d * side), std::min(pointGap, d), side);
}

void QuickDimension::DrawLines(QuickDraw::IRender* renderer, const Point2d& dir, const Point2d& pa,
                               const Point2d& pb, const Point2d& a, const Point2d& b, double gap, double side) {
    const Point2d perp = Perp(dir);
    Line(renderer, pa + perp * (gap * side), a + perp * (overshoot * side));
    Line(renderer, pb + perp * (gap * side), b + perp * (overshoot * side));
    Line(renderer, b + dir * overshoot, a - dir * overshoot);
    const double half = std::sqrt(0.5);
    const Point2d t = Point2d((dir.x - dir.y) * half, (dir.x + dir.y) * half) * (tickSize / 2);
    Tick(renderer, a, t);
    Tick(renderer, b, t);
    const double length = Dot(dir, pb - pa);
    DrawText(renderer, a + dir * (length / 2) + perp * textGap, std::atan2(dir.y, dir.x), length);
}

void QuickDimension::DrawRotated(QuickDraw::IRender* renderer, const Point2d& p1, const Point2d& p2,
                                 const Point2d& through, double angle) {
    if (p1.x == p2.x && p1.y == p2.y) return;
    double gap = std::fabs(pointGap);
    overshoot = std::fabs(overshoot);
    tickSize = std::fabs(tickSize);
    Point2d dir(std::cos(angle), std::sin(angle));
    Point2d pa = p1;
    Point2d pb = p2;
    if (IsBackwardsDirection(dir)) {
        std::swap(pa, pb);
        dir = -dir;
    }
    const Point2d perp = Perp(dir);
    const Point2d a = through + dir * Dot(dir, pa - through);
    const Point2d b = through + dir * Dot(dir, pb - through);
    const double c = Dot(dir, b - a);
    if (std::fabs(Dot(perp, a - pa)) < gap) gap = 0.0;
    const double f = Dot(perp, through - pa) < 0 ? -1.0 : 1.0;
    Line(renderer, gap != 0.0 ? pa + perp * (gap * f) : a, a + perp * (overshoot * f));
    Line(renderer, gap != 0.0 ? pb + perp * (gap * f) : b, b + perp * (overshoot * f));
    const double k = c < 0 ? -1.0 : 1.0;
    Line(renderer, a - dir * (overshoot * k), b + dir * (overshoot * k));
    const double half = std::sqrt(0.5);
    const Point2d t = Point2d((dir.x - dir.y) * half, (dir.x + dir.y) * half) * (tickSize / 2);
    Tick(renderer, a, t);
    Tick(renderer, b, t);
    DrawText(renderer, a + dir * (c / 2) + perp * textGap, std::atan2(dir.y, dir.x), c);
}

std::wstring QuickDimension::Text(double value) const {
    const double scaled = std::fabs(value) * valueScale + 0.5;
    // Far beyond any drawing; keeps the conversion defined.
    const double n = std::trunc(std::fmin(scaled, 1e18));
    wchar_t number[32];
    std::swprintf(number, 31, L"%.0f", n);
    if (textFormat.empty()) return number;
    std::wstring text;
    for (std::size_t i = 0; i < textFormat.size(); ++i) {
        if (textFormat[i] == L'<' && i + 1 < textFormat.size() && textFormat[i + 1] == L'>') {
            text += number;
            ++i;
        } else {
            text += textFormat[i];
        }
    }
    return text;
}

void QuickDimension::DrawText(QuickDraw::IRender* renderer, const Point2d& anchor, double angle, double value) {
    if (color != 0) renderer->SetColor(color);
    const std::wstring text = Text(value);
    renderer->DrawText(text.c_str(), static_cast<int>(text.size()), anchor, textHeight, angle, 1, 0.7);
}

} // namespace sys
