// PartDialog: the editor's two small choice dialogs from the module's templates. With a beam
// (template 196, "归并") it shows and stores which of the working copy's top, side and bottom
// rows are merged; without (template 198, "辅助线") the four guide-line toggles of the
// editor's record. "确定" stores the choices and closes with 100, "取消" closes with 0.
#pragma once

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"

namespace korvath {

class ZrdFoucs;

class PartDialog final : public ui::Form {
public:
    static constexpr int kMergeTemplate = 196;
    static constexpr int kGuideTemplate = 198;
    static constexpr int kOk = 100;

    explicit PartDialog(ZrdFoucs* beam);
    PartDialog();

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;

    // The choices into the controls and back, for the handlers and tests.
    void LoadChoices();
    void StoreChoices();

private:
    ZrdFoucs* beam_ = nullptr;
};

} // namespace korvath
