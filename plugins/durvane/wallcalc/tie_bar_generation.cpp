/*
 * Works out a wall's tie length and grid, lays the ties segment by segment into the entity the
 * caller passes, and then thins them against the faces and openings. The length has to be set
 * before that last step, because clipping uses it to find each tie's far end. The caller's entity
 * keeps the ordinary ties, and the returned one holds those on a bottom face.
 */
#include "plugins/durvane/wallcalc/tie_bar_generation.h"

#include <climits>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wallcalc/segment_tie_layout.h"
#include "plugins/durvane/wallcalc/tie_bar_clipping.h"

namespace durvane {

std::unique_ptr<CQiang_LaGou> GenerateTieBars(CQiangGouJian& wall, CQiang_LaGou& ties,
                                              const std::vector<WallSegmentLayout>& starts,
                                              const std::vector<WallSegmentLayout>& ends, const WallProfileList& top,
                                              const WallProfileList& bottom) {
    ties.tieSpec = wall.tieSpec;
    ties.length = wall.thickness - wall.OuterCover() - wall.InnerCover() + 2 * wall.tieSpec.bar.DiameterInt();
    const std::int32_t spacing = wall.rows.empty() ? 0 : wall.rows.front().vertical.Spacing();
    std::int32_t across = 0, along = 0;
    TieGridSpacings(wall.tieSpec, across, along);
    std::int32_t highest = INT_MIN, lowest = INT_MAX;
    MaxBarMark(top, highest);
    MinBarMark(bottom, lowest);
    const int n = static_cast<int>(wall.path.size());
    for (int i = 0; i + 1 < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A kind of -1 stands for a segment whose end layout the caller did not supply.
        const int startKind = k < starts.size() ? starts[k].kind : -1;
        const int endKind = k < ends.size() ? ends[k].kind : -1;
        LayoutSegmentTies(wall, i, spacing, across, along, n, startKind, endKind, lowest, highest, ties);
    }
    return ClipTieBars(wall, ties, top, bottom);
}

} // namespace durvane
