#include "plugins/durvane/horzbars/row_piece_bars.h"

#include <cmath>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/horzbars/horizontal_bar_joints.h"
#include "plugins/durvane/horzbars/row_end_types.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

RowBarList CreateRowBar(std::uint64_t ownerId, const WallRowLine& line, sys::RebarSpacingSpec spec,
                        const std::vector<int>& levels, bool isDowel) {
    RowBarList out;
    // STUB: arc rows (their lineStart and lineEnd) come with the arc walls' horizontal bars.
    const sys::Point2d a = line.cutStart.point;
    const sys::Point2d b = line.cutEnd.point;
    if (levels.empty()) return out;
    if (!(std::fabs(line.cutStart.bulge) > 0.001 || (b - a).LengthSquared() > 2704.0)) return out;
    auto bar = std::make_unique<CQiang_SPGangJin>(ownerId, static_cast<unsigned>(spec.Spacing()));
    bar->spec = spec;
    QiangBarVertex start(a.x, a.y, 0);
    start.bulge = line.cutStart.bulge;
    const QiangBarVertex end(b.x, b.y, 0);
    bar->runs.emplace_back(QiangBarPath{start, end}, std::vector<std::int32_t>(levels.begin(), levels.end()), kRunSame);
    bar->isDowel = isDowel;
    out.push_back(std::move(bar));
    return out;
}

void FinishRowBars(const WallRowTable& rows, const WallEndPair& ends, int segment, int row, bool allowFromEnd,
                   const CQiangGouJian& wall, RowBarList& bars) {
    const auto i = static_cast<std::size_t>(segment);
    if (i + 1 >= wall.path.size() || row < 0 || row >= kMaxBarRows) return;
    const int mode = rows.mode;
    const std::int32_t startType = rows.startType[static_cast<std::size_t>(row)];
    const std::int32_t endType = rows.endType[static_cast<std::size_t>(row)];
    for (std::unique_ptr<CQiang_SPGangJin>& bar : bars) {
        if (mode == 1 || mode == 7) {
            SetBarHookLengths(rows, row, ends, *bar);
            OrientBarHooks(ends, wall.path[i].ToPolyVertex(), wall.path[i + 1].point, row, rows.rowCount,
                           rows.thickness, wall.path.front().point, wall.path.back().point, mode, *bar);
        }
        // STUB: the leg shapes of the hook styles 2 to 6 come with those styles' bars; until
        // then their bars keep straight ends.
        if (mode != 2 && mode != 3) {
            const JointRules rules = JointRules::For(bar->spec.Spec(), wall);
            const bool fromEnd = endType == kRowEndCut && startType != kRowEndCut;
            const bool compare = allowFromEnd && startType != kRowEndCut && endType != kRowEndCut;
            CutHorizontalBarArc(rules, ends, *bar, row, compare, fromEnd, nullptr);
        }
    }
}

int GenerateRowBars(int segment, int row, const std::vector<int>& levels, bool allowFromEnd, bool isDowel,
                    sys::RebarSpacingSpec spec, const WallEndPair& ends, const WallRowTable& rows,
                    const CQiangGouJian& wall, RowBarList& out) {
    if (row < 0 || row >= kMaxBarRows) return 2;
    const auto r = static_cast<std::size_t>(row);
    WallRowLine line = rows.rows[r];
    const sys::Point2d along = line.cutStart.point - line.cutEnd.point;
    if (along.LengthSquared() > 0.0) {
        const sys::Point2d u = along.Normalized();
        if (rows.startType[r] == kRowEndOuterCorner) line.cutStart.point = line.cutStart.point + u * 25.0;
        if (rows.endType[r] == kRowEndOuterCorner) line.cutEnd.point = line.cutEnd.point - u * 25.0;
    }
    RowBarList bars = CreateRowBar(rows.ownerId, line, spec, levels, isDowel);
    FinishRowBars(rows, ends, segment, row, allowFromEnd, wall, bars);
    for (std::unique_ptr<CQiang_SPGangJin>& bar : bars) out.push_back(std::move(bar));
    return 2;
}

std::unique_ptr<CQiang_SPGangJin> SplitOffLevels(CQiang_SPGangJin& bar, int low, int high) {
    if (bar.runs.empty()) return nullptr;
    std::vector<std::int32_t>& levels = bar.runs[0].levels;
    std::vector<std::int32_t> kept, taken;
    for (const std::int32_t level : levels) (level >= low && level <= high ? taken : kept).push_back(level);
    if (taken.empty()) return nullptr;
    if (kept.empty()) {
        bar.isDowel = true;
        return nullptr;
    }
    levels = std::move(kept);
    auto copy = std::make_unique<CQiang_SPGangJin>(bar);
    copy->runs[0].levels = std::move(taken);
    copy->isDowel = true;
    return copy;
}

} // namespace durvane
