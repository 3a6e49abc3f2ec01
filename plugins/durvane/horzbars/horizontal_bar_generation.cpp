/*
 * Builds the horizontal bars of a wall from its segments, rows and levels. PrepareSegmentRows
 * makes the row tables and updates both end lists, which GenerateHorizontalBars then reads side by
 * side by segment index. For each row the levels are dealt into four groups, the row line is cut
 * into pieces per group, and the pieces go to GenerateRowBars. One RowBarWork lives through the
 * whole run and holds what is pending per row and level, so the segments have to be taken in path
 * order. Joining across segments, splitting at corner joints and marking reverse couplers come
 * last.
 */
#include "plugins/durvane/horzbars/horizontal_bar_generation.h"

#include "plugins/durvane/horzbars/horizontal_bar_joining.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/horzbars/horizontal_bar_joining.h"
#include "plugins/durvane/horzbars/row_end_types.h"
#include "plugins/durvane/horzbars/row_level_pieces.h"
#include "plugins/durvane/horzbars/row_piece_ends.h"
#include "plugins/durvane/horzbars/row_levels.h"
#include "plugins/durvane/horzbars/row_outline_crossings.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace durvane {

namespace {

sys::RebarSpacingSpec WithSpacing(sys::GradeDiameter spec, int spacing) {
    sys::RebarSpacingSpec out;
    out.Set(spec, static_cast<unsigned>(spacing));
    return out;
}

// A coupler at the bar's end turns into a reverse coupler where the end hook is long enough
// that the bar cannot be turned into its sleeve.
void MarkReverseCouplers(CQiang_SPGangJin& bar) {
    // Only the last joint in the list and the first end bend count; a bar lacking either stays as
    // it is.
    if (bar.joints.empty() || bar.endBends.empty()) return;
    QiangBarJoint& last = bar.joints.back();
    if (last.kind != 2 && last.kind != -2) return;
    if (std::abs(bar.endBends[0].length) < ModuleWallSettings().ReverseThreadHookAbove) return;
    // The sign survives the change: 2 becomes 6 and -2 becomes -6. Neither result passes the test
    // for 2 or -2 above, so a second run over the same bar changes nothing.
    last.kind = last.kind / 2 * 6;
}

} // namespace

// The four lists stand in the order of the passes in GenerateHorizontalBars: the row's own parity,
// the other parity, then the same two for the foundation. Points are read in pairs, so points 0
// and 1 are the first piece and points 2 and 3 the second.
std::array<std::vector<QiangBarVertex>, 4> CutRowAtPartitions(const CQiangGouJian& wall, const sys::PolyVertex& start,
                                                              const sys::PolyVertex& end,
                                                              const sys::RebarAltSpacingSpec& notation,
                                                              sys::GradeDiameter smaller,
                                                              const std::vector<sys::PartitionEdge>* partitions) {
    std::array<std::vector<QiangBarVertex>, 4> out;
    if (partitions != nullptr && wall.hookStyle != 2 && wall.hookStyle != 3 && std::fabs(start.bulge) < 0.001) {
        const auto lapOf = [&](sys::GradeDiameter spec) {
            return QueryJointType(spec, true) == kJointLap
                       ? static_cast<int>(EvalLapFormula(spec.grade, spec.DiameterInt(), wall.ConcreteGrade(),
                                                         wall.BlockId()))
                       : 0;
        };
        const sys::GradeDiameter firstSpec = notation.Spec();
        const sys::GradeDiameter secondSpec = notation.HasSecondDiameter() ? notation.SecondSpec() : notation.Spec();
        // Both foundation lists share the smaller diameter's lap and differ only in the stagger
        // flag, which is true for lists 0 and 2.
        const int laps[4] = {lapOf(firstSpec), lapOf(secondSpec), lapOf(smaller), lapOf(smaller)};
        for (std::size_t p = 0; p < 4; ++p)
            CutLineAtOpenings(start, end.point, partitions, laps[p], p % 2 == 0, out[p]);
        return out;
    }
    // Every list gets the same two points, so the caller's loop over the pieces runs exactly once,
    // with k = 0.
    for (std::vector<QiangBarVertex>& pieces : out)
        pieces = {QiangBarVertex(start.point.x, start.point.y, 0), QiangBarVertex(end.point.x, end.point.y, 0)};
    return out;
}

