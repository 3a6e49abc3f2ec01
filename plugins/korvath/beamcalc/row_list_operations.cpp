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
    // Legs of different lengths (a span of changing height) that match out's first row stay
    // one row, as the stirrups they belong to. Every row reaches out: the single legs of a
    // later row (another partition) are as many bars as the first's.
    std::size_t from = 0;
    const BarRun& first = list.runs.front();
    if (list.kind == 9 && !out.runs.empty() && !first.bars.empty() && first.points == out.runs.front().points &&
        context.StirrupFlag(first.index) == context.StirrupFlag(out.runs.front().index) &&
        std::abs(BarLength(first.bars.front()) - BarLength(first.bars.back())) > 5) {
        out.runs.push_back(first);
        from = 1;
    }
    for (std::size_t i = from; i < list.runs.size(); ++i) {
        BarRunList pieces;
        pieces.kind = list.kind;
        list.runs[i].SplitInto(pieces);
        for (BarRun& piece : pieces.runs) {
            out.runs.push_back(std::move(piece));
        }
    }
}

} // namespace korvath
