// The message-box icons: a red disc with a white cross (error), a yellow triangle with a
// black "!" (warning), blue discs with a white "i" (information) or "?" (question).
#include "platform/dialogs/message_box_icon.h"

#include "platform/windows.h"

namespace platform::dialogs {

namespace {

void Disc(HDC dc, int x, int y, COLORREF fill, COLORREF edge) {
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, 1, edge);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Ellipse(dc, x + 1, y + 1, x + kMessageBoxIconSize - 1, y + kMessageBoxIconSize - 1);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// A glyph in a bold font, centred in the icon's box and lowered by `drop` pixels.
void Glyph(HDC dc, int x, int y, const wchar_t* glyph, COLORREF color, int height, int drop) {
    HFONT font =
        CreateFontW(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, color);
    RECT r{x, y + drop, x + kMessageBoxIconSize, y + kMessageBoxIconSize + drop};
    DrawTextW(dc, glyph, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

void Cross(HDC dc, int x, int y) {
    HPEN pen = CreatePen(PS_SOLID, 4, RGB(255, 255, 255));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, x + 10, y + 10, nullptr);
    LineTo(dc, x + 22, y + 22);
    MoveToEx(dc, x + 22, y + 10, nullptr);
    LineTo(dc, x + 10, y + 22);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void Triangle(HDC dc, int x, int y) {
    const POINT points[3] = {{x + 16, y + 1}, {x + 31, y + 29}, {x + 1, y + 29}};
    HBRUSH brush = CreateSolidBrush(RGB(255, 208, 0));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(96, 64, 0));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, points, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

} // namespace

void DrawMessageBoxIcon(HDC dc, int x, int y, MessageBoxIcon icon) {
    switch (icon) {
    case MessageBoxIcon::Error:
        Disc(dc, x, y, RGB(204, 24, 24), RGB(128, 0, 0));
        Cross(dc, x, y);
        break;
    case MessageBoxIcon::Warning:
        Triangle(dc, x, y);
        Glyph(dc, x, y, L"!", RGB(0, 0, 0), 20, 3);
        break;
    case MessageBoxIcon::Information:
        Disc(dc, x, y, RGB(32, 96, 208), RGB(16, 48, 128));
        Glyph(dc, x, y, L"i", RGB(255, 255, 255), 22, 0);
        break;
    case MessageBoxIcon::Question:
        Disc(dc, x, y, RGB(32, 96, 208), RGB(16, 48, 128));
        Glyph(dc, x, y, L"?", RGB(255, 255, 255), 22, 0);
        break;
    case MessageBoxIcon::None:
        break;
    }
}

} // namespace platform::dialogs
