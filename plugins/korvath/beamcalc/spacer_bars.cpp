// BeamRebarCalculator::PlaceSpacerBars: spacer bars between the rows of support bars, top
// and bottom, for every group of the chain.
#include "plugins/korvath/beamcalc/spacer_bars.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

// The rows of a side lie 12 beyond the bar level; each gap between rows lies 50 further in.
constexpr double kLevelOffset = 12.0;
constexpr double kRowGap = 50.0;
// The last bar of a walk from one end stays this far short of the length.
constexpr double kEndClearance = 50.0;

// Places the spacer bars along one path and collects them in one run.
class SpacerWalk {
public:
    SpacerWalk(const SpacerPlacement& placement, BeamRebarCalculator& calculator)
        : p_(placement), calculator_(calculator) {}

    void Place(const sys::Point2d& at, const sys::Point2d& side) {
        std::vector<sys::Point3d> points{sys::Point3d(at.x - side.x, at.y - side.y, p_.level),
                                         sys::Point3d(at.x + side.x, at.y + side.y, p_.level)};
        BeamBar* bar =
            calculator_.context->AdoptBar(NewShapeBar(p_.spec, &calculator_, std::move(points), 0));
        if (bar != nullptr) run_.bars.push_back(bar);
    }

    BarRun& Run() { return run_; }

private:
    const SpacerPlacement& p_;
    BeamRebarCalculator& calculator_;
    BarRun run_;
};

} // namespace

void WalkSpacers(const SpacerPlacement& p, BeamRebarCalculator& calculator, double length,
                 const std::vector<sys::Point2d>& path, SpacerWalkMode mode) {
    // A spacing of 0 would place bars on one spot for ever.
    if (calculator.context == nullptr || p.spacing <= 0) return;
    std::vector<sys::Point2d> line = path;
    if (mode == kSpacersFromEnd) std::reverse(line.begin(), line.end());
    SpacerWalk walk(p, calculator);
    const double spacing = p.spacing;
    double step = p.startDistance;
    double travelled = 0.0;
    bool done = false;
    for (std::size_t k = 0; k + 1 < line.size() && !done; ++k) {
        const sys::Point2d delta = line[k + 1].Subtract(line[k]);
        const double d = delta.Length();
        if (d < 1e-9) continue;
        if (length < 1) break;
        const sys::Point2d r = delta.Multiply(1.0 / d);
        const sys::Point2d side = sys::Point2d(-r.y, r.x).Multiply(p.halfLength);
        sys::Point2d at = line[k];
        double rest = d;
        while (travelled < length && rest > step) {
            at = at.Add(r.Multiply(step));
            walk.Place(at, side);
            rest -= step;
            travelled += step;
            step = spacing;
            const double left = length - travelled;
            if (mode != kSpacersWholePath) {
                if (spacing > left) {
                    // Mended: a remainder within the clearance would put the extra bar behind
                    // the last one; it gets none.
                    const double last = left - kEndClearance;
                    if ((p.roundUp || left / spacing >= 0.5) && last > 0)
                        walk.Place(at.Add(r.Multiply(last)), side);
                    done = true;
                    break;
                }
                continue;
            }
            const double g = left - p.startDistance;
            if (2 * spacing > g) {
                // Mended: the two-bar ending only where its first bar still lies short of the
                // end point, and nothing that would step back; else one bar at the end point.
                if ((p.roundUp || g / spacing >= 1.5) && g > spacing) {
                    at = at.Add(r.Multiply(spacing));
                    walk.Place(at, side);
                    walk.Place(at.Add(r.Multiply(g - spacing)), side);
                } else if (g > 0) {
                    walk.Place(at.Add(r.Multiply(g)), side);
                }
                done = true;
                break;
            }
        }
        if (!done) {
            // The spacing is measured along the polyline.
            travelled += rest;
            step -= rest;
        }
    }
    BarRun& run = walk.Run();
    if (mode == kSpacersFromEnd) std::reverse(run.bars.begin(), run.bars.end());
    if (!run.bars.empty()) calculator.spacerBars.runs.push_back(std::move(run));
}

void PlaceSpacerRows(BeamRebarCalculator& calculator, const std::vector<int>& atStart,
                     const std::vector<int>& atEnd, int spanLength, bool bottom) {
    const std::size_t n = std::max(atStart.size(), atEnd.size());
    if (n == 0) return;
    const BeamSettings& settings = ModuleBeamSettings();
    SpacerPlacement p;
    const bool specGiven = RebarSpec::Parse(settings.padSpec, &p.spec);
    if (!specGiven) p.spec = RebarSpec{};
    int barLength = 0;
    settings.PadLength(calculator.section.width, &barLength);
    p.halfLength = barLength / 2.0;
    p.spacing = bottom ? settings.padBottomSpacing : settings.padTopSpacing;
    p.startDistance = bottom ? settings.padBottomStart : settings.padTopStart;
    p.roundUp = settings.PadRoundUp();
    p.level = bottom ? calculator.bottomBarLevel - kLevelOffset : calculator.topBarLevel + kLevelOffset;
    const BarGroup& startGroup = bottom ? calculator.bottomLeftBars : calculator.topLeftBars;
    const BarGroup& endGroup = bottom ? calculator.bottomRightBars : calculator.topRightBars;
    for (std::size_t i = 0; i < n; ++i) {
        const int a = i < atStart.size() ? atStart[i] : 0;
        const int b = i < atEnd.size() ? atEnd[i] : 0;
        p.level += bottom ? kRowGap : -kRowGap;
        const long long both = static_cast<long long>(a) + b;
        if (spanLength < both || std::llabs(both - spanLength) <= p.spacing) {
            if (!specGiven) RowLargestSpec(startGroup, i, p.spec);
            WalkSpacers(p, calculator, spanLength, calculator.centreLine, kSpacersWholePath);
            continue;
        }
        if (a > 0 && a > p.startDistance) {
            if (!specGiven) RowLargestSpec(startGroup, i, p.spec);
            WalkSpacers(p, calculator, a, calculator.centreLine, kSpacersFromStart);
        }
        if (b > 0 && b > p.startDistance) {
            if (!specGiven) RowLargestSpec(endGroup, i, p.spec);
            WalkSpacers(p, calculator, b, calculator.centreLine, kSpacersFromEnd);
        }
    }
    if (calculator.context != nullptr) calculator.context->RegisterBars(calculator.spacerBars);
}

void BeamRebarCalculator::PlaceSpacerBars() {
    const BeamSettings& settings = ModuleBeamSettings();
    const int spanLength = static_cast<int>(GroupLength());
    if (settings.padTopSpacing != 0)
        PlaceSpacerRows(*this, SupportRowExtents(topLeftBars, spanLength),
                        SupportRowExtents(topRightBars, spanLength), spanLength, false);
    if (settings.padBottomSpacing != 0)
        PlaceSpacerRows(*this, SupportRowExtents(bottomLeftBars, spanLength),
                        SupportRowExtents(bottomRightBars, spanLength), spanLength, true);
    if (BeamRebarCalculator* following = NextGroup()) following->PlaceSpacerBars();
}

} // namespace korvath
