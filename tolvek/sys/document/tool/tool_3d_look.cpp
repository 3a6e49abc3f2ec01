/*
 * Turns left-button drags into rotation of the view. The press records the start pixel and decides
 * between roll and orbit for the whole drag; each move then sends the document the change since
 * the last recorded pixel and records the new one. A right press, tested before the left one, ends
 * the tool by handing the document a null tool.
 */
#include "tolvek/sys/document/tool/tool_3d_look.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/document/document_a.h"

namespace sys {

const char Tool_3DLook::kTypeTag = 0;

namespace {

// The client size of the view window.
bool ViewSize(DocumentA& document, int* width, int* height) {
    RECT client{};
    if (!GetClientRect(document.ViewWindow(), &client)) return false;
    *width = client.right - client.left;
    *height = client.bottom - client.top;
    return true;
}

} // namespace

void Tool_3DLook::Activate() {
    if (Application* app = AppInstance())
        app->ShowPrompt(L"【按住鼠标左键移动】调整观察方向，【鼠标右键】退出，【双击鼠标左键】设置显示中心，"
                        L"【双击鼠标中键】退出并全显");
    if (document) document->SetCursorStyle(3);
}

bool Tool_3DLook::OnButtonDown(int flags, int x, int y) {
    if (!document) return false;
    if (flags & MK_RBUTTON) {
        // The document deletes this tool here: nothing of it may be touched afterwards.
        document->SetTool(nullptr);
        return false;
    }
    if (!(flags & MK_LBUTTON)) return false;
    lastX_ = x;
    lastY_ = y;
    roll_ = false;
    int width = 0;
    int height = 0;
    if (!ViewSize(*document, &width, &height)) return false;
    const int m = std::min(width, height);
    if (m < 10) return false;
    // Radius in pixels of the circle that separates orbit from roll. An 800 by 600 window gives m
    // = 600 and r = 250, so a press at (700, 300), 300 pixels from the centre, rolls.
    const double r = m < 200 ? m / 2 - 2 : m / 2 - 50;
    roll_ = std::hypot(x - width / 2.0, y - height / 2.0) > r;
    return true;
}

bool Tool_3DLook::OnMouseMove(int flags, int x, int y) {
    // Ctrl held now (the high bit): the view moves its centre instead.
    if (!document || !(flags & MK_LBUTTON) || GetAsyncKeyState(VK_CONTROL) < 0) return false;
    int width = 0;
    int height = 0;
    if (!ViewSize(*document, &width, &height)) return false;
    if (roll_) {
        const double cx = width / 2.0;
        const double cy = height / 2.0;
        // Window y grows downwards, so these angles grow clockwise on screen: about the centre
        // (400, 300), a move from (700, 300) to (400, 600) gives a0 = 0, a1 = pi/2 and a roll of
        // -pi/2.
        const double a0 = std::atan2(lastY_ - cy, lastX_ - cx);
        const double a1 = std::atan2(y - cy, x - cx);
        document->RollView(static_cast<float>(a0 - a1));
    } else {
        document->OrbitView(static_cast<float>(x - lastX_) * kRadiansPerPixel,
                            static_cast<float>(y - lastY_) * kRadiansPerPixel);
    }
    lastX_ = x;
    lastY_ = y;
    return true;
}

} // namespace sys
