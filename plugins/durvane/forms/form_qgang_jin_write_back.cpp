// The editing form's write-back: the wall's bars replaced by the edited copies, merged per
// segment, and the wall locked so that the calculation keeps them.
#include <memory>
#include <vector>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/vertbars/merge_connection_bars.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/writeback/vertical_write_back.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace durvane {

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

    // STUB: MergeHorizontalBars (the join of the form's one-level copies into bars of many
    // levels) is the bar merging work of the editor; until then each copy is stored as it is.
    for (std::vector<std::unique_ptr<CQiang_SPGangJin>>& segment : horizontalBars) {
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
    // STUB: the partner levels of the walls above and below (the second transaction) and the
    // section-change dowels of the walls above (the third) are the write-back's neighbour work.
}

} // namespace durvane
