// ui::PropertyGrid: construction, rows, layout, geometry and the window messages.
#include "tolvek/ui/propgrid/property_grid.h"

#include <algorithm>
#include <cstdint>

#include "tolvek/ui/control/buffered_paint.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/propgrid/window_shown.h"

namespace ui {

using propgrid::IsShown;

namespace {

constexpr int kScrollBarWidth = 16;

} // namespace

PropertyGrid::PropertyGrid() {
    textBox_.SetBorder(false);
    listBox_.SetOwnerDraw(true);
    holder_.SetBackColor(0xFFFFFF);
    scrollBar_.Scroll = MakeEventHandler(this, &PropertyGrid::OnScroll);
    textBox_.KeyDown = MakeEventHandler(this, &PropertyGrid::OnEditKeyDown);
    AddChild(&textBox_);
    AddChild(&button_);
    AddChild(&scrollBar_);
    // The list belongs to the holder, not to the grid, which is why Clear and the destructor deal
    // with the holder's window separately.
    holder_.AddChild(&listBox_);
}

PropertyGrid::~PropertyGrid() {
    // Nothing is committed any more: the properties may be gone before the grid.
    selected_ = nullptr;
    textChanged_ = false;
    // Dropped before Clear, because hiding or destroying the box can take the focus from it, and
    // the handler would then run during teardown.
    textBox_.LostFocus = EventHandler();
    Clear();
    // The windows go while every part is still whole: their last messages reach this grid.
    if (holder_.Hwnd() != nullptr && IsWindow(holder_.Hwnd())) DestroyWindow(holder_.Hwnd());
    if (HasWindow()) DestroyWindow(hwnd_);
}

void PropertyGrid::GetCreateParams(CreateParams& params) {
    params.className = L"sys_Form";
    params.text = L"Control";
    params.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    params.exStyle = 0;
}

// ---- rows ----

void PropertyGrid::AddProperty(Property* property) {
    if (property == nullptr) return;
    properties_.push_back(property);
    AddRows(property, nullptr, 0);
    // Without a window there is nothing to measure; WM_CREATE does the layout for rows added
    // earlier.
    if (HasWindow()) {
        Layout();
        RepaintRows();
    }
}

// A row is stored before its children, so A with children B and C, followed by D, gives A, B, C, D
// at depths 0, 1, 1, 0. The rows are held by unique_ptr, so parent pointers and selected_ stay
// valid when rows_ grows. Null children get no row.
void PropertyGrid::AddRows(Property* property, Row* parent, int depth) {
    auto row = std::make_unique<Row>();
    row->property = property;
    row->parent = parent;
    row->collapsed = property->IsCollapsed() ? 1 : 0;
    row->depth = depth;
    Row* added = row.get();
    rows_.push_back(std::move(row));
    const int count = property->GetChildCount();
    for (int i = 0; i < count; ++i) {
        Property* child = property->GetChild(i);
        if (child != nullptr) AddRows(child, added, depth + 1);
    }
}

void PropertyGrid::Clear() {
    textBox_.Hide();
    button_.Hide();
    listBox_.Hide();
    scrollBar_.Hide();
    if (holder_.Hwnd() != nullptr && IsWindow(holder_.Hwnd())) holder_.Close();
    // selected_ points into rows_, so it is reset before the rows are freed.
    selected_ = nullptr;
    firstShownRow_ = 0;
    rows_.clear();
    properties_.clear();
    if (HasWindow()) {
        Layout();
        RepaintRows();
    }
}

int PropertyGrid::SelectedRow() const {
    return IndexOf(selected_);
}

PropertyGrid::Property* PropertyGrid::RowProperty(int row) const {
    if (row < 0 || row >= RowCount()) return nullptr;
    return rows_[static_cast<std::size_t>(row)]->property;
}

// A row that does not exist answers 0, the same as a row in the normal black.
COLORREF PropertyGrid::RowNameColor(int row) const {
    if (row < 0 || row >= RowCount()) return 0;
    return rows_[static_cast<std::size_t>(row)]->nameColor;
}

bool PropertyGrid::IsRowCollapsed(int row) const {
    if (row < 0 || row >= RowCount()) return false;
    return rows_[static_cast<std::size_t>(row)]->collapsed != 0;
}

// Visible here means not hidden by a collapsed ancestor. A row scrolled out of view still counts
// as visible.
bool PropertyGrid::IsRowVisible(const Row& row) const {
    for (const Row* a = row.parent; a != nullptr; a = a->parent)
        if (a->collapsed) return false;
    return true;
}

int PropertyGrid::VisibleRowCount() const {
    int count = 0;
    for (const auto& row : rows_)
        if (IsRowVisible(*row)) ++count;
    return count;
}

// Positions differ from indexes as soon as something is collapsed: with A collapsed over B and C,
// followed by D, A is at 0, B and C give -1, and D is at 1 although its index is 3.
int PropertyGrid::VisiblePosition(const Row* row) const {
    int position = 0;
    for (const auto& r : rows_) {
        const bool visible = IsRowVisible(*r);
        if (r.get() == row) return visible ? position : -1;
        if (visible) ++position;
    }
    return -1;
}

int PropertyGrid::IndexOf(const Row* row) const {
    if (row == nullptr) return -1;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == row) return static_cast<int>(i);
    return -1;
}

