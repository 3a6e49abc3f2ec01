// MessageBoxW: a dialog built from a template in memory, laid out in pixels from the measured
// text, with our own icons; and the process-wide test hook.
#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/controls/commctrl.h"
#include "platform/dialogs/dialog_internal.h"
#include "platform/dialogs/dialog_template_builder.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/message_box_icon.h"

namespace platform::dialogs {

namespace {

// Layout in pixels (96 dpi), as the classic boxes are spaced.
constexpr int kMargin = 12;
constexpr int kIconGap = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kButtonPadding = 16;
constexpr int kTextButtonGap = 16;
constexpr WORD kTextId = 0xFFFF;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;

struct Button {
    int id;
    const wchar_t* text;
};

std::vector<Button> ButtonsOf(UINT type) {
    const Button ok{IDOK, L"确定"}, cancel{IDCANCEL, L"取消"}, yes{IDYES, L"是(&Y)"}, no{IDNO, L"否(&N)"},
        retry{IDRETRY, L"重试(&R)"}, abort{IDABORT, L"中止(&A)"}, ignore{IDIGNORE, L"忽略(&I)"};
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {ok, cancel};
    case MB_ABORTRETRYIGNORE:
        return {abort, retry, ignore};
    case MB_YESNOCANCEL:
        return {yes, no, cancel};
    case MB_YESNO:
        return {yes, no};
    case MB_RETRYCANCEL:
        return {retry, cancel};
    default:
        return {ok};
    }
}

struct Box {
    UINT type = 0;
    std::vector<Button> buttons;
    std::wstring text;
    MessageBoxIcon icon = MessageBoxIcon::None;
    RECT iconRect{};
};

bool HasButton(const Box& box, int id) {
    return std::any_of(box.buttons.begin(), box.buttons.end(), [id](const Button& b) { return b.id == id; });
}

MessageBoxIcon IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return MessageBoxIcon::Error;
    case MB_ICONQUESTION:
        return MessageBoxIcon::Question;
    case MB_ICONEXCLAMATION:
        return MessageBoxIcon::Warning;
    case MB_ICONASTERISK:
        return MessageBoxIcon::Information;
    default:
        return MessageBoxIcon::None;
    }
}

int TextWidth(HDC dc, const wchar_t* text) {
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text, -1, &r, DT_CALCRECT | DT_SINGLELINE);
    return r.right - r.left;
}

