// SetUpRows: building the longitudinal rows of a group in the set-up step.
#include "plugins/korvath/beamcalc/set_up_rows.h"

#include <algorithm>
#include <memory>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_annotation_lookup.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/lay_row_bars.h"
#include "plugins/korvath/beamcalc/row_list_operations.h"

namespace korvath {

namespace {

// Reaching within this of the span counts as reaching across it.
constexpr double kAcrossSlack = 5.0;

// Gives null past the end, so that lists of different lengths can be walked with one index.
const BarRow* SetUpRowsRowAt(const BarRows& rows, std::size_t i) {
    return i < rows.size() ? &rows[i] : nullptr;
}

int BarCount(const BarRow* row) {
    return row != nullptr ? static_cast<int>(row->bars.size()) : 0;
}

} // namespace

// Only the bars of each row are compared, so rows that differ in another field still count as
// equal. Two empty lists are equal.
bool RowsEqual(const BarRows& a, const BarRows& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].bars != b[i].bars) return false;
    }
    return true;
}

void LinkRuns(BarGroup& a, BarGroup& b, BarGroup* c) {
    MergeRowListPair(a, b, c);
}

void SetUpRows::BuildRow(BarGroup& group, BeamRebarCalculator* first, const BarRow* row,
                         const sys::Point3d& direction, int level, int rowIndex, std::uint32_t startCode,
                         std::uint32_t endCode, int kind, BeamRebarCalculator* last) const {
    // Callers may pass a null row without testing it first. The context is needed before any bar
    // is laid: without it nothing would take the bars over, and the run's pointers would dangle
    // once `made` is destroyed.
    if (row == nullptr || calc.context == nullptr) return;
    std::vector<std::unique_ptr<BeamBar>> made;
    LayRowBars(group, first, row, direction, width, cover, level, rowIndex, startCode, endCode, kind, last, made);
    // The context holds every computed bar; the row only points at them.
    for (std::unique_ptr<BeamBar>& bar : made)
        calc.context->AdoptBar(std::move(bar));
}

// Hands the group's own kind to each row, where Combine passes its mode instead.
void SetUpRows::Build(BarGroup& group, const BarRows& rows, const sys::Point3d& direction,
                      std::uint32_t startCode, std::uint32_t endCode, int level,
                      BeamRebarCalculator* last) const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        BuildRow(group, &calc, &rows[i], direction, level, static_cast<int>(i), startCode, endCode,
                 group.kind, last);
}

void SetUpRows::BuildSeparate(bool top, const BarRows& startRows, const BarRows& midRows,
                              const BarRows& endRows, const sys::Point3d& direction,
                              BeamRebarCalculator* last) const {
    std::uint32_t outerStart = kBarAtStartSupport;
    std::uint32_t outerEnd = kBarAtEndSupport;
    // A group without members keeps the support codes at both ends. Otherwise the left end of this
    // calculator and the right end of the group's last one decide, each on its own, whether the
    // outer bar ends are free.
    if (!calc.members.empty()) {
        outerStart = IsFree(calc.leftEnd) ? kBarFreeEnd : kBarAtStartSupport;
        outerEnd = IsFree(calc.GroupLast()->rightEnd) ? kBarFreeEnd : kBarAtEndSupport;
    }
    BarGroup& startGroup = top ? calc.topLeftBars : calc.bottomLeftBars;
    BarGroup& midGroup = top ? calc.topMidBars : calc.bottomMidBars;
    BarGroup& endGroup = top ? calc.topRightBars : calc.bottomRightBars;
    const int level = top ? calc.topBarLevel : calc.bottomBarLevel;
    // Only the outer ends use the codes worked out above. The inner ends of the support rows keep
    // their support's code, and middle rows are cut in the span at both ends.
    Build(startGroup, startRows, direction, outerStart, kBarAtStartSupport, level, last);
    Build(midGroup, midRows, direction, kBarCutInSpan, kBarCutInSpan, level, last);
    Build(endGroup, endRows, direction, kBarAtEndSupport, outerEnd, level, last);
}

