// sys::DataGridView::EditView: the in-place cell editor.
#include "tolvek/sys/datagrid/edit_view.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/datagrid/custom_text_renderer.h"
#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/text_buffer.h"

namespace sys {

namespace {

// Rounds up to a whole pixel, so a caret height of 0.2 still gives 1.
int Ceil(float v) {
    return static_cast<int>(std::ceil(v));
}

} // namespace

// Looks at the block's first row and column alone: a block whose lower rows are still in view
// counts as scrolled out once its first row is gone.
bool DataGridView::EditView::ScrolledOut() const {
    return range_.firstRow < grid_.first_.row || range_.firstColumn < grid_.first_.column;
}

// Starts an edit on the text of the block's first cell. It does not repaint by itself;
// DataView::OnDoubleClick refreshes the grid after calling it.
void DataGridView::EditView::Begin(const Range& block) {
    Document* document = grid_.document_;
    if (!document || block.IsEmpty()) return;
    TextBuffer buffer;
    document->GetCellText(block.firstColumn, block.firstRow, &buffer);
    // A negative length would turn into a huge size_t in the cast, so it is raised to 0 first.
    edit_.text.assign(buffer.Text(), static_cast<std::size_t>(std::max(0, buffer.Length())));
    range_ = block;
    grid_.activeView_ = this;
    edit_.SelectAll();
    caretCreated_ = false;
    wholeSelected_ = true;
    // Scrolling comes before the caret, because UpdateCaret takes its position from the block's
    // rectangle in the window.
    grid_.ScrollIntoView(block);
    UpdateCaret();
}

void DataGridView::EditView::End(bool commit) {
    if (!IsEditing()) return;
    // Kept because range_ is emptied before the text is written back.
    const Range edited = range_;
    // The editor is idle before the document hears of the text, so that a document that
    // repaints or moves the focus from SetCellText finds no edit in progress.
    range_ = NoRange();
    grid_.activeView_ = nullptr;
    if (caretCreated_) {
        DestroyCaret();
        caretCreated_ = false;
    }
    Document* document = grid_.document_;
    if (commit && document) {
        TextBuffer current;
        // The text is read from the document again, so the comparison is with what the cell holds
        // now, not with what it held at Begin. An edit that leaves "a\nb" as "a\r\nb" counts as
        // unchanged.
        document->GetCellText(edited.firstColumn, edited.firstRow, &current);
        const std::wstring now(current.Text(), static_cast<std::size_t>(std::max(0, current.Length())));
        const std::wstring text = EditorText::NormaliseBreaks(edit_.text);
        if (text != now) document->SetCellText(edited.firstColumn, edited.firstRow, text);
    }
    grid_.Refresh();
}

void DataGridView::EditView::InsertText(const wchar_t* text, int length) {
    // Insert returns false when nothing needs repainting, as after a plain copy, and the caret
    // then stays where it is.
    if (!edit_.Insert(grid_, text, length)) return;
    UpdateCaret();
    grid_.Refresh();
}

void DataGridView::EditView::OnKey(int key) {
    if (!edit_.Key(key)) return;
    UpdateCaret();
    grid_.Refresh();
}

// Used by painting, hit testing and caret placement alike, so all three agree on where each
// character lies. The layout is built anew on each call from the current text and rectangle.
ComRef<IDWriteTextLayout> DataGridView::EditView::Layout(D2D1_RECT_F& rect, float& textHeight) {
    textHeight = 0;
    grid_.RangeRect(range_, rect);
    rect.left += 1;
    rect.right -= 1;
    DataGridViewD2DRenderer* renderer = grid_.renderer_.get();
    Document* document = grid_.document_;
    if (!renderer || !document) return {};
    IDWriteTextFormat* format = document->GetCellFont(range_.firstColumn, range_.firstRow);
    const int align = document->GetCellAlignment(range_.firstColumn, range_.firstRow);
    // An empty text is laid out as "A", which gives the caret a line height and a position. Paint
    // returns before drawing when the text is empty, so the letter is not shown.
    const bool empty = edit_.text.empty();
    ComRef<IDWriteTextLayout> layout =
        renderer->CreateTextLayout(empty ? L"A" : edit_.text.c_str(), empty ? 1 : edit_.Length(),
                                   rect.right - rect.left, rect.bottom - rect.top, format);
    if (!layout) return layout;
    DWRITE_TEXT_METRICS metrics{};
    layout->GetMetrics(&metrics);
    textHeight = metrics.height;
    // Bit 1 centres and bit 2 aligns right; bits 4 and 8 do the same for middle and bottom. With
    // none set the format's own alignment stays.
    if (align & 1)
        layout->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
    else if (align & 2)
        layout->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_TRAILING);
    // A text taller than the cell is not centred or moved to the bottom, as its first lines would
    // then rise above the cell.
    if (rect.bottom - rect.top > textHeight) {
        if (align & 4)
            layout->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
        else if (align & 8)
            layout->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR);
    }
    return layout;
}

