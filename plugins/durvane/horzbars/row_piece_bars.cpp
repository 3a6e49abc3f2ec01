/*
 * Turns the row lines of a wall segment into horizontal bars, each a plan path with a list of
 * levels, and gives them hooks and lap joints. GenerateRowBars picks one of two routes: the
 * straight one finishes its bars at once, while the corner one can leave a bar open for another
 * segment to extend. What is open is held in RowBarWork, as the bars by segment and, by row and
 * level, the end with which a bar began. A row that runs on finds just the bars already there, so
 * the segment that opens a bar has to be built before the one that continues it. The two split
 * functions divide existing bars, by level range or at a joint past a corner.
 */
#include "plugins/durvane/horzbars/row_piece_bars.h"

#include <algorithm>
#include <cmath>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/horzbars/horizontal_bar_joints.h"
#include "plugins/durvane/horzbars/row_end_types.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/horzbars/row_piece_joining.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

// Judged by the row line, not by the cut: cutStart has a bulge of its own, which
// BuildCornerRowBars tests separately.
bool IsArcRow(const WallRowLine& line) {
    return std::fabs(line.lineStart.bulge) > 0.001f;
}

// Gives at most one bar, as all levels share one path, and an empty list when there are no levels
// or the piece is too short. Hooks and joints are left to the finishing functions.
RowBarList CreateRowBar(std::uint64_t ownerId, const WallRowLine& line, sys::RebarSpacingSpec spec,
                        const std::vector<int>& levels, bool isDowel) {
    RowBarList out;
    const sys::Point2d a = line.cutStart.point;
    const sys::Point2d b = line.cutEnd.point;
    QiangBarVertex start(a.x, a.y, 0);
    start.bulge = line.cutStart.bulge;
    QiangBarPath path{start};
    // An arc row runs from its cut along the row arc to the other cut; a cut within a few
    // millimetres of the arc's end is the arc's end itself.
    if (IsArcRow(line)) {
        // Squared lengths are compared, so the limit is about 3.2. With both cuts clear of the arc
        // the path has four points: the start cut, the arc's start with the bulge, the arc's end
        // and the end cut. A cut closer than that gets no extra point, which avoids a tiny leg
        // beside the arc.
        if ((line.lineStart.point - a).LengthSquared() > 10.0) {
            QiangBarVertex arcStart(line.lineStart.point.x, line.lineStart.point.y, 0);
            arcStart.bulge = line.lineStart.bulge;
            path.push_back(arcStart);
        } else {
            path.front().bulge = line.lineStart.bulge;
        }
        if ((line.lineEnd.point - b).LengthSquared() > 10.0)
            path.emplace_back(line.lineEnd.point.x, line.lineEnd.point.y, 0);
    }
    path.emplace_back(b.x, b.y, 0);
    if (levels.empty()) return out;
    // 2704 is 52 squared: a straight piece of 52 between the cuts gives no bar, one of 53 does. A
    // bulge on the first vertex passes without the test, since the chord of an arc can be much
    // shorter than the bar.
    if (!(std::fabs(path.front().bulge) > 0.001 || (b - a).LengthSquared() > 2704.0)) return out;
    auto bar = std::make_unique<CQiang_SPGangJin>(ownerId, static_cast<unsigned>(spec.Spacing()));
    bar->spec = spec;
    bar->runs.emplace_back(std::move(path), std::vector<std::int32_t>(levels.begin(), levels.end()),
                           kRunSame);
    bar->isDowel = isDowel;
    out.push_back(std::move(bar));
    return out;
}

