/*
 * Draws a small grid of choices and writes the clicked one into the bar spec that target_ points
 * to. Painting, hit testing and invalidation all take their geometry from CellRect with the
 * current client size, so a cell is drawn and clicked in the same place. CellValue likewise serves
 * both the drawing and the click. Mouse moves keep the last hovered rectangle to know what to
 * repaint, while Paint reads the cursor position itself. Without a target the grid still paints
 * and follows the mouse, but clicks do nothing.
 */
#include "plugins/pellimor/detail_editor/from_zhu_jin.h"

#include <cwchar>
#include <memory>

#include "platform/gdiplus/gdiplus.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/window_gdi_plus_font.h"

namespace pellimor {

namespace {

// By row; a table because the steps are uneven. A larger kRows without new entries would leave
// zeros at the end.
constexpr int kThirdColumn[From_ZhuJin::kRows] = {22, 25, 28, 32, 36, 40};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

From_ZhuJin::From_ZhuJin() {
    const float scale = ui::UiScale();
    // The products are cut to whole pixels: a scale of 1.25 gives 125 by 150.
    SetBounds(0, 0, static_cast<int>(100 * scale), static_cast<int>(120 * scale));
}

From_ZhuJin::~From_ZhuJin() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

std::wstring From_ZhuJin::SpecText() const {
    if (target_ == nullptr) return {};
    wchar_t text[sys::GradeDiameter::kFormatCapacity]{};
    const int length = target_->Format(text, true);
    // A length of zero or less from Format becomes an empty string instead of a huge size_t.
    return std::wstring(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

RECT From_ZhuJin::CellRect(int width, int height, int column, int row) {
    // Whole-pixel division leaves any remainder outside the grid: 100 by 120 gives cells of 33 by
    // 20, so the last column ends at 99.
    const int cellWidth = width / kColumns;
    const int cellHeight = height / kRows;
    return RECT{column * cellWidth, row * cellHeight, (column + 1) * cellWidth, (row + 1) * cellHeight};
}

bool From_ZhuJin::CellAt(int width, int height, int x, int y, int* column, int* row) {
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            const RECT cell = CellRect(width, height, c, r);
            // Strict on all four sides, so an edge shared by two cells belongs to neither: with
            // 33-pixel columns x = 32 is column 0, x = 34 is column 1 and x = 33 hits nothing.
            if (x > cell.left && x < cell.right && y > cell.top && y < cell.bottom) {
                if (column != nullptr) *column = c;
                if (row != nullptr) *row = r;
                return true;
            }
        }
    return false;
}

int From_ZhuJin::CellValue(int column, int row) {
    // Checked before the switch because column 2 indexes the table with row; anything out of range
    // yields 0.
    if (row < 0 || row >= kRows) return 0;
    switch (column) {
    case 0: return row + 1;
    case 1: return 10 + 2 * row;
    case 2: return kThirdColumn[row];
    default: return 0;
    }
}

void From_ZhuJin::InvalidateCell(int column, int row) {
    if (Hwnd() == nullptr) return;
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    const RECT cell = CellRect(width, height, column, row);
    InvalidateRect(Hwnd(), &cell, FALSE);
}

void From_ZhuJin::OnMouseDown(int, int x, int y) {
    if (target_ == nullptr) return;
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    int column = 0, row = 0;
    if (CellAt(width, height, x, y, &column, &row)) {
        if (column == 0) {
            const int old = target_->grade;
            // The old grade may lie outside 1 to 6 and then has no cell to repaint. Its cell is
            // invalidated before the grade is overwritten, or the old mark would stay on screen.
            if (old >= 1 && old <= kRows) InvalidateCell(0, old - 1);
            target_->grade = static_cast<std::uint8_t>(row + 1);
            InvalidateCell(0, row);
            return;
        }
        target_->SetFrom(0, static_cast<float>(CellValue(column, row)));
        // Members are still read after this call, so the object has to outlive its own closing.
        CloseWithResult(0);
    }
    // Reached after a diameter click and also after a click on a border, which changes nothing; a
    // grade click has already returned.
    if (ownerItem_ != nullptr) ownerItem_->SetText(SpecText().c_str());
}

void From_ZhuJin::OnMouseMove(int, int x, int y) {
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    int column = 0, row = 0;
    if (!CellAt(width, height, x, y, &column, &row)) return;
    const RECT cell = CellRect(width, height, column, row);
    // Moves within one cell stop here, so they cause no repaint.
    if (SameRect(cell, hover_)) return;
    // The cell being left is invalidated before hover_ is replaced, then the new one. At first
    // hover_ is empty and this adds nothing to the update region.
    if (Hwnd() != nullptr) InvalidateRect(Hwnd(), &hover_, FALSE);
    hover_ = cell;
    if (Hwnd() != nullptr) InvalidateRect(Hwnd(), &hover_, FALSE);
}

LRESULT From_ZhuJin::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        Paint();
        return 0;
    }
    return ui::ToolBar::ToolBarDropDown::WndProc(message, wParam, lParam);
}

void From_ZhuJin::Paint() {
    PAINTSTRUCT ps{};
    // BeginPaint clips the DC to the invalidated region, so although the whole grid is redrawn
    // below, just the changed cells reach the screen.
    HDC dc = BeginPaint(hwnd_, &ps);
    {
        int width = 0, height = 0;
        GetClientSize(&width, &height);
        // The GDI+ objects live in this inner block so that they are gone before EndPaint releases
        // the DC they draw on.
        Gdiplus::Graphics graphics(dc);
        graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
        const std::unique_ptr<Gdiplus::Font> font = ui::WindowGdiPlusFont(dc, GetFont(), 9.0f);
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
        Gdiplus::SolidBrush tan(Gdiplus::Color(255, 0xD2, 0xB4, 0x8C));
        Gdiplus::SolidBrush teal(Gdiplus::Color(255, 0x00, 0x80, 0x80));
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(hwnd_, &cursor);
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row) {
                const RECT cell = CellRect(width, height, column, row);
                const Gdiplus::RectF box(static_cast<float>(cell.left), static_cast<float>(cell.top),
                                         static_cast<float>(cell.right - cell.left),
                                         static_cast<float>(cell.bottom - cell.top));
                const int value = CellValue(column, row);
                // Column 0 compares the grade and the others the diameter, so two cells can be
                // marked at once: grade 3 with diameter 25 marks C and 25.
                const bool current = target_ != nullptr &&
                                     (column == 0 ? target_->grade == value : target_->DiameterInt() == value);
                const bool under = cursor.x > cell.left && cursor.x < cell.right && cursor.y > cell.top &&
                                   cursor.y < cell.bottom;
                // The cell under the cursor takes precedence over the current one.
                if (under)
                    graphics.FillRectangle(&tan, box);
                else if (current)
                    graphics.FillRectangle(&teal, box);
                wchar_t text[8]{};
                if (column == 0)
                    text[0] = static_cast<wchar_t>(L'A' + row);
                else
                    std::swprintf(text, 8, L"%d", value);
                graphics.DrawString(text, static_cast<INT>(std::wcslen(text)), font.get(), box, &format, &black);
            }
    }
    EndPaint(hwnd_, &ps);
}

} // namespace pellimor
