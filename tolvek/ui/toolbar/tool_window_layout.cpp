#include "tolvek/ui/toolbar/tool_window_layout.h"

#include <algorithm>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/form_status_bar.h"

namespace ui {
namespace {

constexpr int kCentredOnOwner = 2;
constexpr int kSizable = 6;

} // namespace

void SetUpToolWindowFrame(Form& form, ToolBar& toolBar) {
    form.SetStartPosition(kCentredOnOwner);
    form.SetBorderStyle(kSizable);
    form.SetMinimizeBox(true);
    form.SetMaximizeBox(true);
    const float s = UiScale();
    toolBar.SetBounds(0, 0, static_cast<int>(900 * s), static_cast<int>(24 * s));
    toolBar.SetImageSize(static_cast<int>(24 * s), static_cast<int>(24 * s));
}

void TakeFirstWindowSize(HWND main, std::int32_t& width, std::int32_t& height) {
    if (width >= 0) return;
    RECT client{0, 0, 1000, 700};
    if (main != nullptr) GetClientRect(main, &client);
    // In doubles, where ui::OpeningEditorSize works in floats: these windows keep the size
    // they always opened at (700 × 0.7 is 489 here, 490 there).
    width = static_cast<std::int32_t>((client.right - client.left) * 0.6);
    height = static_cast<std::int32_t>((client.bottom - client.top) * 0.7);
}

void LayOutBetweenBars(ToolBar& toolBar, HWND statusBar, Control& body, int width, int height) {
    const int status = LaidOutStatusBarHeight(statusBar);
    const int bar = toolBar.LayoutInParent();
    body.SetBounds(0, bar, width, std::max(0, height - bar - status));
}

} // namespace ui