// Works on the bars in place. With a segment that has no following path point, or a row outside
// the table, they stay as created, without hooks or joints.
void FinishRowBars(const WallRowTable& rows, const WallEndPair& ends, int segment, int row, bool allowFromEnd,
                   const CQiangGouJian& wall, RowBarList& bars) {
    const auto i = static_cast<std::size_t>(segment);
    if (i + 1 >= wall.path.size() || row < 0 || row >= kMaxBarRows) return;
    const int mode = rows.mode;
    const std::int32_t startType = rows.startType[static_cast<std::size_t>(row)];
    const std::int32_t endType = rows.endType[static_cast<std::size_t>(row)];
    for (std::unique_ptr<CQiang_SPGangJin>& bar : bars) {
        // Modes 1 and 7 get lengths first and directions second, the same order as in
        // FinishCornerRowBar. Other modes below 20 are shaped in one call, and from 20 up no hooks
        // are made here.
        if (mode == 1 || mode == 7) {
            SetBarHookLengths(rows, row, ends, *bar);
            OrientBarHooks(ends, wall.path[i].ToPolyVertex(), wall.path[i + 1].point, row, rows.rowCount,
                           rows.thickness, wall.path.front().point, wall.path.back().point, mode, *bar);
        } else if (mode < 20) {
            // The width left between the two covers: a thickness of 300 with covers of 25 and 25
            // gives 250.
            const int span = rows.thickness - wall.OuterCover() - wall.InnerCover();
            ShapeHookStyleBar(ends, mode, span, rows.rowCount, row, startType, endType, wall, *bar);
        }
        if (mode != 2 && mode != 3) {
            const JointRules rules = JointRules::For(bar->spec.Spec(), wall);
            // A cut at the end alone sets fromEnd. With no cut at either end, compare follows
            // allowFromEnd. A cut at the start leaves both false, whatever the other end is.
            const bool fromEnd = endType == kRowEndCut && startType != kRowEndCut;
            const bool compare = allowFromEnd && startType != kRowEndCut && endType != kRowEndCut;
            CutHorizontalBarArc(rules, ends, *bar, row, compare, fromEnd, nullptr);
        }
    }
}

