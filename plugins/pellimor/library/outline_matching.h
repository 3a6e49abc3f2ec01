// Automatic placement finds, next to each column name of the imported drawing, the drawn
// outline its detail fits: the selection cut into names, strokes and circles; the corners
// of a drawn polyline; the nearest candidates tried against the detail's outline; and the
// boxes of the columns already placed in the run, which no second name may take.
#pragma once

#include <vector>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class CadCircle;
class CadPolyline;
class CadText;
} // namespace sys

namespace pellimor {

class DaYang;

// Candidates farther than this from the name (squared, mm²) are not tried, and of the
// nearer ones only the first few.
constexpr double kOutlineReachSquared = 9'000'000.0;
constexpr std::size_t kOutlineCandidatesTried = 12;

// The box selection by kind, each in selection order: texts holding an upper-case "Z",
// polylines and lines, circles. Everything else is left out.
struct AutoPlaceSelection {
    std::vector<const sys::CadText*> names;
    std::vector<const sys::CadEntity*> strokes;
    std::vector<const sys::CadCircle*> circles;
};
AutoPlaceSelection SortAutoPlaceSelection(const std::vector<const sys::CadEntity*>& selection);

// The near strokes that can be an outline by themselves: closed polylines, or open ones
// whose last vertex comes back to less than 1 from the first.
std::vector<const sys::CadPolyline*> ClosedCandidates(const std::vector<const sys::CadEntity*>& strokes);

// The corners of a drawn polyline (through the offset, bulges ignored): a repeated first
// vertex at the end, vertices on a straight run and edges shorter than √10 do not count.
void PolylineCorners(const sys::CadPolyline& polyline, const sys::Matrix44& offset, std::vector<sys::Point2d>& corners);

// Inclusive overlap of the box with any of the used boxes; an empty box meets none.
bool BoxOverlapsUsedBox(const sys::Bound2d& box, const std::vector<sys::Bound2d>& used);
// Whether any used box holds the point (sides included).
bool BoxContainsCentre(const std::vector<sys::Bound2d>& used, const sys::Point2d& point);
// The box a placed column claims for the rest of the run: its corners' box grown by 1 mm.
sys::Bound2d UsedBoxOf(const std::vector<sys::Point2d>& corners);

// The index of the first of the nearest closed polylines whose corners have the detail's
// outline shape and claim no used box, with those corners; −1 (corners empty) when none.
int MatchOutlinePolyline(const std::vector<const sys::CadPolyline*>& candidates, const sys::Point2d& nameCentre,
                         const DaYang& detail, const std::vector<sys::Bound2d>& used, const sys::Matrix44& offset,
                         std::vector<sys::Point2d>& corners);
// The same for a circular detail among the drawn circles: a radius within 10 of the
// detail's and a centre in no used box; the corners are the circle's top and bottom.
int MatchOutlineCircle(const std::vector<const sys::CadCircle*>& circles, const sys::Point2d& nameCentre,
                       const DaYang& detail, const std::vector<sys::Bound2d>& used, const sys::Matrix44& offset,
                       std::vector<sys::Point2d>& corners);

} // namespace pellimor
