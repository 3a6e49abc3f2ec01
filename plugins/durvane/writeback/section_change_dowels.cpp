/*
 * Rebuilds a wall's vertical bars in three stages that follow one another. The stored bars are
 * first split into copies of one record, then dowels are appended for the copies without a bar
 * below, and at last the list takes the place of the wall's stored bars. The first two stages
 * change only the list in memory; the last one works through the caller's transaction.
 */
#include "plugins/durvane/writeback/section_change_dowels.h"

#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace durvane {

std::vector<std::unique_ptr<CQiang_LiJin>> SingleRecordCopies(sys::Database& database, const CQiangGouJian& wall) {
    std::vector<std::unique_ptr<CQiang_LiJin>> copies;
    for (std::uint64_t id : wall.verticalBars) {
        const auto* bar = dynamic_cast<const CQiang_LiJin*>(database.GetObject(id));
        // An id that yields no object, or an object of another class, is passed over.
        if (bar == nullptr) continue;
        for (std::size_t k = 0; k < bar->points.size(); ++k)
            copies.emplace_back(bar->CopyWithPoint(nullptr, static_cast<int>(k)));
    }
    return copies;
}

void AddSectionChangeDowels(std::vector<std::unique_ptr<CQiang_LiJin>>& copies, const CQiangGouJian& wall,
                            const DowelGrades& grades) {
    // The count is taken before the loop, so the dowels appended below are not visited themselves.
    const std::size_t n = copies.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The reference outlives a reallocation by push_back: the vector moves the pointers, not
        // the bars they own.
        CQiang_LiJin& u = *copies[i];
        if (u.points.empty() || u.IsDowel() || u.LowerBar(0) != nullptr) continue;
        u.points[0].offset = sys::Point2d(0, 0);
        std::unique_ptr<CQiang_LiJin> dowel(u.CopyWithPoint(nullptr, 0));
        dowel->topLeg = 0;
        dowel->jointKind = 0;
        dowel->jointLength = 0;
        dowel->bottomLeg = CQiang_LiJin::kStraightEnd;
        const std::int32_t e = ModuleWallSettings().SectionChangeDowelLength(
            dowel->spec.grade, dowel->spec.DiameterInt(), wall.BlockId(), grades.seismic, grades.concrete);
        QiangBarPoint& record = dowel->points[0];
        const auto s = static_cast<std::int32_t>(record.bottom.z - wall.bottomOffset);
        dowel->dowelDepth = e;
        dowel->dowelStub = s;
        // The top must take the old foot before the bottom is lowered. With the foot at 100, a
        // wall bottom offset of 0 and e = 600, s is 100, the top becomes 100 and the bottom 100 -
        // 100 - 600 = -600.
        record.top.z = record.bottom.z;
        record.bottom.z = record.top.z - s - e;
        copies.push_back(std::move(dowel));
    }
}

void ReplaceVerticalBars(sys::Transaction& transaction, std::uint64_t wallId,
                         std::vector<std::unique_ptr<CQiang_LiJin>>& bars) {
    auto* wall = dynamic_cast<CQiangGouJian*>(transaction.GetObject(wallId, true));
    // Without such a wall nothing is erased and the caller's list stays as it was.
    if (wall == nullptr) return;
    wall->EraseVerticalBars(&transaction);
    wall->SetVerticalBars(bars, &transaction);
}

} // namespace durvane