namespace {

void BuildStraightRowBars(int segment, int row, const std::vector<int>& levels, bool allowFromEnd,
                          bool isDowel, sys::RebarSpacingSpec spec, const WallEndPair& ends,
                          const WallRowTable& rows, const CQiangGouJian& wall, RowBarList& out) {
    const auto r = static_cast<std::size_t>(row);
    // A copy, because the ends are moved below while the row table has to keep the cuts as they
    // are.
    WallRowLine line = rows.rows[r];
    const sys::Point2d along = line.cutStart.point - line.cutEnd.point;
    // Outer-corner ends stand 25 further out: on an arc row away from the arc's end along the
    // leg from it to the cut, on a straight row along the row.
    const auto away = [](const sys::PolyVertex& from, sys::PolyVertex& cut) {
        // A cut lying exactly on the arc's end gives no direction to move in and stays where it
        // is.
        const sys::Point2d leg = cut.point - from.point;
        if (leg.LengthSquared() > 0.0) cut.point = cut.point + leg.Normalized() * 25.0;
    };
    if (IsArcRow(line)) {
        if (rows.startType[r] == kRowEndOuterCorner) away(line.lineStart, line.cutStart);
        if (rows.endType[r] == kRowEndOuterCorner) away(line.lineEnd, line.cutEnd);
    } else if (along.LengthSquared() > 0.0) {
        // u points from the end back to the start, so adding it at the start and subtracting it at
        // the end both lengthen the row: from x 0 to 1000 with two outer corners it becomes -25 to
        // 1025.
        const sys::Point2d u = along.Normalized();
        if (rows.startType[r] == kRowEndOuterCorner) line.cutStart.point = line.cutStart.point + u * 25.0;
        if (rows.endType[r] == kRowEndOuterCorner) line.cutEnd.point = line.cutEnd.point - u * 25.0;
    }
    RowBarList bars = CreateRowBar(rows.ownerId, line, spec, levels, isDowel);
    FinishRowBars(rows, ends, segment, row, allowFromEnd, wall, bars);
    for (std::unique_ptr<CQiang_SPGangJin>& bar : bars)
        out.push_back(std::move(bar));
}

// Hooks and joints of a bar that ran on around corners: its start hook pointed by the segment
// it started in, its end hook by the current one.
void FinishCornerRowBar(const WallRowTable& rows, const WallEndPair& ends, int startSegment, int segment,
                        int row, bool allowFromEnd, const CQiangGouJian& wall, CQiang_SPGangJin& bar) {
    const auto s = static_cast<std::size_t>(startSegment);
    const auto i = static_cast<std::size_t>(segment);
    if (i + 1 >= wall.path.size() || s + 1 >= wall.path.size()) return;
    SetBarHookLengths(rows, row, ends, bar);
    // OrientBarHooks runs twice, each time with the other end's bends taken out, so that it can
    // point one hook by the bar's first segment and the other by the current one without turning
    // either twice. Both sets must be back before the joints are cut, as the test for hooks below
    // reads them.
    const std::vector<QiangBarBend> endBends = bar.endBends;
    bar.endBends.clear();
    OrientBarHooks(ends, wall.path[s].ToPolyVertex(), wall.path[s + 1].point, row, rows.rowCount,
                   rows.thickness, wall.path.front().point, wall.path.back().point, rows.mode, bar);
    const std::vector<QiangBarBend> startBends = bar.startBends;
    bar.startBends.clear();
    bar.endBends = endBends;
    OrientBarHooks(ends, wall.path[i].ToPolyVertex(), wall.path[i + 1].point, row, rows.rowCount,
                   rows.thickness, wall.path.front().point, wall.path.back().point, rows.mode, bar);
    bar.startBends = startBends;
    const JointRules rules = JointRules::For(bar.spec.Spec(), wall);
    // Here the hooks on the bar decide, not the row types as in FinishRowBars: a hook at the start
    // alone gives true for the last flag, hooks at both ends pass allowFromEnd on, and other cases
    // give false for both.
    const bool startHook = !bar.startBends.empty(), endHook = !bar.endBends.empty();
    CutHorizontalBar(rules, ends, bar, row, allowFromEnd && startHook && endHook, startHook && !endHook,
                     nullptr);
}

// Where the lines a-b and c-d meet; false for parallel lines.
bool LinesMeet(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, const sys::Point2d& d,
               sys::Point2d& out) {
    // Both lines are endless, so the meeting point may lie outside the given points. For
    // (0,0)-(10,0) and (15,5)-(15,9) the denominator is 40 and the numerator 60, so the factor is
    // 1.5 and the result (15,0).
    const sys::Point2d r = b - a, s = d - c;
    const double denominator = r.Cross(s);
    if (std::fabs(denominator) < 1e-9) return false;
    out = a + r * ((c - a).Cross(s) / denominator);
    return true;
}

} // namespace

