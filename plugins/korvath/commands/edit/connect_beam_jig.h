// ConnectBeamJig: the two picks of "BCONN", their preview, and the join they ask for. The
// first pick decides the class: both spans are of the module's beams or both of formwork
// members.
#pragma once

#include <cstdint>

#include "plugins/korvath/commands/edit/span_hit.h"
#include "tolvek/sys/document/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
}

namespace korvath {

class ConnectBeamJig final : public sys::DrawJig {
public:
    enum Mode : int { kUndecided = 0, kBeams = 1, kFormwork = 2 };

    std::uint64_t firstId = 0;
    std::uint64_t secondId = 0;
    sys::Point2d firstPoint;
    sys::Point2d secondPoint;
    SpanHit firstHit;
    SpanHit secondHit;
    int mode = kUndecided;

    // Tries the current floor's beams; the hit goes into the first slot, or the second once
    // the first is taken, with the point moved onto the hit span. False when nothing was hit.
    bool Pick(sys::Point2d& point);
    // The first unlocked beam of the current floor (of the class the mode allows) whose span
    // holds the point; its id, or 0. On a beam span the point moves onto the centre line.
    std::uint64_t HitBeam(sys::Point2d& point, SpanHit* hit);
    // Joins the two picked spans and starts a new pair.
    void Apply(sys::Transaction& transaction);

    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;
};

} // namespace korvath
