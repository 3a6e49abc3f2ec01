// Making dialogs from templates: the window, its font, its items, WM_INITDIALOG and the
// first focus; modeless dialogs from memory and from RT_DIALOG resources.
#include <limits>

#include "platform/controls/control_common.h"
#include "platform/dialogs/dialog_internal.h"
#include "platform/kernel/mul_div.h"

namespace platform::dialogs {

namespace {

// A name-or-id field as CreateWindowExW takes a class: a text, or an atom.
LPCWSTR ClassArgument(const NameOrId& cls, std::wstring& storage) {
    if (cls.isId) {
        if (LPCWSTR name = PredefinedClassName(cls.id)) return name;
        return MAKEINTATOM(cls.id);
    }
    storage = cls.text;
    return storage.c_str();
}

// An item title given as an id (an icon or bitmap of a static) reaches the control as the
// two units 0xFFFF and the id, as controls have always been told about it.
std::wstring TitleArgument(const NameOrId& title) {
    if (title.isId) return std::wstring{wchar_t(0xFFFF), wchar_t(title.id)};
    return title.text;
}

HFONT MakeTemplateFont(const DialogTemplate& t) {
    HDC dc = GetDC(nullptr);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc) ReleaseDC(nullptr, dc);
    // 0x7FFF asks for the message-box font, which is the 9-point dialog font here.
    const int points = t.pointSize == 0x7FFF ? 9 : t.pointSize;
    return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, t.weight ? t.weight : FW_NORMAL,
                       t.italic ? TRUE : FALSE, FALSE, FALSE, t.charset, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, t.face.c_str());
}

// Where the dialog's window goes: dialog units from the owner's client origin (or the screen
// with DS_ABSALIGN, or the parent's client area for a child dialog), centred with DS_CENTER
// or DS_CENTERMOUSE, and kept on the screen.
RECT PlaceDialog(const DialogTemplate& t, DWORD style, DWORD exStyle, SIZE units, HWND parent) {
    RECT r{0, 0, MulDiv(t.cx, units.cx, 4), MulDiv(t.cy, units.cy, 8)};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    POINT pos{MulDiv(t.x, units.cx, 4), MulDiv(t.y, units.cy, 8)};
    if (style & WS_CHILD) return RECT{pos.x, pos.y, pos.x + width, pos.y + height};
    const int screenW = GetSystemMetrics(SM_CXSCREEN);
    const int screenH = GetSystemMetrics(SM_CYSCREEN);
    if (t.style & DS_CENTER) {
        pos = POINT{(screenW - width) / 2, (screenH - height) / 2};
    } else if (t.style & DS_CENTERMOUSE) {
        POINT cursor{};
        GetCursorPos(&cursor);
        pos = POINT{cursor.x - width / 2, cursor.y - height / 2};
    } else if (!(t.style & DS_ABSALIGN) && parent) {
        ClientToScreen(parent, &pos);
    }
    if (pos.x + width > screenW) pos.x = screenW - width;
    if (pos.y + height > screenH) pos.y = screenH - height;
    if (pos.x < 0) pos.x = 0;
    if (pos.y < 0) pos.y = 0;
    return RECT{pos.x, pos.y, pos.x + width, pos.y + height};
}

} // namespace

