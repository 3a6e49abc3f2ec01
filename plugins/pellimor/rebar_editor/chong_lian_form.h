// ChongLianForm: the dialog "重连" (template 186) of the rebar editor's reconnection, asking for
// the connection distance (连通长度), an expression of H. "确定" keeps the box's text (at most
// 256 characters) and closes with 1; "取消" and the close box close with 0.
#pragma once

#include <string>

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"

namespace pellimor {

class ChongLianForm final : public ui::Form {
public:
    static constexpr int kTemplate = 186;
    static constexpr int kOk = 1002;
    static constexpr int kCancel = 2;
    static constexpr int kDistanceBox = 1001;
    static constexpr int kCharacters = 256;

    ChongLianForm();

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;
    void OnButton(int id);

    std::wstring connectText;
};

} // namespace pellimor
