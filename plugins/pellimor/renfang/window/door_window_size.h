// The first size of the door detail windows: 60 % of the width and 70 % of the height of the
// main window's client area, until the window remembers one of its own (Form_DaYang keeps
// the size a window closed with: 0 × 0 when it closed maximised, so it opens maximised).
#pragma once

#include "platform/windows.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "tolvek/sys/app/application.h"

namespace pellimor {

inline void SizeDoorDetailWindow(Form_DaYang& form) {
    if (form.rememberedWidth < 0) {
        RECT area{};
        sys::Application* host = GetHostApplication();
        HWND main = host != nullptr ? host->GetMainWindow() : nullptr;
        if (main != nullptr && GetClientRect(main, &area)) {
            form.rememberedWidth = static_cast<int>((area.right - area.left) * 0.6f);
            form.rememberedHeight = static_cast<int>((area.bottom - area.top) * 0.7f);
        }
    }
    if (form.Hwnd() == nullptr) return;
    if (form.rememberedWidth > 0 && form.rememberedHeight > 0) {
        RECT box{};
        GetWindowRect(form.Hwnd(), &box);
        form.SetBounds(box.left, box.top, form.rememberedWidth, form.rememberedHeight);
    } else {
        ShowWindow(form.Hwnd(), SW_MAXIMIZE);
    }
}

} // namespace pellimor