std::optional<DialogTemplate> LoadTemplateResource(HINSTANCE instance, LPCWSTR name) {
    HRSRC found = FindResourceW(instance, name, RT_DIALOG);
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(instance, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return std::nullopt;
    std::optional<DialogTemplate> t = ReadDialogTemplate(bytes, SizeofResource(instance, found));
    if (!t) SetLastError(ERROR_INVALID_DATA);
    return t;
}

HWND CreateFromTemplate(const DialogTemplate& t, HINSTANCE instance, HWND parent, DLGPROC proc, LPARAM param,
                        bool modal) {
    RegisterDialogClass();
    platform::controls::RegisterStandardControls();

    DWORD style = t.style;
    DWORD exStyle = t.exStyle;
    if (style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
    if (style & DS_CONTROL) {
        style &= ~static_cast<DWORD>(WS_CAPTION | WS_SYSMENU);
        exStyle |= WS_EX_CONTROLPARENT;
    }
    const bool visible = (style & WS_VISIBLE) != 0;
    style &= ~static_cast<DWORD>(WS_VISIBLE); // shown once its items exist and WM_INITDIALOG ran

    HFONT font = t.hasFont ? MakeTemplateFont(t) : nullptr;
    const SIZE units = BaseUnitsOfFont(font);
    const RECT place = PlaceDialog(t, style, exStyle, units, parent);

    std::wstring classStorage;
    const LPCWSTR cls = t.windowClass.Empty() ? WC_DIALOG : ClassArgument(t.windowClass, classStorage);
    HWND dlg =
        CreateWindowExW(exStyle, cls, t.title.c_str(), style, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, parent, nullptr, instance, reinterpret_cast<LPVOID>(param));
    if (!dlg) {
        if (font) DeleteObject(font);
        return nullptr;
    }
    std::shared_ptr<DialogInfo> info = EnsureInfo(dlg);
    info->modal = modal;
    info->ownedFont = font;
    info->baseUnits = units;
    SetWindowLongPtrW(dlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (font) SendMessageW(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    for (const TemplateItem& item : t.items) {
        std::wstring itemClassStorage;
        const LPCWSTR itemClass = ClassArgument(item.windowClass, itemClassStorage);
        const std::wstring title = TitleArgument(item.title);
        HWND hwnd = CreateWindowExW(
            item.exStyle | WS_EX_NOPARENTNOTIFY, itemClass, title.c_str(), item.style | WS_CHILD,
            MulDiv(item.x, units.cx, 4), MulDiv(item.y, units.cy, 8), MulDiv(item.cx, units.cx, 4),
            MulDiv(item.cy, units.cy, 8), dlg, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)),
            instance, item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data()));
        if (!hwnd) {
            if (t.style & DS_NOFAILCREATE) continue;
            const DWORD error = GetLastError();
            DestroyWindow(dlg);
            SetLastError(error);
            return nullptr;
        }
        if (font) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (info->defId == 0 && (SendMessageW(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
            info->defId = item.id;
            info->defLook = hwnd;
        }
    }

    HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE);
    const bool defaultFocus = SendMessageW(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) != 0;
    if (!IsWindow(dlg)) return nullptr; // the dialog procedure destroyed it
    // The item to have the focus once the dialog is active: the first tab stop, or the one
    // the procedure chose itself. A hidden dialog cannot hold the focus yet, so it is kept
    // and given when the dialog is activated.
    HWND focus = GetFocus();
    if (focus && IsChild(dlg, focus))
        info->savedFocus = focus;
    else if (defaultFocus && first && IsWindow(first) && first != dlg)
        info->savedFocus = first;
    if (defaultFocus && info->savedFocus == first && first) DlgSetFocus(dlg, first);

    if (!modal && visible && !info->ended) {
        ShowWindow(dlg, SW_SHOWNORMAL);
        if (t.style & DS_SETFOREGROUND) SetForegroundWindow(dlg);
    }
    return dlg;
}

} // namespace platform::dialogs

using namespace platform::dialogs;

extern "C" {

PLATFORM_API HWND WINAPI CreateDialogIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW lpTemplate,
                                                    HWND hWndParent, DLGPROC lpDialogFunc,
                                                    LPARAM dwInitParam) {
    if (hWndParent && !IsWindow(hWndParent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // An in-memory template carries no size: it is read as far as its header says.
    std::optional<DialogTemplate> t = ReadDialogTemplate(lpTemplate, std::numeric_limits<std::size_t>::max());
    if (!t) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateFromTemplate(*t, hInstance, hWndParent, lpDialogFunc, dwInitParam, false);
}

PLATFORM_API HWND WINAPI CreateDialogParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                                            DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    if (hWndParent && !IsWindow(hWndParent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::optional<DialogTemplate> t = LoadTemplateResource(hInstance, lpTemplateName);
    if (!t) return nullptr;
    return CreateFromTemplate(*t, hInstance, hWndParent, lpDialogFunc, dwInitParam, false);
}
}
