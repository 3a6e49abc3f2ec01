/*
 * Orders bar groups and gives them number texts, using figures computed afresh for each
 * comparison. SortsBefore and SameNumber both evaluate the end legs of the two groups with the
 * thicknesses of their first argument. AssignNumbers compares a group only with the current
 * reference, so the list must already be in SortsBefore order, with the same step, for equal
 * groups to stand together and share a number.
 */
#include "plugins/gravik/bars/bar_group_numbering.h"

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/rules/slab_formulas.h"

namespace gravik {

namespace {

// The figures of a group that its ordering and number compare, the legs evaluated with the
// thicknesses of the group that runs the comparison.
struct Figures {
    int diameter;
    // 64 bits wide, so that a rounded length plus two 32-bit legs cannot overflow.
    long long length, total;
    int word;
};

Figures FiguresOf(const ZSteel& g, const ZSteel& asker, int step) {
    const sys::GradeDiameter bar = g.spec.Spec();
    const std::vector<std::int32_t> left = EvalSlabLengthList(g.leftEnd, bar, asker.leftThickness);
    const std::vector<std::int32_t> right = EvalSlabLengthList(g.rightEnd, bar, asker.rightThickness);
    Figures f;
    f.diameter = g.spec.diameterByte;
    f.length = RoundToStep((g.barEnd - g.barStart).Length(), step);
    // Only the first value of each end's list counts, and an empty list counts as 0: length 3000
    // with a left leg of 150 and no right leg gives 3150.
    f.total = f.length + (left.empty() ? 0 : left[0]) + (right.empty() ? 0 : right[0]);
    f.word = g.spec.word;
    return f;
}

} // namespace

bool SortsBefore(const ZSteel& a, const ZSteel& b, int step) {
    const Figures fa = FiguresOf(a, a, step), fb = FiguresOf(b, a, step);
    if (fa.diameter != fb.diameter) return fa.diameter > fb.diameter;
    if (fa.total != fb.total) return fa.total > fb.total;
    if (fa.length != fb.length) return fa.length > fb.length;
    if (!a.segments1.empty() && !b.segments1.empty() && a.segments1[0].length != b.segments1[0].length)
        return a.segments1[0].length > b.segments1[0].length;
    if (fa.word != fb.word) return fa.word > fb.word;
    // Equal groups must give false, as a strict ordering for sorting requires.
    return false;
}

bool SameNumber(const ZSteel& a, const ZSteel& b, int step) {
    const Figures fa = FiguresOf(a, a, step), fb = FiguresOf(b, a, step);
    if (fa.diameter != fb.diameter || fa.length != fb.length) return false;
    if (a.spec.Spacing() != b.spec.Spacing()) return false;
    const bool aEnds = !a.leftEnd.empty() || !a.rightEnd.empty();
    const bool bEnds = !b.leftEnd.empty() || !b.rightEnd.empty();
    // Legs matter only when both groups carry an end text: a plain 3000 bar and a 3000 bar with a
    // 150 leg can still share a number.
    if (aEnds && bEnds && fa.total != fb.total) return false;
    if (a.segments1.size() != b.segments1.size()) return false;
    if (!a.segments1.empty() && a.segments1[0].length != b.segments1[0].length) return false;
    return true;
}

void AssignNumbers(const std::vector<ZSteel*>& sorted, const std::wstring& prefix, const std::wstring& suffix,
                   int base, int* counter, int step) {
    if (counter == nullptr) return;
    // The sum is formed in 64 bits, so a large base plus the counter does not overflow.
    auto text = [&](int k) { return prefix + std::to_wstring(static_cast<long long>(base) + k) + suffix; };
    const ZSteel* reference = nullptr;
    std::wstring current;
    for (ZSteel* group : sorted) {
        if (group == nullptr) continue;
        if (reference == nullptr) {
            current = text(*counter);
        } else if (!SameNumber(*reference, *group, step)) {
            ++*counter;
            current = text(*counter);
            // The reference stays the first group of its number, so small differences cannot add
            // up along a row of neighbours. With base 10, counter 1 and groups A, A, B the texts
            // carry 11, 11, 12 and the counter ends at 3.
            reference = group;
        }
        if (reference == nullptr) reference = group;
        group->number = current;
    }
    ++*counter;
}

} // namespace gravik
