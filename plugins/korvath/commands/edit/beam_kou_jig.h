// BeamKouJig: the preview of a hanger mark (吊筋 or 吊箍) at a beam opening under the
// cursor, and the hit test of the hanger commands.
#pragma once

#include <cstdint>

#include "plugins/korvath/commands/edit/span_hit.h"
#include "tolvek/sys/document/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// Where a mark of width w lies along the span relative to the cursor's projection.
struct MarkExtent {
    double from = 0.0;
    double to = 0.0;
};

class BeamKouJig final : public sys::DrawJig {
public:
    static constexpr int kInsertModes = 5;
    static constexpr int kHangerBar = 1;
    static constexpr int kHangerStirrup = 0;

    BeamKouJig(int kind, int width) : kind(kind), width(width) {}

    int insertMode = 0;
    int kind = kHangerBar;
    int width = 300;

    // 0 from the cursor on, 1 centred, 2 up to the cursor, 3 ending 100 before it, 4 starting
    // 100 after it.
    static MarkExtent ExtentOf(int insertMode, double width);
    // The mark's centre from the cursor as the model stores it (half the width in whole mm).
    static int CentreOffset(int insertMode, int width);

    void NextInsertMode() { insertMode = (insertMode + 1) % kInsertModes; }

    // The first beam of the current floor (on the current layer or layer 0) with a span under
    // the point; its id, or 0. On a hit the point moves onto the centre line and the
    // direction becomes the segment's.
    static std::uint64_t HitBeam(sys::Point2d& point, sys::Point2d& direction, SpanHit* hit);

    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;
};

} // namespace korvath
