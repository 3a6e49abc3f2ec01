// Control_FengDing: the capping options (封顶) as a child control: four checks that turn their
// option over on every click, the cover and the hook length, and "确定", which takes the two
// texts, tells its owner through Confirmed and closes the pop-up holding it with 1. The
// column rebar editor shows it in a Drop_FengDing.
#pragma once

#include "platform/windows.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/control/event_handler.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/check_box.h"
#include "tolvek/ui/widgets/text_box.h"

namespace pellimor {

struct BatchCapSettings;

class Control_FengDing final : public ui::Control {
public:
    explicit Control_FengDing(BatchCapSettings& settings);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnOnlyUnconnectedChanged(ui::Control* sender, void* args);
    void OnInnerStraightChanged(ui::Control* sender, void* args);
    void OnNonCornerStraightChanged(ui::Control* sender, void* args);
    void OnAnchorPlateChanged(ui::Control* sender, void* args);
    void OnConfirm(ui::Control* sender, void* args);

    BatchCapSettings& Settings() { return settings_; }

    ui::Button ok;
    ui::TextBox cover, hookLength;
    ui::CheckBox onlyUnconnected, innerStraight, nonCornerStraight, anchorPlate;
    ui::EventHandler Confirmed; // bound by the owner; fired by "确定" with this control

private:
    void PaintLabels();

    BatchCapSettings& settings_;
};

} // namespace pellimor
