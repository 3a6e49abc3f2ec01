// Form_BiLi: the dialog "拾取比例" of the column detail library's scale pick. It asks for
// the real length ("输入显示长度") that the distance between the two picked points shows;
// Enter or "确定" takes the typed length and closes with the result 1; a text that is no
// length of 1 to 2147483647 mm is refused in a message box naming 显示长度, the text and the
// range, and the dialog stays open on it. "取消" closes with 0.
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

    // True with the box's text read by the rule for typed numbers into DisplayLength (a
    // rounding said on the prompt line); false with the refusal shown, DisplayLength kept.
    bool ReadLength();
    void OnKeyDown(ui::Control* sender, void* args);
    void OnOk(ui::Control* sender, void* args);
    void OnCancel(ui::Control* sender, void* args);

    double DisplayLength = 0;
    ui::TextBox lengthText;
    ui::Button cancelButton;
    ui::Button okButton;
};

} // namespace pellimor