// Entry i of out belongs to path segment i, and GenerateHorizontalBars depends on that. The loop
// stops at the shortest list, so a path with fewer than two points yields no table.
void PrepareSegmentRows(const CQiangGouJian& wall, std::vector<WallEndInfo>& starts,
                        std::vector<WallEndInfo>& ends, std::vector<WallRowTable>& out) {
    out.clear();
    for (std::size_t i = 0; i + 1 < wall.path.size() && i < starts.size() && i < ends.size(); ++i) {
        WallEndPair pair{starts[i], ends[i]};
        WallRowTable table(wall.thickness, wall.RowCount(), wall.hookStyle, wall.Handle());
        BuildSegmentRows(table, pair, wall.thickness, wall.RowCount(), wall.hookStyle,
                         wall.path[i].ToPolyVertex(), wall.path[i + 1].point, wall);
        // The pair is written back after BuildSegmentRows has worked on it, and the end types are
        // then assigned from the kinds in that same pair, so this order must stay.
        starts[i] = pair.start;
        ends[i] = pair.end;
        AssignRowEndTypes(table, pair.start.kind, pair.end.kind, static_cast<int>(i), wall);
        out.push_back(table);
    }
}

// Parity goes by the index in the list, not by the height itself. Row 0 puts indexes 0, 2 and 4
// into same and 1, 3 and 5 into other, while row 1 does the reverse. With equal spacing,
// neighbouring rows therefore have different diameters at one height.
void SplitRowLevels(const CQiangGouJian& wall, int lowest, int highest, int spacing, int dowelDepth, int row,
                    int segment, std::vector<int>& same, std::vector<int>& other,
                    std::vector<int>& sameFoundation, std::vector<int>& otherFoundation) {
    std::vector<int> levels, foundation;
    RowHeightsByStep(lowest, highest, spacing, levels);
    const auto i = static_cast<std::size_t>(segment);
    // True only when both ends of the segment have the same bottom offset; a segment without a
    // next path point counts as not level.
    const bool level = i + 1 < wall.path.size() && wall.path[i].bottomOffset == wall.path[i + 1].bottomOffset;
    FoundationBarHeights(dowelDepth, lowest, level, foundation);
    for (std::size_t h = 0; h < levels.size(); ++h)
        (static_cast<int>(h % 2) == row % 2 ? same : other).push_back(levels[h]);
    for (std::size_t h = 0; h < foundation.size(); ++h)
        (static_cast<int>(h % 2) == row % 2 ? sameFoundation : otherFoundation).push_back(foundation[h]);
    // Sorting has to wait until the parity is dealt out, because it would otherwise change which
    // index a height has.
    std::sort(sameFoundation.begin(), sameFoundation.end());
    std::sort(otherFoundation.begin(), otherFoundation.end());
}

