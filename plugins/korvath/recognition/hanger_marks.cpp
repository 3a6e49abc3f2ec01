// Marks of hanger bars from the short strokes a plan draws along a main beam under each
// secondary beam, with the bar notation written beside them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/recognition/drawn_beam_context.h"
#include "plugins/korvath/recognition/hanger_text_finder.h"
#include "tolvek/sys/formwork/mold_numbers.h"

namespace korvath {

namespace {

// An interval along the beam direction u, measured from p. The strokes are put in order before
// they are stored, so from is not greater than to.
struct Range {
    double from = 0.0;
    double to = 0.0;
};

// Overlapping ranges are near, and so are ranges with a gap of less than 5 between them: 0 to 100
// is near 104 to 200 but not 105 to 200.
bool Near(const Range& a, const Range& b) {
    return std::max(a.from, b.from) < std::min(a.to, b.to) + 5;
}

} // namespace

// Sorts the strokes by the side of the beam axis they lie on and drops from the sparser side each
// stroke matched on the fuller one. What is left becomes marks, with the spec taken from the text
// beside it.
void DrawnBeamContext::DetectHangerMarks(BeamSpanModel& span, const sys::Point2d& p, const sys::Point2d& u,
                                         double length, ZrdFoucs* beam) {
    const CadLineGroup* strokes = LineGroupAlong(u);
    if (strokes == nullptr) return;
    const sys::Point2d n = u.Perpendicular();
    const double w = MarkSection(span, beam).width;
    // For a width of 300, lim is 147, so a stroke must lie between 29.4 and 147 from the axis.
    // That leaves out lines near the axis and the beam's own edges.
    const double lim = w / 2 - 3;
    const double spanLength = span.Length();
    std::vector<Range> upper;
    std::vector<Range> lower;
    for (const sys::Segment2d& line : *strokes) {
        const double c = line.start.Subtract(p).Dot(n);
        if (!(std::abs(c) >= 0.2 * lim && std::abs(c) <= lim)) continue;
        double a0 = line.start.Subtract(p).Dot(u);
        double a1 = line.end.Subtract(p).Dot(u);
        // A stroke may be drawn in either direction; without the swap the length tests below would
        // see a negative length.
        if (a0 > a1) std::swap(a0, a1);
        if (!(a0 >= 0 && a1 <= length)) continue;
        if (a1 - a0 > 4 * w || a1 - a0 > spanLength) continue;
        (c > 0 ? upper : lower).push_back({a0, a1});
    }
    if (upper.empty() && lower.empty()) return;
    // With equal counts the upper side is the main one, and the lower strokes are thinned.
    const bool upperMain = upper.size() >= lower.size();
    const std::vector<Range>& main = upperMain ? upper : lower;
    std::vector<Range>& other = upperMain ? lower : upper;
    std::erase_if(other, [&](const Range& r) {
        return std::any_of(main.begin(), main.end(), [&](const Range& m) { return Near(r, m); });
    });
    if (other.empty()) return;

    CadTextGroup* texts = nullptr;
    // The first group within this cosine of u is accepted, a later one only if it is strictly
    // closer. An exact 1.0 cannot be beaten, so the search stops there.
    double best = 0.999997;
    bool anyGroup = false;
    for (std::size_t g = 0; g < textGroups.size() && g < textGroupDirs.size(); ++g) {
        const double a = std::abs(textGroupDirs[g].Dot(u));
        if (a >= best && (!anyGroup || a > best)) {
            best = a;
            texts = &textGroups[g];
            anyGroup = true;
            if (a == 1.0) break;
        }
    }
    std::vector<HangerTextFinder::Candidate> candidates;
    if (texts != nullptr) {
        for (CadTextPick& text : *texts) {
            if (text.assigned) continue;
            const double e = text.origin.Subtract(p).Dot(u);
            const double across = text.origin.Subtract(p).Dot(n);
            if (!(e >= 0 && e <= length)) continue;
            if (!(across >= text.height - 20 && across <= 2.5 * text.height)) continue;
            candidates.emplace_back(e, &text);
        }
    }
    // TakeSpec marks its text assigned, so the order of the strokes decides which one gets a
    // shared text: the one starting first along the beam.
    std::stable_sort(other.begin(), other.end(),
                     [](const Range& a, const Range& b) { return a.from < b.from; });
    for (const Range& r : other) {
        const double l = r.to - r.from;
        const double position = r.from + l / 2;
        const RebarSpecN spec = HangerTextFinder::TakeSpec(position, candidates);
        span.FindOrAddMark(sys::TruncToInt(position), sys::TruncToInt(l), true, beam, spec);
    }
}

} // namespace korvath
