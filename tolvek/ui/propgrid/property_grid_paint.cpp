// ui::PropertyGrid: painting the rows into the memory bitmap of one WM_PAINT.
//
// A row, left to right: the gutter with the row's number (its place in the row list plus
// one, so numbers jump over collapsed rows), the name cell (indented by depth, with the
// expander box of a row that has children), the splitter, the value cell up to R. The
// selected row's name cell is filled teal; a title row spans both columns, bold.
#include <algorithm>
#include <cwchar>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/propgrid/property_text.h"

namespace ui {

namespace {

constexpr COLORREF kGridLine = RGB(197, 197, 197);
constexpr COLORREF kGutter = RGB(236, 236, 236);
constexpr COLORREF kSelection = RGB(0, 128, 128);
constexpr COLORREF kPaintBlack = RGB(0, 0, 0);
constexpr int kEditBits = 1 | 2 | 4;

void Line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void Fill(HDC dc, const RECT& rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

} // namespace

struct PropertyGrid::PaintTools {
    HPEN grey = nullptr;
    HPEN black = nullptr;
    HFONT font = nullptr;
    HFONT bold = nullptr; // may be null: the normal font then
};

void PropertyGrid::Paint(HDC dc, int width, int height) {
    SetBkMode(dc, TRANSPARENT);
    Fill(dc, RECT{0, 0, width, height}, GetSysColor(COLOR_WINDOW));
    if (rows_.empty()) return;

    PaintTools tools;
    tools.grey = CreatePen(PS_SOLID, 1, kGridLine);
    tools.black = CreatePen(PS_SOLID, 1, kPaintBlack);
    tools.font = GetFont();
    LOGFONTW logFont{};
    if (GetObjectW(tools.font, sizeof logFont, &logFont) == sizeof logFont) {
        logFont.lfWeight = FW_BOLD;
        tools.bold = CreateFontIndirectW(&logFont);
    }
    const HGDIOBJ oldPen = SelectObject(dc, tools.grey);
    const HGDIOBJ oldFont = SelectObject(dc, tools.font);
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    ReadTextHeight(dc);

    const int r = rowHeight_;
    std::vector<const Row*> shown;
    int skipped = 0;
    int top = 0;
    int lastTop = -1;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row* row = rows_[i].get();
        if (!IsRowVisible(*row)) continue;
        if (skipped < firstShownRow_) {
            ++skipped;
            continue;
        }
        shown.push_back(row);
        PaintRow(dc, tools, *row, static_cast<int>(i), top, width);
        if (row->depth > 0) PaintTreeLines(dc, tools, shown, top);
        lastTop = top;
        if (top >= height || r <= 0) break; // this row lies below the client area
        top += r;
    }
    if (lastTop >= 0) {
        SelectObject(dc, tools.grey);
        Line(dc, 1, lastTop + r, width, lastTop + r);
    }

    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldPen);
    if (tools.bold != nullptr) DeleteObject(tools.bold);
    DeleteObject(tools.black);
    DeleteObject(tools.grey);
}

void PropertyGrid::PaintRow(HDC dc, const PaintTools& tools, const Row& row, int index, int top,
                            int clientWidth) {
    const float scale = UiScale();
    const int r = rowHeight_;
    const int t = textHeight_;
    const int x0 = r + 1;
    const int s = SplitterX();
    const int right = ValueRight();
    const bool title = (row.property->GetEditFlags() & kEditBits) == 0;

    // Gutter with the row's number.
    RECT gutter{1, top, x0, top + r};
    Fill(dc, gutter, kGutter);
    wchar_t number[16] = {};
    std::swprintf(number, 16, L"%d", index + 1);
    SelectObject(dc, tools.font);
    SetTextColor(dc, kPaintBlack);
    DrawTextW(dc, number, -1, &gutter, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

    if (&row == selected_) Fill(dc, RECT{x0, top, title ? right : s, top + r}, kSelection);

    const int o = Indent(row);
    RECT name{o, top, title ? right : s, top + r};
    if (row.property->GetChildCount() > 0) {
        const RECT box = ExpanderBox(row, top);
        const int e = box.right - box.left;
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, name.left, name.top, name.right, name.bottom);
        SelectObject(dc, tools.black);
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
        const int middle = box.top + e / 2;
        Line(dc, o + static_cast<int>(8 * scale), middle, o + static_cast<int>(15 * scale), middle);
        if (row.collapsed) {
            const int x = box.left + e / 2;
            Line(dc, x, box.top + static_cast<int>(2 * scale), x, box.top + static_cast<int>(9 * scale));
        }
        RestoreDC(dc, saved);
        name.left = o + static_cast<int>(21 * scale);
    }
    if (name.left == x0) name.left += 2;
    const std::wstring nameText = propgrid::ReadPropertyText(row.property, &Property::GetName);
    SelectObject(dc, title && tools.bold != nullptr ? tools.bold : tools.font);
    SetTextColor(dc, row.nameColor); // 0 is the normal black
    DrawTextW(dc, nameText.c_str(), static_cast<int>(nameText.size()), &name,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

    RECT value{s + t / 3, top, right, top + r};
    const std::wstring display = propgrid::ReadPropertyText(row.property, &Property::GetDisplayText);
    SelectObject(dc, tools.font);
    if (!display.empty()) {
        SetTextColor(dc, kPaintBlack);
        DrawTextW(dc, display.c_str(), static_cast<int>(display.size()), &value,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    const int saved = SaveDC(dc);
    row.property->PaintValue(dc, &value);
    RestoreDC(dc, saved);

    SelectObject(dc, tools.grey);
    Line(dc, 1, top, clientWidth, top);
    Line(dc, 1, top, 1, top + r);
    Line(dc, x0, top, x0, top + r);
    if (!title) Line(dc, s, top, s, top + r);
    Line(dc, right - 1, top, right - 1, top + r);
}

void PropertyGrid::PaintTreeLines(HDC dc, const PaintTools& tools, const std::vector<const Row*>& shown,
                                  int top) {
    const Row& row = *shown.back();
    const float scale = UiScale();
    const int r = rowHeight_;
    const int s = SplitterX();
    const int o = Indent(row);
    const int a = std::min(o - static_cast<int>(14 * scale), s);
    const int b = std::min(o - static_cast<int>(2 * scale), s);
    const int middle = top + r / 2;
    if (a == b) return;
    SelectObject(dc, tools.grey);
    Line(dc, a, middle, b, middle);

    // Up to the parent's expander box or the previous sibling's middle; else the view's top.
    int end = 0;
    const int e = static_cast<int>(11 * scale);
    for (std::size_t k = 1; k < shown.size(); ++k) {
        const Row* above = shown[shown.size() - 1 - k];
        const int aboveMiddle = top - static_cast<int>(k) * r + r / 2;
        if (above == row.parent) {
            end = aboveMiddle + e / 2;
            break;
        }
        if (above->parent == row.parent) {
            end = aboveMiddle;
            break;
        }
    }
    Line(dc, a, middle, a, end);
}

} // namespace ui
