/*
 * Turns a mark's position and width into drawable ticks, count text and, when its hanger flag is
 * set, a bent bar line, all laid out from the point and direction found on the line.
 */
#include "plugins/korvath/beam/span_mark_symbol.h"

#include "plugins/korvath/beam/point_along_polyline.h"

namespace korvath {

bool BuildSpanMarkSymbol(const std::vector<sys::Point2d>& line, const SpanMark& mark, int width,
                         SpanMarkSymbol& out)
{
    sys::Point2d m;
    sys::Point2d u;
    // On false nothing in out has been written.
    if (!PointAlongPolyline(line, mark.position, m, u)) return false;
    out.point = m;
    out.direction = u;
    const sys::Point2d normal = u.Perpendicular();
    const sys::Point2d e = normal.Multiply(width / 2.0);
    const int w = mark.width;
    // Integer half: widths 250 and 251 both put the ticks at 125, 175 and 225 on either side.
    const int s = w / 2;
    const double offsets[6] = {-(s + 100.0), -(s + 50.0), -double(s), double(s), s + 50.0, s + 100.0};
    for (std::size_t k = 0; k < 6; ++k) {
        const sys::Point2d x = m.Add(u.Multiply(offsets[k]));
        out.ticks[k] = {x.Add(e), x.Subtract(e)};
    }

    out.hanger = mark.hangerFlag != 0;
    out.countText = std::to_wstring(mark.extraStirrups);
    out.countHeight = out.hanger ? 75.0f : 150.0f;
    out.countAlignment = out.hanger ? 1 : 5;
    // Cleared for a reused symbol; hangerLine is not, so it holds good only when hanger is true.
    out.hangerText.clear();
    if (out.hanger) {
        const double slope = width - 20.0;
        const sys::Point2d e2 = normal.Multiply(slope / 2.0);
        // Using s - w keeps the bottom exactly w long for odd widths: 251 runs from -126 to 125.
        const sys::Point2d q2 = m.Add(u.Multiply(s - w)).Subtract(e2);
        const sys::Point2d q3 = q2.Add(u.Multiply(w));
        // The legs run as far along as across, giving 45 degrees. A band of 300 has a slope of
        // 280, 10 clear of each edge.
        const sys::Point2d q1 = q2.Subtract(u.Multiply(slope)).Add(e2.Multiply(2.0));
        const sys::Point2d q0 = q1.Subtract(u.Multiply(100.0));
        const sys::Point2d q4 = q3.Add(u.Multiply(slope)).Add(e2.Multiply(2.0));
        const sys::Point2d q5 = q4.Add(u.Multiply(100.0));
        out.hangerLine = {q0, q1, q2, q3, q4, q5};
        out.hangerText = mark.hangerBar.FormatCount(true);
    }
    return true;
}

} // namespace korvath
