/*
 * Connects the bars of one row list to those of the following span where the beam bends. Each row
 * is paired with a row of the second list, by height for kinds up to 4 and by index otherwise, and
 * both are ordered across the beam before bars are matched. A bar that ends at the support then
 * absorbs its continuation, and ReplaceBarInRows is told of the exchange. Kind 5 looks for the
 * meeting point in elevation, the other kinds where the end lines cross in plan.
 */
#include "plugins/korvath/beamcalc/join_row_lists_at_bend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/order_row_across.h"

namespace korvath {

namespace {

// `offset` is the signed distance along the first bar's end line from its end point, cut to whole
// millimetres.
struct Crossing {
    int bar = 0;
    int offset = 0;
    sys::Point2d at;
};

// The row of list B whose first bar ends closest in height to z; -1 when none is within
// 25 mm.
int RowAtHeight(const BarRunList& list, double z)
{
    int best = -1;
    double bestGap = 0.0;
    for (int r = 0; r < static_cast<int>(list.runs.size()); ++r) {
        const BarRun& run = list.runs[r];
        if (run.bars.empty() || run.bars.front()->vertices.empty()) {
            continue;
        }
        const double gap = std::fabs(run.bars.front()->vertices.back().z - z);
        if (best == -1 || gap < bestGap) {
            best = r;
            bestGap = gap;
        }
        // A row within 5 mm ends the search, so the earliest such row wins: gaps of 18, 4 and 2
        // choose the second row.
        if (gap <= 5.0) {
            break;
        }
    }
    return best != -1 && bestGap <= 25.0 ? best : -1;
}

// The point where f's last segment meets the plane through l's first vertex that holds the
// direction back along l and the horizontal normal of f's end line.
bool MeetInElevation(const BeamBar& f, const BeamBar& l, const sys::Point2d& normal, sys::Point3d* at)
{
    // Both bars need at least two vertices; the callers check this before the call.
    const sys::Point3d& p0 = f.vertices[f.vertices.size() - 2];
    const sys::Point3d& p1 = f.vertices.back();
    const sys::Point3d& q0 = l.vertices[0];
    const sys::Point3d& q1 = l.vertices[1];
    const sys::Point3d back{q0.x - q1.x, q0.y - q1.y, q0.z - q1.z};
    // Plane normal = back x (normal, 0).
    const sys::Point3d pn{-back.z * normal.y, back.z * normal.x, back.x * normal.y - back.y * normal.x};
    const sys::Point3d dir{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
    const double denom = pn.x * dir.x + pn.y * dir.y + pn.z * dir.z;
    const double scale = std::sqrt(pn.x * pn.x + pn.y * pn.y + pn.z * pn.z) *
                         std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // The limit grows with the lengths of both vectors, so the test for a segment parallel to the
    // plane does not depend on their size. A zero length also fails here, before the division.
    if (scale <= 0.0 || std::fabs(denom) < 1e-9 * scale) {
        return false;
    }
    // t is not held between 0 and 1, so the meeting point may lie beyond the segment and lengthen
    // the bar, or within it and shorten it.
    const double t = (pn.x * (q0.x - p0.x) + pn.y * (q0.y - p0.y) + pn.z * (q0.z - p0.z)) / denom;
    *at = {p0.x + dir.x * t, p0.y + dir.y * t, p0.z + dir.z * t};
    return true;
}

void JoinBar(BeamBar* f, BarRun& rowB, BeamRebarCalculator* calculatorB, int kind, bool keepEnds, bool fromFront,
             int category)
{
    const BarEndLine q = f->EndLine(false);
    const sys::Point2d normal{-q.direction.y, q.direction.x};
    // The 0 used without an end calculator is never compared, since the filter below rejects each
    // bar in that case.
    const int nextSpan = f->endCalc != nullptr ? f->endCalc->spanIndex + 1 : 0;
    std::vector<Crossing> crossings;
    for (int il = 0; il < static_cast<int>(rowB.bars.size()); ++il) {
        BeamBar* l = rowB.bars[il];
        // A continuation must have the same spec, a free and joinable start and a place in the
        // very next span. The vertex count is tested because the elevation step reads its first
        // two vertices.
        if (l == f || !l->startAnchor.empty() || l->kindSpec.spec != f->kindSpec.spec ||
            l->startKind == BeamBar::kNotJoined || l->startCalc == nullptr || f->endCalc == nullptr ||
            l->startCalc->spanIndex != nextSpan || l->vertices.size() < 2) {
            continue;
        }
        if (kind == 5) {
            const sys::Point3d& s = l->vertices[0];
            // This is the sideways distance in plan from the first bar's end line; 5 mm or more
            // means the two bars are not in line.
            const double across = (s.x - q.point.x) * normal.x + (s.y - q.point.y) * normal.y;
            sys::Point3d at;
            if (std::fabs(across) >= 5.0 || !MeetInElevation(*f, *l, normal, &at)) {
                continue;
            }
            f->vertices.back() = at;
            f->bulges.push_back(0.0);
            l->vertices[0] = at;
            f->Append(*l);
            ReplaceBarInRows(calculatorB, f, l, l->startKind, category);
            continue;
        }
        sys::Point2d at;
        if (CrossEndLines(q, l->EndLine(true), &at)) {
            const int offset = static_cast<int>((at.x - q.point.x) * q.direction.x + (at.y - q.point.y) * q.direction.y);
            crossings.push_back({il, offset, at});
        }
    }
    if (kind == 5 || crossings.empty()) {
        return;
    }
    // Kind 2 gives the front bars the smallest offset and the back bars the greatest; kind 3 does
    // the reverse. With crossings at -40 and 60, a kind 2 bar from the front takes -40 and one
    // from the back takes 60. Other kinds take the greatest from both sides.
    const bool ascending = (kind == 2 && fromFront) || (kind == 3 && !fromFront);
    std::sort(crossings.begin(), crossings.end(), [ascending](const Crossing& a, const Crossing& b) {
        return ascending ? a.offset < b.offset : a.offset > b.offset;
    });
    BeamBar* l = rowB.bars[crossings.front().bar];
    ReplaceBarInRows(calculatorB, f, l, l->startKind, category);
    // Both bars move to the crossing in plan and share the first bar's height, so they meet in a
    // single point. With keepEnds their own end points stay.
    if (!keepEnds) {
        const sys::Point2d at = crossings.front().at;
        sys::Point3d& last = f->vertices.back();
        last = {at.x, at.y, last.z};
        f->bulges.push_back(0.0);
        l->vertices[0] = last;
    }
    f->Append(*l);
}

} // namespace

void JoinRowListsAtBend(BarRunList& listA, BarRunList& listB, BeamRebarCalculator* calculatorB, int kind,
                        bool keepEnds)
{
    for (int i = 0; i < static_cast<int>(listA.runs.size()); ++i) {
        BarRun& row = listA.runs[i];
        OrderRowAcross(row, true);
        int paired = i;
        if (kind <= 4) {
            if (row.bars.empty() || row.bars.front()->vertices.empty()) {
                continue;
            }
            paired = RowAtHeight(listB, row.bars.front()->vertices.front().z);
            if (paired == -1) {
                continue;
            }
        }
        // Pairing by index has run past the second list, and later rows would too, so the whole
        // loop ends.
        if (paired >= static_cast<int>(listB.runs.size())) {
            break;
        }
        BarRun& rowB = listB.runs[paired];
        OrderRowAcross(rowB, false);
        // Alternately from the front and from the back: first, last, second, ...
        const int n = static_cast<int>(row.bars.size());
        // Five bars are visited as 0, 4, 1, 3, 2, so the outer bars choose their continuations
        // before the inner ones.
        for (int k = 0; k < n; ++k) {
            const bool fromFront = k % 2 == 0;
            const int index = fromFront ? k / 2 : n - 1 - k / 2;
            BeamBar* f = row.bars[index];
            // Only a bar that reaches the support without an end anchor can go on, and its last
            // segment needs two vertices to give a direction.
            if (f->endKind != BeamBar::kEndSupport || !f->endAnchor.empty() || f->vertices.size() < 2) {
                continue;
            }
            JoinBar(f, rowB, calculatorB, kind, keepEnds, fromFront, listA.kind);
        }
    }
}

} // namespace korvath
