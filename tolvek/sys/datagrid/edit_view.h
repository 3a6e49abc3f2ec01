// sys::DataGridView::EditView: the in-place editor of a cell or merged block (through the
// block's first cell). Not a window: the grid routes presses, drags, double clicks, typed
// characters and editing keys to it while it edits, and it keeps the system caret in the
// grid's window. The text sits where the cell's text was (same font and alignment).
//
//   idle (range empty) --Begin--> editing (active view; whole text selected)
//   editing --End(commit): changed text to SetCellText--> idle
//   editing --End(no commit): Esc--> idle
#pragma once

#include <string>

#include "tolvek/sys/datagrid/com_ref.h"
#include "tolvek/sys/datagrid/editor_text.h"
#include "tolvek/sys/datagrid/view_object.h"

namespace sys {

class DataGridView::EditView final : public DataGridView::ViewObject {
public:
    using ViewObject::ViewObject;
    ~EditView() = default;

    bool IsEditing() const { return !range_.IsEmpty(); }
    void Begin(const Range& block);
    void End(bool commit);
    void InsertText(const wchar_t* text, int length);
    void OnKey(int key);
    void UpdateCaret();
    // The text laid out in the block's rectangle narrowed by 1 on each side, aligned as the
    // cell's text; null when it cannot be made.
    ComRef<IDWriteTextLayout> Layout(D2D1_RECT_F& rect, float& textHeight);
    // The character boundary nearest the point, or -1 without a layout. cellRect: the
    // rectangle reaching down to the text's end; hit: the hit character (its left moved
    // past it when the point lies on its right half).
    int HitTest(float x, float y, D2D1_RECT_F& cellRect, HitBox& hit);

    void OnMouseDown(int button, float x, float y) override;
    void OnMouseMove(int keyFlags, float x, float y) override;
    void OnDoubleClick(int button, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;

    const std::wstring& Text() const { return edit_.text; }
    Range EditRange() const { return range_; }
    int Anchor() const { return edit_.anchor; }
    int CaretPosition() const { return edit_.caret; }
    bool CaretCreated() const { return caretCreated_; }
    bool WholeTextSelected() const { return wholeSelected_; }

private:
    // The block's first row or column is scrolled out.
    bool ScrolledOut() const;
    void PlaceCaret(float left, float top, float height);

    EditorText edit_;
    Range range_ = MergeQueryStart();
    bool caretCreated_ = false;
    bool wholeSelected_ = false;
};

} // namespace sys