// Takes the rows index by index and decides for each whether one set of bars runs through from
// support to support or the supports get separate bars. A through row is entered in all three zone
// groups. The lengths passed in hold for row 0; later rows use the second pair worked out here.
void SetUpRows::Combine(int mode, const BarRows& startRows, const BarRows& midRows, const BarRows& endRows,
                        int startLength, int endLength, int level, const sys::Point3d& direction) const {
    BeamRebarCalculator& c = calc;
    BarGroup& startGroup = mode == 1 ? c.topLeftBars : c.bottomLeftBars;
    BarGroup& midGroup = mode == 1 ? c.topMidBars : c.bottomMidBars;
    BarGroup& endGroup = mode == 1 ? c.topRightBars : c.bottomRightBars;
    const double span = c.GroupLength();
    // The support rows set the count: with one start row, two end rows and three middle rows, two
    // rows are handled.
    const std::size_t n = std::max(startRows.size(), endRows.size());
    int startLength2 = 0;
    int endLength2 = 0;
    // The second lengths are needed only when there is a row after the first. They are looked up
    // with the spec of the first bar of the first row on that side.
    if (n > 1) {
        if (!startRows.empty() && !startRows.front().bars.empty())
            startLength2 = c.CutOffForRow(2, 1, startRows.front().bars.front().spec, true);
        if (!endRows.empty() && !endRows.front().bars.empty())
            endLength2 = c.CutOffForRow(2, 1, endRows.front().bars.front().spec, false);
        // A zero, from a side without bars or from the lookup, falls back to a quarter of the
        // group length, cut to a whole number: 6250 gives 1562.
        if (startLength2 == 0) startLength2 = static_cast<int>(span / 4);
        if (endLength2 == 0) endLength2 = static_cast<int>(span / 4);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const BarRow* s = SetUpRowsRowAt(startRows, i);
        const BarRow* m = SetUpRowsRowAt(midRows, i);
        const BarRow* e = SetUpRowsRowAt(endRows, i);
        const int sLength = i == 0 ? startLength : startLength2;
        const int eLength = i == 0 ? endLength : endLength2;
        const int index = static_cast<int>(i);
        auto build = [&](BarGroup& group, const BarRow* row, std::uint32_t from, std::uint32_t to) {
            BuildRow(group, &c, row, direction, level, index, from, to, mode, &c);
        };
        // Lays the row once, in the start group, and copies the run to the other two. The copies
        // hold the same bar pointers, so a later change to a bar shows in all three groups.
        auto makeThrough = [&](const BarRow* row) {
            const std::size_t before = startGroup.runs.size();
            build(startGroup, row, kBarAtStartSupport, kBarAtEndSupport);
            // If no run was added, back() would be an earlier row's run, or there would be none at
            // all.
            if (startGroup.runs.size() == before) return;
            midGroup.runs.push_back(startGroup.runs.back());
            endGroup.runs.push_back(startGroup.runs.back());
        };
        const int sCount = BarCount(s);
        const int mCount = BarCount(m);
        const int eCount = BarCount(e);
        // The middle row runs through when it has more bars than each support row present: 2 at
        // the start, 4 in the middle and 2 at the end give 4 through bars. If either support also
        // has 4, the cases below decide.
        if (m != nullptr && ((s == nullptr && e == nullptr) ||
                             (s != nullptr && e != nullptr && sCount < mCount && eCount < mCount) ||
                             (s == nullptr && e != nullptr && eCount < mCount) ||
                             (e == nullptr && s != nullptr && sCount < mCount))) {
            makeThrough(m);
        } else if (s == nullptr) {
            if (e == nullptr) continue;
            // With a span of 4000 a cut-off of 3996 runs through, while 3995 still stops in the
            // span.
            if (span - kAcrossSlack < eLength)
                makeThrough(e);
            else
                build(endGroup, e, kBarAtEndSupport, kBarAtEndSupport);
        } else if (e != nullptr && s->bars != e->bars) {
            // With differing support rows, one replaces the other only if it reaches across and
            // also has more bars. Rows with equal counts but different bars therefore go on to the
            // pairing below.
            if (span - kAcrossSlack < sLength && eCount < sCount) {
                makeThrough(s);
            } else if (span - kAcrossSlack < eLength && sCount < eCount) {
                makeThrough(e);
            } else {
                // The sizes are kept because laying a row may add no run; the pairing must then
                // not touch the last run of an earlier row.
                const std::size_t startBefore = startGroup.runs.size();
                const std::size_t endBefore = endGroup.runs.size();
                build(startGroup, s, kBarAtStartSupport, kBarAtStartSupport);
                build(midGroup, m, kBarCutInSpan, kBarCutInSpan);
                build(endGroup, e, kBarAtEndSupport, kBarAtEndSupport);
                if (startGroup.runs.size() == startBefore || endGroup.runs.size() == endBefore) continue;
                // Pair the bars of the start run with those of the end run from both sides.
                std::vector<BeamBar*>& startBars = startGroup.runs.back().bars;
                std::vector<BeamBar*>& endBars = endGroup.runs.back().bars;
                int k = 0;
                int mIndex = static_cast<int>(startBars.size()) - 1;
                int lo = 0;
                int hi = static_cast<int>(endBars.size()) - 1;
                bool lowTurn = true;
                // Start bars are taken in turn from the low and the high side, moving inwards,
                // each compared with the end bar at the cursor of its side. Start specs 25, 20, 25
                // against end specs 25, 25: the two outer start bars take the places of both end
                // bars, and the 20 finds the cursors crossed and stays a start bar.
                while (mIndex >= k) {
                    if (lowTurn) {
                        BeamBar* a = startBars[static_cast<std::size_t>(k)];
                        if (lo <= hi &&
                            a->kindSpec.spec == endBars[static_cast<std::size_t>(lo)]->kindSpec.spec) {
                            // The start bar now reaches the end support and takes the end bar's
                            // slot, so both groups point at one bar. The replaced bar stays owned
                            // by the context.
                            a->endKind = kBarAtEndSupport;
                            endBars[static_cast<std::size_t>(lo)] = a;
                            lo += 1;
                        } else {
                            lo += 2;
                        }
                        ++k;
                    } else {
                        BeamBar* a = startBars[static_cast<std::size_t>(mIndex)];
                        if (lo <= hi &&
                            a->kindSpec.spec == endBars[static_cast<std::size_t>(hi)]->kindSpec.spec) {
                            a->endKind = kBarAtEndSupport;
                            endBars[static_cast<std::size_t>(hi)] = a;
                            hi -= 1;
                        } else {
                            hi -= 2;
                        }
                        --mIndex;
                    }
                    lowTurn = !lowTurn;
                }
            }
        } else if (e != nullptr) {
            // Both supports list the same bars, so one through run serves them whatever the
            // cut-off lengths are.
            makeThrough(s);
        } else if (span - kAcrossSlack >= sLength) {
            build(startGroup, s, kBarAtStartSupport, kBarAtStartSupport);
        } else {
            makeThrough(s);
        }
    }
    // Only the first middle run is tested; an empty one is removed, which moves later runs down by
    // one.
    if (!midGroup.runs.empty() && midGroup.runs.front().bars.empty())
        midGroup.runs.erase(midGroup.runs.begin());
}