// The hit box is relative to the layout, so callers add cellRect's left and top to place the
// caret.
int DataGridView::EditView::HitTest(float x, float y, D2D1_RECT_F& cellRect, HitBox& hit) {
    float textHeight = 0;
    ComRef<IDWriteTextLayout> layout = Layout(cellRect, textHeight);
    if (!layout) return -1;
    cellRect.bottom = cellRect.top + std::max(cellRect.bottom - cellRect.top, textHeight);
    const bool empty = edit_.text.empty();
    const float hx = empty ? 1.0f : x - cellRect.left;
    const float hy = empty ? 1.0f : y - cellRect.top;
    BOOL trailing = FALSE, inside = FALSE;
    DWRITE_HIT_TEST_METRICS metrics{};
    if (FAILED(layout->HitTestPoint(hx, hy, &trailing, &inside, &metrics))) return -1;
    hit = {metrics.left, metrics.top, metrics.width, metrics.height};
    int position = static_cast<int>(metrics.textPosition);
    // Past the middle of a character the boundary after it is nearer. For a character at 30 with
    // width 8, a point at 35 gives the next position and moves the caret's left to 38.
    if (hx > metrics.left + metrics.width / 2) {
        ++position;
        hit.left += metrics.width;
    }
    return std::min(position, edit_.Length());
}

// Takes grid units and scales them by the zoom, since the system caret works in window pixels:
// 10.2 at zoom 1.5 becomes 16. An existing caret is moved and keeps its height.
void DataGridView::EditView::PlaceCaret(float left, float top, float height) {
    HWND hwnd = grid_.hwnd_;
    if (caretCreated_)
        HideCaret(hwnd);
    else
        caretCreated_ = CreateCaret(hwnd, nullptr, 1, Ceil(height * grid_.zoom_)) != FALSE;
    grid_.Refresh();
    SetCaretPos(Ceil(left * grid_.zoom_), Ceil(top * grid_.zoom_));
    // Undoes the HideCaret above, whose calls add up, and also reveals a newly created caret,
    // which starts hidden.
    ShowCaret(hwnd);
}

void DataGridView::EditView::UpdateCaret() {
    D2D1_RECT_F rect{};
    float textHeight = 0;
    ComRef<IDWriteTextLayout> layout = Layout(rect, textHeight);
    if (!layout) return;
    FLOAT px = 0, py = 0;
    DWRITE_HIT_TEST_METRICS metrics{};
    // Asks for the leading edge of the character at the caret index; with the index at the text's
    // end this gives the place after the last character.
    layout->HitTestTextPosition(static_cast<UINT32>(std::max(0, edit_.caret)), FALSE, &px, &py, &metrics);
    if (!caretCreated_)
        caretCreated_ = CreateCaret(grid_.hwnd_, nullptr, 1, Ceil(metrics.height * grid_.zoom_)) != FALSE;
    SetCaretPos(Ceil((rect.left + px) * grid_.zoom_), Ceil((rect.top + py) * grid_.zoom_));
    ShowCaret(grid_.hwnd_);
}