void GenerateHorizontalBars(const CQiangGouJian& wall, const std::vector<SegmentBarRange>& ranges,
                            const std::vector<WallEndInfo>& starts, const std::vector<WallEndInfo>& ends,
                            const std::vector<WallRowTable>& rows,
                            const std::vector<std::vector<QiangBarPath>>& top,
                            const std::vector<std::vector<QiangBarPath>>& bottom,
                            std::vector<RowBarList>& out, const std::vector<sys::PartitionEdge>* partitions) {
    // The levels span the whole wall, from the lowest bottom mark to the highest top mark, not the
    // single segment. All segments thus count their levels from the same base, which the joining
    // needs when it compares first levels.
    std::int32_t highest = INT_MIN, lowest = INT_MAX;
    MaxBarMark(top, highest);
    MinBarMark(bottom, lowest);
    // If either limit still has its starting value no mark was found, and out is left untouched.
    if (highest == INT_MIN || lowest == INT_MAX) return;
    const int rowCount = std::min(wall.RowCount(), kMaxBarRows);
    RowBarWork work;
    // Without a remembered pass (no ordinary levels) the bars are joined and split as after a
    // corner.
    bool cornerPath = true;
    // There is one list per row table, also for segments skipped below for having no height, so an
    // index into segmentBars is always the segment's index. made remembers which lists count.
    work.segmentBars.resize(rows.size());
    std::vector<bool> made(rows.size(), false);
    for (std::size_t i = 0; i < rows.size() && i < ranges.size() && i < starts.size() && i < ends.size();
         ++i) {
        const SegmentBarRange& range = ranges[i];
        if (range.TopLevel - range.BottomLevel <= 0) continue;
        made[i] = true;
        const WallEndPair pair{starts[i], ends[i]};
        for (int r = 0; r < rowCount; ++r) {
            // 箍筋形: the bars of the first half of the rows close around the whole thickness.
            if (wall.hookStyle == 2 && r >= rowCount / 2) break;
            const sys::RebarAltSpacingSpec& notation = wall.rows[static_cast<std::size_t>(r)].horizontal;
            const int spacing = notation.Spacing();
            const sys::RebarSpacingSpec first = WithSpacing(notation.Spec(), spacing);
            const sys::RebarSpacingSpec second =
                WithSpacing(notation.HasSecondDiameter() ? notation.SecondSpec() : notation.Spec(), spacing);
            // Both foundation groups use this one. With 12 and 10 it is the 10, whichever comes
            // first in the notation; equal diameters give second.
            const sys::RebarSpacingSpec smaller =
                first.Spec().DiameterInt() < second.Spec().DiameterInt() ? first : second;
            std::vector<int> same, other, sameFoundation, otherFoundation;
            SplitRowLevels(wall, lowest, highest, spacing, range.DowelDepth, r, static_cast<int>(i), same,
                           other, sameFoundation, otherFoundation);
            // No segment comes before the first, so its ordinary levels start from the same -1
            // that the later pieces of a cut row are given below.
            if (i == 0)
                for (const std::vector<int>* list : {&same, &other})
                    for (const int level : *list)
                        work.pendingType[static_cast<std::size_t>(r)][level] = -1;
            const int segment = static_cast<int>(i);
            // Without a next path point both ends are the origin, and the length test further down
            // then keeps the special pieces empty.
            const bool onPath = i + 1 < wall.path.size();
            const sys::Point2d from = onPath ? wall.path[i].point : sys::Point2d();
            const sys::Point2d to = onPath ? wall.path[i + 1].point : sys::Point2d();
            const sys::Point2d c = (to - from).Normalized();
            // The direction turned a quarter to the left: a segment along (1, 0) gives n = (0, 1).
            // The row line is the path line moved by off along n.
            const sys::Point2d n(-c.y, c.x);
            const double off = WallRowOffset(wall.thickness, wall.RowCount(), r, wall);
            const sys::Point2d a = from + n * off;
            const sys::Point2d b = to + n * off;
            RowLevelPieces special;
            if (onPath && (to - from).LengthSquared() > 0.0) {
                std::vector<sys::Point2d> outline;
                // The line tested against the outline runs 2 beyond the row at both ends, so an
                // outline edge standing exactly at a row end still falls inside it.
                if (i < wall.segments.size())
                    RowOutlineCrossings(wall.segments[i].loops, a - c * 2.0, b + c * 2.0, outline);
                BuildRowLevelPieces(wall, top, bottom, same, other, sameFoundation, otherFoundation, outline, c,
                                    segment, r, a, b, special);
            }
            const std::array<std::vector<QiangBarVertex>, 4> partitionPieces =
                CutRowAtPartitions(wall, sys::PolyVertex(a, onPath ? wall.path[i].bulge : 0.0f),
                                   sys::PolyVertex(b, onPath ? wall.path[i + 1].bulge : 0.0f), notation,
                                   smaller.Spec(), partitions);
            // Each pass starts from the segment's own row ends; a piece after the first is cut at
            // a partition edge on both sides unless it reaches the row's end.
            const auto pass = [&](const std::vector<QiangBarVertex>& pieces, const std::vector<int>& levels,
                                  bool fromEnd, bool dowel, sys::RebarSpacingSpec spec, bool remembered) {
                // The group may be empty, and levels.front() is read below.
                if (levels.empty()) return;
                for (std::size_t k = 0; k + 1 < pieces.size(); k += 2) {
                    // A later piece must not take up what the piece before it left pending. The
                    // whole group is filed under its first level, so only that entry is reset.
                    if (k > 0) {
                        work.pendingType[static_cast<std::size_t>(r)][levels.front()] = -1;
                        work.pendingEnd[static_cast<std::size_t>(r)][levels.front()] = WallEndInfo();
                    }
                    // Fresh copies for every piece, since SetPieceRowEnds adapts target and table
                    // to one piece and the next must start again from the row's own ends.
                    WallRowTable table = rows[i];
                    WallEndPair target = pair;
                    SetPieceRowEnds(wall, r, static_cast<int>(k), kRowEndCut, pieces, pair, rows[i], target, table);
                    const int result = GenerateRowBars(segment, r, static_cast<int>(k), levels, fromEnd, dowel, spec,
                                                       target, table, wall, work);
                    // Each remembered call overwrites the flag, so the last one decides whether
                    // the joining after the loops takes place. The foundation passes leave it
                    // alone.
                    if (remembered) cornerPath = result == 1;
                }
            };
            // The own parity gets the first diameter and the other parity the second, laid from
            // the opposite end.
            pass(partitionPieces[0], same, false, false, first, true);
            pass(partitionPieces[1], other, true, false, second, true);
            // The foundation groups are made as dowels with the smaller diameter, again one from
            // each end.
            pass(partitionPieces[2], sameFoundation, false, true, smaller, false);
            pass(partitionPieces[3], otherFoundation, true, true, smaller, false);
            // The levels cut short get their own ends, piece by piece; the row's ends stay where
            // a piece reaches them.
            const std::array<sys::RebarSpacingSpec, 4> specs{first, second, smaller, smaller};
            // x is the same group index as in partitionPieces: 0 and 1 are the ordinary levels, 2
            // and 3 the foundation, which is why x >= 2 serves as the dowel flag.
            for (std::size_t x = 0; x < 4; ++x)
                for (std::size_t g = 0; g < special.pieces[x].size() && g < special.levels[x].size(); ++g) {
                    const std::vector<QiangBarVertex>& pieces = special.pieces[x][g];
                    const int level = special.levels[x][g];
                    for (std::size_t k = 0; k + 1 < pieces.size(); k += 2) {
                        if (k > 0) {
                            work.pendingType[static_cast<std::size_t>(r)][level] = -1;
                            work.pendingEnd[static_cast<std::size_t>(r)][level] = WallEndInfo();
                        }
                        WallRowTable table = rows[i];
                        WallEndPair target = pair;
                        // Along an arc there is no single direction c, so the arc variant works
                        // from the row's offset instead.
                        if (special.arc)
                            SetArcLevelPieceRowEnds(wall, r, static_cast<int>(k), level, specs[x].Spec(), segment,
                                                    off, pieces, partitionPieces[x], pair, rows[i], target, table);
                        else
                            SetLevelPieceRowEnds(wall, r, static_cast<int>(k), level, specs[x].Spec(), segment, c,
                                                 pieces, partitionPieces[x], pair, rows[i], target, table);
                        // One level at a time, unlike the passes above, because each of these
                        // levels has its own cuts. Every one of these calls sets cornerPath,
                        // foundation levels included.
                        cornerPath = GenerateRowBars(segment, r, static_cast<int>(k), {level}, false, x >= 2, specs[x],
                                                     target, table, wall, work) == 1;
                    }
                }
        }
        RowBarList& bars = work.segmentBars[i];
        // -1 means the segment has no water stop, and its bars stay whole.
        if (range.WaterStopLevel != -1) {
            // The list grows while it is walked: the split-off copies are dowels and stay.
            for (std::size_t k = 0; k < bars.size(); ++k) {
                if (bars[k]->isDowel) continue;
                // The new dowel goes to the end of the same list. Bars are reached by index
                // because push_back may move the list's storage.
                if (std::unique_ptr<CQiang_SPGangJin> dowel =
                        SplitOffLevels(*bars[k], range.BottomLevel, range.WaterStopLevel))
                    bars.push_back(std::move(dowel));
            }
        }
    }
    // Bars that ran on around corners continue the next segment's bars that start where they
    // end, and are then split where they are joined on a later leg, again on the new bars
    // until none is split.
    if (cornerPath) JoinBarsAcrossSegments(wall, work.segmentBars);
    // Splitting has to follow the joining, which is what puts joints on the later legs of a bar.
    if (cornerPath)
        for (RowBarList& list : work.segmentBars) {
            RowBarList added;
            SplitBarsAtCornerJoints(list, added);
            // Each round moves the bars of the last split into the segment's list and goes on with
            // those split off from them, ending when a round adds none.
            while (!added.empty()) {
                RowBarList more;
                SplitBarsAtCornerJoints(added, more);
                for (std::unique_ptr<CQiang_SPGangJin>& bar : added)
                    list.push_back(std::move(bar));
                added = std::move(more);
            }
        }
    // Skipped segments leave no empty list behind, so positions in out need not match segment
    // numbers. The lists are appended to whatever out already holds.
    for (std::size_t i = 0; i < work.segmentBars.size(); ++i)
        if (made[i]) out.push_back(std::move(work.segmentBars[i]));
    // Couplers are marked last because joining gives a bar new joints and the end bends of the bar
    // it takes over, and the test reads both.
    for (RowBarList& list : out)
        for (std::unique_ptr<CQiang_SPGangJin>& bar : list)
            MarkReverseCouplers(*bar);
}

} // namespace durvane
