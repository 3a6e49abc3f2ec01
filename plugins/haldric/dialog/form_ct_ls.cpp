/*
 * Runs a drop-down list of earlier caps, one row for each entry in caps, and hands the chosen one
 * back to the dialog. Fill has to come before ShowAgainst, because the number of entries sets the
 * height and the kind sets the side of the button on which the list opens. Painting, hovering and
 * clicking all take their rows from RowAt, so what is drawn and what is hit agree. A pick takes
 * over the cap's history, repaints the dialog's schematic and starts the placing command.
 */
#include "plugins/haldric/dialog/form_ct_ls.h"

#include <memory>

#include "platform/gdiplus/gdiplus.h"
#include "plugins/haldric/dialog/form_fz_ct.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/window_gdi_plus_font.h"

namespace haldric {

// Only a reference is kept, so the dialog must outlive the list.
Form_CT_LS::Form_CT_LS(Form_FZ_CT& dialog) : dialog_(dialog) {}

// The window goes first, while the members that its last messages may reach still exist.
Form_CT_LS::~Form_CT_LS() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void Form_CT_LS::Fill(std::int32_t pageKind) {
    // No width, so the first move onto a row to the right of x = 0 counts as a change and gets
    // painted.
    hotRect = RECT{0, 0, 0, kRowHeight};
    kind = pageKind;
    caps = pageKind == kThreePile ? ThreePileHistory() : HexagonalHistory();
}

void Form_CT_LS::ShowAgainst(ui::Control& button) {
    const float s = ui::UiScale();
    const int height = static_cast<int>(static_cast<double>(caps.size()) * kRowHeight * s);
    // Scaled like the height: at a scale of 1.5 the list is 150 wide.
    const int width = static_cast<int>(100 * s);
    // The three-pile button stands at the page's bottom: its list opens upwards and ends at the
    // button's top; the hexagonal one's opens downwards from the button's bottom edge.
    const int y = kind == kThreePile ? button.GetTop() - height : static_cast<int>(button.GetTop() + 25 * s);
    ShowAt(&button, button.GetLeft(), y, width, height);
}

Form_CT_LS::Row Form_CT_LS::RowAt(int index) const {
    const int n = static_cast<int>(caps.size());
    // Whole-number division keeps rows equal and leaves any remainder blank at the bottom: a
    // height of 100 with 3 rows gives 33 each. An empty list gets 0 instead of a division by zero.
    const int r = n > 0 ? GetHeight() / n : 0;
    return Row{0.0f, static_cast<float>(index * r), static_cast<float>(Width()), static_cast<float>(r)};
}

LRESULT Form_CT_LS::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) Paint();
    return ui::DropDownHolder::WndProc(message, wParam, lParam);
}

void Form_CT_LS::Paint() {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd_, &ps);
    {
        // The inner block ends the Graphics object before EndPaint gives up the device context it
        // draws on.
        Gdiplus::Graphics graphics(dc);
        graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
        Gdiplus::SolidBrush text(Gdiplus::Color(255, 0, 0, 0));
        Gdiplus::SolidBrush hot(Gdiplus::Color(255, 0, 128, 128));
        const std::unique_ptr<Gdiplus::Font> font = ui::WindowGdiPlusFont(dc, GetFont(), 9.0f);
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        POINT cursor{};
        // The highlight follows the pointer as it stands at painting time, not hotRect, which only
        // decides when to repaint.
        GetCursorPos(&cursor);
        ScreenToClient(hwnd_, &cursor);
        int index = 0;
        for (const auto& [label, cap] : caps) {
            // The index counts along with the walk through caps; OnMouseDown counts the same way,
            // which ties a row to its entry.
            const Row row = RowAt(index++);
            const Gdiplus::RectF rect(row.left, row.top, row.width, row.height);
            if (cursor.x >= rect.X && cursor.x < rect.X + rect.Width && cursor.y >= rect.Y &&
                cursor.y < rect.Y + rect.Height)
                graphics.FillRectangle(&hot, rect);
            graphics.DrawString(label.c_str(), static_cast<INT>(label.size()), font.get(), rect, &format, &text);
        }
    }
    EndPaint(hwnd_, &ps);
}

void Form_CT_LS::OnMouseMove(int, int x, int y) {
    for (int i = 0; i < static_cast<int>(caps.size()); ++i) {
        const Row row = RowAt(i);
        if (!row.Contains(x, y)) continue;
        const bool outsideHot = x < hotRect.left || x > hotRect.right || y < hotRect.top || y > hotRect.bottom;
        // Still within the row last marked, so moves inside one row cause no repainting.
        if (!outsideHot) return;
        const RECT now{static_cast<LONG>(row.left), static_cast<LONG>(row.top),
                       static_cast<LONG>(row.left + row.width), static_cast<LONG>(row.top + row.height)};
        if (hwnd_ != nullptr) {
            // Both rows are repainted: the old one to lose its highlight, the new one to gain it.
            InvalidateRect(hwnd_, &hotRect, FALSE);
            InvalidateRect(hwnd_, &now, FALSE);
        }
        hotRect = now;
        return;
    }
}

// A press outside every row closes the list without picking anything.
void Form_CT_LS::OnMouseDown(int, int x, int y) {
    int index = 0;
    for (const auto& [label, cap] : caps) {
        if (RowAt(index++).Contains(x, y)) {
            Pick(cap);
            Close();
            break;
        }
    }
    Close();
}

// The history is taken before the schematic is repainted and the placing command runs; both follow
// even when the entry is not of the expected class and nothing is taken.
void Form_CT_LS::Pick(sys::Entity* cap) {
    if (kind == kThreePile) {
        if (const auto* three = dynamic_cast<const CCTSZ_GouJian*>(cap)) TakeThreePileHistory(*three);
        dialog_.threePileSchematic.Invalidate();
        dialog_.OnPlaceThreePileClick(nullptr, nullptr);
    } else if (kind == kHexagon) {
        if (const auto* hex = dynamic_cast<const CCTLBX_GouJian*>(cap)) TakeHexagonalHistory(*hex);
        dialog_.hexSchematic.Invalidate();
        dialog_.OnPlaceHexagonClick(nullptr, nullptr);
    }
}

// Posted and not sent, so the mouse handler that asks for it finishes before the window handles
// the close.
void Form_CT_LS::Close() {
    if (hwnd_ != nullptr) PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

} // namespace haldric
