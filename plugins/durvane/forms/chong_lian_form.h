// ChongLianForm: the dialog "重连" (template 136) of the rebar editing form's reconnection: the
// distance within which a bar continues a bar of the floor below. "确定" reads the box's text (at
// most 256 characters) as a base-10 whole number from its front and closes with 1. A distance of
// 0, which a text without a number gives too, is not taken: it would pair no bar and lay a
// dowel under every one; the box shows the distance again and the dialog stays open, without a
// message. Any other button closes with 0.
#pragma once

#include <cstdint>
#include <string>

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"

namespace durvane {

class ChongLianForm final : public ui::Form {
public:
    static constexpr int kTemplate = 136;
    static constexpr int kConfirm = 1008;
    static constexpr int kDistanceBox = 1002;
    static constexpr int kCharacters = 256;

    // How the dialog is shown over its owner, answering its result (modally unless a test
    // says).
    using ShowFunction = int (*)(ChongLianForm& dialog, HWND owner);
    static ShowFunction& Show();

    ChongLianForm();

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;
    void OnButtonClick(int id);

    std::wstring distanceText;
    std::int32_t distance = 0; // what 确定 took
};

} // namespace durvane
