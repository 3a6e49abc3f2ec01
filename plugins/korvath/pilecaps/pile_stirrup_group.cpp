/*
 * Keeps a row of equal rectangular stirrups, resizes them about their middle, and draws them in
 * space or as a labelled plan sketch. The direction code passed by the caller is not stored here;
 * it decides whether the stirrups stand or lie flat, so one group has to be given the same code on
 * every call. Offset places the stirrups for Draw3d, while DrawPlan shows a single ring with the
 * count and sizes as text. Write and Read handle the fields in one fixed order with no version
 * number.
 */
#include "plugins/korvath/pilecaps/pile_stirrup_group.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/stirrup_tube.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr int kMinSide = 50;

// Works on its own copy of v, so the stored side keeps its unrounded value and only the text is
// rounded.
int Rounded(int v) {
    RoundBarLength(&v);
    return v;
}

} // namespace

PileStirrupGroup::PileStirrupGroup(const sys::Point3d& corner, std::uint16_t a, std::uint16_t b,
                                   const sys::Point2d& axis, std::uint16_t stirrups, RebarSpecN stirrupSpec,
                                   std::int32_t distribution)
    : spec(stirrupSpec), length(distribution), count(stirrups), sideA(a), sideB(b), base(corner),
      direction(axis) {}

double PileStirrupGroup::Offset(int i) const {
    // With count 4, spacing 200 and length 500 the offsets are 0, 200, 400 and 500: the last
    // stirrup closes the row at its exact length.
    return i == count - 1 ? static_cast<double>(length) : static_cast<double>(spec.number) * i;
}

void PileStirrupGroup::SetSideA(int v) {
    const int a = std::abs(v);
    if (a < kMinSide || a > 0xFFFF) return;
    // The base drops by half the growth before sideA is overwritten, since the old side is needed
    // here: 300 to 500 lowers it by 100. The sign of v is ignored, so -500 does the same.
    base.z -= (a - static_cast<int>(sideA)) / 2;
    sideA = static_cast<std::uint16_t>(a);
}

void PileStirrupGroup::SetSideB(int v) {
    if (v < kMinSide || v > 0xFFFF) return;
    // Half the change is kept as a fraction here, so an odd difference still leaves the middle in
    // place.
    const sys::Point2d shift = direction.Perpendicular() * ((v - static_cast<int>(sideB)) * 0.5);
    base.x -= shift.x;
    base.y -= shift.y;
    sideB = static_cast<std::uint16_t>(v);
}

sys::Bound2d PileStirrupGroup::PlanBounds(int code) const {
    sys::Point2d q = direction.Perpendicular();
    if (code == kHorizontal) q = q * -1.0;
    const sys::Point2d r = q.Perpendicular();
    const sys::Point2d b(base.x, base.y);
    sys::Bound2d box;
    box.Extend(b);
    box.Extend(b + q * static_cast<double>(sideA));
    box.Extend(b + r * (code >= kHorizontal ? static_cast<double>(length) : static_cast<double>(sideB)));
    return box;
}

void PileStirrupGroup::Draw3d(sys::WorldDraw* draw, int code) const {
    // Rounding can push direction.x slightly past 1, where acos gives NaN, hence the clamp. acos
    // covers only 0 to pi, so the sign comes from y: (0, -1) gives -90 degrees.
    double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, direction.x)));
    if (direction.y < 0.0) angle = -angle;
    const sys::Point3d axis(-direction.y, direction.x, 0.0);
    draw->PushMatrix();
    draw->Translate(base.x, base.y, base.z);
    // Flat stirrups skip this quarter turn and stack downwards from the base; standing ones are
    // tipped about the plan perpendicular, which makes the local z offsets run along the plan.
    if (code != kHorizontal) draw->Rotate(-std::numbers::pi / 2.0, axis);
    draw->Rotate(angle, sys::Point3d(0.0, 0.0, 1.0));
    for (int i = 0; i < count; ++i) {
        const double offset = Offset(i);
        if (i % 2 == 1)
            sys::DrawStirrupTube(*draw, sys::Point3d(0.0, 0.0, -offset), sideA, sideB, 5.0);
        else
            sys::DrawStirrupTube(*draw, sys::Point3d(sideA, 0.0, -offset), -static_cast<int>(sideA), sideB, 5.0);
    }
    draw->PopMatrix();
}

void PileStirrupGroup::DrawPlan(sys::WorldDraw* draw, int code) const {
    const sys::Point2d p = direction.Perpendicular();
    const sys::Point2d o = code < kHorizontal ? p * (sideA * 0.5) : sys::Point2d(0.0, 0.0);
    const sys::Point2d c0 = sys::Point2d(base.x, base.y) + o;
    const sys::Point2d c1 = c0 + direction * static_cast<double>(sideB);
    const sys::Point2d c2 = c1 + p * static_cast<double>(sideA);
    const sys::Point2d c3 = c0 + p * static_cast<double>(sideA);
    const sys::PolyVertex ring[5] = {sys::PolyVertex(c0), sys::PolyVertex(c1), sys::PolyVertex(c2),
                                     sys::PolyVertex(c3), sys::PolyVertex(c0)};
    draw->DrawStrokedPolyline(ring, 5, 60.0, 10.0, 0, 0, false);
    sys::Point2d d = direction;
    // The labelled edge depends on the code: c0-c1 by default, c1-c2 for kX and c3-c0 for kY. In
    // each case d runs along the ring, so minus its perpendicular points outwards and both text
    // lines stay clear of the rectangle.
    sys::Point2d e0 = c0, e1 = c1;
    if (code == kX) {
        d = p, e0 = c1, e1 = c2;
    } else if (code == kY) {
        d = p * -1.0, e0 = c3, e1 = c0;
    }
    const sys::Point2d t = sys::Point2d::MidPoint(e0, e1) - d.Perpendicular() * 10.0;
    const std::wstring first = std::to_wstring(count) + spec.spec.Format();
    const std::wstring second = std::to_wstring(Rounded(sideB)) + L"x" + std::to_wstring(Rounded(sideA));
    const float angle = static_cast<float>(d.Angle());
    draw->DrawText(sys::Point3d(t.x, t.y, 0.0), first.c_str(), 150.0F, angle, 9, 0.8F);
    const sys::Point2d t2 = t - d.Perpendicular() * 170.0;
    draw->DrawText(sys::Point3d(t2.x, t2.y, 0.0), second.c_str(), 150.0F, angle, 9, 0.8F);
}

bool PileStirrupGroup::operator==(const PileStirrupGroup& o) const {
    // Coordinates are compared exactly, so even a rounding difference in the base makes two groups
    // unequal.
    return spec == o.spec && length == o.length && count == o.count && direction.x == o.direction.x &&
           direction.y == o.direction.y && base.x == o.base.x && base.y == o.base.y && base.z == o.base.z &&
           sideA == o.sideA && sideB == o.sideB;
}

void PileStirrupGroup::Write(sys::WriteStream& s) const {
    spec.Write(s);
    s.WriteUInt16(count);
    s.WriteVarUInt(static_cast<std::uint32_t>(length));
    s.WritePoint3d(base);
    s.WritePoint2d(direction);
    s.WriteUInt16(sideA);
    s.WriteUInt16(sideB);
}

void PileStirrupGroup::Read(sys::ReadStream& s) {
    spec.Read(s);
    count = s.ReadUInt16();
    length = static_cast<std::int32_t>(s.ReadVarUInt());
    base = s.ReadPoint3d();
    direction = s.ReadPoint2d();
    sideA = s.ReadUInt16();
    sideB = s.ReadUInt16();
}

} // namespace korvath
