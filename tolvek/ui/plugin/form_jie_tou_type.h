// ui::Form_JieTouType (plug-ins' build): the joint-type pop-up of the modules' joint commands:
// the joint type and, for laps, the length text, both kept where the opening module says. It
// shows the stored values when it opens; "确定" stores them (the text cut to 19 characters),
// fires Accepted and closes.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/plugin/joint_type_list.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/text_box.h"

namespace ui {

class Form_JieTouType final : public DropDownHolder {
public:
    EventHandler Accepted; // no argument

    Form_JieTouType(std::uint8_t* jointType, std::wstring* lengthText);
    void OnLoad() override;
    void OnTypeChosen(Control* sender, void* args);
    void OnOk(Control* sender, void* args);
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    JointTypeList types;
    TextBox length;
    Button ok;

private:
    std::uint8_t* jointType_;
    std::wstring* lengthText_;
};

} // namespace ui