// First extends open bars onto this row, then lays new bars for what remains. levels is the
// function's own copy and shrinks as levels find a bar to continue. rows.startType of the row is
// rewritten on the way, which the caller sees afterwards.
void BuildCornerRowBars(int segment, int row, std::vector<int> levels, bool allowFromEnd, bool isDowel,
                        sys::RebarSpacingSpec spec, const WallEndPair& ends, WallRowTable& rows,
                        const CQiangGouJian& wall, RowBarWork& work) {
    if (row < 0 || row >= kMaxBarRows || segment < 0) return;
    const auto r = static_cast<std::size_t>(row);
    if (work.segmentBars.size() <= static_cast<std::size_t>(segment))
        work.segmentBars.resize(static_cast<std::size_t>(segment) + 1);
    // Keyed by level: the end and the type with which a bar still open at that level began. A type
    // of -1 means that nothing is pending.
    std::map<int, WallEndInfo>& pendingEnd = work.pendingEnd[r];
    std::map<int, int>& pendingType = work.pendingType[r];
    const WallRowLine& line = rows.rows[r];
    if (rows.startType[r] == kRowEndRunsOn) {
        const QiangSetting& settings = ModuleWallSettings();
        const int n = rows.rowCount;
        // The distance between neighbouring rows, used below as the limit for matching an open bar
        // to this row. A thickness of 300 with covers of 25 and 25 and three rows gives 250 / 2 =
        // 125; one or two rows give half the thickness, 150.
        const int w = n > 2 ? (rows.thickness - settings.InnerCover() - settings.OuterCover()) / (n - 1)
                            : rows.thickness / 2;
        const sys::Point2d d = line.cutEnd.point - line.cutStart.point;
        sys::Point2d normal = d.LengthSquared() > 0.0 ? sys::Point2d(-d.y, d.x).Normalized() : sys::Point2d();
        // An arc piece's row runs across its radius.
        const bool arcPiece = std::fabs(line.cutStart.bulge) > 0.001f;
        sys::Arc2d pieceArc;
        if (arcPiece && sys::Arc2d::FromBulge(line.cutStart.point, line.cutEnd.point, line.cutStart.bulge, pieceArc))
            normal = (line.cutStart.point - pieceArc.Center()).Normalized();
        struct RanOn {
            CQiang_SPGangJin* bar;
            int startSegment;
        };
        std::vector<RanOn> ranOn;
        for (std::size_t list = 0; list < work.segmentBars.size() && !levels.empty(); ++list) {
            RowBarList& bars = work.segmentBars[list];
            for (std::size_t k = 0; k < bars.size() && !levels.empty(); ++k) {
                // A plain pointer to the bar itself, which stays valid when bars grows by a clone
                // further down; ranOn relies on the same.
                CQiang_SPGangJin* bar = bars[k].get();
                // A bar without end bends counts as open; one with a hook at its end has been
                // finished and is passed over.
                if (bar->runs.empty() || bar->runs[0].path.size() < 2 || !bar->endBends.empty()) continue;
                QiangBarPath& path = bar->runs[0].path;
                // Only the distance across the row counts, not the gap along it, since the bar's
                // end may stop short of the corner or lie beyond it.
                if (std::fabs((path.back().point - line.cutStart.point).Dot(normal)) >= w) continue;
                std::vector<std::int32_t>& own = bar->runs[0].levels;
                std::vector<int> shared;
                for (const int level : levels)
                    if (std::find(own.begin(), own.end(), level) != own.end()) shared.push_back(level);
                if (shared.empty()) continue;
                CQiang_SPGangJin* running = bar;
                // Only part of the bar's levels go on here, so the bar is divided. With levels
                // 100, 300 and 500 on the bar and 100 and 300 in this row, the bar keeps 500 and
                // the clone takes 100 and 300 and is the one extended.
                if (shared.size() != own.size()) {
                    std::vector<std::int32_t> kept;
                    for (const std::int32_t level : own)
                        if (std::find(shared.begin(), shared.end(), level) == shared.end())
                            kept.push_back(level);
                    own = kept;
                    auto clone = std::make_unique<CQiang_SPGangJin>(*bar);
                    clone->runs[0].levels.assign(shared.begin(), shared.end());
                    running = clone.get();
                    // The loop comes to the clone later, but its levels have been removed from
                    // levels by then, so it shares none and is skipped.
                    bars.push_back(std::move(clone));
                }
                QiangBarPath& runPath = running->runs[0].path;
                const QiangBarVertex end(line.cutEnd.point.x, line.cutEnd.point.y, 0);
                if (arcPiece) {
                    // The bar's old end becomes the start of the arc and so has to carry the
                    // bulge, which belongs to the vertex an edge starts from.
                    runPath.back().point = line.cutStart.point;
                    runPath.back().bulge = line.cutStart.bulge;
                    runPath.push_back(end);
                } else if (IsArcRow(line)) {
                    // On along the row arc; a cut in a support beyond the arc's end follows it.
                    runPath.back().point = line.lineStart.point;
                    runPath.back().bulge = line.lineStart.bulge;
                    runPath.emplace_back(line.lineEnd.point.x, line.lineEnd.point.y, 0);
                    if ((line.lineEnd.point - line.cutEnd.point).LengthSquared() > 10.0) runPath.push_back(end);
                } else if (ends.start.kind == kEndKindStraightOn) {
                    // After a straight edge the end point is simply moved on, leaving no needless
                    // vertex in the line. After an arc the old end has to stay, because moving it
                    // under the same bulge would give a different arc.
                    const bool lastIsArc = std::fabs(runPath[runPath.size() - 2].bulge) > 0.001;
                    if (lastIsArc)
                        runPath.push_back(end);
                    else
                        runPath.back().point = end.point;
                } else {
                    sys::Point2d corner;
                    // The bar's last leg is lengthened or shortened to where it meets this row's
                    // line, and the bar then turns there towards the row's end.
                    if (LinesMeet(line.cutStart.point, line.cutEnd.point, runPath[runPath.size() - 2].point,
                                  runPath.back().point, corner)) {
                        runPath.back().point = corner;
                        runPath.push_back(end);
                    }
                }
                // The index of the list is the segment where the bar was laid, which later gives
                // the direction of its start hook.
                ranOn.push_back({running, static_cast<int>(list)});
                std::vector<int> rest;
                for (const int level : levels)
                    if (std::find(shared.begin(), shared.end(), level) == shared.end()) rest.push_back(level);
                // Levels already served are taken out, so that no second bar can claim them; both
                // loops stop once none are left.
                levels = rest;
            }
        }
        if (!ranOn.empty()) {
            for (const int level : levels)
                if (pendingType.count(level) == 0 || pendingType[level] == -1)
                    pendingType[level] = rows.startType[r];
            // The row stops here, so the extended bars get their hooks and joints now. If it runs
            // on again, they stay open for a later segment.
            if (rows.endType[r] != kRowEndRunsOn) {
                for (const RanOn& entry : ranOn) {
                    // The bar's first level stands for all its levels when looking up how it
                    // began.
                    const int first =
                        entry.bar->runs[0].levels.empty() ? 0 : entry.bar->runs[0].levels.front();
                    // A bar left open without a pending type (one laid by the straight path)
                    // brings none: the row's start is then no running on, and the levels no
                    // bar ran on to still get bars of their own below.
                    const auto type = pendingType.find(first);
                    rows.startType[r] = type != pendingType.end() ? type->second : -1;
                    // The start comes from the segment where the bar began and the end from this
                    // one, so the pair spans the whole bar rather than the current segment.
                    WallEndPair barEnds{pendingEnd.count(first) != 0 ? pendingEnd[first] : WallEndInfo(),
                                        ends.end};
                    FinishCornerRowBar(rows, barEnds, entry.startSegment, segment, row, allowFromEnd, wall,
                                       *entry.bar);
                    // Cleared so that a new bar starting at this level can record its own start;
                    // the tests further down keep an entry that is still pending.
                    pendingType[first] = -1;
                    pendingEnd[first] = WallEndInfo();
                }
                // The row's start type stays the last finished bar's: the levels no bar ran on
                // to start their own bars with it below.
            }
            if (levels.empty()) return;
        } else {
            // No open bar lies on this row, so there is nothing to run on from. The changed type
            // lets the block below lay bars of its own, starting with an inner hook.
            rows.startType[r] = kRowEndInnerHook;
        }
    }
    // Tested again instead of using an else, as the block above may have changed the type.
    if (rows.startType[r] != kRowEndRunsOn) {
        RowBarList bars = CreateRowBar(rows.ownerId, line, spec, levels, isDowel);
        if (rows.endType[r] == kRowEndRunsOn) {
            // These bars are left unfinished on purpose: joints depend on the full length, which
            // is known only once the bar ends. Until then the start is kept by level, and an entry
            // already pending is not overwritten.
            for (const int level : levels) {
                if (pendingEnd.count(level) == 0 || pendingEnd[level].support == nullptr)
                    pendingEnd[level] = ends.start;
                if (pendingType.count(level) == 0 || pendingType[level] == -1)
                    pendingType[level] = rows.startType[r];
            }
        } else {
            FinishRowBars(rows, ends, segment, row, allowFromEnd, wall, bars);
        }
        for (std::unique_ptr<CQiang_SPGangJin>& bar : bars)
            work.segmentBars[static_cast<std::size_t>(segment)].push_back(std::move(bar));
    }
}

