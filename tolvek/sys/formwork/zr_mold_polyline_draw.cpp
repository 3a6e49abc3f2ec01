// sys::ZrMoldPolyline: drawing with its label and segment numbers, and the edges for the
// view's hit test.
#include <cmath>
#include <cstdio>
#include <utility>

#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace sys {

namespace {

// One degree in radians, a little more: chords pointing this close to straight down
// still read from left to right.
constexpr double kReadingSlack = 0.017455;

} // namespace

// Draws in layers that share the colour state of draw: the outline in color_, then the label, then
// the segment numbers. DrawLabel leaves its own colour set, so every later layer must set its
// colour again. Fewer than two vertices draw nothing.
void ZrMoldPolyline::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    const int n = static_cast<int>(vertices_.size());
    if (!draw || n < 2) return;
    draw->SetColor(color_.Red(), color_.Green(), color_.Blue());
    // A width_ of 200 gives a line width of 100; from 7 down to 0 it is fixed at 4, so an outline
    // without width still shows.
    const double lineWidth = width_ > 7 ? width_ / 2 : 4;
    draw->DrawBulgePolyline(vertices_.data(), n, lineWidth, closed_);

    const int count = SegmentCount();
    // A closed outline without width is labelled at labelPoint_ with level text; everything else,
    // a closed one with only two vertices included, takes the chord search below.
    if (closed_ && width_ == 0 && n >= 3) {
        draw->DrawPolyline2d(vertices_.data(), n, 3, 10.0);
        DrawLabel(draw, labelPoint_, Point2d(0.0, 1.0), 0.0);
    } else {
        // A strip is labelled along its longest chord; a closed outline's closing segment
        // is looked at first, and the first of equal ones wins.
        int best = 0;
        double bestLength = 0.0;
        for (int i = 0; i < count; ++i) {
            // With four segments a closed outline is searched as 4, 1, 2, 3; an open one with
            // three as 1, 2, 3.
            const int k = closed_ ? (i == 0 ? count : i) : i + 1;
            PolyVertex a, b;
            SegmentEnds(k, a, b);
            const double length = b.point.Subtract(a.point).Length();
            // A segment of no length never passes this test, so best stays 0 when all points
            // coincide and the division by bestLength below is not reached.
            if (length > bestLength) {
                bestLength = length;
                best = k;
            }
        }
        if (best != 0) {
            PolyVertex start, end;
            SegmentEnds(best, start, end);
            Point2d a = start.point, b = end.point;
            Point2d u = b.Subtract(a).Divide(bestLength);
            // Keeps the text from standing on its head. Straight down, (0, -1), has x = 0 below
            // the positive slack and is turned to (0, 1); straight up has x = 0 above the negative
            // slack and stays, so both read upwards.
            const double threshold = u.y >= 0.0 ? -kReadingSlack : kReadingSlack;
            if (u.x < threshold) {
                u = u.Negated();
                std::swap(a, b);
            }
            Point2d point = a.Add(b).Multiply(0.5);
            Arc2d arc;
            // Uses start and end, not the possibly swapped a and b, because the sign of the bulge
            // belongs to the stored direction. The label then sits on the curve instead of on its
            // chord.
            if (start.bulge != 0.0f && Arc2d::FromBulge(start.point, end.point, start.bulge, arc))
                point = arc.PointAt(arc.startAngle + arc.Sweep() / 2.0);
            DrawLabel(draw, point, u.Perpendicular(), std::atan2(u.y, u.x));
        }
    }

    if (colorMode == kColorModeSelected && n > 2) {
        draw->SetColor(0, 255, 0);
        for (int k = 1; k <= count; ++k) {
            PolyVertex a, b;
            SegmentEnds(k, a, b);
            // A fifth of the way along, so the number stays clear of a label at the middle: a
            // chord from (0, 0) to (1000, 0) gets it at (200, 0).
            Point2d position = a.point.Add(b.point.Subtract(a.point).Multiply(0.2));
            Arc2d arc;
            if (a.bulge != 0.0f && Arc2d::FromBulge(a.point, b.point, a.bulge, arc))
                position = arc.PointAt(arc.startAngle + 0.2 * arc.Sweep());
            DrawSegmentNumber(draw, k, position);
        }
    }
}

// Puts name_ on the side direction points to and formula_ on the opposite side. The direction must
// have unit length, since it is scaled by the offset: a width_ of 200 moves each text 60 from the
// point.
void ZrMoldPolyline::DrawLabel(sys::WorldDraw* draw, const Point2d& point, const Point2d& direction,
                               double angle) const {
    const double offset = width_ / 4 + 10;
    const int red = 255 - color_.Red(), green = 255 - color_.Green(), blue = 255 - color_.Blue();
    // The text takes the inverse of color_. For a nearly white item that would be nearly black:
    // (250, 250, 250) inverts to a sum of 15, so white is used instead.
    if (red + green + blue > 29)
        draw->SetColor(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                       static_cast<std::uint8_t>(blue));
    else
        draw->SetColor(255, 255, 255);
    draw->SetTextKey(1);
    draw->DrawText(point.Add(direction.Multiply(offset)).ToPoint3d(), name_.c_str(), 100.0f,
                   static_cast<float>(angle), 1, 0.7f);
    draw->SetTextKey(2);
    draw->DrawText(point.Subtract(direction.Multiply(offset)).ToPoint3d(),
                   formula_.empty() ? L"无" : formula_.c_str(), 50.0f, static_cast<float>(angle), 9, 0.7f);
}

void ZrMoldPolyline::DrawSegmentNumber(sys::WorldDraw* draw, int k, const Point2d& position) {
    wchar_t text[16];
    std::swprintf(text, 16, L"%d", k);
    draw->DrawText(position.ToPoint3d(), text, 50.0f, 0.0f, 5, 0.7f);
}

// Sets the segment number as the entity before each edge is sent, so the two calls must stay in
// this order for a hit to lead back to segment k. The numbers start at 1, as in WorldDraw.
void ZrMoldPolyline::EnumerateEdges(sys::WorldDraw* draw) const {
    if (!draw) return;
    const int count = SegmentCount();
    for (int i = 0; i < count; ++i) {
        const int k = closed_ ? (i == 0 ? count : i) : i + 1;
        PolyVertex a, b;
        SegmentEnds(k, a, b);
        draw->SetEntity(static_cast<std::uint64_t>(k));
        Arc2d arc;
        // FromBulge gives a counter-clockwise arc for either sign of the bulge, so the angles can
        // be passed on as they are. It fails for coinciding ends, which then go out as a line.
        if (a.bulge != 0.0f && Arc2d::FromBulge(a.point, b.point, a.bulge, arc))
            draw->DrawArc(arc.center.ToPoint3d(), arc.radius, arc.startAngle, arc.endAngle);
        else
            draw->DrawLine2d(a.point, b.point);
    }
}

} // namespace sys
