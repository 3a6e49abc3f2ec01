// The preview and vertex collector of a raft outline being drawn, as a polygon (point after
// point, the last vertex following the cursor) or a rectangle (two opposite corners). The
// jig writes the points straight into the raft's outline and labels the edge or rectangle
// being dragged with its length; Finish cleans the outline once the input is over.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

class ZrdRaft;

class ZrdRaftJig final : public sys::DrawJig {
public:
    static constexpr int kPolygon = 0;
    static constexpr int kRectangle = 1;

    // The raft is the command's; the jig never owns it.
    ZrdRaftJig(int mode, ZrdRaft* raft) : mode_(mode), raft_(raft) {}

    // An accepted point. A rectangle's second corner within 20 of the first empties the
    // outline; a polygon point within 20 of the last adds nothing.
    void AddPoint(const sys::Point2d& point);
    // Moves the tracking vertex (or the rectangle's three) to point; false, changing
    // nothing, within 20 of the last accepted point.
    bool Track(const sys::Point2d& point);
    // Whether the outline may be placed: more than two vertices, a rectangle's sides at
    // least 100; near-coincident vertices are merged, almost axis-parallel sides made exact,
    // and the outline cleaned and turned counter-clockwise.
    bool Finish();

    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d&) override { return false; }
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

private:
    int mode_;
    ZrdRaft* raft_;
    sys::Point2d lastPoint_{0, 0};
};

} // namespace nostrel
