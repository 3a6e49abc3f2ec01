// The look of a pop-up menu: item layout (check-mark column, text, accelerator column,
// sub-menu arrow) and drawing in the classic style (grey face inside a raised frame, the
// selected item on the highlight colour, greyed items embossed, etched separators).
#include <algorithm>
#include <cstdint>
#include <cwctype>

#include "platform/controls/control_common.h"
#include "platform/controls/menu_internal.h"

namespace platform::controls::menus {

namespace {

constexpr int kFrame = 3;            // the raised edge and one pixel of face
constexpr int kSeparatorHeight = 9;
constexpr int kGlyphSide = 16;       // the check column holds at least a 16-pixel picture
constexpr int kArrowColumn = 20;
constexpr int kAccelGap = 24;
constexpr int kMaxPicture = 256;     // larger pictures are cut to this

SIZE PictureSize(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof(bm), &bm)) return SIZE{0, 0};
    return SIZE{std::clamp<LONG>(bm.bmWidth, 0, kMaxPicture), std::clamp<LONG>(bm.bmHeight, 0, kMaxPicture)};
}

// What the check column shows for an item: its check-state picture, else its own picture.
HBITMAP ColumnPicture(const MenuItem& item) {
    const bool checked = (item.state & MF_CHECKED) != 0;
    if (checked && item.checkedBitmap) return item.checkedBitmap;
    if (!checked && item.uncheckedBitmap) return item.uncheckedBitmap;
    return item.bitmap;
}

std::wstring Label(const MenuItem& item) {
    const std::size_t tab = item.text.find(L'\t');
    return tab == std::wstring::npos ? item.text : item.text.substr(0, tab);
}

std::wstring Accelerator(const MenuItem& item) {
    const std::size_t tab = item.text.find(L'\t');
    return tab == std::wstring::npos ? std::wstring() : item.text.substr(tab + 1);
}

int TextWidth(HDC dc, const std::wstring& text) {
    if (text.empty()) return 0;
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    return r.right - r.left;
}

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    RECT r{left, top, right, bottom};
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

// A picture at (x, y); a greyed item's picture is washed out towards the face colour.
void DrawPicture(HDC dc, HBITMAP bitmap, int x, int y, bool greyed) {
    const SIZE size = PictureSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0) return;
    BITMAP bm{};
    GetObjectW(bitmap, sizeof(bm), &bm);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bm.bmWidth;
    info.bmiHeader.biHeight = -bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC scratch = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(scratch, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section) DeleteObject(section);
        DeleteDC(scratch);
        return;
    }
    if (GetDIBits(scratch, bitmap, 0, static_cast<UINT>(bm.bmHeight), bits, &info, DIB_RGB_COLORS) == bm.bmHeight) {
        if (greyed) {
            auto* px = static_cast<std::uint32_t*>(bits);
            const std::size_t n = static_cast<std::size_t>(bm.bmWidth) * static_cast<std::size_t>(bm.bmHeight);
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t p = px[i];
                const int luma = (static_cast<int>((p >> 16) & 0xFF) * 3 + static_cast<int>((p >> 8) & 0xFF) * 6 +
                                  static_cast<int>(p & 0xFF)) / 10;
                const auto g = static_cast<std::uint32_t>(128 + luma / 2);
                px[i] = (g << 16) | (g << 8) | g;
            }
        }
        HGDIOBJ old = SelectObject(scratch, section);
        BitBlt(dc, x, y, size.cx, size.cy, scratch, 0, 0, SRCCOPY);
        SelectObject(scratch, old);
    }
    DeleteObject(section);
    DeleteDC(scratch);
}

// The check mark: a tick 7 pixels wide and 3 thick, centred at (cx, cy).
void DrawTick(HDC dc, int cx, int cy, COLORREF color) {
    static constexpr int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
    const int x0 = cx - 3;
    const int y0 = cy - 3;
    for (int i = 0; i < 7; ++i)
        Fill(dc, x0 + i, y0 + kTop[i], x0 + i + 1, y0 + kTop[i] + 3, color);
}

// The radio mark: a filled dot of 6 pixels.
void DrawBullet(HDC dc, int cx, int cy, COLORREF color) {
    static constexpr int kHalf[6] = {1, 2, 3, 3, 2, 1};
    for (int row = 0; row < 6; ++row)
        Fill(dc, cx - kHalf[row], cy - 3 + row, cx + kHalf[row], cy - 2 + row, color);
}

// The sub-menu arrow: a triangle 4 pixels wide pointing right, centred on cy.
void DrawSubmenuArrow(HDC dc, int x, int cy, COLORREF color) {
    for (int col = 0; col < 4; ++col)
        Fill(dc, x + col, cy - 3 + col, x + col + 1, cy + 4 - col, color);
}

} // namespace

wchar_t Mnemonic(const std::wstring& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&') continue;
        if (text[i + 1] == L'&') {
            ++i; // "&&" is a plain ampersand
            continue;
        }
        return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(text[i + 1])));
    }
    return 0;
}

