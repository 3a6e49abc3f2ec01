// ChongLianForm: the small dialog of the rebar editor's "重连" that asks for the connection
// distance (连通长度), an expression of H.
#pragma once

#include <string>

#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/text_box.h"

namespace pellimor {

class ChongLianForm final : public ui::Form {
public:
    static constexpr int kOk = 1002;
    static constexpr int kCancel = 2;

    ChongLianForm();
    void OnLoad() override;
    // 确定 takes the typed text (at most 256 characters) and closes with 1; 取消 with 0.
    void OnButton(ui::Control* sender, void* args);

    std::wstring connectText;
    ui::Button ok, cancel;
    ui::Label label;
    ui::TextBox distance;
};

} // namespace pellimor
