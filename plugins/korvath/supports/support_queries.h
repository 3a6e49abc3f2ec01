// The property keys that members of every module answer when the beam module looks at them
// as supports, and the in/out records of the keys that take an argument. The numbers are
// shared with the other modules: they are binding.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace korvath {

// One closed outline, and a member's list of them.
using MemberOutline = std::vector<sys::PolyVertex>;
using MemberOutlineList = std::vector<MemberOutline>;

enum SupportPropertyKey : int {
    kMemberTopBottom = 1,            // std::int32_t[2]: top, bottom (columns)
    kMemberPlanBox = 2,              // sys::Bound2d, extended
    kMemberSolidBox = 3,             // sys::Bound3d
    kMemberOutlines = 4,             // MemberOutlineList (beams: one per span)
    kMemberSpanCount = 11,           // std::int32_t (beams)
    kMemberSpanLevels = 12,          // BeamSpanLevels (beams)
    kWallOutlines = 16,              // MemberOutlineList
    kWallThickness = 17,             // std::int32_t
    kWallCentreLines = 19,           // MemberOutline: pieces as consecutive vertex pairs
    kColumnIsFrame = 26,             // bool
    kColumnIsFoundationSupport = 30, // bool
    kColumnOutlineAt = 32,           // ColumnOutlineQuery
    kMemberConcreteGrade = 1002,     // std::int32_t
    kMemberSolidCrossing = 1007,     // SolidLineQuery
    kWallPieceCrossing = 1010,       // PieceLineQuery (walls)
    kColumnHasSteel = 1010,          // bool (columns)
    kColumnSteelOutlinesAt = 1013,   // ColumnSteelOutlinesQuery
    kColumnSteelSection = 1014,      // SteelSectionQuery
    kColumnIsInclined = 1015,        // bool
};

// Key 32: the column's outline at an elevation.
struct ColumnOutlineQuery {
    std::int32_t elevation = 0;
    MemberOutlineList* outlines = nullptr;
};

// Key 1013: the outlines of the column's steel sections at an elevation, in plan.
struct ColumnSteelOutlinesQuery {
    std::int32_t elevation = 0;
    std::vector<std::vector<sys::Point2d>>* outlines = nullptr;
};

// Key 1007: the points where a line meets the member's solid.
struct SolidLineQuery {
    sys::Line3d line;
    std::vector<sys::Point3d>* points = nullptr;
};

// Key 1010 of walls: the same for one wall piece.
struct PieceLineQuery {
    std::int32_t pieceIndex = 0;
    sys::Line3d line;
    std::vector<sys::Point3d>* points = nullptr;
};

// Key 1014: the bar's plan line and its elevation in, the two ends of the column's
// steel-section line there out (the column shifts its polylines by its lean at that level).
struct SteelSectionQuery {
    sys::Segment2d line;
    sys::Point2d points[2];
    std::int32_t elevation = 0;
};

} // namespace korvath
