// ToCadForm: the 导出梁排布图设置 dialog (template 1086) of the layout-drawing export: the
// arrangement of the beams on the sheet, the sheet's maximum row width and the text height,
// kept by the module (ExportOptions). A negative number typed into a box becomes 0 when the
// edit is finished. "确定" stores the three values and closes with 1, "取消" closes with 0.
#pragma once

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"

namespace korvath {

class ToCadForm final : public ui::Form {
public:
    static constexpr int kTemplate = 1086;
    static constexpr int kOk = 1;

    ToCadForm();

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;

    void LoadChoices();
    void StoreChoices();

private:
    bool mouseOverWidth_ = false;
};

} // namespace korvath
