// sys::DataGridView::EditView2: the in-place editor of a title text.
#include "tolvek/sys/datagrid/edit_view2.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/datagrid/custom_text_renderer.h"
#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/grid_document.h"

namespace sys {

namespace {

int CeilPixels(float v) {
    return static_cast<int>(std::ceil(v));
}

} // namespace

// Takes over what is needed to lay the text out again at its anchor. The format pointer is stored
// as it is, without a reference being added, so the format must outlive the edit. No caret is made
// here; the first press, typed character or handled key creates it.
void DataGridView::EditView2::Begin(const Range& marker, void* tag, std::uint32_t colour,
                                    const std::wstring& text, float x, float y, float angle,
                                    IDWriteTextFormat* format, int anchorFlags) {
    edit_.text = text;
    // End compares with this copy to tell whether the text changed.
    startText_ = text;
    range_ = marker;
    edit_.SelectAll();
    caretCreated_ = false;
    wholeSelected_ = true;
    tag_ = tag;
    colour_ = colour;
    x_ = x;
    y_ = y;
    angle_ = angle;
    format_ = format;
    anchorFlags_ = anchorFlags;
    grid_.activeView_ = this;
    grid_.first_ = CellPos{0, 0}; // the band shows from its left end
}

void DataGridView::EditView2::End(bool commit) {
    if (!IsEditing()) return;
    // The editor is idle before SetTitleText runs, so a document that repaints from that call
    // finds no title edit in progress.
    range_ = NoRange();
    grid_.activeView_ = nullptr;
    if (caretCreated_) {
        DestroyCaret();
        caretCreated_ = false;
    }
    if (commit && grid_.document_) {
        const std::wstring text = EditorText::NormaliseBreaks(edit_.text);
        // The tag is handed back as it came from Begin, to tell the document which text to change.
        if (text != startText_) grid_.document_->SetTitleText(tag_, text);
    }
    grid_.Refresh();
}

void DataGridView::EditView2::InsertText(const wchar_t* text, int length) {
    if (!edit_.Insert(grid_, text, length)) return;
    UpdateCaret();
    grid_.Refresh();
}

void DataGridView::EditView2::OnKey(int key) {
    if (!edit_.Key(key)) return;
    UpdateCaret();
    grid_.Refresh();
}

// Measures the text without wrapping at a width; a line ends only at a break in the text. An empty
// text is measured as "A", which leaves a box that can still be pressed and a height for the
// caret.
ComRef<IDWriteTextLayout> DataGridView::EditView2::Layout(float& w, float& h) {
    w = h = 0;
    DataGridViewD2DRenderer* renderer = grid_.renderer_.get();
    if (!renderer) return {};
    const bool empty = edit_.text.empty();
    ComRef<IDWriteTextLayout> layout = renderer->CreateTextLayout(
        empty ? L"A" : edit_.text.c_str(), empty ? 1 : edit_.Length(), DataGridViewD2DRenderer::kUnbounded,
        DataGridViewD2DRenderer::kUnbounded, format_);
    if (!layout) return layout;
    DWRITE_TEXT_METRICS metrics{};
    layout->GetMetrics(&metrics);
    w = metrics.width;
    h = metrics.height;
    // Shrinks the box from unbounded to the measured size. A centred or right-aligned format would
    // otherwise place the text relative to the huge box, far from its origin.
    layout->SetMaxWidth(w);
    layout->SetMaxHeight(h);
    return layout;
}

// Moves the anchor point to the text's top-left corner according to the flags. With the anchor at
// 100 and a text 40 wide, the left edge is 80 when centred, 60 when anchored right and 100 with
// neither flag.
void DataGridView::EditView2::Origin(float w, float h, float& ox, float& oy) const {
    D2D1_RECT_F band{};
    grid_.RangeRect(TitleMarker(), band);
    ox = band.left + x_;
    oy = band.top + y_;
    if (anchorFlags_ & GridViewRenderer::kAnchorCentreX)
        ox -= w / 2;
    else if (anchorFlags_ & GridViewRenderer::kAnchorRight)
        ox -= w;
    if (anchorFlags_ & GridViewRenderer::kAnchorCentreY)
        oy -= h / 2;
    else if (anchorFlags_ & GridViewRenderer::kAnchorBottom)
        oy -= h;
}

void DataGridView::EditView2::TextRect(D2D1_RECT_F& rect) {
    rect = {0, 0, 0, 0};
    if (!IsEditing() || edit_.text.empty()) return;
    float w = 0, h = 0;
    if (!Layout(w, h)) return;
    float ox = 0, oy = 0;
    Origin(w, h, ox, oy);
    // The same rectangle as the frame drawn by Paint: 2 units out at each side and 1 below.
    rect = {ox - 2, oy, ox + w + 2, oy + h + 1};
}

// Returns the hit box with the origin already added, unlike the cell editor's HitTest, so callers
// can pass it straight to PlaceCaret.
int DataGridView::EditView2::HitTest(float x, float y, HitBox& hit) {
    float w = 0, h = 0;
    ComRef<IDWriteTextLayout> layout = Layout(w, h);
    if (!layout) return -1;
    float ox = 0, oy = 0;
    Origin(w, h, ox, oy);
    const float u = x - ox;
    const float v = y - oy;
    // A point may lie up to 2 units left of the text, 4 right of it and 1 below. For a text 40
    // wide, u runs from -2 to 44.
    if (u < -2 || u > w + 4 || v < 0 || v > h + 1) return -1;
    if (edit_.text.empty()) {
        // There is no character to hit, so the caret goes to the origin with the full height of
        // the measured line.
        hit = {ox, oy, 0, h};
        return 0;
    }
    BOOL trailing = FALSE, inside = FALSE;
    DWRITE_HIT_TEST_METRICS metrics{};
    if (FAILED(layout->HitTestPoint(u, v, &trailing, &inside, &metrics))) return -1;
    hit = {metrics.left + ox, metrics.top + oy, metrics.width, metrics.height};
    int position = static_cast<int>(metrics.textPosition);
    // The right half of a character belongs to the boundary after it, so the caret's left moves on
    // by the character's width.
    if (u > metrics.left + metrics.width / 2) {
        ++position;
        hit.left += metrics.width;
    }
    return std::min(position, edit_.Length());
}

// Takes window positions in grid units and scales them to pixels. The caret is hidden while it
// moves, and ShowCaret at the end balances that.
void DataGridView::EditView2::PlaceCaret(float x, float y, float height, bool createWhenMissing) {
    HWND hwnd = grid_.hwnd_;
    if (caretCreated_)
        HideCaret(hwnd);
    else if (createWhenMissing)
        caretCreated_ = CreateCaret(hwnd, nullptr, 1, CeilPixels(height * grid_.zoom_)) != FALSE;
    grid_.Refresh();
    SetCaretPos(CeilPixels(x * grid_.zoom_), CeilPixels(y * grid_.zoom_));
    ShowCaret(hwnd);
}

void DataGridView::EditView2::UpdateCaret() {
    float w = 0, h = 0;
    ComRef<IDWriteTextLayout> layout = Layout(w, h);
    if (!layout) return;
    float ox = 0, oy = 0;
    // The origin is worked out again because typing changes the width. When a centred text
    // anchored at 100 grows from 40 to 50, its left edge goes from 80 to 75 and the caret has to
    // follow.
    Origin(w, h, ox, oy);
    FLOAT px = 0, py = 0;
    DWRITE_HIT_TEST_METRICS metrics{};
    layout->HitTestTextPosition(static_cast<UINT32>(std::max(0, edit_.caret)), FALSE, &px, &py, &metrics);
    HWND hwnd = grid_.hwnd_;
    if (caretCreated_)
        HideCaret(hwnd);
    else
        caretCreated_ = CreateCaret(hwnd, nullptr, 1, CeilPixels(metrics.height * grid_.zoom_)) != FALSE;
    SetCaretPos(CeilPixels((ox + px) * grid_.zoom_), CeilPixels((oy + py) * grid_.zoom_));
    ShowCaret(hwnd);
}

void DataGridView::EditView2::OnMouseDown(int button, float x, float y) {
    if (button != 1) return;
    HitBox hit;
    const int position = HitTest(x, y, hit);
    // -1 already covers points outside the box, so no separate rectangle check is needed. The edit
    // is committed first, and then the press goes to the grid in pixels, as the grid expects.
    if (position < 0) {
        End(true);
        grid_.OnMouseDown(button, static_cast<int>(x * grid_.zoom_ + 0.5f),
                          static_cast<int>(y * grid_.zoom_ + 0.5f));
        return;
    }
    wholeSelected_ = false;
    // The caret is already at this boundary with nothing selected, so there is nothing to move or
    // repaint.
    if (edit_.anchor == position && edit_.caret == position) return;
    edit_.anchor = edit_.caret = position;
    grid_.activeView_ = this;
    PlaceCaret(hit.left, hit.top, hit.height, true);
}

void DataGridView::EditView2::OnMouseMove(int keyFlags, float x, float y) {
    // wholeSelected_ is set by Begin and by a double click and cleared by a press, so a drag
    // selects only after a press inside the text.
    if (keyFlags != MK_LBUTTON || !IsEditing() || edit_.text.empty() || wholeSelected_) return;
    HitBox hit;
    const int position = HitTest(x, y, hit);
    // A drag that leaves the text's box gives -1 and keeps the last selection.
    if (position < 0 || position == edit_.caret) return;
    edit_.caret = position;
    PlaceCaret(hit.left, hit.top, hit.height, true);
}

void DataGridView::EditView2::OnDoubleClick(int /*button*/, float, float) {
    // The caret is removed while the whole text is selected. The next press or handled key creates
    // a new one.
    if (caretCreated_) DestroyCaret();
    caretCreated_ = false;
    edit_.SelectAll();
    wholeSelected_ = true;
    grid_.Refresh();
}

void DataGridView::EditView2::Paint(DataGridViewD2DRenderer* renderer) {
    if (!IsEditing() || edit_.text.empty() || !renderer) return;
    float w = 0, h = 0;
    ComRef<IDWriteTextLayout> layout = Layout(w, h);
    if (!layout) return;
    float ox = 0, oy = 0;
    Origin(w, h, ox, oy);
    renderer->SetColor(0xFF0000);
    // Drawn from the freshly measured size, so the frame grows and shrinks with the text while
    // typing.
    renderer->DrawRectangle(ox - 2, oy, w + 4, h + 1, -1.0f);
    if (!edit_.HasSelection()) {
        renderer->SetColor(colour_);
        renderer->DrawLayout(layout.get(), ox, oy);
        return;
    }
    // The highlighter draws straight to the render target, so without one a selected text cannot
    // be drawn.
    if (!renderer->RenderTarget()) return;
    ComRef<CCustomTextRenderer> highlighter = CCustomTextRenderer::Create(
        renderer->RenderTarget(), colour_, edit_.SelectionStart(), edit_.SelectionEnd());
    layout->Draw(nullptr, highlighter.get(), ox, oy);
}

} // namespace sys
