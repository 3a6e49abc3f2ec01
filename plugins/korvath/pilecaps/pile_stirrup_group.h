// PileStirrupGroup: a row of equal closed rectangular stirrups (hoops) at a spacing along a
// distribution axis: the first stirrup's reference corner, its two sides, the plan
// direction, count, spec with spacing and the distribution length from the first to the
// last stirrup (which lies at that length, the others at multiples of the spacing).
#pragma once

#include <cstdint>

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class ReadStream;
class WriteStream;
class WorldDraw;
} // namespace sys

namespace korvath {

struct PileStirrupGroup {
    // Direction codes of the owning entity.
    static constexpr int kX = 0;
    static constexpr int kY = 1;
    static constexpr int kHorizontal = 2;
    static constexpr int kBeamStirrups = 3;

    RebarSpecN spec;
    std::int32_t length = 0;
    std::uint16_t count = 0;
    std::uint16_t sideA = 0;
    std::uint16_t sideB = 0;
    sys::Point3d base;
    sys::Point2d direction;

    PileStirrupGroup() = default;
    PileStirrupGroup(const sys::Point3d& corner, std::uint16_t a, std::uint16_t b, const sys::Point2d& axis,
                     std::uint16_t stirrups, RebarSpecN stirrupSpec, std::int32_t distribution);

    int Count() const { return count; }
    int SideA() const { return sideA; }
    int SideB() const { return sideB; }
    // The distance of stirrup i from the base along the distribution axis.
    double Offset(int i) const;
    // Below 50 mm changes nothing; a standing stirrup grows about its middle height.
    void SetSideA(int v);
    // Below 50 mm (negative included) changes nothing; grows about its middle across.
    void SetSideB(int v);
    sys::Bound2d PlanBounds(int code) const;
    void Draw3d(sys::WorldDraw* draw, int code) const;
    void DrawPlan(sys::WorldDraw* draw, int code) const;
    bool operator==(const PileStirrupGroup& o) const;

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);
};

} // namespace korvath
