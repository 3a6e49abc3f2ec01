// sys::InPlaceTextEdit: the editor of one entity text, typed directly where the text stands
// in the view, and written back to the entity in one transaction when it closes.
//
// Index:
//   in_place_text_edit.cpp            opening, layout, hit and caret positions, keys and
//                                     characters, inserting and deleting, commit
//   in_place_text_edit_clipboard.cpp  copy and paste as ANSI text
//   in_place_text_edit_draw.cpp       the edited entity through the screen context, and the
//                                     frame, selection and caret over its text
//
// Life: the document makes one (at most one per document) when a text pick finds a text
// with a key and a height, sets the entity's entry state to 2 and hands input on:
//
//   open (whole text selected) --MouseDown / MouseDrag / OnChar / OnCommand--> editing
//   editing --Commit--> closed (entry state 0; a changed text written) --> deleted
//
// Every frame the document draws the entity through DrawEntity: the screen context then
// strokes the first text of the entity announced with Key() from Text() and calls
// DrawDecorations in that text's coordinates. The editor works in the text's own plane: the
// insertion point at the origin, before `matrix` takes it into the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/gl/in_place_text_view.h"

namespace sys {

class Database;
class Entity;
class GLContext;

class InPlaceTextEdit final : public InPlaceTextView {
public:
    static constexpr int kMaxLength = 32766; // characters the text may hold
    static constexpr int kMaxLines = 128;    // lines laid out; those after are not
    static constexpr int kMaxPaste = 253;    // characters a paste may bring

    // Commands of OnCommand besides the characters 8 (Backspace), 13 (Enter), 27 (Escape).
    static constexpr int kSelectAll = -1;
    static constexpr int kCopy = 0;
    static constexpr int kCut = 1;
    static constexpr int kPaste = 2;
    static constexpr int kLeft = 37;
    static constexpr int kRight = 39;
    static constexpr int kDelete = 46;

    // One laid-out line: its start on the base line in the text's plane, its width, and its
    // characters start .. start + count - 1 (the line feed that ends it not counted).
    struct Line {
        float x = 0.0f;
        float baseline = 0.0f;
        float width = 0.0f;
        int start = 0;
        int count = 0;
    };

    // Borrows window (the owner of clipboard work), database, entity and entry (the state
    // word of the entity's entry in its floor's list); any may be null, and then what needs
    // it does nothing. The text is read up to kMaxLength characters, each "%%" followed by
    // three digits becoming the one character of that decimal code.
    InPlaceTextEdit(HWND window, Database* database, Entity* entity, std::int32_t* entry, const wchar_t* text,
                    std::uint64_t key, bool multiLine, const Matrix44& matrix, float height,
                    std::uint32_t alignment, float widthFactor, float lineHeight);
    InPlaceTextEdit(const InPlaceTextEdit&) = delete;
    InPlaceTextEdit& operator=(const InPlaceTextEdit&) = delete;
    ~InPlaceTextEdit() = default;

    // Closes the editor: the entry state becomes 0, "%%" codes typed decoded, and a text
    // that differs from the one opened is given to the entity (the whole key to one that
    // takes keyed text fields, else the key's low 32 bits to SetTextField; text, length) on its
    // copy for writing in one transaction of the database.
    // Exceptions of the transaction pass to the caller. A second call writes nothing.
    void Commit();

    // ---- what the screen context needs (sys::InPlaceTextView) ----------------------------
    std::uint64_t Key() const override { return key_; }
    const wchar_t* Text() const override { return text_.c_str(); }
    // The white frame, the blue selection and the white caret, in the text's plane.
    void DrawDecorations() override;

    // Draws the edited entity into the context in its own colour, its text of Key() taken
    // from the editor.
    void DrawEntity(GLContext& context);

    // ---- input -----------------------------------------------------------------------------
    // A press on the pick ray: false when it misses the frame (the document then closes the
    // editor); otherwise the caret and anchor go to the character under it.
    bool MouseDown(const Line3d& ray);
    // A drag after MouseDown: true when the caret moved to another character.
    bool MouseDrag(const Line3d& ray);
    // A typed character: 8, 13 and 27 as OnCommand; a line feed or any code from 32 up is
    // inserted; other codes do nothing.
    void OnChar(int code);
    // The commands above with the Shift key as the keyboard has it now; true when the view
    // must redraw.
    bool OnCommand(int code);
    // The same with the Shift state given.
    bool OnCommand(int code, bool shift);

    // The frame's corners (left-bottom, right-bottom, right-top, left-top) in the model.
    void FrameCorners(Point3d corners[4]) const;

    // ---- state, for the view and for tests -------------------------------------------------
    int Length() const { return static_cast<int>(text_.size()); }
    int Anchor() const { return anchor_; }
    int CaretIndex() const { return caret_; }
    bool IsMultiLine() const { return multiLine_; }
    const std::vector<Line>& Lines() const { return lines_; }
    double BoxLeft() const { return boxLeft_; }
    double BoxBottom() const { return boxBottom_; }
    double BoxRight() const { return boxRight_; }
    double BoxTop() const { return boxTop_; }
    double FrameLeft() const { return frameLeft_; }
    double FrameBottom() const { return frameBottom_; }
    double FrameRight() const { return frameRight_; }
    double FrameTop() const { return frameTop_; }

    // ---- the steps of the operations above -------------------------------------------------
    // Lays the text out in lines and places the box and frame; the line count.
    int Layout();
    // The character index under a point of the text's plane.
    int HitTest(const Point2d& local) const;
    // Where the caret before character `index` stands, on its line's base line.
    Point2d CaretPoint(int index) const;
    // The ray's crossing with the text's plane, in that plane; false when the ray runs
    // along the plane or the text's transformation cannot be inverted.
    bool ToLocal(const Line3d& ray, Point2d* local) const;
    // Replaces the selection with the characters; nothing is inserted when the text would
    // grow past kMaxLength.
    void Insert(const wchar_t* chars, int count);
    // Deletes the selection, or one character after (forward) or before the caret; false
    // when there was nothing to delete.
    bool Delete(bool forward, bool layout);
    // The selection on the clipboard as ANSI text (codes 130-139 as the letters A-J); false
    // when nothing was placed.
    bool Copy();
    // The clipboard's ANSI text in place of the selection when it has at most kMaxPaste
    // characters; false when the clipboard could not be opened or held no text.
    bool Paste();

private:
    // The advance of character i of the text at the text's height and width factor.
    double Advance(int i) const;
    // The sum of the advances of characters from .. to - 1.
    double Advances(int from, int to) const;
    bool InFrame(const Point2d& p) const;
    bool HasSelection() const { return anchor_ != caret_; }
    bool MoveCaret(int step, bool shift);

    Entity* entity_ = nullptr;
    std::int32_t* entry_ = nullptr;
    Database* database_ = nullptr;
    HWND window_ = nullptr;
    std::wstring text_;
    std::wstring saved_; // the text as opened
    std::uint64_t key_ = 0;
    bool multiLine_ = false;
    Matrix44 matrix_;
    float height_ = 0.0f;
    std::uint32_t alignment_ = 0;
    float widthFactor_ = 1.0f;
    float lineHeight_ = 0.0f;
    double boxLeft_ = 0.0, boxBottom_ = 0.0, boxRight_ = 0.0, boxTop_ = 0.0;
    double frameLeft_ = 0.0, frameBottom_ = 0.0, frameRight_ = 0.0, frameTop_ = 0.0;
    int anchor_ = 0;
    int caret_ = 0;
    bool selecting_ = false;
    std::vector<Line> lines_;
};

} // namespace sys
