// A beam on a fake floor for the calculator tests: floor base 0, storey height 3300, a KL
// 300x600 with top bars 2C25, bottom bars 4C25 and C8 stirrups, straight spans along x, and
// members that carry them (600 columns, storey high). The module's beam settings are kept
// and restored around each test, the rule host answers la = 35d and laE = 40d.
#pragma once

#include <memory>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath::testing {

class CalcBeamFixture {
public:
    static constexpr int kStorey = 3300;

    HostFixture host;
    ScopedFakeRuleHost rules;
    BeamSettings savedSettings = ModuleBeamSettings();
    SupportScene scene;
    std::unique_ptr<ZrdFoucs> beam = std::make_unique<ZrdFoucs>();

    CalcBeamFixture() {
        host.floor.storeyHeight = kStorey;
        host.floor.bottomElevation = 0;
        beam->SetBlockHandle(10);
        notation::BeamNotation& n = beam->notation;
        n.Kind = kBeamKindKL;
        n.NameText = L"KL1";
        n.Section.Set(300, 600);
        n.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 2);
        n.TopBars = L"2C25";
        n.BottomBars = L"4C25";
    }
    ~CalcBeamFixture() { ModuleBeamSettings() = savedSettings; }
    CalcBeamFixture(const CalcBeamFixture&) = delete;
    CalcBeamFixture& operator=(const CalcBeamFixture&) = delete;

    BeamSpanModel& AddSpan(double x0, double x1, double y0 = 0, double y1 = 0) {
        beam->AppendSpan(BeamSpanModel(sys::Point2d(x0, y0), sys::Point2d(x1, y1)));
        return beam->spans.back();
    }
    // A 600 column centred at (x, y), from the floor base to the floor top.
    BeamSupport& ColumnAt(double x, double y = 0) {
        return scene.Column(x - 300, y - 300, x + 300, y + 300, 0, kStorey);
    }
    std::unique_ptr<BeamCalcContext> Context() {
        return std::make_unique<BeamCalcContext>(beam.get(), &scene.supports, 0);
    }
};

// Runs the calculation as far as its set-up step, so that a test sees the bars as the set-up
// laid them, before the later steps lap, join and anchor them. Answers the first calculator.
inline BeamRebarCalculator& RunSetUpOnly(BeamCalcContext& context) {
    context.Reset();
    context.ResetCalculation();
    BeamRebarCalculator& first = *context.calculators.front();
    first.SetUp();
    return first;
}

} // namespace korvath::testing
