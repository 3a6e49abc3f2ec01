// Form_FengDing: the top-closing drop-down (封顶) of the wall's rebar editing form. Its check box
// turns the only-unconnected flag over on every click; 确定 takes the top cover and the hook
// length from their boxes, fires the confirm handler and closes with 0; a cover the rule for
// typed numbers refuses is named in a message box and the drop-down stays open on the cover
// kept. Closed by a click
// elsewhere, it keeps the flag as last clicked and drops what was typed in the boxes.
#pragma once

#include "platform/windows.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/check_box.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/text_box.h"

namespace durvane {

struct FengDingValues;

class Form_FengDing final : public ui::DropDownHolder {
public:
    // The module's values.
    Form_FengDing();
    explicit Form_FengDing(FengDingValues& values);
    ~Form_FengDing() override;

    // Fired with the form after 确定 stored the boxes; empty until its owner sets it.
    ui::EventHandler confirm;

    // Refills both boxes from the values.
    void OnLoad() override;
    // The labels of the two boxes, then the base painting.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnCheckClick(ui::Control* sender, void* args);
    void OnConfirmClick(ui::Control* sender, void* args);

    FengDingValues& Values() { return values_; }

    ui::Button ok;
    ui::TextBox hookLength;
    ui::TextBox topCover;
    ui::CheckBox onlyUnconnected;

private:
    void PaintLabels();

    FengDingValues& values_;
};

} // namespace durvane