PopupLayout LayoutPopup(std::vector<MenuItem> items) {
    PopupLayout layout;
    layout.items = std::move(items);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, DefaultControlFont());
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);

    int pictureW = 0, pictureH = 0, labelW = 0, accelW = 0;
    for (const MenuItem& item : layout.items) {
        if (item.IsSeparator()) continue;
        for (HBITMAP b : {item.bitmap, item.checkedBitmap, item.uncheckedBitmap}) {
            const SIZE s = PictureSize(b);
            pictureW = std::max<int>(pictureW, s.cx);
            pictureH = std::max<int>(pictureH, s.cy);
        }
        if (item.type & MFT_BITMAP) {
            const SIZE s = PictureSize(item.typeBitmap);
            labelW = std::max<int>(labelW, s.cx);
            pictureH = std::max<int>(pictureH, s.cy);
        } else {
            labelW = std::max(labelW, TextWidth(dc, Label(item)));
            accelW = std::max(accelW, TextWidth(dc, Accelerator(item)));
        }
    }
    const int rowHeight = std::max<int>(tm.tmHeight + 6, pictureH + 4);
    layout.checkLeft = kFrame;
    layout.checkWidth = std::max(kGlyphSide, pictureW) + 4;
    layout.textLeft = layout.checkLeft + layout.checkWidth + 4;
    layout.accelLeft = layout.textLeft + labelW + (accelW ? kAccelGap : 0);
    layout.width = layout.accelLeft + accelW + kArrowColumn + kFrame;

    int y = kFrame;
    for (const MenuItem& item : layout.items) {
        const int h = item.IsSeparator() ? kSeparatorHeight : rowHeight;
        layout.rects.push_back(RECT{kFrame, y, layout.width - kFrame, y + h});
        y += h;
    }
    layout.height = y + kFrame;
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return layout;
}

int ItemAt(const PopupLayout& layout, POINT client) {
    if (client.x < 0 || client.y < 0 || client.x >= layout.width || client.y >= layout.height) return -2;
    for (std::size_t i = 0; i < layout.rects.size(); ++i) {
        if (Contains(layout.rects[i], client)) return layout.items[i].IsSeparator() ? -1 : static_cast<int>(i);
    }
    return -1;
}

void PaintPopup(HDC dc, const PopupLayout& layout, int selected) {
    RECT all{0, 0, layout.width, layout.height};
    FillRect(dc, &all, SysBrush(COLOR_MENU));
    DrawRaisedEdge(dc, all);
    HGDIOBJ oldFont = SelectObject(dc, DefaultControlFont());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = GetTextColor(dc);
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;

    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const MenuItem& item = layout.items[i];
        const RECT& r = layout.rects[i];
        if (item.IsSeparator()) {
            DrawEtchedHorz(dc, r.left + 1, r.right - 1, r.top + (r.bottom - r.top) / 2 - 1);
            continue;
        }
        const bool isSelected = static_cast<int>(i) == selected;
        const bool greyed = item.IsGrayed();
        if (isSelected) FillRect(dc, &r, SysBrush(COLOR_HIGHLIGHT));
        COLORREF color = GetSysColor(isSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        if (greyed) color = GetSysColor(COLOR_GRAYTEXT);
        // Greyed text on the face is embossed; on the highlight it is plain grey.
        const bool embossed = greyed && !isSelected;
        const int cy = (r.top + r.bottom) / 2;

        // The check column.
        const HBITMAP picture = ColumnPicture(item);
        const int columnCx = layout.checkLeft + layout.checkWidth / 2;
        if (picture) {
            const SIZE s = PictureSize(picture);
            DrawPicture(dc, picture, columnCx - s.cx / 2, cy - s.cy / 2, greyed);
        }
        const bool checked = (item.state & MF_CHECKED) != 0;
        if (checked && !item.checkedBitmap) {
            if (item.bitmap) {
                // A checked item with a picture shows the picture pressed in.
                const SIZE s = PictureSize(item.bitmap);
                const RECT frame{columnCx - s.cx / 2 - 2, cy - s.cy / 2 - 2, columnCx - s.cx / 2 + s.cx + 2,
                                 cy - s.cy / 2 + s.cy + 2};
                Draw3dRect(dc, frame, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
            } else if (item.type & MFT_RADIOCHECK) {
                DrawBullet(dc, columnCx, cy, color);
            } else {
                DrawTick(dc, columnCx, cy, color);
            }
        }

        // The text (or the item's bitmap) and the accelerator.
        RECT labelRect{layout.textLeft, r.top, layout.width - kFrame - kArrowColumn, r.bottom};
        if (item.type & MFT_BITMAP) {
            const SIZE s = PictureSize(item.typeBitmap);
            DrawPicture(dc, item.typeBitmap, layout.textLeft, cy - s.cy / 2, greyed);
        } else {
            const std::wstring label = Label(item);
            const std::wstring accel = Accelerator(item);
            RECT accelRect{layout.accelLeft, r.top, layout.width - kFrame - kArrowColumn, r.bottom};
            if (embossed) {
                DrawDisabledText(dc, label, labelRect, format);
                if (!accel.empty()) DrawDisabledText(dc, accel, accelRect, format);
            } else {
                SetTextColor(dc, color);
                DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &labelRect, format);
                if (!accel.empty()) DrawTextW(dc, accel.c_str(), static_cast<int>(accel.size()), &accelRect, format);
            }
        }
        if (item.subMenu) {
            DrawSubmenuArrow(dc, r.right - kArrowColumn / 2 - 2, cy,
                             embossed ? GetSysColor(COLOR_GRAYTEXT) : color);
        }
    }
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

} // namespace platform::controls::menus