void SetUpRows::BuildSteppedRows(bool top, const BarRows& startRows, const BarRows& endRows,
                                 std::uint32_t startCode, std::uint32_t endCode,
                                 const sys::Point3d& direction) const {
    BeamRebarCalculator& c = calc;
    const std::vector<CalculatorRun>& runs = top ? c.topLevelRuns : c.bottomLevelRuns;
    // The first and last runs are read with front() and back() below, so neither may be empty.
    if (runs.empty() || runs.front().empty() || runs.back().empty()) return;
    BarGroup& startGroup = top ? c.topLeftBars : c.bottomLeftBars;
    BarGroup& midGroup = top ? c.topMidBars : c.bottomMidBars;
    BarGroup& endGroup = top ? c.topRightBars : c.bottomRightBars;
    auto levelOf = [top](const BeamRebarCalculator* k) { return top ? k->topBarLevel : k->bottomBarLevel; };
    auto buildOn = [&](BeamRebarCalculator* first, BeamRebarCalculator* last, BarGroup& group,
                       const BarRows& rows, std::uint32_t from, std::uint32_t to) {
        // Rows are laid through the calculator they start on, so its context takes the bars over
        // and its level sets their height.
        SetUpRows on{*first, width, cover};
        // A separate group keeps LayBarsAlongSpan to the runs just built; runs already in the
        // target group are not laid again.
        BarGroup scratch;
        scratch.kind = group.kind;
        for (std::size_t i = 0; i < rows.size(); ++i)
            on.BuildRow(scratch, first, &rows[i], direction, levelOf(first), static_cast<int>(i), from, to,
                        group.kind, last);
        first->LayBarsAlongSpan(scratch, c.length);
        group.runs.insert(group.runs.end(), scratch.runs.begin(), scratch.runs.end());
    };
    // With a single run, front and back are the same one: both support row lists are laid on it
    // and the loop below does nothing.
    buildOn(runs.front().front(), runs.front().back(), startGroup, startRows, startCode, kBarAtLevelChange);
    buildOn(runs.back().front(), runs.back().back(), endGroup, endRows, kBarAtLevelChange, endCode);
    // Inner runs only: of four runs, the second and third. Adding 1 to r avoids subtracting from
    // an unsigned size.
    for (std::size_t r = 1; r + 1 < runs.size(); ++r) {
        for (BeamRebarCalculator* k : runs[r]) {
            if (k->span == nullptr) continue;
            std::wstring text;
            ResolveAnnotationText(*k->span, text, k->beam, k->spanIndex, top ? L'l' : L'm', false);
            BarRows rows;
            if (top)
                ParseBarRowsText(text, &rows, 0);
            else
                ParseBottomBarRowsText(text, &rows);
            // Each span is built by itself, with itself as first and last calculator, so the
            // middle group gains separate runs for every span, in span order.
            buildOn(k, k, midGroup, rows, kBarAtLevelChange, kBarAtLevelChange);
        }
    }
}

} // namespace korvath