// ---- layout and geometry ----

void PropertyGrid::ReadTextHeight(HDC dc) {
    // Set only when the DC is fetched here, so that a DC passed in by the caller is never
    // released.
    HDC own = nullptr;
    if (dc == nullptr) {
        if (!HasWindow()) return;
        dc = own = GetDC(hwnd_);
        if (dc == nullptr) return;
    }
    HGDIOBJ old = SelectObject(dc, GetFont());
    TEXTMETRICW tm{};
    // If the metrics cannot be read, the previous heights stay. A text height of 16 gives a row
    // height of int(28.8) = 28.
    if (GetTextMetricsW(dc, &tm)) {
        textHeight_ = tm.tmHeight;
        rowHeight_ = static_cast<int>(textHeight_ * 1.8);
    }
    SelectObject(dc, old);
    if (own != nullptr) ReleaseDC(hwnd_, own);
}

// Decides whether the scroll bar is needed and keeps firstShownRow_ in range. With 10 visible rows
// of 28 pixels, a client height of 112 and firstShownRow_ 8, 224 pixels lie above and 56 below. As
// 112 >= 56, `above` becomes 280 - 112 = 168 and firstShownRow_ 6. When all rows fit, the view
// returns to the first row.
void PropertyGrid::Layout() {
    const int r = rowHeight_;
    const int total = VisibleRowCount() * r;
    int above = firstShownRow_ * r;
    const int below = total - above;
    int width = 0;
    int height = 0;
    GetClientSize(&width, &height);
    if (height < total) {
        if (height >= below) {
            // Scrolled past the end: the last row ends at the bottom.
            above = total - height;
            firstShownRow_ = r > 0 ? above / r : 0;
        }
        scrollBar_.SetBounds(width - kScrollBarWidth, 0, kScrollBarWidth, height);
        scrollBar_.SetRange(0, total, above, height);
        scrollBar_.Show();
    } else {
        scrollBar_.Hide();
        firstShownRow_ = 0;
    }
}

int PropertyGrid::ScrollBarWidth() {
    if (!IsShown(scrollBar_)) return 0;
    int width = 0;
    int height = 0;
    scrollBar_.GetSize(&width, &height);
    return width;
}

int PropertyGrid::ValueRight() {
    int width = 0;
    int height = 0;
    GetClientSize(&width, &height);
    return width - ScrollBarWidth();
}

// With a client width of 400, a row height of 28, a bar of 16 and a share of 50: x0 is 29, the
// columns have 355 pixels, and the splitter is at 29 + 177 = 206. The product is formed in 64 bits
// so that it cannot overflow.
int PropertyGrid::SplitterX() {
    int width = 0;
    int height = 0;
    GetClientSize(&width, &height);
    const int x0 = rowHeight_ + 1;
    const std::int64_t columns = static_cast<std::int64_t>(width) - x0 - ScrollBarWidth();
    return x0 + static_cast<int>(columns * share_ / 100);
}

// The step per level is cut to whole pixels before it is multiplied: at a scale of 1.25 it is 31,
// so depth 2 adds 62.
int PropertyGrid::Indent(const Row& row) const {
    return rowHeight_ + 1 + static_cast<int>(25 * UiScale()) * row.depth;
}

// At scale 1 with a row height of 28, a top-level row at top 0 has its box from 35 to 46 across
// and from 8 to 19 down.
RECT PropertyGrid::ExpanderBox(const Row& row, int top) const {
    const float scale = UiScale();
    const int e = static_cast<int>(11 * scale);
    const int left = Indent(row) + static_cast<int>(6 * scale);
    const int boxTop = top + (rowHeight_ - e) / 2;
    return RECT{left, boxTop, left + e, boxTop + e};
}

// Three pixels count as near: for a splitter at 206 these are 205, 206 and 207. When both columns
// together are narrower than two row heights, the splitter cannot be grabbed at all.
bool PropertyGrid::NearSplitter(int x) {
    const int x0 = rowHeight_ + 1;
    if (ValueRight() - x0 < 2 * rowHeight_) return false;
    const int s = SplitterX();
    return x > s - 2 && x < s + 2;
}

