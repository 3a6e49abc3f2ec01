/*
 * Turns picked columns into bar lines by following the links between bars in the open database.
 * CollectZjpbtLines takes each run of a column's continuation bars as a start, walks down,
 * reverses what it has, then walks up, and ZjpbtSegmentOf copies each run met into a segment.
 * ZjpbtFloors reads the column ids stored there to find the floors. The model is only read, and
 * with no open database both results are empty.
 */
#include "plugins/pellimor/layout/zjpbt_lines.h"

#include <algorithm>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace pellimor {

namespace {

// Id 0 and a missing database both give null, so callers need one test.
const sys::HandledObject* ObjectOf(std::uint64_t id) {
    if (id == 0) return nullptr;
    sys::Database* database = OpenDatabase();
    return database != nullptr ? database->GetObject(id) : nullptr;
}

const CZhuJin_GangJin* BarOf(std::uint64_t id) {
    const sys::HandledObject* object = ObjectOf(id);
    return object != nullptr && object->IsKindOf(&CZhuJin_GangJin::ClassDesc)
               ? static_cast<const CZhuJin_GangJin*>(object)
               : nullptr;
}

const ZhuJinRun& RunOf(const CZhuJin_GangJin& bar, int j) { return bar.runs[static_cast<std::size_t>(j)]; }

} // namespace

Zjpbt_Segment ZjpbtSegmentOf(const CZhuJin_GangJin& bar, int j, std::uint64_t columnId, const sys::Point2d& position) {
    Zjpbt_Segment s;
    // The order is top, bottom, then columnBottom, columnTop; all four are 32-bit integers, so
    // swapped arguments would still compile.
    bar.RunElevations(j, &s.top, &s.bottom, &s.columnBottom, &s.columnTop);
    s.bar = bar.barSet.gradeDiameter;
    s.dowel = bar.barSet.isDowel;
    s.lapLength = bar.barSet.jointLength;
    s.jointKind = bar.JointType();
    const ZhuJinRun& run = RunOf(bar, j);
    // The code is filtered before the side is applied: 30 gives 0, while 200 gives a hook 200
    // long.
    s.bottomHook = run.BottomHookSideSign() * BottomHookFromCode(bar.barSet.dowelBend);
    s.topHook = run.HookSideSign() * bar.barSet.MarkValue();
    s.columnIds = {columnId};
    s.sectionPositions = {position};
    return s;
}

std::vector<ZjpbtSegmentList> CollectZjpbtLines(const std::vector<const CZhuGouJian*>& columns) {
    std::vector<ZjpbtSegmentList> lines;
    // A column's bars lie apart from it and from each other in memory: the bars of the column
    // kLookAhead on are asked for while this one is read, its own lines the entry before that.
    constexpr std::size_t kLookAhead = 4;
    const sys::Database* database = OpenDatabase();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (database != nullptr) {
            if (c + 2 * kLookAhead < columns.size() && columns[c + 2 * kLookAhead] != nullptr)
                sys::PrefetchLines(columns[c + 2 * kLookAhead], sizeof(CZhuGouJian));
            if (c + kLookAhead < columns.size() && columns[c + kLookAhead] != nullptr)
                for (std::uint64_t id : columns[c + kLookAhead]->barRebarIds) database->Prefetch(id);
        }
        const CZhuGouJian* column = columns[c];
        if (column == nullptr) continue;
        for (std::uint64_t id : column->barRebarIds) {
            const CZhuJin_GangJin* bar = BarOf(id);
            if (bar == nullptr || bar->barSet.isDowel) continue; // a stack starts at a continuation bar
            for (int i = 0; i < static_cast<int>(bar->runs.size()); ++i) {
                const ZhuJinRun& start = RunOf(*bar, i);
                ZjpbtSegmentList line{ZjpbtSegmentOf(*bar, i, column->Handle(), start.position)};
                // Run positions are relative to their column; the walks compare world points, so
                // columns placed differently can still meet.
                const sys::Point2d at = column->placement.TransformPoint2d(start.position);

                sys::Point2d f = at.Add(start.crankOffset);
                for (const CZhuJin_GangJin* b = bar->LowerBar(i); b != nullptr;) {
                    const int j = b->FindRunAtTop(f);
                    if (j < 0) break;
                    line.push_back(ZjpbtSegmentOf(*b, j, b->OwnerId(), RunOf(*b, j).position));
                    // The next point down includes this run's own crank, as the start's did; the
                    // upward walk adds none.
                    f = b->RunWorldPosition(j).Add(RunOf(*b, j).crankOffset);
                    b = b->LowerBar(j);
                }
                // The walk down appended pieces from the start downwards, so floors 3, 2, 1 become
                // 1, 2, 3 here and the upward walk can append 4 and 5.
                std::reverse(line.begin(), line.end());

                // The downward walk left f at the lowest piece, so the upward one begins again
                // from the start point.
                f = at;
                for (const CZhuJin_GangJin* a = bar->UpperBar(i); a != nullptr;) {
                    const int j = a->FindRunAt(f);
                    if (j < 0) break;
                    line.push_back(ZjpbtSegmentOf(*a, j, a->OwnerId(), RunOf(*a, j).position));
                    f = a->RunWorldPosition(j);
                    a = a->UpperBar(j);
                }
                lines.push_back(std::move(line));
            }
        }
    }
    return lines;
}

std::vector<std::uint64_t> ZjpbtFloors(const std::vector<ZjpbtSegmentList>& stacks) {
    std::vector<std::uint64_t> floors;
    const int longest = LongestStack(stacks);
    if (longest < 0) return floors;
    for (const Zjpbt_Segment& s : stacks[static_cast<std::size_t>(longest)]) {
        // Pieces without a resolvable column are skipped, so the result can be shorter than the
        // stack and its indexes need not match the pieces'.
        if (s.columnIds.empty()) continue;
        const sys::HandledObject* object = ObjectOf(s.columnIds.front());
        if (object != nullptr && object->IsKindOf(&CZhuGouJian::ClassDesc))
            floors.push_back(static_cast<const CZhuGouJian*>(object)->BlockId());
    }
    return floors;
}

} // namespace pellimor
