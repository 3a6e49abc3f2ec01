// ZrdPileBeam::ZrdPileBeamJig: the preview of a beam-type cap placed along a picked line:
// the line is the cap's left edge, its right edge or its axis (the space key steps through
// them). Finish refuses a cap shorter than 100 mm or lying within an existing one.
#pragma once

#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "tolvek/sys/document/jig/draw_jig.h"

namespace korvath {

class ZrdPileBeam::ZrdPileBeamJig final : public sys::DrawJig {
public:
    static constexpr int kAxis = 0;
    static constexpr int kLeftEdge = 1;
    static constexpr int kRightEdge = 2;

    explicit ZrdPileBeamJig(ZrdPileBeam* cap) : cap(cap) {}

    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;
    void SetPoint(const sys::Point2d& point);
    void NextAlignment();
    // Shifts the picked line onto the cap's axis.
    sys::Point2d AlignmentOffset() const;
    bool Finish();

    int alignment = kLeftEdge;
    ZrdPileBeam* cap = nullptr;
    int pointCount = 0;
};

} // namespace korvath
