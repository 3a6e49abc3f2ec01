// Form_JieTouType: the joint-type pop-up of "修改接头": the joint type and, for laps, the
// length text. It shows the stored values when it opens; "确定" stores them (the text cut to
// 19 characters), fires Accepted and closes.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/pellimor/views/joint_type_list.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/text_box.h"

namespace pellimor {

class Form_JieTouType final : public ui::DropDownHolder {
public:
    ui::EventHandler Accepted; // no argument

    Form_JieTouType(std::uint8_t* jointType, std::wstring* lengthText);
    void OnLoad() override;
    void OnTypeChosen(ui::Control* sender, void* args);
    void OnOk(ui::Control* sender, void* args);

    JointTypeList types;
    ui::TextBox length;
    ui::Button ok;

private:
    std::uint8_t* jointType_;
    std::wstring* lengthText_;
};

} // namespace pellimor
