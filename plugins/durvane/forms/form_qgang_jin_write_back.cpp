// The editing form's write-back in three transactions: the wall's bars replaced by the edited
// copies, merged per segment, and the wall locked so that the calculation keeps them; the
// partner bars above and below brought to the edited ends; the walls touched rebuilt, those
// above a hooked top with section-change dowels.
#include <map>
#include <memory>
#include <vector>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/vertbars/merge_connection_bars.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/writeback/horizontal_bar_merge.h"
#include "plugins/durvane/writeback/section_change_dowels.h"
#include "plugins/durvane/writeback/vertical_write_back.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace durvane {

namespace {

// The partners above and below the edited wall's foot bars meet them again: a partner more than
// 10 mm off is moved onto the edited bar's end. Levels compare in the frame both bars share:
// an ordinary bar's top is stored from the top of its storey, which is the bottom of the floor
// above. Answers the walls touched, 1 for those above an edited bar with a top hook (they get
// section-change dowels), else 0.
std::map<std::uint64_t, int> AlignPartnerLevels(sys::Database& database, std::uint64_t wallId) {
    std::map<std::uint64_t, int> touched;
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return touched;
    const auto* wall = dynamic_cast<const CQiangGouJian*>(database.GetObject(wallId));
    const std::vector<std::uint64_t> ids = wall != nullptr ? wall->verticalBars : std::vector<std::uint64_t>{};
    for (std::uint64_t id : ids) {
        const auto* bar = dynamic_cast<const CQiang_LiJin*>(database.GetObject(id));
        if (bar == nullptr || !IsFootBar(*bar) || bar->jointKind == 7) continue;
        for (std::size_t i = 0; i < bar->points.size(); ++i) {
            const QiangBarPoint& r = bar->points[i];
            const sys::Point2d top(r.top.x, r.top.y);
            if (const CQiang_LiJin* upper = bar->UpperBar(static_cast<int>(i))) {
                const int j = upper->FindPoint(top);
                if (j >= 0 && PartnerLevelMoves(upper->points[static_cast<std::size_t>(j)].bottom.z, r.top.z)) {
                    if (auto* partner = dynamic_cast<CQiang_LiJin*>(transaction->GetObject(r.upperLink, true)))
                        if (static_cast<std::size_t>(j) < partner->points.size())
                            partner->points[static_cast<std::size_t>(j)].bottom.z = r.top.z;
                    touched[upper->OwnerId()] = 0;
                }
            }
            if (const CQiang_LiJin* lower = bar->LowerBar(static_cast<int>(i))) {
                const int k = lower->FindPoint(top.Add(r.offset));
                if (k >= 0 && PartnerLevelMoves(lower->points[static_cast<std::size_t>(k)].top.z, r.bottom.z)) {
                    if (auto* partner = dynamic_cast<CQiang_LiJin*>(transaction->GetObject(r.lowerLink, true)))
                        if (static_cast<std::size_t>(k) < partner->points.size())
                            partner->points[static_cast<std::size_t>(k)].top.z = r.bottom.z;
                    touched[lower->OwnerId()] = 0;
                }
            }
            if (bar->topLeg != 0)
                if (const auto* above = dynamic_cast<const CQiang_LiJin*>(database.GetObject(r.upperLink)))
                    touched[above->OwnerId()] = 1;
        }
    }
    transaction->Commit();
    return touched;
}

} // namespace

void Form_QGangJin::OnConfirmAndClose(ui::Control*, void*) {
    WriteBack();
    CloseWithResult(1);
}

void Form_QGangJin::WriteBack() {
    if (wall == nullptr || writtenBack) return;
    // The shown horizontal bars go back to the lists first, as copies.
    std::vector<CQiang_SPGangJin*> shown;
    elevationView.CollectHorizontalBars(shown);
    ReturnHorizontalBars(shown);

    sys::Database* database = OpenDatabase();
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    if (transaction == nullptr) return;
    auto* target = dynamic_cast<CQiangGouJian*>(transaction->GetObject(wall->Handle(), true));
    if (target == nullptr) {
        transaction->Commit();
        return;
    }
    writtenBack = true;
    target->ClearVerticalAndHorizontalBars(transaction);
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(target->BlockId(), true));

    MarkWrittenBackBars(verticalBars);
    std::vector<std::unique_ptr<CQiang_LiJin>> vertical;
    for (std::vector<std::unique_ptr<CQiang_LiJin>>& segment : verticalBars)
        for (std::unique_ptr<CQiang_LiJin>& bar : segment) vertical.push_back(std::move(bar));
    verticalBars.clear();
    target->SetVerticalBars(vertical, transaction);

    for (std::vector<std::unique_ptr<CQiang_ZQJin>>& segment : strengtheningBars) {
        WallBarList group;
        for (std::unique_ptr<CQiang_ZQJin>& bar : segment) group.push_back(std::move(bar));
        segment.clear();
        MergeStrengtheningBars(group);
        for (std::unique_ptr<WallBar>& bar : group) {
            if (bar == nullptr) continue;
            const std::uint64_t id = transaction->AddObject(bar.get());
            if (id == 0) continue;
            target->strengtheningBars.push_back(id);
            if (floor != nullptr) floor->AppendEntity(bar.get());
        }
    }

    for (std::vector<std::unique_ptr<CQiang_SPGangJin>>& segment : horizontalBars) {
        MergeHorizontalBars(segment);
        for (std::unique_ptr<CQiang_SPGangJin>& bar : segment) {
            if (bar == nullptr) continue;
            const std::uint64_t id = transaction->AddObject(bar.get());
            if (id == 0) continue;
            HorizontalBarEntry entry;
            entry.barId = id;
            target->horizontalBars.push_back(std::move(entry));
            if (floor != nullptr) floor->AppendEntity(bar.get());
        }
    }
    PlaceHorizontalBarLabels(*target, false, true);
    PlaceHorizontalBarLabels(*target, true, false);
    target->SetLocked(true);
    transaction->Commit();

    const std::map<std::uint64_t, int> neighbours = AlignPartnerLevels(*database, wall->Handle());
    const auto* edited = dynamic_cast<const CQiangGouJian*>(database->GetObject(wall->Handle()));
    DowelGrades grades;
    if (edited != nullptr) {
        edited->GetProperty(1001, &grades.seismic);
        edited->GetProperty(1002, &grades.concrete);
    }
    sys::Transaction* rebuild = database->BeginTransaction();
    if (rebuild == nullptr) return;
    for (const auto& [id, flag] : neighbours) {
        const auto* neighbour = dynamic_cast<const CQiangGouJian*>(database->GetObject(id));
        if (neighbour == nullptr) continue;
        std::vector<std::unique_ptr<CQiang_LiJin>> copies = SingleRecordCopies(*database, *neighbour);
        if (flag == 1) AddSectionChangeDowels(copies, *neighbour, grades);
        ReplaceVerticalBars(*rebuild, id, copies);
    }
    rebuild->Commit();
}

} // namespace durvane
