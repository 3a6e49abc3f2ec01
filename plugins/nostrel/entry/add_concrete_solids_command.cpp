#include "plugins/nostrel/entry/add_concrete_solids_command.h"

#include <memory>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "plugins/nostrel/calc/concrete_solid_names.h"
#include "plugins/nostrel/calc/concrete_solids.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "plugins/nostrel/raft/zrd_base_solid.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace nostrel {

namespace {

const char* const kFoundationMemberFilter[] = {"ZrdRaft", "ZrdCatch", "ZrdDJ", "ZrdZD", nullptr};

// Status 1: a selection; 2: a typed text (the next pattern).
constexpr int kSelected = 1;
constexpr int kTyped = 2;

// Erases every stored solid of the floor that one of the new results overlaps in plan.
void EraseOverlappedSolids(sys::Transaction& transaction, sys::BlockTable& floor,
                           const std::vector<QuantitySolidEntry>& results) {
    const std::int32_t count = floor.EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint64_t id = floor.EntityAt(i);
        auto* stored = dynamic_cast<ZrdBaseSolid*>(transaction.GetObject(id, false));
        if (stored == nullptr || stored->IsErased()) continue;
        for (const QuantitySolidEntry& r : results) {
            if (!stored->OverlapsPolygons(r.outline)) continue;
            if (sys::HandledObject* object = transaction.GetObject(id, true)) object->SetErased();
            break;
        }
    }
}

void AddSolids(sys::Database& database, const std::vector<std::uint64_t>& ids) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    std::vector<FoundationShape> shapes;
    for (std::uint64_t id : ids)
        if (auto* member = dynamic_cast<ZrdBase*>(transaction->GetObject(id, false))) {
            FoundationShape shape(member);
            // A member without a plan outline has no concrete.
            if (!shape.outline.empty()) shapes.push_back(std::move(shape));
        }
    std::wstring errors;
    std::vector<QuantitySolidEntry> results;
    BuildQuantitySolids(shapes, results, &errors);
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
    std::wstring& pattern = ConcreteSolidNamePattern();
    if (floor != nullptr) {
        EraseOverlappedSolids(*transaction, *floor, results);
        std::wstring working = pattern;
        const std::vector<std::wstring> names = NameConcreteSolids(working, results.size());
        for (std::size_t i = 0; i < results.size(); ++i) {
            auto solid =
                std::make_unique<ZrdBaseSolid>(names[i], results[i].solid->Faces(), results[i].outline);
            // The transaction keeps its own copy under the id it writes into the solid.
            if (transaction->AddObject(solid.get()) != 0) floor->AppendEntity(solid.get());
        }
        pattern = working;
    } else if (errors.empty()) {
        // Without a floor to hold them the solids would vanish without a word.
        errors = L"当前楼层无法写入";
    }
    transaction->Commit();
    if (!errors.empty())
        if (sys::Application* app = Host()) app->ShowMessage(errors.c_str(), L"错误提示", MB_OK);
}

} // namespace

std::wstring& ConcreteSolidNamePattern() {
    static std::wstring pattern = L"JCTong1+";
    return pattern;
}

void AddConcreteSolidsCommand() {
    sys::Application* app = Host();
    if (app == nullptr) return;
    app->ShowPrompt(L"1.框选需要的基础构件");
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database != nullptr && editor != nullptr) {
        sys::PromptEntitysResult selection;
        for (;;) {
            const std::wstring prompt = L"选择基础构件[" + ConcreteSolidNamePattern() + L"]";
            editor->GetEntities(selection, prompt.c_str(), kFoundationMemberFilter);
            if (selection.Status() != kTyped) break;
            ConcreteSolidNamePattern() = selection.TypedText();
        }
        if (selection.Status() == kSelected && selection.Count() > 0) AddSolids(*database, selection.Ids());
    }
    app->ShowPrompt(L"");
}

} // namespace nostrel