// Returns 1 when the corner route was taken, and 2 for the straight route or for a row or segment
// out of range, in which case nothing is built.
int GenerateRowBars(int segment, int row, int piece, const std::vector<int>& levels, bool allowFromEnd,
                    bool isDowel, sys::RebarSpacingSpec spec, const WallEndPair& ends, WallRowTable& rows,
                    const CQiangGouJian& wall, RowBarWork& work) {
    if (row < 0 || row >= kMaxBarRows || segment < 0) return 2;
    if (work.segmentBars.size() <= static_cast<std::size_t>(segment))
        work.segmentBars.resize(static_cast<std::size_t>(segment) + 1);
    const int mode = rows.mode;
    // A straight-on end at either side forces the corner route in any mode, as the bar then has to
    // pass from one segment to the next.
    if ((ModuleWallSettings().CornerMode && (mode == 0 || mode == 1 || mode == 7)) ||
        ends.start.kind == kEndKindStraightOn || ends.end.kind == kEndKindStraightOn) {
        BuildCornerRowBars(segment, row, levels, allowFromEnd, isDowel, spec, ends, rows, wall, work);
        return 1;
    }
    RowBarList fresh;
    BuildStraightRowBars(segment, row, levels, allowFromEnd, isDowel, spec, ends, rows, wall, fresh);
    RowBarList& list = work.segmentBars[static_cast<std::size_t>(segment)];
    // Only a later piece that starts at a cut is joined, and the last bar in the list is taken as
    // its predecessor, so the pieces of a row must be generated one after another in order.
    if (piece > 0 && rows.startType[static_cast<std::size_t>(row)] == kRowEndCut && !list.empty() &&
        !fresh.empty()) {
        std::vector<CQiang_SPGangJin*> last{list.back().get()};
        JoinRowPieceBars(piece, 1, spec.Spec(), wall, last, {fresh.front().get()});
        fresh.erase(fresh.begin()); // taken over by the bar before it
    }
    for (std::unique_ptr<CQiang_SPGangJin>& bar : fresh)
        list.push_back(std::move(bar));
    return 2;
}

