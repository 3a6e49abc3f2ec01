// A small beam for the row tests: a chain of span calculators along +x, 5000 mm per span
// with 400 mm supports between them, 300 mm wide, and a store that owns the test's bars.
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/row_context.h"

namespace korvath::testing_rows {

inline RebarSpec Spec(std::uint8_t grade, std::uint8_t diameter) {
    RebarSpec s;
    s.grade = grade;
    s.diameter = diameter;
    return s;
}

class RowTestBeam {
public:
    std::vector<std::unique_ptr<BeamRebarCalculator>> spans;
    std::vector<std::unique_ptr<BeamBar>> store;
    RowContext context;

    explicit RowTestBeam(int spanCount) {
        for (int i = 0; i < spanCount; ++i) {
            auto calc = std::make_unique<BeamRebarCalculator>();
            calc->spanIndex = i;
            const double x0 = i * 5400.0;
            calc->centreLine = {{x0, 0.0}, {x0 + 5000.0, 0.0}};
            calc->section.width = 300;
            if (!spans.empty()) {
                calc->previous = spans.back().get();
                spans.back()->next = calc.get();
            }
            spans.push_back(std::move(calc));
        }
    }

    BeamRebarCalculator* Span(int i) { return spans[static_cast<std::size_t>(i)].get(); }

    // A straight bar from x0 to x1 at y across the beam (side offset 150 - y) and height z.
    BeamBar* Bar(int startSpan, int endSpan, std::uint32_t startKind, std::uint32_t endKind, double x0 = 0.0,
                 double x1 = 3000.0, double y = 0.0, double z = 500.0, RebarSpec spec = Spec(3, 20)) {
        auto bar = std::make_unique<BeamBar>();
        bar->vertices = {{x0, y, z}, {x1, y, z}};
        bar->startCalc = Span(startSpan);
        bar->endCalc = Span(endSpan);
        bar->startKind = startKind;
        bar->endKind = endKind;
        bar->startSpacing = bar->endSpacing = 100.0;
        bar->startSideOffset = bar->endSideOffset = 150.0 - y;
        bar->kindSpec.spec = spec;
        store.push_back(std::move(bar));
        return store.back().get();
    }
};

} // namespace korvath::testing_rows
