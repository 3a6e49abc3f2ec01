// BeamRebarCalculator::ComputeStirrupRunOn: how far the stirrups of a span may run on into
// the supports at its ends, from the straight anchorage of the top bars anchored there; two
// collinear spans that share a narrow support split it between them.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {

namespace {

// Plan directions closer than this are one line for the shared support gap.
constexpr double kCollinearCosine = 0.99;
// Each span's run-on stops this short of the middle of a shared gap.
constexpr int kGapClearance = 50;

// The anchored bar of the end with the largest diameter (the later one on a tie).
const BeamBar* LargestAnchoredBar(const BarGroup& group, bool atStart) {
    if (group.runs.empty()) return nullptr;
    const BeamBar* best = nullptr;
    for (const BeamBar* bar : group.runs.front().bars) {
        if (bar == nullptr) continue;
        const bool anchored =
            atStart ? bar->startKind == BeamBar::kStartSupport : bar->endKind == BeamBar::kEndSupport;
        if (!anchored) continue;
        if (best == nullptr || bar->kindSpec.spec.DiameterMm() >= best->kindSpec.spec.DiameterMm())
            best = bar;
    }
    return best;
}

int SupportClass(const SpanEnd& end) {
    if (end.parts.empty() || end.parts.front() == nullptr || end.parts.front()->support == nullptr) return 0;
    return end.parts.front()->support->KindClass();
}

std::uint16_t ToExtension(int value) {
    return static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF));
}

// The run-on at one end of `at` (the group's first calculator at the start, its last at the
// end) from the bars of `group`; limit keeps its value when no bar is anchored there.
void RunOnAtEnd(BeamRebarCalculator& self, BeamRebarCalculator& at, const BarGroup& group, bool atStart,
                int& limit) {
    const BeamBar* bar = LargestAnchoredBar(group, atStart);
    if (bar == nullptr || bar->vertices.size() < 2 || at.centreLine.size() < 2) return;
    const std::vector<sys::Point3d>& v = bar->vertices;
    const std::size_t n = v.size();
    const sys::Point3d& tip = atStart ? v[0] : v[n - 1];
    const sys::Point3d& inner = atStart ? v[1] : v[n - 2];
    const sys::Point3d segment = tip.Subtract(inner);
    const double segmentLength = segment.Length();
    if (segmentLength <= 0.0) return;
    const sys::Point3d outward = segment.Multiply(1.0 / segmentLength);
    const sys::Point2d& from = atStart ? at.centreLine[1] : at.centreLine[at.centreLine.size() - 2];
    const sys::Line3d probe(sys::Point3d(from.x, from.y, tip.z), outward);
    int available = static_cast<int>(std::abs(segment.Dot(outward)));

    SpanEnd& end = atStart ? at.leftEnd : at.rightEnd;
    const int beamKind = self.beam != nullptr ? self.beam->Kind() : 0;
    const bool anyHeight = self.context != nullptr && self.context->OptionBit1();
    const bool found = end.FindBarSupports(probe, nullptr, anyHeight, beamKind == kBeamKindWKL,
                                           beamKind == kBeamKindKZL, 1, available);
    const int grade = end.EndConcreteGrade();
    const BeamSettings& settings = ModuleBeamSettings();
    int anchorage = 0;
    settings.AnchorageLength(1, grade, static_cast<BeamKind>(beamKind), bar->kindSpec.spec,
                             at.EndCondition(atStart), true, SupportClass(end), 0, false, 0, &anchorage);
    limit = anchorage;
    int cover = 0;
    if (found) {
        std::vector<sys::Point3d> guide = atStart ? bar->startGuide : bar->endGuide;
        int throughColumn = 0;
        if (!guide.empty() && end.LengthToPoint(probe, guide, &throughColumn)) available = throughColumn;
        settings.CoverForBar(available, 1, 0, &cover);
    }
    if (available < limit) limit = available - cover;
    if (at.span != nullptr) at.span->SetExtension(limit, limit, atStart ? 1 : 2);
}

} // namespace

void BeamRebarCalculator::ComputeStirrupRunOn() {
    if (OnFoundationBeam()) return;
    int limit = 0;
    RunOnAtEnd(*this, *this, topMidBars, true, limit);

    BeamRebarCalculator* before = PreviousGroup();
    if (before != nullptr && span != nullptr && before->span != nullptr && centreLine.size() >= 2 &&
        before->centreLine.size() >= 2) {
        const std::size_t m = before->centreLine.size();
        const sys::Point2d mine = centreLine[1].Subtract(centreLine[0]).Normalized();
        const sys::Point2d theirs =
            before->centreLine[m - 1].Subtract(before->centreLine[m - 2]).Normalized();
        if (std::abs(mine.Dot(theirs)) > kCollinearCosine) {
            const double gap = centreLine[0].Subtract(before->centreLine[m - 1]).Dot(mine);
            if (gap < before->span->endExtension + span->startExtension) {
                // Mended: a gap narrower than twice the clearance gives no run-on instead of
                // a negative length wrapped round in the 16-bit field.
                const std::uint16_t half = ToExtension(static_cast<int>(gap / 2 - kGapClearance));
                span->startExtension = half;
                startExtensionOpen = 0;
                before->span->endExtension = half;
                before->endExtensionOpen = 0;
            }
        }
    }

    RunOnAtEnd(*this, *GroupLast(), topRightBars, false, limit);
    if (BeamRebarCalculator* following = NextGroup()) following->ComputeStirrupRunOn();
}

} // namespace korvath
