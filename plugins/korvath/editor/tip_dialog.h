// TipDialog: the editor's 梁重算 dialog (template 193): which bar kinds 计算 recomputes, whether
// top and bottom bar joints are zoned (beam settings), and the side and bottom bar
// continuity of the context's beam. "确定" stores everything and closes with 100, "取消"
// closes with 0.
#pragma once

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"

namespace korvath {

class BeamCalcContext;

class TipDialog final : public ui::Form {
public:
    static constexpr int kTemplate = 193;
    static constexpr int kOk = 100;

    explicit TipDialog(BeamCalcContext* context);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;

    void LoadChoices();
    void StoreChoices();

private:
    BeamCalcContext* context_ = nullptr;
};

} // namespace korvath
