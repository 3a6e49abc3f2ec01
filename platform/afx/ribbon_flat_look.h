// The ribbon's one look: flat fills and thin lines in a few colours, shared by every element
// so that they match.
#pragma once

#include <string>

#include "platform/types.h"

struct PLATFORM_API RibbonFlatLook {
    static constexpr COLORREF kBarFace = 0x00F3F3F3;       // tab row and category area
    static constexpr COLORREF kCategoryFace = 0x00FAFAFA;  // the active category's panels
    static constexpr COLORREF kBorder = 0x00D2D2D2;        // panel separators, frames
    static constexpr COLORREF kText = 0x00262626;
    static constexpr COLORREF kDisabledText = 0x00A0A0A0;
    static constexpr COLORREF kCaptionText = 0x00606060;   // panel captions
    static constexpr COLORREF kHighlight = 0x00F7E4CC;     // mouse over (light blue)
    static constexpr COLORREF kPressed = 0x00EBC89A;       // held down or checked
    static constexpr COLORREF kAccent = 0x00B56A2B;        // application button, key tips frame
    static constexpr COLORREF kAccentText = 0x00FFFFFF;
    static constexpr COLORREF kKeyTipFace = 0x00FFFFF0;

    static void Fill(HDC hdc, const RECT& rect, COLORREF color);
    static void Frame(HDC hdc, const RECT& rect, COLORREF color);
    static void Line(HDC hdc, int x1, int y1, int x2, int y2, COLORREF color);
    // Draws text with a transparent background; format as for DrawTextW.
    static void Text(HDC hdc, const std::wstring& text, RECT rect, COLORREF color, UINT format);
    // The background of an element in its state: highlighted, pressed/checked, or nothing.
    static void ElementFace(HDC hdc, const RECT& rect, BOOL highlighted, BOOL pressed, BOOL checked);
    // A small down-pointing triangle centred in the rectangle.
    static void DropArrow(HDC hdc, const RECT& rect, COLORREF color);
    // A check mark (or a radio dot) centred in the rectangle.
    static void CheckMark(HDC hdc, const RECT& rect, BOOL radio, COLORREF color);
};
