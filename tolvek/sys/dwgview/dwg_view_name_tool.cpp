// DwgViewControl::NameTool: one click on a text names the owner's selected sheet.
#include "tolvek/sys/dwgview/dwg_view_control.h"

void DwgViewControl::NameTool::Attach(DwgViewControl* control) {
    Tool::Attach(control);
    control->SetPrompt(L"选择名称");
}

void DwgViewControl::NameTool::OnButtonDown(int flags, int x, int y) {
    if (control_ == nullptr) return;
    DwgViewControl& control = *control_;
    if (flags == 1) {
        wchar_t name[kNameBufferSize];
        // A click beside every text leaves the name empty, and it is still sent.
        control.PickName(x, y, name);
        // The tool ends before the message goes out, so a tool the owner sets while handling it is
        // not ended here.
        control.SetTool(nullptr);
        SendMessageW(control.owner_, kNamePicked, reinterpret_cast<WPARAM>(name), 1);
    } else if (flags == 2) {
        control.SetTool(nullptr);
    }
}
