// ui::TabControl: a tab strip over the standard "SysTabControl32" control. Selecting fires
// before the selected tab changes and may cancel the change; SelectedIndexChanged fires
// after it.
#pragma once

#include <cstdint>

#include "tolvek/ui/control/control.h"

namespace ui {

class TabControl : public Control {
public:
    EventHandler Selecting;            // bool*: a cancel flag that starts false
    EventHandler SelectedIndexChanged; // no argument

    TabControl();
    ~TabControl() override;

    void GetCreateParams(CreateParams& params) override;
    // Only the notices of the tab control's own window: TCN_SELCHANGING (answered 1 when
    // Selecting cancelled it) and TCN_SELCHANGE (never handled here).
    bool OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) override;

    // ---- plug-ins' build only (tolvek/ui/plugin/); each asks the window, when it exists ----
    // Appends a tab without image; its index, -1 without a window.
    int AddTab(const wchar_t* text);
    // 0 without a window.
    int GetTabCount();
    // -1 without a window.
    int GetSelectedIndex();
    // The display area inside a window of width by height (unchanged without a window).
    RECT AdjustRect(int width, int height);

protected:
    std::int32_t extraStyle_ = 0; // added to the window style
};

} // namespace ui
