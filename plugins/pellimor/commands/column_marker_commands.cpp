#include "plugins/pellimor/commands/column_marker_commands.h"

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace pellimor {
namespace {

constexpr int kPicked = 1;
const char* const kColumnClass[] = {"CZhuGouJian", nullptr};

} // namespace

void ClearColumnMarkers() {
    sys::Document* document = OpenDocument();
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, L"选择柱", kColumnClass);
    if (picked.Status() != kPicked) return;
    for (const std::uint64_t id : picked.Ids()) {
        // The selection filter is the host's; anything else picked is left alone.
        if (auto* column = dynamic_cast<CZhuGouJian*>(database->GetObject(id))) column->markerFlags = 0;
    }
}

} // namespace pellimor
