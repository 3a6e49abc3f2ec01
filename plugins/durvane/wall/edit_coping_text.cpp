#include "plugins/durvane/wall/edit_coping_text.h"

#include <string>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/coping_dialog_values.h"
#include "plugins/durvane/forms/form_ydj.h"
#include "plugins/durvane/wall/coping_pane_text.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/variant.h"

namespace durvane {

void EditCopingText(const wchar_t*, sys::Variant* value, int*) {
    if (value == nullptr) return;
    const wchar_t* shown = value->GetString();
    const QiangCopingSpec coping(CopingTextOfPane(shown).c_str());
    CopingDialogValues& values = ModuleCopingDialogValues();
    values.kind = coping.Kind();
    if (values.kind == QiangCopingSpec::kCopingBars) values.bars = coping;
    if (values.kind == QiangCopingSpec::kCopingBeam) values.beam = coping;
    Form_YDJ dialog;
    sys::Application* host = Host();
    dialog.ShowDialog(host != nullptr ? host->GetMainWindow() : nullptr);
    const std::wstring text =
        CopingPaneText(values.kind, values.kind == QiangCopingSpec::kCopingBeam ? values.beam : values.bars);
    value->AssignString(text.c_str());
}

} // namespace durvane
