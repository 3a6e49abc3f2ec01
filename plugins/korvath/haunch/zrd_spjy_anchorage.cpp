// Anchoring the ends of the haunch's bar runs into the beams and columns they run into:
// straight when the anchorage length fits inside the far side of the support, else bent
// round at the support's bar inset with a hook leg of what remains (at least 50 mm).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/value_conversions.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace korvath {

namespace {

constexpr int kLargeDiameter = 26;
constexpr int kFoundationFactorQuery = 2;
constexpr int kFactorQuery = 4;
constexpr int kGradeQuery = 1002;
// The end of a straight bar must lie more than this many whole mm inside the far side. The
// distance is truncated first, so 24.9 counts as 24 and bends, while 25.0 stays straight.
constexpr int kStraightInside = 24;
constexpr int kStraightBeyond = 100;
constexpr int kShortestLeg = 50;
constexpr double kSquareTolerance = 1e-5;

// Answers 0 for a support without an entity, or whose entity does not fill in the grade; the
// factor query then gets that 0.
int SupportGrade(const HaunchSupport& support) {
    std::int32_t grade = 0;
    if (support.entity != nullptr) support.entity->GetProperty(kGradeQuery, &grade);
    return grade;
}

struct EndAnchor {
    sys::Point2d end;
    bool hook = false;
    sys::Point2d legEnd;
};

} // namespace

int ZrdSPJY::AnchorageLength(sys::GradeDiameter spec, bool foundationBeam, int concreteGrade) const {
    const bool large = spec.Diameter() >= kLargeDiameter;
    // Without an open document the factor stays 0, so la and lae are 0 as well and an expression
    // made of them alone gives no length.
    int factor = 0;
    if (sys::Document* document = sys::OpenDocument()) {
        if (foundationBeam) {
            document->Query(kFoundationFactorQuery, &factor, concreteGrade, static_cast<int>(spec.grade), large ? 1 : 0);
        } else {
            // The host's seismic factor table takes the floor's seismic grade as well.
            document->Query(kFactorQuery, &factor, concreteGrade, static_cast<int>(spec.grade),
                            FloorSeismicGrade(BlockId()), large ? 1 : 0);
        }
    }
    const double diameter = spec.Diameter();
    sys::ExpressionVariables variables;
    // Both names get the same value, because the factor was already picked above for the kind of
    // beam. Diameter 20 with factor 35 makes la and lae 700, and an expression of 0.5*la then
    // gives 350.
    sys::SetExpressionVariable(variables, "la", diameter * factor);
    sys::SetExpressionVariable(variables, "lae", diameter * factor);
    sys::SetExpressionVariable(variables, "d", diameter);
    const std::wstring expression = anchorage.empty() ? std::wstring(L"lae") : anchorage;
    int length = 0;
    DoubleToIntOrZero(sys::EvaluateExpression(variables, expression.c_str(), sys::ExpressionBuiltinFunction), &length);
    return length;
}

