// BeamRebarCalculator::AdjustBarsAtSteelColumns: where a bar ending at a steel-section column
// crosses the steel, so that the later steps can cut or bend the bar there. The crossing
// points go into the bar's guide points of that end.
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/geometry/line3d.h"

namespace korvath {

namespace {

// A bar with an arc end has no straight end segment to follow; its end line runs along the
// centre line's end direction from a point this far back inside the span.
constexpr double kArcEndBack = 200.0;

// Finds the steel crossings of the bars that end at a steel-section column. The centre lines
// give the end directions of bars with arcs: the group's first one at the start, its last
// one at the end.
struct EndBarAdjuster {
    const bool* startFlag = nullptr;
    const bool* endFlag = nullptr;
    const std::vector<sys::Point2d>* firstCentreLine = nullptr;
    const std::vector<sys::Point2d>* lastCentreLine = nullptr;

    // Either end may be missing.
    void Apply(BarGroup& group, const SpanEnd* startEnd, const SpanEnd* endEnd) const {
        if (group.runs.empty() || (startEnd == nullptr && endEnd == nullptr)) return;
        for (BarRun& run : group.runs) {
            for (BeamBar* bar : run.bars) {
                if (bar == nullptr || bar->vertices.size() < 2) continue;
                if (startEnd != nullptr && bar->startKind == kBarAtStartSupport)
                    startEnd->SteelSectionPoints(EndLine(*bar, true), &bar->startGuide);
                if (endEnd != nullptr && bar->endKind == kBarAtEndSupport)
                    endEnd->SteelSectionPoints(EndLine(*bar, false), &bar->endGuide);
            }
        }
    }

    // The line out of the span through the bar's end.
    sys::Line3d EndLine(const BeamBar& bar, bool atStart) const {
        const std::vector<sys::Point3d>& v = bar.vertices;
        const sys::Point3d& endPoint = atStart ? v.front() : v.back();
        if (bar.HasArc()) {
            const sys::Point3d t = CentreLineOutward(atStart ? firstCentreLine : lastCentreLine, atStart);
            return sys::Line3d(endPoint.Subtract(t.Multiply(kArcEndBack)), t);
        }
        const sys::Point3d& inner = atStart ? v[1] : v[v.size() - 2];
        return sys::Line3d::Through(inner, endPoint);
    }

    // The unit plan direction out of the span at that end of the centre line.
    static sys::Point3d CentreLineOutward(const std::vector<sys::Point2d>* line, bool atStart) {
        if (line == nullptr || line->size() < 2) return {};
        const std::vector<sys::Point2d>& l = *line;
        const sys::Point2d& outer = atStart ? l[0] : l[l.size() - 1];
        const sys::Point2d& inner = atStart ? l[1] : l[l.size() - 2];
        return PointAtLevel(outer, 0.0).Subtract(PointAtLevel(inner, 0.0)).Normalized();
    }
};

} // namespace

void BeamRebarCalculator::AdjustBarsAtSteelColumns() {
    BeamRebarCalculator* last = GroupLast();
    const bool startFlag = leftEnd.HasSteelColumn();
    const bool endFlag = last->rightEnd.HasSteelColumn();
    if (startFlag || endFlag) {
        const BeamSettings& settings = ModuleBeamSettings();
        // A part whose bars break at the steel (断开) is left alone.
        const bool topCut = !settings.SteelColumnConnection(BeamSettings::kTopBars);
        const bool bottomCut = !settings.SteelColumnConnection(BeamSettings::kBottomBars);
        const bool sideCut = !settings.SteelColumnConnection(BeamSettings::kSideBars);
        const EndBarAdjuster adjuster{&startFlag, &endFlag, &centreLine, &last->centreLine};
        if (startFlag) {
            if (!topCut) adjuster.Apply(topLeftBars, &leftEnd, nullptr);
            if (!bottomCut) adjuster.Apply(bottomLeftBars, &leftEnd, nullptr);
        }
        if (endFlag) {
            if (!topCut) adjuster.Apply(topRightBars, nullptr, &last->rightEnd);
            if (!bottomCut) adjuster.Apply(bottomRightBars, nullptr, &last->rightEnd);
        }
        if (!sideCut) {
            const SpanEnd* start = startFlag ? &leftEnd : nullptr;
            const SpanEnd* end = endFlag ? &last->rightEnd : nullptr;
            adjuster.Apply(sideBars, start, end);
            adjuster.Apply(haunchBars, start, end);
        }
    }
    if (singleGroup != 0) return;
    if (BeamRebarCalculator* following = NextGroup()) following->AdjustBarsAtSteelColumns();
}

} // namespace korvath