// Moves the levels from low to high, both included, to a copy marked as dowel, which the caller
// then owns. Levels 100, 200 and 900 with a range of 0 to 250 leave 900 on the bar and give a copy
// with 100 and 200. Null means no copy was needed: either nothing lies in the range, or everything
// does and the bar itself is marked.
std::unique_ptr<CQiang_SPGangJin> SplitOffLevels(CQiang_SPGangJin& bar, int low, int high) {
    if (bar.runs.empty()) return nullptr;
    std::vector<std::int32_t>& levels = bar.runs[0].levels;
    std::vector<std::int32_t> kept, taken;
    for (const std::int32_t level : levels)
        (level >= low && level <= high ? taken : kept).push_back(level);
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

// Looks for the first joint on a straight leg that follows another straight leg, and divides the
// bar there: the front part stays in bars, the rest goes to out. A bar is divided at most once per
// call, and the new part keeps any later joints. Bars without such a joint are left unchanged.
void SplitBarsAtCornerJoints(RowBarList& bars, RowBarList& out) {
    const auto straight = [](const QiangBarVertex& v) { return std::fabs(v.bulge) < 0.001; };
    for (std::unique_ptr<CQiang_SPGangJin>& bar : bars) {
        if (bar->runs.empty()) continue;
        QiangBarPath& path = bar->runs[0].path;
        const int m = static_cast<int>(path.size());
        std::size_t marked = bar->joints.size();
        for (std::size_t k = 0; k < bar->joints.size(); ++k) {
            const int s = bar->joints[k].segment;
            // A joint's segment is the index of the vertex its leg starts from, so 0 is the first
            // leg, with no corner before it, and m - 2 the last.
            if (s > 0 && s + 1 < m && straight(path[static_cast<std::size_t>(s) - 1]) &&
                straight(path[static_cast<std::size_t>(s)])) {
                marked = k;
                break;
            }
        }
        if (marked == bar->joints.size()) continue;
        // Copied, since the bar's own list of joints is cut back below while these values are
        // still needed.
        const QiangBarJoint joint = bar->joints[marked];
        const auto s = static_cast<std::size_t>(joint.segment);
        if (bar->joints.size() == 1 && joint.segment == m - 2) {
            // Reversed: the joint then lies on the first leg, measured from the other end. A
            // bulge belongs to the vertex its edge starts from, so each edge's bulge moves to
            // its other end and turns the other way.
            std::vector<float> bulges;
            for (const QiangBarVertex& v : path)
                bulges.push_back(v.bulge);
            std::reverse(path.begin(), path.end());
            // Three points with bulges b0, b1 and 0 become -b1, -b0 and 0; the last vertex starts
            // no edge and gets none.
            for (int k = 0; k < m; ++k)
                path[static_cast<std::size_t>(k)].bulge =
                    k + 1 < m ? -bulges[static_cast<std::size_t>(m - 2 - k)] : 0.0f;
            std::swap(bar->startBends, bar->endBends);
            for (std::vector<QiangBarBend>* bends : {&bar->startBends, &bar->endBends})
                if (!bends->empty()) {
                    // Turned by half a circle and brought back to at most 180: 90 becomes 270 and
                    // then -90, while -90 becomes 90.
                    int angle = bends->front().angle + 180;
                    if (angle > 180) angle -= 360;
                    bends->front().angle = angle;
                }
            const std::int32_t first =
                static_cast<std::int32_t>(std::lround((path[1].point - path[0].point).Length()));
            bar->joints[0].segment = 0;
            // The lap now starts at its former far side. On a leg of 3000 with position 1000 and
            // lap 400 it covered 1000 to 1400, so from the other end it begins at 3000 - 400 -
            // 1000 = 1600.
            bar->joints[0].position = first - joint.lapLength - joint.position;
            continue;
        }
        const sys::Point2d legStart = path[s].point;
        const sys::Point2d legEnd = path[s + 1].point;
        const double legLength = (legEnd - legStart).Length();
        if (legLength <= 0.0) continue;
        const sys::Point2d u = (legEnd - legStart) / legLength;
        // Copied while the bar is still whole, so the new part keeps the end hook and the levels;
        // it begins at a joint and so loses the start hook.
        auto next = std::make_unique<CQiang_SPGangJin>(*bar);
        next->startBends.clear();
        next->joints.clear();
        for (std::size_t k = marked; k < bar->joints.size(); ++k) {
            QiangBarJoint j = bar->joints[k];
            // Positions are measured from the start of their leg, so only those on the divided leg
            // shift. Dividing at segment 2, position 500, turns that joint into segment 0,
            // position 0, and one at segment 3, position 200, into segment 1, position 200.
            if (j.segment == joint.segment) j.position -= joint.position;
            j.segment -= joint.segment;
            next->joints.push_back(j);
        }
        QiangBarPath& nextPath = next->runs[0].path;
        nextPath.erase(nextPath.begin(), nextPath.begin() + static_cast<std::ptrdiff_t>(s));
        nextPath.front().point = legStart + u * joint.position;
        // The dividing joint is the first one copied and lands at segment 0, position 0, so in
        // effect its kind decides.
        if (!next->joints.empty() && next->joints.front().segment == 0 &&
            next->joints.front().position == 0 && next->joints.front().kind == 2)
            bar->endJoint = 6;
        bar->endBends.clear();
        bar->joints.erase(bar->joints.begin() + static_cast<std::ptrdiff_t>(marked), bar->joints.end());
        path.erase(path.begin() + static_cast<std::ptrdiff_t>(s) + 2, path.end());
        // The front part runs on past the new part's start by the lap: with position 1000 and lap
        // 400 it ends at 1400 and the new part begins at 1000.
        path[s + 1].point = legStart + u * (joint.position + joint.lapLength);
        out.push_back(std::move(next));
    }
}

} // namespace durvane
