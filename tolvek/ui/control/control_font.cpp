// ui::Control: the process-wide default font and each control's own font.
#include <cwchar>

#include "tolvek/ui/control/control.h"

namespace ui {

namespace {

// Falls back to 96 without a device context or a positive reading, so a font height is never
// scaled by zero.
int VerticalPixelsPerInch(HWND hwnd) {
    HDC dc = GetDC(hwnd);
    const int ppi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc != nullptr) ReleaseDC(hwnd, dc);
    return ppi > 0 ? ppi : 96;
}

// A null face matches only when no face was remembered, which keeps it apart from an empty string.
bool SameFace(const std::wstring& remembered, bool hasFace, const wchar_t* face) {
    if (!hasFace || face == nullptr) return !hasFace && face == nullptr;
    return remembered == face;
}

} // namespace

// Created once, at the resolution of the first caller's window; later calls share the handle, so
// no caller may delete it.
HFONT Control::DefaultFont() {
    // A cell height (positive), unlike SetFont's character height.
    static const HFONT font = CreateFontW(MulDiv(9, VerticalPixelsPerInch(hwnd_), 72), 0, 0, 0, FW_NORMAL,
                                          FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
    return font;
}

void Control::SetFont(const wchar_t* face, int points) {
    if (face == nullptr && points == 0) return;
    if (font_ != nullptr && SameFace(fontFace_, hasFontFace_, face) && fontPoints_ == points) return;
    // Without a window only the face and size are remembered; ApplyFont can create the font from
    // them later.
    if (HasWindow()) {
        // For example, 9 points at 96 pixels per inch give -12.
        HFONT font = CreateFontW(-MulDiv(points, VerticalPixelsPerInch(hwnd_), 72), 0, 0, 0, FW_NORMAL, FALSE,
                                 FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, FF_SWISS, face);
        // On failure the old font and the remembered face and size all stay.
        if (font == nullptr) return;
        // The window lets go of the old font before it is deleted.
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (font_ != nullptr) DeleteObject(font_);
        font_ = font;
    }
    hasFontFace_ = face != nullptr;
    fontFace_ = face != nullptr ? face : L"";
    fontPoints_ = points;
}

void Control::ApplyFont() {
    if (font_ != nullptr) {
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    } else if (hasFontFace_ && fontPoints_ != 0) {
        // SetFont assigns fontFace_, so it is given a pointer into a copy.
        const std::wstring face = fontFace_;
        SetFont(face.c_str(), fontPoints_);
    } else {
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
    }
}

HFONT Control::GetFont() {
    if (font_ != nullptr) return font_;
    if (HasWindow()) {
        if (auto current = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0))) return current;
    }
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The handle is not stored in font_, so SetFont will not delete it and GetFont still prefers
// font_.
void Control::SetFontHandle(HFONT font) {
    if (HasWindow()) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

} // namespace ui
