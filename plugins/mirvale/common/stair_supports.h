// The members of the floor that carry a stair beam's ends: columns ("CZhuGouJian"), walls
// ("CQiangGouJian") and beams ("ZrdFoucs") of the other modules, found by class name, by a
// plan outline that holds one of the end's corners and by a level range that holds the beam's
// soffit; and the crossings of a bar's line with such an outline.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace mirvale {

enum class SupportKind { kColumn, kWall, kBeam };

namespace support_query {
constexpr int kLevels = 1;          // two int32: top, then bottom elevation
constexpr int kOutlines = 4;        // walls and beams: std::vector<std::vector<sys::PolyVertex>>
constexpr int kColumnOutlines = 28; // std::vector<std::vector<sys::Point2d>>
constexpr int kSpanLevels = 117;    // beams: SpanElevationQuery
constexpr int kConcreteGrade = 1002; // int32
// A column's bottom that stands for the floor's own bottom.
constexpr std::int32_t kFloorBottom = -2147483647;

struct SpanElevationQuery {
    sys::Point3d point;
    std::int32_t span = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};
} // namespace support_query

struct StairSupport {
    const sys::HandledObject* entity = nullptr;
    int outline = 0;
};

// The first member of the kind on the current floor, in the floor's order, with an outline
// that holds corner 1 or corner 2 and a level range (relative to the floor's bottom) whose
// bottom is at or below the soffit level and whose top is above it; (null, 0) when none.
StairSupport FindStairSupports(SupportKind kind, int level, const sys::Point2d& corner1, const sys::Point2d& corner2);

// 0 outside, 1 on the outline (within 0.1 mm of a vertex or 1 mm of an edge), 2 inside; the
// outline is closed and its coordinates taken in single precision.
int PointInOutline(const sys::Point2d& point, const std::vector<sys::Point2d>& outline);
int PointInOutline(const sys::Point2d& point, const std::vector<sys::PolyVertex>& outline);

// Where the line through s along dir crosses the closed outline: with exactly two crossings
// the one met first along dir (near) and the other (far); otherwise near is s moved back by
// the default distance and far is s itself.
void OutlineCrossings(const std::vector<sys::Point2d>& outline, const sys::Point2d& s, const sys::Point2d& dir,
                      double defaultDistance, sys::Point2d& near, sys::Point2d& far);

// The member's outline of that index as plan points (a column's, a wall's or a beam's own
// form), empty when it has none; and its concrete grade.
std::vector<sys::Point2d> SupportOutline(const StairSupport& support, SupportKind kind);
int SupportConcreteGrade(const StairSupport& support);

// Every outline of a member as plan points, whatever form its property gives them in.
std::vector<std::vector<sys::Point2d>> SupportOutlines(const sys::HandledObject& member, SupportKind kind);

} // namespace mirvale
