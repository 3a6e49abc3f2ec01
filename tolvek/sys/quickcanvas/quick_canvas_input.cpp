// Window messages, mouse, keys and typed values of the canvas.
#include <cstdlib>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_text_box_interface.h"
#include "tolvek/sys/quickcanvas/tool_default.h"
#include "tolvek/sys/quickcanvas/tool_get_entity.h"
#include "tolvek/sys/quickcanvas/tool_get_point.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace sys {

namespace {

int LowWord(LPARAM l) { return static_cast<short>(l & 0xFFFF); }
int HighWord(LPARAM l) { return static_cast<short>((l >> 16) & 0xFFFF); }

} // namespace

LRESULT CALLBACK QuickDraw::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data) {
    auto* canvas = reinterpret_cast<QuickDraw*>(data);
    const int x = LowWord(lParam);
    const int y = HighWord(lParam);
    switch (message) {
    case WM_DESTROY:
        canvas->Clear();
        canvas->Detach();
        break;
    case WM_PAINT:
        canvas->Redraw();
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
        if (canvas->OnKeyDown(static_cast<UINT>(wParam))) return 0;
        break;
    case WM_CHAR:
        canvas->OnChar(static_cast<wchar_t>(wParam));
        break;
    case WM_MOUSEMOVE:
        canvas->OnMouseMove(static_cast<int>(wParam & 0xFFFF), x, y);
        break;
    case WM_LBUTTONDOWN: canvas->OnButtonDown(1, x, y); break;
    case WM_RBUTTONDOWN: canvas->OnButtonDown(2, x, y); break;
    case WM_MBUTTONDOWN: canvas->OnButtonDown(16, x, y); break;
    case WM_LBUTTONUP: canvas->OnButtonUp(1, x, y); break;
    case WM_RBUTTONUP: canvas->OnButtonUp(2, x, y); break;
    case WM_MBUTTONUP: canvas->OnButtonUp(16, x, y); break;
    case WM_LBUTTONDBLCLK: canvas->OnDoubleClick(1, x, y); break;
    case WM_RBUTTONDBLCLK: canvas->OnDoubleClick(2, x, y); break;
    case WM_MBUTTONDBLCLK: canvas->OnDoubleClick(16, x, y); break;
    case WM_MOUSEWHEEL:
        canvas->OnMouseWheel(static_cast<int>(wParam & 0xFFFF), static_cast<short>((wParam >> 16) & 0xFFFF), x, y);
        break;
    case WM_MOUSELEAVE:
        canvas->OnMouseLeave();
        break;
    case WM_SETCURSOR:
        if (canvas->UpdateCursor()) return 1;
        break;
    default:
        if (message == InvokeMessage()) {
            canvas->OnInvoke(wParam, lParam);
            return 0;
        }
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void QuickDraw::OnInvoke(WPARAM wParam, LPARAM lParam) {
    if (wParam == 1) {
        IAction* previous = action;
        action = nullptr;
        if (previous != nullptr) previous->Cancel();
        action = reinterpret_cast<IAction*>(lParam);
        // A prompt sets the canvas up for itself here, on the thread that owns the canvas.
        if (auto* point = dynamic_cast<Tool_GetPoint*>(action))
            point->Install();
        else if (auto* entity = dynamic_cast<Tool_GetEntity*>(action))
            entity->Install();
    } else if (wParam == 2) {
        if (!TakeHover(lParam)) return;
    } else {
        return;
    }
    Redraw();
}

QuickDraw::IAction* QuickDraw::Receiver() const {
    if (action != nullptr) return action;
    return defaultTool.get();
}

void QuickDraw::OnButtonDown(int button, int x, int y) {
    if (window == nullptr) return;
    if (button == 1) SetCapture(window);
    if (button == 16) panAnchor = POINT{x, y};
    SetFocus(window);
    if (textBox != nullptr) {
        if (button != 1 || renderer == nullptr) return;
        Point2d world = ScreenToWorld(x, y);
        if (textBox->Command(4, 0, reinterpret_cast<std::intptr_t>(&world)) == 0) {
            EndTextEdit(true);
            BeginTextEdit(x, y);
        }
        Redraw();
        return;
    }
    IAction* receiver = Receiver();
    if (receiver != nullptr && receiver->OnButtonDown(button, x, y)) Redraw();
}

void QuickDraw::OnButtonUp(int button, int x, int y) {
    bool repaint = false;
    bool handled = false;
    if (action != nullptr) handled = repaint = action->OnButtonUp(button, x, y);
    if (!handled && defaultTool) repaint = defaultTool->OnButtonUp(button, x, y);
    if (repaint) Redraw();
    if (button == 1) ReleaseCapture();
}

void QuickDraw::OnMouseMove(int keyFlags, int x, int y) {
    if (window == nullptr) return;
    if (focusOnEnter) {
        SetFocus(window);
        focusOnEnter = false;
    }
    if (keyFlags == 16) {
        quick::PanRecord pan{x - panAnchor.x, panAnchor.y - y};
        if (renderer != nullptr) renderer->Command(4, &pan);
        panAnchor = POINT{x, y};
        Redraw();
        return;
    }
    bool repaint = jig != nullptr || !tipImage.Empty() || !typedImage.Empty();
    if (textBox == nullptr) {
        IAction* receiver = Receiver();
        if (receiver != nullptr && receiver->OnMouseMove(keyFlags, x, y)) repaint = true;
    } else if (keyFlags == 1 && renderer != nullptr) {
        Point2d world = ScreenToWorld(x, y);
        if (textBox->Command(5, 0, reinterpret_cast<std::intptr_t>(&world)) != 0) repaint = true;
    }
    if (repaint) Redraw();
}

void QuickDraw::OnMouseWheel(int keyFlags, int delta, int screenX, int screenY) {
    if (keyFlags != 0 || window == nullptr) return;
    POINT p{screenX, screenY};
    ScreenToClient(window, &p);
    quick::ZoomRecord zoom{p.x, p.y, delta};
    if (renderer != nullptr) renderer->Command(5, &zoom);
    Redraw();
}

void QuickDraw::OnDoubleClick(int button, int x, int y) {
    if (button == 16 && action == nullptr) {
        ClearSelection();
        ZoomExtents();
        return;
    }
    bool repaint = false;
    if (textBox != nullptr) {
        if (button == 1) repaint = textBox->Command(6, 0, 0) != 0;
    } else if (IAction* receiver = Receiver()) {
        repaint = receiver->OnDoubleClick(button, x, y);
    }
    if (repaint) Redraw();
}

bool QuickDraw::OnKeyDown(UINT vk) {
    if (vk == VK_CONTROL) return false;
    if (vk == VK_ESCAPE) {
        StopCommand();
        ResetInput();
        UpdateCursor();
        ClearSelection();
        if (defaultTool) defaultTool->Cancel();
        Redraw();
        return false;
    }
    if (textBox != nullptr) {
        if (vk == VK_RETURN && textBox->Command(10, 0, 0) == 0) {
            EndTextEdit(true);
            Redraw();
        } else if (textBox->Command(9, 0, static_cast<std::intptr_t>(vk)) != 0) {
            Redraw();
        }
        return true;
    }
    if (vk >= VK_LEFT && vk <= VK_DOWN && typedText.empty()) {
        static const wchar_t kArrows[] = {27, 24, 26, 25}; // left, up, right, down
        typedText = std::wstring(L"K") + kArrows[vk - VK_LEFT];
        SubmitCommandText(true);
        Redraw();
        return false;
    }
    return commandThread.Running();
}

void QuickDraw::OnChar(wchar_t ch) {
    if (ch == 0x3000) ch = L' ';
    else if (ch >= 0xFF01 && ch <= 0xFF5E) ch = static_cast<wchar_t>(ch - 0xFF01 + 0x21);
    if (textBox != nullptr) {
        textBox->Command(7, 0, ch == L'\r' ? L'\n' : ch);
        Redraw();
        return;
    }
    OnCommandChar(ch);
}

void QuickDraw::OnCommandChar(wchar_t ch) {
    const unsigned c = static_cast<unsigned>(ch);
    if (c <= 7 || (c >= 9 && c <= 12) || (c >= 14 && c <= 26) || (c >= 28 && c <= 31) || (c >= 127 && c <= 255))
        return;
    if (c == 8) {
        if (typedText.empty()) return;
        if (typedText.size() > 1) typedText.pop_back();
        if (typedText.size() <= 1) {
            RenderTextImage(window, &tipFont, L" ", true, typedImage);
            Redraw();
            return;
        }
    } else if (c == 13 || c == 32) {
        if (SubmitCommandText(true)) Redraw();
        return;
    } else if (c == 27) {
        if (SubmitCommandText(false)) Redraw();
        return;
    } else {
        if (typedText.empty()) typedText = L"I";
        typedText.push_back(ch);
    }
    RenderTextImage(window, &tipFont, typedText.c_str() + 1, true, typedImage);
    Redraw();
}

bool QuickDraw::SubmitCommandText(bool pass) {
    if (typedText.empty()) return false;
    if (pass && typedText.size() > 1) {
        const std::wstring value = typedText.substr(1);
        if (action != nullptr)
            action->OnText(value.c_str(), static_cast<unsigned>(value.size()));
        else if (draggedGrip != nullptr)
            ApplyGripText(value.c_str(), static_cast<int>(value.size()));
    }
    typedImage.Reset();
    typedText.clear();
    return true;
}

void QuickDraw::SetTipText(const wchar_t* text) {
    RenderTextImage(window, &tipFont, text, false, tipImage);
}

} // namespace sys

namespace sys {

void QuickDraw::CreateDefaultTool(int flags) {
    action = nullptr;
    const int mode = (flags & 4) != 0 ? 2 : (flags & 1) != 0 ? 1 : 0;
    defaultTool = std::make_unique<Tool_Default>(this, mode);
    int dpi = 96;
    if (window != nullptr) {
        if (HDC dc = GetDC(window)) {
            dpi = GetDeviceCaps(dc, LOGPIXELSX);
            ReleaseDC(window, dc);
        }
    }
    pickHalfSize = MulDiv(6, dpi, 96);
    tolerance = MulDiv(5, dpi, 96);
}

} // namespace sys