// runs[j] must describe paths[j]. Each end is handled on its own, and one without a usable
// support, crossing or side keeps its point.
void ZrdSPJY::AnchorRunEnds(std::vector<HaunchSupport*>& supports, const std::vector<HaunchBarRun>& runs,
                            std::vector<std::vector<sys::Point2d>>& paths, sys::GradeDiameter spec) const {
    for (std::size_t j = 0; j < runs.size() && j < paths.size(); ++j) {
        const HaunchBarRun& run = runs[j];
        std::vector<sys::Point2d>& path = paths[j];
        if (run.IsClosed() || path.size() < 2) continue;
        // Bending the start inserts a point at the front and shifts the indexes, so both ends take
        // their direction from this untouched copy.
        const std::vector<sys::Point2d> before = path;
        for (const bool atStart : {true, false}) {
            const HaunchSupport* anchor = FindSupportAtPoint(RunVertex(run, atStart));
            if (anchor == nullptr || anchor->kind >= kHaunchOnRaft) continue;
            const std::size_t n = before.size();
            const HaunchEdge outward = atStart ? HaunchEdge(before[1], before[0]) : HaunchEdge(before[n - 2], before[n - 1]);
            if (outward.length <= 0) continue;
            const sys::Point2d d = outward.direction;
            std::vector<SideCrossing> crossings;
            FindRunEndCrossings(outward, supports, &crossings);
            if (crossings.empty()) continue;
            const auto along = [&](const SideCrossing& c) { return (c.point - outward.start).Dot(d); };
            // Ordered along the bar, the front crossing is where it first meets a support side and
            // the back one is the farthest side it reaches.
            std::stable_sort(crossings.begin(), crossings.end(),
                             [&](const SideCrossing& a, const SideCrossing& b) { return along(a) < along(b); });
            int u = AnchorageLength(spec, anchor->IsFoundationBeam(), SupportGrade(*anchor));
            const SideCrossing& nearest = crossings.front();
            const SideCrossing& farthest = crossings.back();
            // The code holds the index into supports above bit 16 and the side in the low 16 bits:
            // 0x00020003 is side 3 of supports[2]. This support need not be the one that gave the
            // grade.
            const std::size_t farSupport = static_cast<std::size_t>(farthest.code >> 16);
            if (farSupport >= supports.size() || supports[farSupport] == nullptr) continue;
            HaunchSupport& far = *supports[farSupport];
            far.BuildEdges();
            const std::size_t farSide = static_cast<std::size_t>(farthest.code & 0xFFFF);
            if (farSide >= far.edges.size()) continue;
            const int inset = far.BarInset();

            const HaunchEdge* bendSide = nullptr;
            sys::Point2d r;
            int e = 0;
            if (crossings.size() >= 2) {
                const HaunchEdge& f0 = far.edges[farSide];
                r = nearest.point + d * u;
                if (!HasHookAnchorage()) {
                    // With u = 700 and a square far side 800 past the nearest crossing, the end
                    // lies 100 inside and the bar stays straight; at 400 it would lie 300 outside
                    // and bends. Up to this test e is only a marker: above u for a fit, else 0.
                    const double inside = (r - f0.start).Dot(f0.direction.Perpendicular());
                    e = std::isfinite(inside) && static_cast<long long>(inside) > kStraightInside ? u + kStraightBeyond : 0;
                    if ((atStart && e >= u) || (!atStart && e > u)) {
                        (atStart ? path.front() : path.back()) = r;
                        continue;
                    }
                }
                bendSide = &f0;
                if (!InsetSideIntersection(f0, outward, &r, inset)) continue;
                const double gap = (r - nearest.point).Dot(d);
                // The length already embedded before the bend. Clamping comes before the cast
                // because converting a double outside the range of int is undefined.
                e = std::isfinite(gap) ? static_cast<int>(std::clamp(gap, -2.0e9, 2.0e9)) : 0;
            } else {
                // With a single side crossed there is no far side to bend along, so the next side
                // round the outline serves, wrapping from the last to the first, and nothing is
                // deducted from u.
                bendSide = &far.edges[(farSide + 1) % far.edges.size()];
                if (!InsetSideIntersection(*bendSide, outward, &r, inset)) continue;
                e = 0;
            }
            // A bend 370 past the nearest crossing leaves a leg of 330 out of 700; with the hook
            // bit set the leg keeps the full 700.
            if (!HasHookAnchorage()) u -= e;
            u = std::max(u, kShortestLeg);
            // For a bar square to the side, d points outward at both ends, so the opposite signs
            // put both legs of a straight bar on the same side of it. On a skewed side the leg
            // follows whichever direction continues outward, so it does not fold back along the
            // bar.
            const double dot = d.Dot(bendSide->direction);
            sys::Point2d leg;
            if (std::fabs(dot) < kSquareTolerance)
                leg = atStart ? d.Perpendicular() : d.Perpendicular() * -1.0;
            else
                leg = dot < 0 ? bendSide->direction * -1.0 : bendSide->direction;
            if (atStart) {
                path.front() = r;
                path.insert(path.begin(), r + leg * u);
            } else {
                path.back() = r;
                path.push_back(r + leg * u);
            }
        }
    }
}

} // namespace korvath