void DataGridView::EditView::OnMouseDown(int button, float x, float y) {
    if (button != 1) return;
    D2D1_RECT_F cell{};
    HitBox hit;
    const int position = HitTest(x, y, cell, hit);
    // HitTest returns the nearest boundary even for points outside the cell, so the rectangle is
    // checked here as well.
    if (position < 0 || x < cell.left || x > cell.right || y < cell.top || y > cell.bottom) {
        // A press outside ends the edit and reaches the view under the point.
        End(true);
        // The grid takes window pixels, so the point is scaled back by the zoom and rounded to the
        // nearest pixel. End has already cleared activeView_ by then.
        grid_.OnMouseDown(button, static_cast<int>(x * grid_.zoom_ + 0.5f),
                          static_cast<int>(y * grid_.zoom_ + 0.5f));
        return;
    }
    wholeSelected_ = false;
    if (edit_.anchor == position && edit_.caret == position) return;
    edit_.anchor = edit_.caret = position;
    grid_.activeView_ = this;
    if (ScrolledOut()) return;
    PlaceCaret(cell.left + hit.left, cell.top + hit.top, hit.height);
}

void DataGridView::EditView::OnMouseMove(int keyFlags, float x, float y) {
    // After a double click the whole text stays selected until the next press, so a small move
    // with the button still down does not cut the selection short.
    if (keyFlags != MK_LBUTTON || !IsEditing() || edit_.text.empty() || wholeSelected_) return;
    D2D1_RECT_F cell{};
    HitBox hit;
    const int position = HitTest(x, y, cell, hit);
    if (position < 0 || position == edit_.caret) return;
    edit_.caret = position; // the anchor stays: the selection grows from the press
    HideCaret(grid_.hwnd_);
    grid_.Refresh();
    SetCaretPos(Ceil((cell.left + hit.left) * grid_.zoom_), Ceil((cell.top + hit.top) * grid_.zoom_));
    ShowCaret(grid_.hwnd_);
}

void DataGridView::EditView::OnDoubleClick(int /*button*/, float, float) {
    if (caretCreated_) DestroyCaret();
    caretCreated_ = false;
    edit_.SelectAll();
    wholeSelected_ = true;
    grid_.Refresh();
}

void DataGridView::EditView::Paint(DataGridViewD2DRenderer* renderer) {
    Document* document = grid_.document_;
    if (!IsEditing() || edit_.text.empty() || ScrolledOut() || !document || !renderer) return;
    D2D1_RECT_F rect{};
    float textHeight = 0;
    ComRef<IDWriteTextLayout> layout = Layout(rect, textHeight);
    if (!layout) return;
    const float width = rect.right - rect.left;
    const float height = std::max(rect.bottom - rect.top, textHeight);
    std::uint32_t back = document->GetCellBackColor(range_.firstColumn, range_.firstRow);
    if (back == 0) back = 0xFFFFFF;
    renderer->SetColor(back);
    renderer->FillRect(rect.left, rect.top, width, height);
    renderer->SetColor(0x0078D7);
    // Layout narrowed the rectangle by 1 on each side, and the frame takes that back: a cell from
    // 40 to 140 gives a text box from 41 to 139 and a frame from 40 with width 100.
    renderer->DrawRectangle(rect.left - 1, rect.top, width + 2, height, -2.0f);
    const std::uint32_t textColour = document->GetCellTextColor(range_.firstColumn, range_.firstRow);
    // Without a selection one colour is enough. Otherwise the custom renderer draws the text,
    // given the selected character range.
    if (!edit_.HasSelection()) {
        renderer->SetColor(textColour);
        renderer->DrawLayout(layout.get(), rect.left, rect.top);
        return;
    }
    if (!renderer->RenderTarget()) return;
    ComRef<CCustomTextRenderer> highlighter = CCustomTextRenderer::Create(
        renderer->RenderTarget(), textColour, edit_.SelectionStart(), edit_.SelectionEnd());
    layout->Draw(nullptr, highlighter.get(), rect.left, rect.top);
}

} // namespace sys
