#include "plugins/pellimor/forms/drop_feng_ding.h"

#include <string>

#include "plugins/pellimor/commands/batch_cap_columns.h"
#include "tolvek/ui/control/ui_scale.h"

namespace pellimor {

Drop_FengDing::Drop_FengDing(BatchCapSettings& settings) : options(settings) {
    options.SetBounds(0, 0, static_cast<int>(160 * ui::UiScale()), static_cast<int>(210 * ui::UiScale()));
    AddChild(&options);
}

Drop_FengDing::~Drop_FengDing() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void Drop_FengDing::OnLoad() {
    options.cover.SetText(std::to_wstring(options.Settings().cover).c_str());
    options.hookLength.SetText(options.Settings().hookLength.c_str());
    ui::DropDownHolder::OnLoad();
}

} // namespace pellimor
