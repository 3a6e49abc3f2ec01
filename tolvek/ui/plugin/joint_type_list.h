// ui::JointTypeList (plug-ins' build): the drop-down list of the six joint types (对焊 … 正反套,
// index 0 to 5) of the modules' joint pop-ups; a list without an edit field.
#pragma once

#include "tolvek/ui/widgets/combo_box.h"

namespace ui {

class JointTypeList final : public ComboBox {
public:
    static constexpr int kLap = 2; // 搭接: the one that takes a length text

    JointTypeList() {
        listOnly_ = true;
        for (const wchar_t* name : {L"对焊", L"套筒", L"搭接", L"单面焊", L"双面焊", L"正反套"}) AddItem(name);
    }
};

} // namespace ui
