/*
 * Runs the row's coping through the dialog: the shown text becomes a QiangCopingSpec, the
 * installed window changes it and its kind in place, and the row's value is overwritten with the
 * resulting text.
 */
#include "plugins/durvane/wall/edit_coping_text.h"

#include <string>

#include "plugins/durvane/wall/coping_pane_text.h"
#include "plugins/durvane/wall/member_windows.h"
#include "tolvek/sys/entity/variant.h"

namespace durvane {

void EditCopingText(const wchar_t*, sys::Variant* value, int*) {
    if (value == nullptr) return;
    const wchar_t* shown = value->GetString();
    auto edit = ModuleMemberWindows().editCoping;
    if (edit == nullptr) return;
    QiangCopingSpec coping(CopingTextOfPane(shown).c_str());
    std::int32_t kind = coping.Kind();
    edit(kind, coping);
    const std::wstring text = CopingPaneText(kind, coping);
    value->AssignString(text.c_str());
}

} // namespace durvane
