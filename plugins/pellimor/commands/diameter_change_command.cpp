#include "plugins/pellimor/commands/diameter_change_command.h"

#include <cstdint>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/forms/bjcl_form.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace pellimor {
namespace {

constexpr int kPicked = 1;
const char* const kColumnClass[] = {"CZhuGouJian", nullptr};

} // namespace

void HandleDiameterChanges(DiameterChangeOptions& options) {
    sys::Document* document = OpenDocument();
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, L"选择柱", kColumnClass);
    if (picked.Status() != kPicked || picked.Ids().empty()) return;
    BJCLForm window(options);
    for (const std::uint64_t id : picked.Ids()) {
        const auto* column = dynamic_cast<const CZhuGouJian*>(database->GetObject(id));
        if (column != nullptr && !column->IsLocked()) window.columns.push_back(column);
    }
    editor->ShowDialog(&window);
}

} // namespace pellimor
