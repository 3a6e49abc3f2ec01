#include "plugins/korvath/beamcalc/staggered_run_split.h"

#include <algorithm>
#include <cstdint>

#include "plugins/korvath/bars/whole_millimetres.h"
#include "plugins/korvath/beamcalc/bar_joint_cut.h"
#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

namespace {

// The first stock bar is shortened by the end shape, so that the pieces run the other way
// from the bar's neighbours; the remainder goes first.
void RecutFromEnd(BeamBar& bar) {
    const std::int64_t jl = bar.joint.Length();
    const std::int64_t endShape = EndShapeLength(bar.endShape, bar);
    const std::int64_t startShape = EndShapeLength(bar.startShape, bar);
    int path = 0;
    bar.Length(&path);
    bar.joints.clear();
    if (bar.pieceLengths.empty()) return;
    const std::int64_t stock = bar.pieceLengths.front();
    std::int64_t cut = stock - endShape - jl;
    std::int64_t rest = path;
    while (cut < rest - jl - startShape - jl / 2 - 1) {
        if (!AppendJointAt(bar, cut)) break;
        rest = rest - cut - jl;
        cut = stock - 2 * jl;
    }
    if (!bar.joints.empty()) bar.joints.front().gap = ClampToInt(rest);
}

} // namespace

void SplitStaggeredRuns(BarRunList& list, int firstRun) {
    for (std::size_t r = static_cast<std::size_t>(std::max(firstRun, 0)); r < list.runs.size(); ++r) {
        BarRun& run = list.runs[r];
        if (run.bars.size() <= 1 || run.bars[0] == nullptr || run.bars[1] == nullptr) continue;
        BeamBar& second = *run.bars[1];
        if (second.joints.empty() || second.jointCrossings.size() >= 2) continue;
        if (RebarShapeCode::Matches(second.startShape, run.bars[0]->endShape)) continue;
        RecutFromEnd(second);

        BarRun split;
        split.code = run.code;
        split.index = run.index;
        split.points = run.points;
        split.direction = run.direction;
        // The odd places, taken from the last, then put back in their order.
        std::size_t odd = run.bars.size() % 2 == 0 ? run.bars.size() - 1 : run.bars.size() - 2;
        for (;; odd -= 2) {
            split.bars.push_back(run.bars[odd]);
            run.bars.erase(run.bars.begin() + static_cast<std::ptrdiff_t>(odd));
            if (odd < 3) break;
        }
        std::reverse(split.bars.begin(), split.bars.end());
        list.runs.insert(list.runs.begin() + static_cast<std::ptrdiff_t>(r), std::move(split));
        // The run moved one place on; the scan goes on after it.
        ++r;
    }
}

} // namespace korvath
