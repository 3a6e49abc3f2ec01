// ZrdFoucs::ZrdFoucsJig: the preview of a beam drawn along one clicked path: the points
// picked so far plus one that follows the cursor, filled as the beam's plan band.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/document/draw_jig.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace korvath {

class ZrdFoucs::ZrdFoucsJig final : public sys::DrawJig {
public:
    // Picked points closer than this in both x and y are one point.
    static constexpr double kSamePointTolerance = 5.0;

    // The beam is the command's; its notation's section width is the band's width.
    explicit ZrdFoucsJig(const ZrdFoucs* beam) : beam(beam) {}

    // False, and nothing changes, for a point within the tolerance of a picked point.
    bool AddPoint(const sys::Point2d& p);
    // Extends the box by every picked point (not the moving one).
    void AddPointsTo(sys::Bound2d& box) const;
    // The number of picked points (the moving one not counted).
    int FixedCount() const { return points.empty() ? 0 : static_cast<int>(points.size()) - 1; }

    // The last picked point.
    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    std::int32_t value = 0;
    const ZrdFoucs* beam = nullptr;
    // The last point is the moving one.
    std::vector<sys::Point2d> points;
};

// Appends the segments between consecutive picked points of the jig.
void JigSegments(const ZrdFoucs::ZrdFoucsJig& jig, std::vector<sys::Segment2d>& out);

} // namespace korvath
