/*
 * Lets the user pick one column, clones it and shows the detail edit window on the clone. For the
 * duration of the dialog the project's two stirrup covers are replaced by the column's own. The
 * window outlives the command in a shared slot, so the clone must be detached from it before the
 * command returns.
 */
#include "plugins/pellimor/commands/in_place_detail_edit_command.h"

#include <memory>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/forms/form_da_yang_bian_ji.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"

namespace pellimor {
namespace {

constexpr int kInPlaceDetailEditCommandPicked = 1;
// The list is passed without a length; the null pointer ends it.
const char* const kInPlaceDetailEditCommandColumnClass[] = {"CZhuGouJian", nullptr};

} // namespace

// The old values are saved before either is overwritten. Nested scopes must end in reverse order,
// or an outer cover would be left in the settings.
ScopedColumnStirrupCovers::ScopedColumnStirrupCovers(std::int32_t cover) {
    ColumnProjectSettings& settings = CurrentColumnSettings();
    frame_ = settings.frameStirrupCover;
    hidden_ = settings.hiddenStirrupCover;
    settings.frameStirrupCover = cover;
    settings.hiddenStirrupCover = cover;
}

// Running in the destructor, the restore also happens when the dialog is left by an exception.
ScopedColumnStirrupCovers::~ScopedColumnStirrupCovers() {
    ColumnProjectSettings& settings = CurrentColumnSettings();
    settings.frameStirrupCover = frame_;
    settings.hiddenStirrupCover = hidden_;
}

void EditColumnDetailInPlace() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    sys::PromptEntityResult picked;
    editor->GetEntity(picked, L"选择柱", kInPlaceDetailEditCommandColumnClass);
    if (picked.Status() != kInPlaceDetailEditCommandPicked) return;
    const sys::HandledObject* object = database->GetObject(picked.EntityId());
    if (object == nullptr || !object->IsKindOf(&CZhuGouJian::ClassDesc)) return;
    // The cast relies on the kind check above. The clone belongs to this command.
    std::unique_ptr<CZhuGouJian> copy(static_cast<CZhuGouJian*>(object->Clone(nullptr)));
    if (copy == nullptr) return;

    // This must stay a named local: a temporary would restore the covers before the dialog opens.
    const ScopedColumnStirrupCovers covers(copy->EffectiveStirrupCover());
    std::unique_ptr<Form_DaYang_BianJi>& window = InPlaceDetailEditorSlot();
    // The window is created on first use and reused by later runs, so the handle and the column
    // have to be set anew each time.
    if (window == nullptr) window = std::make_unique<Form_DaYang_BianJi>();
    window->columnHandle = picked.EntityId();
    window->AttachColumn(copy.get());
    editor->ShowDialog(window.get());
    // The copy goes with this command; the window keeps its working detail until the next one.
    window->AttachColumn(nullptr);
}

} // namespace pellimor
