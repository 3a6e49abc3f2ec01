/*
 * Pairs bars that end at a support with bars that start there and merges each pair into the bar
 * before the support. A first pass over rowA collects candidates, each listing the rowB bars of
 * equal grade and diameter it could continue into, smallest offset first. At a turn, the
 * candidates that pass IsSingleClose are joined and the work ends there. On a straight run the
 * outer bars are settled first, then the unambiguous ones, and last the contested ones by
 * comparing offsets. Joiner carries the state these passes share, so their order decides which
 * pairs form.
 */
#include "plugins/korvath/beamcalc/join_rows_across_support.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/join_candidate.h"

namespace korvath {

namespace {

// Holds references to the caller's rows and candidates, so it must not outlive the call that made
// it, and the candidate list must not grow while it is in use.
struct Joiner {
    BarRun& rowA;
    BarRun& rowB;
    BeamRebarCalculator* calculatorB;
    int category;
    bool adjust;
    std::vector<JoinCandidate>& candidates;

    // Joins candidate c with the first of its matches, so the wanted match must already be at the
    // front and the match list must not be empty. Afterwards an index of -1 and an empty match
    // list mark the candidate as used up.
    void Join(int c)
    {
        JoinCandidate& candidate = candidates[c];
        const int ib = candidate.matches.front().bar;
        if (ib < 0 || ib >= static_cast<int>(rowB.bars.size())) {
            candidate.index = -1;
            candidate.matches.clear();
            return;
        }
        BeamBar* a = rowA.bars[candidate.index];
        BeamBar* b = rowB.bars[ib];
        // Taken before Append, because the old vertex count is afterwards the position of b's
        // first point in the merged bar, with a's former end just before it.
        const std::size_t meeting = a->vertices.size();
        a->Append(*b);
        ReplaceBarInRows(calculatorB, a, b, b->startKind, category);
        // The two meeting points move apart inside the merged bar: a's end back into its
        // span, b's start on into the next one.
        if (adjust && b->vertices.size() >= 2 && meeting > 0) {
            sys::Point3d d{b->vertices[1].x - b->vertices[0].x, b->vertices[1].y - b->vertices[0].y,
                           b->vertices[1].z - b->vertices[0].z};
            const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // Coinciding points give no direction and would divide by zero. With b running along x
            // and both meeting points at x = 5000, a's end moves to 4800 and b's start to 5200.
            if (len > 0.0) {
                d = {d.x / len * 200.0, d.y / len * 200.0, d.z / len * 200.0};
                b->vertices[0] = {b->vertices[0].x + d.x, b->vertices[0].y + d.y, b->vertices[0].z + d.z};
                sys::Point3d& end = a->vertices[meeting - 1];
                end = {end.x - d.x, end.y - d.y, end.z - d.z};
                a->vertices[meeting] = b->vertices[0];
            }
        }
        RemoveMatchOfBar(candidates, c, ib);
        candidate.index = -1;
        candidate.matches.clear();
    }
};

} // namespace

void JoinRowsAcrossSupport(BarRun& rowA, int tolerance, BarRun& rowB, BeamRebarCalculator* calculatorB,
                           int category, int turn, bool adjust)
{
    std::vector<JoinCandidate> candidates;
    // Marks rowB bars that already have a nearly exact partner, so that a later bar of rowA on a
    // straight run does not claim them as well.
    std::vector<bool> taken(rowB.bars.size(), false);

    for (int ia = 0; ia < static_cast<int>(rowA.bars.size()); ++ia) {
        BeamBar* a = rowA.bars[ia];
        if (a->endKind > BeamBar::kEndSupport || !a->endAnchor.empty()) {
            continue;
        }
        JoinCandidate candidate;
        candidate.index = ia;
        bool lineReady = false;
        BarEndLine endLine;
        sys::Point2d normal;
        sys::Point2d reference;
        for (int ib = 0; ib < static_cast<int>(rowB.bars.size()); ++ib) {
            BeamBar* b = rowB.bars[ib];
            if (b->startKind > BeamBar::kEndSupport || !b->startAnchor.empty() ||
                b->kindSpec.spec.grade != a->kindSpec.spec.grade ||
                b->kindSpec.spec.diameter != a->kindSpec.spec.diameter) {
                continue;
            }
            if (turn == 0 && taken[ib]) {
                continue;
            }
            // The end line depends on bar a alone, so it is worked out once, and only when rowB
            // holds a bar that could match.
            if (!lineReady) {
                lineReady = true;
                endLine = a->EndLine(false);
                normal = {-endLine.direction.y, endLine.direction.x};
                if (turn == 0) {
                    reference = a->EndPoint(false, normal);
                }
            }
            if (turn != 0) {
                sys::Point2d at;
                if (CrossEndLines(endLine, b->EndLine(true), &at)) {
                    // At a turn the offset runs along a's end line from its end point to the
                    // crossing; on a straight run it is measured across the beam instead.
                    const double offset = at.Subtract(endLine.point).Dot(endLine.direction);
                    candidate.matches.push_back({ib, offset, b->SpanKey(), at});
                }
                continue;
            }
            const sys::Point2d other = b->EndPoint(true, normal);
            const double x = reference.Subtract(other).Dot(normal);
            const double ax = std::fabs(x);
            // The tightest of three limits decides. With spacings of 120 and 150 and a tolerance
            // of 51, an offset of 50 still passes and 50.5 does not.
            if (ax > a->startSpacing || ax > b->startSpacing || ax > tolerance - 1) {
                continue;
            }
            // Less than 5 counts as the same line: this match replaces those gathered so far and
            // ends the search, even if a later bar would lie closer still.
            if (ax < 5.0) {
                candidate.matches.assign(1, JoinMatch{ib, x, b->SpanKey(), {}});
                taken[ib] = true;
                break;
            }
            candidate.matches.push_back({ib, x, b->SpanKey(), {}});
        }
        if (candidate.matches.empty()) {
            continue;
        }
        // Join and the contest further down work on the front match, so the smallest offset has to
        // come first, whichever side it lies on.
        if (candidate.matches.size() > 1) {
            std::sort(candidate.matches.begin(), candidate.matches.end(),
                      [](const JoinMatch& l, const JoinMatch& r) { return std::fabs(l.offset) < std::fabs(r.offset); });
        }
        candidates.push_back(std::move(candidate));
    }
    if (candidates.empty()) {
        return;
    }
    // Counted before the first join, since joining changes the bars.
    const int nA = CountJoinableBars(rowA, false);
    const int nB = CountJoinableBars(rowB, true);
    Joiner joiner{rowA, rowB, calculatorB, category, adjust, candidates};
    const int count = static_cast<int>(candidates.size());

    if (turn != 0) {
        for (int c = 0; c < count; ++c) {
            if (candidates[c].IsSingleClose()) {
                joiner.Join(c);
            }
        }
        return;
    }

    // The outermost bars pair with the outermost bars.
    auto joinEnd = [&](int c) {
        JoinCandidate& e = candidates[c];
        if (e.IsOpenEmpty()) {
            return;
        }
        if (e.IsSingleClose() || e.SnapToEndBar(nB)) {
            joiner.Join(c);
        }
    };
    if (candidates.front().index == 0) {
        joinEnd(0);
    }
    // With a single candidate front and back are the same entry, so the count check keeps it from
    // being tried twice.
    if (count > 1 && candidates.back().index == nA - 1) {
        joinEnd(count - 1);
    }
    for (int c = 0; c < count; ++c) {
        if (candidates[c].IsSingleClose()) {
            joiner.Join(c);
        }
    }
    for (int c = 0; c < count; ++c) {
        JoinCandidate& e = candidates[c];
        if (e.IsOpenEmpty()) {
            continue;
        }
        const int best = e.GreatestKeyMatch();
        if (best >= 0) {
            // A copy is needed because assign must not be given a reference to an element of the
            // vector it overwrites.
            const JoinMatch chosen = e.matches[best];
            e.matches.assign(1, chosen);
            joiner.Join(c);
            continue;
        }
        // Contests the nearest match against later candidates that also list that bar. With 12
        // here and 30 there, the other candidate loses the match; with 30 here and 12 there, this
        // one drops it and tries its next. Each turn erases a match or joins, so the loop ends.
        while (!e.IsOpenEmpty()) {
            const JoinMatch first = e.matches.front();
            bool lost = false;
            for (int t = c + 1; t < count && !lost; ++t) {
                JoinCandidate& other = candidates[t];
                if (other.IsOpenEmpty() || other.IsSingleClose()) {
                    continue;
                }
                auto it = std::find_if(other.matches.begin(), other.matches.end(),
                                       [&](const JoinMatch& m) { return m.bar == first.bar; });
                if (it == other.matches.end()) {
                    continue;
                }
                const double mine = std::fabs(first.offset);
                const double theirs = std::fabs(it->offset);
                // Offsets less than 1 apart are a tie, which leaves both matches in place; the
                // earlier candidate then gets the bar because it joins first.
                if (std::fabs(mine - theirs) < 1.0) {
                    continue;
                }
                if (mine < theirs) {
                    other.matches.erase(it);
                } else {
                    lost = true;
                }
            }
            if (lost) {
                e.matches.erase(e.matches.begin());
                continue;
            }
            joiner.Join(c);
        }
    }
}

} // namespace korvath
