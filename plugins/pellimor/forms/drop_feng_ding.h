// Drop_FengDing: the pop-up of the column rebar editor's capping button that holds the
// capping options (Control_FengDing). It shows the cover and hook length as they stand; a
// click outside closes it without taking the texts, while the checks have changed their
// options at once.
#pragma once

#include "platform/windows.h"
#include "plugins/pellimor/forms/control_feng_ding.h"
#include "tolvek/ui/widgets/drop_down_holder.h"

namespace pellimor {

struct BatchCapSettings;

class Drop_FengDing final : public ui::DropDownHolder {
public:
    explicit Drop_FengDing(BatchCapSettings& settings);
    ~Drop_FengDing() override;

    void OnLoad() override;
    // The rebar editor's button "封顶": the pop-up at the button's lower left corner (button: its
    // rectangle in the tool bar's client coordinates), 160 by 215 scaled, owned by the tool bar;
    // confirmed is bound to the options' Confirmed, fired by "确定" before the pop-up closes.
    void ShowUnder(ui::Control& toolBar, const RECT& button, const ui::EventHandler& confirmed);

    Control_FengDing options;
};

} // namespace pellimor
