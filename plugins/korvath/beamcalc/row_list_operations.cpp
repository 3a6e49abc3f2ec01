#include "plugins/korvath/beamcalc/row_list_operations.h"

#include <algorithm>
#include <cstdlib>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/join_piece_in_row.h"
#include "plugins/korvath/beamcalc/row_context.h"

namespace korvath {

BarRunList CopyRowList(BarRunList& target, const BarRunList& source) {
    target.runs.clear();
    target.kind = source.kind;
    for (const BarRun& row : source.runs) {
        BarRun copy(row.code, row.direction);
        copy.points = row.points;
        copy.index = row.index;
        copy.bars = row.bars;
        target.runs.push_back(std::move(copy));
    }
    return target;
}

BarRun* FindRowByNumber(BarRunList& list, int rowNumber) {
    for (BarRun& row : list.runs) {
        if (row.code == rowNumber) {
            return &row;
        }
    }
    return nullptr;
}

void MergeRowListPair(BarRunList& a, BarRunList& b, BarRunList* c) {
    const std::size_t rows = std::min(a.runs.size(), b.runs.size());
    for (std::size_t i = 0; i < rows; ++i) {
        BarRun* rowC = c != nullptr && i < c->runs.size() ? &c->runs[i] : nullptr;
        // Joining changes rows b and c only, but a may be b; walk a copy.
        const std::vector<BeamBar*> bars = a.runs[i].bars;
        std::size_t front = 0;
        std::size_t back = bars.size();
        bool fromFront = true;
        while (front < back) {
            const bool outermost = fromFront ? front == 0 : back == bars.size();
            BeamBar* bar = fromFront ? bars[front++] : bars[--back];
            if (bar != nullptr) {
                JoinPieceInRow(b.runs[i], outermost, *bar, fromFront, rowC);
            }
            fromFront = !fromFront;
        }
    }
}

namespace {

int BarLength(const BeamBar* bar) {
    int length = 0;
    if (bar != nullptr) {
        bar->Length(&length);
    }
    return length;
}

} // namespace

void CollectRowGroups(const BarRunList& list, BarRunList& out, const RowContext& context) {
    if (list.runs.empty()) {
        return;
    }
    const bool legs = list.kind == 9;
    const BarRun& first = list.runs.front();
    const int firstFlag = context.StirrupFlag(first.index);
    if (legs && !out.runs.empty() && !first.bars.empty() && first.points == out.runs.front().points &&
        firstFlag == context.StirrupFlag(out.runs.front().index) &&
        std::abs(BarLength(first.bars.front()) - BarLength(first.bars.back())) > 5) {
        out.runs.push_back(first);
        return;
    }
    for (std::size_t i = 0; i < list.runs.size(); ++i) {
        const BarRun& row = list.runs[i];
        // The first row itself always counts: it is what the others are measured against.
        if (legs && i > 0 && context.StirrupFlag(row.index) == firstFlag) {
            continue;
        }
        BarRunList pieces;
        pieces.kind = list.kind;
        row.SplitInto(pieces);
        for (BarRun& piece : pieces.runs) {
            out.runs.push_back(std::move(piece));
        }
    }
}

} // namespace korvath
