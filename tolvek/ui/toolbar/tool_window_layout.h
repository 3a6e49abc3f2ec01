// The frame of a plug-in's drawing window: a sizable window over its owner with a tool bar
// across the top, a status bar across the bottom and the drawing between them.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace ui {

// Centred on the owner, a sizable frame with minimize and maximize boxes; the tool bar
// 900 × 24 with 24-pixel pictures, both at the interface scale.
void SetUpToolWindowFrame(Form& form, ToolBar& toolBar);
// The size a window opens at until it remembers one of its own (width below 0): 60 % of the
// width and 70 % of the height of the main window's client area, of 1000 × 700 without one.
void TakeFirstWindowSize(HWND main, std::int32_t& width, std::int32_t& height);
// The tool bar at the top, the status bar (ui::CreateFormStatusBar, when there is one) resized to the bottom, and the
// body in what is left between them.
void LayOutBetweenBars(ToolBar& toolBar, HWND statusBar, Control& body, int width, int height);

} // namespace ui