// Passes over the hidden rows and the firstShownRow_ visible ones above the top, then counts down
// from y = 0. With rows of 28 pixels, y = 60 falls in the third row drawn (56 to 84). The answer
// is the index in rows_, not the visible position; x matters only for the expander.
int PropertyGrid::RowAt(int x, int y, bool* onExpander, RECT* valueRect) {
    if (onExpander != nullptr) *onExpander = false;
    const int r = rowHeight_;
    // The row height is 0 until the font has been measured, and then no row can be hit.
    if (r <= 0) return -1;
    int width = 0;
    int height = 0;
    GetClientSize(&width, &height);
    int skipped = 0;
    int top = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = *rows_[i];
        if (!IsRowVisible(row)) continue;
        if (skipped < firstShownRow_) {
            ++skipped;
            continue;
        }
        if (top >= height) return -1;
        if (y < top + r) {
            if (valueRect != nullptr) *valueRect = RECT{SplitterX(), top, ValueRight(), top + r};
            if (onExpander != nullptr && row.property->GetChildCount() > 0) {
                const RECT box = ExpanderBox(row, top);
                *onExpander = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
            }
            return static_cast<int>(i);
        }
        top += r;
    }
    return -1;
}

int PropertyGrid::GetRowRect(int row, RECT* valueRect) {
    if (row < 0 || row >= RowCount()) return -1;
    const int position = VisiblePosition(rows_[static_cast<std::size_t>(row)].get());
    if (position < 0) return -1;
    // Negative for a row above the view: position 1 with three rows scrolled out gives -2 row
    // heights. Such a row still counts as found, so a caller has to check the top itself, as
    // PlaceEditors does.
    const int top = (position - firstShownRow_) * rowHeight_;
    if (valueRect != nullptr) *valueRect = RECT{SplitterX(), top, ValueRight(), top + rowHeight_};
    return row;
}

// Moves only the editors that are already shown, and hides them when the selected row is collapsed
// away or out of view.
void PropertyGrid::PlaceEditors() {
    if (selected_ == nullptr) return;
    const bool textShown = IsShown(textBox_);
    const bool buttonShown = IsShown(button_);
    if (!textShown && !buttonShown) return;
    RECT cell{};
    int width = 0;
    int height = 0;
    GetClientSize(&width, &height);
    if (GetRowRect(IndexOf(selected_), &cell) < 0 || cell.top < 0 || cell.top >= height) {
        textBox_.Hide();
        button_.Hide();
        return;
    }
    const int r = rowHeight_;
    const int t = textHeight_;
    if (buttonShown) button_.SetBounds(cell.right - r, cell.top + 1, r - 1, r - 1);
    // The box starts 4 pixels right of the splitter. For a cell from 206 to 384, a row height of
    // 28 and a shown button, it is 145 wide and ends at 355, just before the button at 356.
    if (textShown) {
        const int editorWidth = cell.right - cell.left - 5 - (buttonShown ? r : 0);
        textBox_.SetBounds(cell.left + 4, cell.top + (r - t) / 2, editorWidth, t);
    }
}

void PropertyGrid::RepaintRows() {
    if (!HasWindow()) return;
    RECT client{};
    GetClientRect(hwnd_, &client);
    client.right -= ScrollBarWidth();
    // No erasing is asked for, since the buffered paint redraws the rows itself.
    InvalidateRect(hwnd_, &client, FALSE);
}

void PropertyGrid::OnSize(int, int) {
    // Layout comes first: it shows or hides the scroll bar, and the cell's right edge used by
    // PlaceEditors depends on that.
    Layout();
    PlaceEditors();
}

// ---- window messages ----

LRESULT PropertyGrid::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // The heights must be read before Layout below, which multiplies by the row height.
        ReadTextHeight(nullptr);
        textBox_.SetFontHandle(GetFont());
        firstShownRow_ = 0;
        // Rows may have been added before the window existed, so their collapsed state is asked
        // again, and the marks of accepted values are cleared.
        for (auto& row : rows_) {
            row->collapsed = row->property->IsCollapsed() ? 1 : 0;
            row->nameColor = 0;
        }
        textBox_.Hide();
        button_.Hide();
        Layout();
        break;
    case WM_DESTROY:
        // With the selection and the change mark gone, focus messages that arrive during
        // destruction have no edit left to hand over.
        selected_ = nullptr;
        textChanged_ = false;
        break;
    case WM_KILLFOCUS:
        CommitEdit();
        break;
    case WM_ERASEBKGND:
        // Claims the background as erased, which avoids flicker, as WM_PAINT draws through a
        // buffer.
        return 1;
    case WM_PAINT:
        PaintBuffered(hwnd_, [this](HDC dc, int width, int height) { Paint(dc, width, height); });
        return 0;
    case WM_SETCURSOR:
        // wParam names the window under the pointer, so the editors and the scroll bar keep their
        // own cursors.
        if (reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT) {
            POINT p{};
            GetCursorPos(&p);
            ScreenToClient(hwnd_, &p);
            if (dragging_ || NearSplitter(p.x)) {
                SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
                // Ends the message here, because further handling could replace the cursor just
                // set.
                return 1;
            }
        }
        break;
    default:
        break;
    }
    return Control::WndProc(message, wParam, lParam);
}

} // namespace ui
