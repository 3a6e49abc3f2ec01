// The property keys a wall answers to other modules and to the wall module's own code
// (HandledObject::GetProperty), with the in/out records of the keys that take arguments. The
// numbers and the field order and widths of the records are binding across modules.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

enum WallPropertyKey : int {
    kWallTopBottom = 1,        // std::int32_t[2]: absolute top, then bottom
    kWallPlanBox = 2,          // sys::Bound2d
    kWallBox = 3,              // sys::Bound3d, z relative to the floor
    kWallLoops = 4,            // std::vector<std::vector<sys::PolyVertex>>
    kWallLoopVertexCount = 5,  // WallLoopQuery with count out
    kWallLoopVertices = 6,     // WallLoopPointsQuery
    kWallSegmentPoints = 7,    // WallSegmentPointsQuery
    kWallLoopBox = 8,          // WallLoopBoxQuery
    kWallLoopCount = 9,        // std::int32_t segment in, loop count out
    kWallSegmentBox = 10,      // WallSegmentBoxQuery
    kWallElevationAt = 11,     // WallElevationQuery
    kWallSegmentCount = 14,    // std::int32_t
    kWallMergedLoops = 16,     // std::vector<std::vector<sys::PolyVertex>>
    kWallThickness = 17,       // std::int32_t
    kWallTopOffset = 18,       // std::int32_t
    kWallCentreLines = 19,     // std::vector<sys::PolyVertex>
    kWallSegmentBand = 21,     // WallSegmentListQuery
    kWallBottomTopAt = 22,     // WallPlanPointQuery
    kWallSegmentCorners = 24,  // WallSegmentListQuery
    kWallOpeningBoxes = 25,    // std::vector<sys::PolyVertex>
    kWallSeismicGrade = 1001,  // std::int32_t
    kWallConcreteGrade = 1002, // std::int32_t
    kWallSectionCrossings = 1007, // WallLineQuery
    kWallFirstSection = 1008,  // WallSectionQuery
    kWallFaceGroups = 1009,    // std::vector<WallFaceGroup>
    kWallLoopSectionCrossings = 1010, // WallLoopLineQuery
};

using WallLoop = std::vector<sys::PolyVertex>;
using WallLoopList = std::vector<WallLoop>;

struct WallLoopQuery {
    std::int32_t segment = 0;
    std::int32_t loop = 0;
    std::int32_t count = 0;
};

struct WallLoopPointsQuery {
    std::int32_t segment = 0;
    std::int32_t loop = 0;
    sys::Point2d* points = nullptr; // as many as key 5 counts
};

struct WallSegmentPointsQuery {
    std::int32_t vertex = 0;
    sys::Point2d* points = nullptr; // two
};

struct WallLoopBoxQuery {
    std::int32_t segment = 0;
    std::int32_t loop = 0;
    sys::Bound2d* box = nullptr;
};

struct WallSegmentBoxQuery {
    std::int32_t segment = 0;
    sys::Bound2d* box = nullptr;
};

// In: the segment and the plan point; out: the absolute bottom and top over the point (the
// two doubles take the point's place).
struct WallElevationQuery {
    std::int32_t segment = 0;
    union {
        sys::Point2d point;
        double levels[2]; // bottom, top
    };
    WallElevationQuery() : point() {}
};

struct WallSegmentListQuery {
    std::int32_t segment = 0;
    std::vector<sys::PolyVertex>* vertices = nullptr;
};

struct WallPlanPointQuery {
    double x = 0.0;
    double y = 0.0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
};

struct WallLineQuery {
    sys::Line3d line;
    std::vector<sys::Point3d>* points = nullptr; // expected empty
};

struct WallSectionQuery {
    sys::Line3d line;
    std::vector<sys::Point3d>* polygon = nullptr;
};

struct WallLoopLineQuery {
    std::int32_t loop = 0;
    sys::Line3d line;
    std::vector<sys::Point3d>* points = nullptr;
};

// One merged loop without arcs: its bottom faces, top faces and side faces.
struct WallFaceGroup {
    std::vector<std::vector<sys::Point3d>> bottoms;
    std::vector<std::vector<sys::Point3d>> tops;
    std::vector<std::vector<sys::Point3d>> sides;
};

} // namespace durvane
