// RibbonFlatLook: the few drawing steps every ribbon element shares.
#include "platform/afx/ribbon_flat_look.h"

#include <algorithm>

#include "platform/windows.h"

// Draws the flat faces, frames, lines, texts and small glyphs with plain GDI calls. Each step
// creates the brush or pen it needs and deletes it before returning, and puts back the pen, text
// colour and background mode it changed, so callers find the device context's settings as they
// left them. The glyphs and faces are composed from Fill, Frame and Line.
void RibbonFlatLook::Fill(HDC hdc, const RECT& rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}

void RibbonFlatLook::Frame(HDC hdc, const RECT& rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FrameRect(hdc, &rect, brush);
    DeleteObject(brush);
}

void RibbonFlatLook::Line(HDC hdc, int x1, int y1, int x2, int y2, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(hdc, pen);
    MoveToEx(hdc, x1, y1, nullptr);
    LineTo(hdc, x2, y2);
    // The old pen goes back first, since a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void RibbonFlatLook::Text(HDC hdc, const std::wstring& text, RECT rect, COLORREF color, UINT format) {
    if (text.empty()) return;
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(hdc, color);
    DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
    SetTextColor(hdc, oldColor);
    SetBkMode(hdc, oldMode);
}

void RibbonFlatLook::ElementFace(HDC hdc, const RECT& rect, BOOL highlighted, BOOL pressed, BOOL checked) {
    // Pressed or checked wins over highlighted; with none of the three nothing is drawn and the
    // background stays.
    if (pressed || checked) {
        Fill(hdc, rect, kPressed);
        Frame(hdc, rect, kAccent);
    } else if (highlighted) {
        Fill(hdc, rect, kHighlight);
    }
}

void RibbonFlatLook::DropArrow(HDC hdc, const RECT& rect, COLORREF color) {
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    // LineTo leaves out its end pixel, so the rows are 7, 5 and 3 pixels wide: with cx = 10 they
    // cover 7 to 13, 8 to 12 and 9 to 11.
    for (int row = 0; row < 3; ++row) Line(hdc, cx - 3 + row, cy - 1 + row, cx + 4 - row, cy - 1 + row, color);
}

void RibbonFlatLook::CheckMark(HDC hdc, const RECT& rect, BOOL radio, COLORREF color) {
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    if (radio) {
        RECT dot{cx - 3, cy - 3, cx + 3, cy + 3};
        Fill(hdc, dot, color);
        return;
    }
    // The second pass repeats both strokes one pixel lower to thicken the mark.
    for (int d = 0; d < 2; ++d) {
        Line(hdc, cx - 4, cy + d, cx - 1, cy + 3 + d, color);
        Line(hdc, cx - 1, cy + 3 + d, cx + 5, cy - 3 + d, color);
    }
}
