// BreakBeamJig: the picks of "BBRK" on one beam, their preview, and the breaks they ask for:
// a span cut between two points (leaving the gap between them), the beam split there, or
// the beam split at a support gap picked first.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/commands/edit/formwork_requests.h"
#include "plugins/korvath/commands/edit/span_hit.h"
#include "tolvek/sys/document/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Database;
class HandledObject;
} // namespace sys

namespace korvath {

class BreakBeamJig final : public sys::DrawJig {
public:
    // Answers of the hit tests.
    enum Hit : int { kMissed = 0, kOnSpan = 1, kAtGap = 2 };

    // Reads a formwork member's span outlines once.
    BreakBeamJig(std::uint64_t id, sys::HandledObject* object);

    int breakBeam = 0; // 0 打断跨, 1 打断梁
    int firstTaken = 0;
    std::uint64_t beamId = 0;
    sys::Point2d startPoint;
    sys::Point2d endPoint;
    ZrdFoucs* beam = nullptr;
    SpanHit startHit{-1, 0.0, 0, 0};
    SpanHit endHit{-1, 0.0, 0, 0};
    bool isFoucs = false;
    std::vector<FormworkOutline> outlines;

    // Takes the point as start or end in turn and hit-tests it; at a support gap the beam
    // is split there at once. Answers the hit.
    int Pick(const sys::Point2d& point, sys::Database& database);
    static int HitFormworkBeam(const std::vector<FormworkOutline>& outlines, sys::Point2d& point,
                               sys::Point2d* direction, SpanHit* hit);
    // Cuts between the start and end points when both lie on one span.
    void ApplyBreak(sys::Database& database);
    // Splits the beam at the support gap before span k (a formwork member: after outline k).
    void SplitAtSupport(int k, sys::Database& database);
    void ToggleMode() { breakBeam = 1 - breakBeam; }

    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

private:
    int HitTest(sys::Point2d& point, sys::Point2d* direction, SpanHit* hit) const;
    // A hit's position from its span's start, to order the two picks along the span.
    double PositionOf(const SpanHit& hit) const;
};

} // namespace korvath
