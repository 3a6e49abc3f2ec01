// sys::DataGridView::EditView2: the in-place editor of one text of the title band. The
// document paints the band; a double click finds the tagged text under the point and this
// editor edits it unrotated at its anchor, inside a red frame, while the document's own
// drawing of that text is skipped.
//
//   idle --Begin (first visible row and column become 0)--> editing (active view)
//   editing --End(commit): changed text to SetTitleText(tag, text)--> idle
//   editing --End(no commit): Esc--> idle
#pragma once

#include <string>

#include "tolvek/sys/datagrid/com_ref.h"
#include "tolvek/sys/datagrid/editor_text.h"
#include "tolvek/sys/datagrid/view_object.h"

namespace sys {

class DataGridView::EditView2 final : public DataGridView::ViewObject {
public:
    using ViewObject::ViewObject;
    ~EditView2() = default;

    bool IsEditing() const { return !range_.IsEmpty(); }
    bool IsTitleMarker() const { return range_.firstColumn == -1 && range_.firstRow == -2; }
    void Begin(const Range& marker, void* tag, std::uint32_t colour, const std::wstring& text, float x,
               float y, float angle, IDWriteTextFormat* format, int anchorFlags);
    void End(bool commit);
    void InsertText(const wchar_t* text, int length);
    void OnKey(int key);
    void UpdateCaret();
    // The text laid out unbounded, its box shrunk to the text; w and h its size.
    ComRef<IDWriteTextLayout> Layout(float& w, float& h);
    // Left, top, right, bottom round the text; all 0 when not editing or the text is empty.
    void TextRect(D2D1_RECT_F& rect);
    // The character boundary nearest the point, or -1 outside the text's box (2 units of
    // slack at the sides). hit: the hit character, in grid units of the window.
    int HitTest(float x, float y, HitBox& hit);

    void OnMouseDown(int button, float x, float y) override;
    void OnMouseMove(int keyFlags, float x, float y) override;
    void OnDoubleClick(int button, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;

    const std::wstring& Text() const { return edit_.text; }
    void* Tag() const { return tag_; }
    int Anchor() const { return edit_.anchor; }
    int CaretPosition() const { return edit_.caret; }
    bool CaretCreated() const { return caretCreated_; }

private:
    // Where the layout's top-left corner goes, from the band's rectangle, the anchor point
    // and the anchor flags.
    void Origin(float w, float h, float& ox, float& oy) const;
    void PlaceCaret(float x, float y, float height, bool createWhenMissing);

    void* tag_ = nullptr;
    EditorText edit_;
    Range range_ = MergeQueryStart();
    bool caretCreated_ = false;
    bool wholeSelected_ = false;
    std::uint32_t colour_ = 0;
    std::wstring startText_;
    float x_ = 0;
    float y_ = 0;
    float angle_ = 0; // kept as drawn; the editor does not rotate
    IDWriteTextFormat* format_ = nullptr;
    int anchorFlags_ = 0;
};

} // namespace sys
