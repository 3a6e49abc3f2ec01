/*
 * Lengthens a bar to the start of a matching bar in another row and puts it in that bar's place.
 * The scan goes through the row from one side, remembers the best bar so far and stops once the
 * rest cannot be better. Bars and rows change only after the scan, so each early return leaves
 * them untouched.
 */
#include "plugins/korvath/beamcalc/join_piece_in_row.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

void JoinPieceInRow(BarRun& rowB, bool outermost, BeamBar& a, bool fromFront, BarRun* rowC) {
    if (a.vertices.empty()) {
        return;
    }
    const int n = static_cast<int>(rowB.bars.size());
    BeamBar* chosen = nullptr;
    int chosenIndex = -1;
    double chosenDistance = 0.0;
    for (int step = 0; step < n; ++step) {
        const int i = fromFront ? step : n - 1 - step;
        BeamBar* b = rowB.bars[static_cast<std::size_t>(i)];
        // The bar already stands in this row, so nothing is joined, even if a candidate has been
        // found.
        if (b == &a) {
            return;
        }
        if (b == nullptr || b->vertices.empty() || b->startKind != a.endKind + 1 ||
            b->kindSpec.spec.grade != a.kindSpec.spec.grade ||
            b->kindSpec.spec.diameter != a.kindSpec.spec.diameter) {
            continue;
        }
        if (!outermost && (i == 0 || i == n - 1)) {
            continue;
        }
        const double by = b->vertices.front().y;
        const double d1 = a.vertices.front().y - by;
        const double d2 = a.vertices.back().y - by;
        const double limit = a.endSpacing + 1.0;
        // A distance must fit both spacings: with a.endSpacing 100 and b->startSpacing 80, a
        // distance of 90 passes the first limit of 101 but fails the second.
        const auto beyond = [&](double d) { return std::fabs(d) > limit || std::fabs(d) > b->startSpacing; };
        if (beyond(d1) && beyond(d2)) {
            // Both ends of a lie on one side of b: the bars further on lie further away.
            const bool sameSide = (d1 > 0.0 && d2 > 0.0) || (d1 < 0.0 && d2 < 0.0);
            if (!sameSide) {
                break;
            }
            continue;
        }
        if (std::fabs(d1) < 5.0 || std::fabs(d2) < 5.0) {
            chosen = b;
            chosenIndex = i;
            break;
        }
        if (outermost) {
            break;
        }
        // The nearer end of a counts. A bar must be more than 5 mm closer to win outright; within
        // 5 mm either way the spacings and the side of b decide.
        const double m = std::min(std::fabs(d1), std::fabs(d2));
        bool take = false;
        if (chosen == nullptr || chosenIndex == 0) {
            take = true;
        } else if (m < chosenDistance - 5.0) {
            take = true;
        } else if (m <= chosenDistance + 5.0) {
            const double s = a.vertices.back().y - by;
            // Scanning from the front with b's spacing 150 and a's 100, the earlier choice stays
            // if a ends at a greater y than b starts.
            const bool keep = (b->startSpacing > a.endSpacing && (fromFront ? s > 0.0 : s < 0.0)) ||
                              (a.endSpacing > b->startSpacing && (fromFront ? s < 0.0 : s > 0.0));
            take = !keep;
        }
        if (take) {
            chosen = b;
            chosenIndex = i;
            chosenDistance = m;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    // The end data must come along with the new vertex, because a now ends where the chosen piece
    // ended.
    a.vertices.push_back(chosen->vertices.front());
    a.endKind = chosen->endKind;
    a.endSpacing = chosen->endSpacing;
    a.endSideOffset = chosen->endSideOffset;
    a.kindCopy = chosen->kindCopy;
    // The rows hold plain pointers, so the chosen bar is only unlinked here, not deleted.
    std::replace(rowB.bars.begin(), rowB.bars.end(), chosen, &a);
    if (rowC != nullptr) {
        std::replace(rowC->bars.begin(), rowC->bars.end(), chosen, &a);
    }
}

} // namespace korvath
