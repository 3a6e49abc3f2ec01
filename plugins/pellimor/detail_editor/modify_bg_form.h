// ModifyBGForm: the dialog "修改标高" (template 215) of a detail collection's elevation range.
// Both editable lists offer the current building's floor boundaries in metres; "确定" keeps
// the two texts, at most 9 characters each, and closes with 1, "取消" closes with 0.
#pragma once

#include <string>

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"

namespace pellimor {

class ModifyBGForm final : public ui::Form {
public:
    static constexpr int kTemplate = 215;
    static constexpr int kEndList = 1019;
    static constexpr int kStartList = 1018;
    static constexpr int kCharacters = 9;

    // How the dialog is shown over its owner, answering its result (modally unless a test
    // says).
    using ShowFunction = int (*)(ModifyBGForm& dialog, HWND owner);
    static ShowFunction& Show();

    ModifyBGForm(std::wstring start, std::wstring end);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;
    void OnButtonClick(int id);

    std::wstring startText;
    std::wstring endText;
};

// A collection node's text "start~end 共n个": the part before the first "~" and the part
// between it and the first space after it.
void SplitCollectionElevations(const std::wstring& node, std::wstring& start, std::wstring& end);

} // namespace pellimor