void Layout(HWND dlg, Box& box) {
    HDC dc = GetDC(dlg);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dlg, WM_GETFONT, 0, 0)));
    const int screenW = GetSystemMetrics(SM_CXSCREEN);
    const int screenH = GetSystemMetrics(SM_CYSCREEN);

    const bool hasIcon = box.icon != MessageBoxIcon::None;
    const int textLeft = kMargin + (hasIcon ? kMessageBoxIconSize + kIconGap : 0);
    RECT text{0, 0, std::max(screenW * 5 / 8 - textLeft - kMargin, 100), 0};
    DrawTextW(dc, box.text.c_str(), -1, &text, kTextFormat | DT_CALCRECT);
    const int textW = text.right - text.left + 1; // one pixel spare so that the static wraps alike
    const int textH = std::max<int>(text.bottom - text.top, 1);

    int buttonW = kButtonWidth;
    for (const Button& b : box.buttons)
        buttonW = std::max(buttonW, TextWidth(dc, b.text) + kButtonPadding);
    const int count = static_cast<int>(box.buttons.size());
    const int buttonsW = count * buttonW + (count - 1) * kButtonGap;
    SelectObject(dc, oldFont);
    ReleaseDC(dlg, dc);

    const int contentH = std::max(textH, hasIcon ? kMessageBoxIconSize : 0);
    const int clientW = std::max(textLeft + textW + kMargin, buttonsW + 2 * kMargin);
    const int buttonsTop = kMargin + contentH + kTextButtonGap;
    const int clientH = buttonsTop + kButtonHeight + kMargin;

    box.iconRect = RECT{kMargin, kMargin, kMargin + kMessageBoxIconSize, kMargin + kMessageBoxIconSize};
    const int textTop = kMargin + (contentH - textH) / 2;
    MoveWindow(GetDlgItem(dlg, kTextId), textLeft, textTop, textW, textH, FALSE);
    int x = (clientW - buttonsW) / 2;
    for (const Button& b : box.buttons) {
        MoveWindow(GetDlgItem(dlg, b.id), x, buttonsTop, buttonW, kButtonHeight, FALSE);
        x += buttonW + kButtonGap;
    }

    RECT frame{0, 0, clientW, clientH};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dlg, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(dlg, GWL_EXSTYLE)));
    const int w = frame.right - frame.left;
    const int h = frame.bottom - frame.top;
    SetWindowPos(dlg, nullptr, std::max((screenW - w) / 2, 0), std::max((screenH - h) / 2, 0), w, h,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The answer Escape and the close box give: Cancel where there is one, OK in a box with OK
// alone; 0 (nothing happens) otherwise.
int CancelAnswer(const Box& box) {
    if (HasButton(box, IDCANCEL)) return IDCANCEL;
    if (box.buttons.size() == 1 && box.buttons[0].id == IDOK) return IDOK;
    return 0;
}

INT_PTR CALLBACK BoxProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<Box*>(GetWindowLongPtrW(dlg, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG: {
        box = reinterpret_cast<Box*>(lParam);
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        Layout(dlg, *box);
        std::size_t first = 0;
        if ((box->type & MB_DEFMASK) == MB_DEFBUTTON2) first = 1;
        if ((box->type & MB_DEFMASK) == MB_DEFBUTTON3) first = 2;
        if (first >= box->buttons.size()) first = 0;
        HWND button = GetDlgItem(dlg, box->buttons[first].id);
        SendMessageW(dlg, DM_SETDEFID, static_cast<WPARAM>(box->buttons[first].id), 0);
        DlgSetFocus(dlg, button);
        return FALSE; // the focus is set
    }
    case WM_PAINT: {
        if (!box) return FALSE;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dlg, &ps);
        if (box->icon != MessageBoxIcon::None)
            DrawMessageBoxIcon(dc, box->iconRect.left, box->iconRect.top, box->icon);
        EndPaint(dlg, &ps);
        return TRUE;
    }
    case WM_COMMAND: {
        if (!box || HIWORD(wParam) != BN_CLICKED) return FALSE;
        int id = LOWORD(wParam);
        if (id == IDCANCEL && !HasButton(*box, IDCANCEL)) id = CancelAnswer(*box);
        if (id != 0 && HasButton(*box, id)) EndDialog(dlg, id);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

struct Hook {
    std::mutex lock;
    PLATFORM_MESSAGEBOXHOOK hook = nullptr;
    void* context = nullptr;
};

Hook& TheHook() {
    static Hook* hook = new Hook; // never destroyed: boxes may come from threads at exit
    return *hook;
}

} // namespace

} // namespace platform::dialogs

using namespace platform::dialogs;

extern "C" {

PLATFORM_API void WINAPI PlatformSetMessageBoxHook(PLATFORM_MESSAGEBOXHOOK hook, void* context) {
    Hook& h = TheHook();
    std::lock_guard guard(h.lock);
    h.hook = hook;
    h.context = context;
}

PLATFORM_API int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
    PLATFORM_MESSAGEBOXHOOK hook = nullptr;
    void* context = nullptr;
    {
        Hook& h = TheHook();
        std::lock_guard guard(h.lock);
        hook = h.hook;
        context = h.context;
    }
    if (hook) {
        if (const int answer = hook(context, hWnd, lpText, lpCaption, uType)) return answer;
    }
    if (hWnd && !IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    Box box;
    box.type = uType;
    box.buttons = ButtonsOf(uType);
    box.text = lpText ? lpText : L"";
    box.icon = IconOf(uType);

    const DWORD exStyle = (uType & (MB_TOPMOST | MB_SYSTEMMODAL)) ? WS_EX_TOPMOST : 0;
    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
                            exStyle, 0, 0, 100, 40, lpCaption ? lpCaption : L"错误");
    t.AddItem(WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP, 0, 0, 1, 1, kTextId, kStaticAtom,
              box.text);
    bool firstButton = true;
    for (const Button& b : box.buttons) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
        if (firstButton) style |= WS_GROUP;
        firstButton = false;
        t.AddItem(style, 0, 0, 1, 1, static_cast<WORD>(b.id), kButtonAtom, b.text);
    }
    std::optional<DialogTemplate> read = ReadDialogTemplate(t.Bytes().data(), t.Bytes().size());
    if (!read) return 0;
    HWND owner = ModalOwnerOf(hWnd);
    HWND dlg = CreateFromTemplate(*read, nullptr, owner, BoxProc, reinterpret_cast<LPARAM>(&box), true);
    if (!dlg) return 0;
    if (uType & MB_SETFOREGROUND) SetForegroundWindow(dlg);
    MessageBeep(uType & MB_ICONMASK);
    return static_cast<int>(RunModalDialog(dlg, owner));
}
}
