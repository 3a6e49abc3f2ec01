// A beam on a fake floor for the query tests: floor base 10000, storey height 3300 (so the
// floor top is 13300), a KL 300×600 notation with stirrups, side bars, tie bars and texts,
// and straight spans along x.
#pragma once

#include <memory>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace korvath::testing {

class QueryBeamFixture {
public:
    static constexpr int kFloorBase = 10000;
    static constexpr int kStorey = 3300;
    static constexpr int kFloorTop = kFloorBase + kStorey;

    HostFixture host;
    std::unique_ptr<ZrdFoucs> beam = std::make_unique<ZrdFoucs>();

    QueryBeamFixture()
    {
        host.floor.bottomElevation = kFloorBase;
        host.floor.storeyHeight = kStorey;
        beam->SetBlockHandle(10);
        notation::BeamNotation& n = beam->notation;
        n.Kind = kBeamKindKL;
        n.NameText = L"KL1";
        n.Section.Set(300, 600);
        n.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 2);
        n.SideBars.SetCount(3, 12, 4, false);
        n.Tie.spec.Set(1, 6);
        n.Tie.spacing = 400;
        n.TopBars = L"2C25";
        n.BottomBars = L"4C25";
    }

    // A straight span of the given length, starting where the last one ended.
    BeamSpanModel& AddSpan(double length = 6000)
    {
        const double x = beam->spans.empty() ? 0.0 : beam->spans.back().centreLine.back().point.x;
        beam->AppendSpan(BeamSpanModel(sys::Point2d(x, 0), sys::Point2d(x + length, 0)));
        return beam->spans.back();
    }
};

} // namespace korvath::testing
