// Stirrup positions: the group's stirrup path, its cutting into zone segments and the layout
// of the stirrups along the segments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plugins/korvath/beamcalc/calc_stirrup_zone.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BeamRebarCalculator;

// One straight piece of the stirrup path inside one zone.
struct StirrupSegment {
    // Copy of the zone; its length is the segment's.
    CalcStirrupZone zone;
    RebarSpec spec;
    std::int32_t legs = 0;
    // The zone's spacing; 100 for an extra range.
    std::int32_t spacing = 0;
    // Stirrup run index or -1.
    std::int32_t run = -1;
    sys::Point3d origin;
    // Unit vector from the start to the end point.
    sys::Point3d direction;
};

// One stirrup position.
struct StirrupSite {
    // On the path, at the stirrup top level.
    sys::Point3d point;
    // From the first stirrup of its straight run, mm.
    std::int32_t offset = 0;
    // The zone kind it was laid out in; 5 a haunch at the group end.
    std::uint8_t kind = 0;
    // Along the group, mm.
    std::int32_t distance = 0;
    std::int32_t run = -1;
    RebarSpec spec;
    std::int32_t legs = 0;
    sys::Point3d along;
    // The plan left-hand perpendicular of along.
    sys::Point3d across;
    // along x across, pointing upwards.
    sys::Point3d up;

    StirrupSite() = default;
    // The other fields from the template.
    StirrupSite(const sys::Point3d& at, std::int32_t offsetValue, std::int32_t distanceValue,
                const StirrupSite& from)
        : StirrupSite(from) {
        point = at;
        offset = offsetValue;
        distance = distanceValue;
    }
};

// The group's stirrup path of calculator c (the group owner): points in mm at the level of
// the stirrup tops, as long as the span's zones.
void BuildStirrupPath(BeamRebarCalculator& c, std::vector<sys::Point3d>& path);

// Moves the first `length` of the path into `piece`; in plan mode the length is measured in
// plan.
void CutPath(std::vector<sys::Point3d>& path, std::vector<sys::Point3d>& piece, double length, bool planMode);

// One segment per pair of consecutive points of the piece, with the zone's spacing, legs,
// run and stirrup spec. Run specs come from the calculator's stirrup runs.
void AppendSegments(std::vector<StirrupSegment>& segments, const std::vector<sys::Point3d>& piece,
                    const CalcStirrupZone& zone, BeamRebarCalculator* calculator, RebarSpec dense,
                    RebarSpec normal, RebarSpec haunch);

// Lays the stirrups out along the segments. Segments that got no stirrup are removed.
// `endDistance` is the distance of the last stirrup, for the dense zone laid from the end.
void LayOutStirrups(std::vector<StirrupSegment>& segments, std::vector<StirrupSite>& sites, double tolerance,
                    bool hasNormalZone, int endDistance);

// Two staggered subsets (indices into sites) about `spacing` apart each.
void StaggerSites(const std::vector<StirrupSite>& sites, std::vector<std::size_t>& a,
                  std::vector<std::size_t>& b, int spacing);

// The next multiple of 10 at or above the value (unrounded lengths, such as haunch depths,
// are rounded up as they are).
int RoundUp10(double value);

} // namespace korvath
