/*
 * Hosts one Control_FengDing in a pop-up and refills its two text boxes from the settings in
 * OnLoad. ShowUnder binds the confirm handler first, then opens the window at a corner converted
 * to screen coordinates.
 */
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
    // The window is destroyed here, while `options`, its child, still exists.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void Drop_FengDing::OnLoad() {
    options.cover.SetText(std::to_wstring(options.Settings().cover).c_str());
    options.hookLength.SetText(options.Settings().hookLength.c_str());
    ui::DropDownHolder::OnLoad();
}

void Drop_FengDing::ShowUnder(ui::Control& toolBar, const RECT& button, const ui::EventHandler& confirmed) {
    options.Confirmed = confirmed;
    POINT corner{button.left, button.bottom};
    if (toolBar.Hwnd() != nullptr) ::ClientToScreen(toolBar.Hwnd(), &corner);
    const float scale = ui::UiScale();
    // At a scale of 1.5 the window is 240 by 322, and the options inside it are 240 by 315.
    ShowAt(&toolBar, corner.x, corner.y, static_cast<int>(160 * scale), static_cast<int>(215 * scale));
}

} // namespace pellimor
