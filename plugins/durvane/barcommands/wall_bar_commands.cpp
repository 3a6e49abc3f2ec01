#include "plugins/durvane/barcommands/wall_bar_commands.h"

#include <memory>
#include <vector>

#include "plugins/durvane/barcommands/wall_bar_command_rules.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace durvane {

namespace {

const char* const kWallFilter[] = {"CQiangGouJian", nullptr};

} // namespace

void CmdQiangLaTong() {
    sys::Document* document = OpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (database == nullptr || editor == nullptr) return;
    sys::PromptEntitysResult selection;
    editor->GetEntities(selection, L"选择墙", kWallFilter);
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    for (std::uint64_t id : selection.Ids()) {
        const auto* read = dynamic_cast<const CQiangGouJian*>(database->GetObject(id));
        if (read == nullptr || read->IsLocked()) continue;
        std::vector<const CQiang_LiJin*> bars;
        for (std::uint64_t barId : read->verticalBars)
            bars.push_back(dynamic_cast<const CQiang_LiJin*>(database->GetObject(barId)));
        std::vector<std::unique_ptr<CQiang_LiJin>> list = RunThroughWallBars(bars);
        auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(id, true));
        if (wall == nullptr) continue;
        wall->EraseVerticalBars(transaction);
        wall->SetVerticalBars(list, transaction);
    }
    // Committed also for an empty selection: the transactions have no abort.
    transaction->Commit();
}

} // namespace durvane
