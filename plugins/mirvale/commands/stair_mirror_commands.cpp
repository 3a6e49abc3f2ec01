// 跑道反向 and 平台交换: picked stairs mirrored across the line along their run or across it,
// in one transaction. The stair keeps its rectangle; its flights change columns or its two
// landings change ends, and its bars are erased to be computed again.
#include "plugins/mirvale/commands/stair_commands.h"

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/mirror_across_line.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace mirvale {

namespace {

constexpr const char* kStairClasses[] = {"CMirvale_SP", "CMirvale_JD", nullptr};

enum class Axis { Run, Cross };

void MirrorPicked(Axis axis) {
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, L"选择楼梯", kStairClasses);
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    for (std::uint64_t id : picked.Ids()) {
        auto* stair = dynamic_cast<CMirvale_SP*>(transaction->GetObject(id, true));
        if (stair == nullptr) continue;
        sys::Point2d a, b;
        if (axis == Axis::Run)
            stair->RunAxis(a, b);
        else
            stair->CrossAxis(a, b);
        sys::Matrix44 mirror;
        MirrorAcrossLine(a, b, mirror);
        stair->TransformBy(mirror);
    }
    transaction->Commit();
}

} // namespace

void OnY_DuiChen() {
    MirrorPicked(Axis::Run);
}

void OnX_DuiChen() {
    MirrorPicked(Axis::Cross);
}

} // namespace mirvale
