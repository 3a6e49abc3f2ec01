// How a main window answers the canvases' renderer message (QuickDraw::kRendererMessage):
// code 2 makes an OpenGL renderer for the window in lParam, code 3 frees the renderer in
// lParam that code 2 made. The host's frame answers it so; so do the test programs that
// stand in for the host's main window, so that their canvases draw as in the program.
#pragma once

#include "platform/windows.h"

namespace sys {

// Answers code 2 and 3 and sets handled; other codes answer 0 and leave handled false.
LRESULT AnswerRendererMessage(WPARAM code, LPARAM lParam, bool& handled);

// For a window procedure: the renderer message answered, anything else to DefWindowProcW.
LRESULT CALLBACK RendererAnsweringProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace sys
