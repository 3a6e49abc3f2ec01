// ui::PropertyGrid: mouse, wheel and scroll bar, the selection and its editors, committing an
// edit and the Enter key.
//
// The text box's TextChanged marks the text as changed, and every focus loss (of the text
// box, or of the grid) hands it to SetValue while the mark stays: only selecting another row
// clears it, so a focus that comes and goes again on the same row applies the text again.
#include <algorithm>
#include <cstdint>

#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/propgrid/property_text.h"
#include "tolvek/ui/propgrid/window_shown.h"

namespace ui {

using propgrid::IsShown;

namespace {

constexpr int kLeft = 1;
constexpr COLORREF kChangedName = 0xFF0000; // RGB(0, 0, 255)

} // namespace

// ---- mouse ----

void PropertyGrid::OnMouseDown(int button, int x, int y) {
    if (button != kLeft) return;
    Focus(); // a text box that had the focus commits its edit here
    dropDownOpen_ = false;
    if (NearSplitter(x)) {
        dragging_ = true;
        POINT p{SplitterX(), y};
        ::ClientToScreen(hwnd_, &p);
        SetCursorPos(p.x, p.y);
        return;
    }
    bool onExpander = false;
    RECT cell{};
    const int index = RowAt(x, y, &onExpander, &cell);
    if (index < 0) return;
    Row* row = rows_[static_cast<std::size_t>(index)].get();
    if (onExpander) {
        row->collapsed = row->collapsed ? 0 : 1;
        Layout();
        if (row == selected_)
            PlaceEditors();
        else
            GetRowRect(index, &cell);
    }
    SelectRow(index, cell);
    RepaintRows();
}

void PropertyGrid::OnMouseUp(int button, int, int) {
    if (button == kLeft) dragging_ = false;
}

void PropertyGrid::OnMouseMove(int keyState, int x, int) {
    if (!dragging_ || (keyState & MK_LBUTTON) == 0) return;
    const int r = rowHeight_;
    const int right = ValueRight();
    const int widest = right - r; // W'
    if (widest - 1 <= 0) return;
    const int splitter = x < 2 * r + 1 ? 2 * r + 1 : std::min(x, widest);
    const int old = SplitterX();
    share_ = static_cast<int>(static_cast<float>(splitter - r - 1) / static_cast<float>(widest - 1) * 100.0f);
    PlaceEditors();
    int width = 0;
    int height = 0;
    GetClientSize(&width, &height);
    RECT area{std::min(x, old) - 2, 0, right, height};
    InvalidateRect(hwnd_, &area, FALSE);
}

void PropertyGrid::OnMouseWheel(int, int delta, int, int) {
    if (!IsShown(scrollBar_)) return;
    if (holder_.Hwnd() != nullptr && IsWindow(holder_.Hwnd()) && IsWindowVisible(holder_.Hwnd()))
        holder_.Close();
    SCROLLINFO info{};
    info.fMask = SIF_ALL;
    scrollBar_.GetInfo(&info);
    ScrollBy(delta < 0 ? SB_LINEDOWN : SB_LINEUP, info);
}

// ---- scrolling ----

void PropertyGrid::OnScroll(Control*, SCROLLINFO* info) {
    if (info != nullptr) ScrollBy(static_cast<int>(info->fMask), *info);
}

void PropertyGrid::ScrollBy(int request, const SCROLLINFO& info) {
    const int r = rowHeight_;
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= r;
        break;
    case SB_LINEDOWN:
        position += r;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
    case SB_TOP:
    case SB_BOTTOM:
        position = info.nTrackPos;
        break;
    default:
        return; // page requests and the end of scrolling move nothing
    }
    const int last = info.nMax - static_cast<int>(info.nPage);
    position = std::max(0, std::min(position, last));
    const int first = r > 0 ? (position + r - 1) / r : 0;
    if (first != firstShownRow_) {
        firstShownRow_ = first;
        PlaceEditors();
        RepaintRows();
    }
    if (position != info.nPos) scrollBar_.SetPos(position);
}

// ---- selection and editing ----

void PropertyGrid::SelectRow(int index, const RECT& valueRect) {
    if (index < 0 || index >= RowCount()) return;
    Row* row = rows_[static_cast<std::size_t>(index)].get();
    if (row == selected_) return;
    textBox_.Hide(); // a text box that still had the focus commits to the old row here
    button_.Hide();
    // A handler of that commit may have cleared the grid.
    if (index >= RowCount() || rows_[static_cast<std::size_t>(index)].get() != row) return;
    textChanged_ = false;
    const int flags = row->property->GetEditFlags();
    const int r = rowHeight_;
    const int t = textHeight_;
    int editorWidth = valueRect.right - valueRect.left - 5;
    if (flags & (2 | 4)) {
        button_.SetBounds(valueRect.right - r, valueRect.top + 1, r - 1, r - 1);
        button_.Click = MakeEventHandler(this, &PropertyGrid::OnButtonClick);
        button_.Show();
        editorWidth -= r;
    }
    if (flags & 1) {
        textBox_.LostFocus = EventHandler(this, [this](Control*, void*) { CommitEdit(); });
        textBox_.SetBounds(valueRect.left + 4, valueRect.top + (r - t) / 2, editorWidth, t);
        textBox_.TextChanged = EventHandler();
        textBox_.SetText(propgrid::ReadPropertyText(row->property, &Property::GetValue).c_str());
        textBox_.TextChanged = EventHandler(this, [this](Control*, void*) { textChanged_ = true; });
        textBox_.SelectAll();
        textBox_.Show();
        textBox_.Focus();
    }
    selected_ = row;
    SelectedPropertyChanged.Fire(this, row->property);
}

void PropertyGrid::CommitEdit() {
    // A property that refuses the text in a message box takes the focus from the grid while
    // it is being handed the text: that focus loss must not hand it the same text again (a
    // second box over the first, one for each box).
    if (!textChanged_ || selected_ == nullptr || committing_) return;
    wchar_t text[kTextCapacity] = {};
    textBox_.GetText(text, kTextCapacity);
    text[kTextCapacity - 1] = L'\0';
    const Row* row = selected_;
    committing_ = true;
    const bool taken = row->property->SetValue(text);
    committing_ = false;
    if (taken && selected_ == row) ValueAccepted();
}

void PropertyGrid::ValueAccepted() {
    selected_->nameColor = kChangedName;
    RECT cell{};
    if (HasWindow() && GetRowRect(IndexOf(selected_), &cell) >= 0) {
        RECT whole{0, cell.top, cell.right, cell.bottom};
        InvalidateRect(hwnd_, &whole, FALSE);
    }
    PropertyValueChanged.Fire(this, selected_->property);
}

void PropertyGrid::OnEditKeyDown(Control*, KeyEventArgs* args) {
    if (args == nullptr || args->key != VK_RETURN || selected_ == nullptr) return;
    PlaceEditors();
    RECT cell{};
    const int index = GetRowRect(IndexOf(selected_), &cell);
    textBox_.Hide(); // its focus loss commits the edit while the row is still selected
    selected_ = nullptr;
    if (index >= 0)
        OnMouseDown(kLeft, (cell.left + cell.right) / 2, cell.bottom + (cell.bottom - cell.top) / 2);
}

} // namespace ui
