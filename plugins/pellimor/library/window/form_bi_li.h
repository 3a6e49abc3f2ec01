// Form_BiLi: the dialog "拾取比例" of the column detail library's scale pick. It asks for
// the real length ("输入显示长度") that the distance between the two picked points shows;
// Enter or "确定" takes the typed length and closes with the result 1; "取消" closes with 0.
#pragma once

#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/text_box.h"

namespace pellimor {

class Form_BiLi final : public ui::Form {
public:
    static constexpr int kConfirmed = 1;
    static constexpr int kCancelled = 0;

    Form_BiLi();

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;

    // The number the box's first 10 characters begin with (0 when none) into DisplayLength,
    // which it also answers.
    double ReadLength();
    void OnKeyDown(ui::Control* sender, void* args);
    void OnOk(ui::Control* sender, void* args);
    void OnCancel(ui::Control* sender, void* args);

    double DisplayLength = 0;
    ui::TextBox lengthText;
    ui::Button cancelButton;
    ui::Button okButton;
};

} // namespace pellimor
