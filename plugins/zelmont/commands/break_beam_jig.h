// The preview and the work of breaking one member: break points located on its centre
// lines, a break at the joint between two spans, or between two points of one span.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/document/draw_jig.h"

namespace sys {
class Database;
}

namespace zelmont {

class BreakBeamJig final : public sys::DrawJig {
public:
    // Reads the member's spans once (query 4003).
    BreakBeamJig(std::uint64_t member, const ZrdMBFouces& beam);

    std::uint64_t member = 0;
    std::vector<SpanCentreline> spans;
    sys::Point2d startPoint, endPoint;
    int startSpan = 0, endSpan = 0;
    int mode = 0; // 0 break the span, 1 break the member
    bool haveStart = false;

    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // 0 off the member, 1 inside span *index (the point projected onto its centre), 2 in the
    // joint after span *index.
    int LocatePoint(sys::Point2d* point, sys::Point2d* direction, int* index) const;
    int TakePoint(const sys::Point2d& point, sys::Database& database);
    void BreakAtJoint(int span, sys::Database& database);
    void BreakBetweenPoints(sys::Database& database);
    void ToggleMode() { mode = mode == 0 ? 1 : 0; }
};

} // namespace zelmont
