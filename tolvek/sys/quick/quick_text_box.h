// sys::Quick_TextBox: the in-place editor of one text of a quick-canvas shape, drawn where
// the text stands with its font, height, width factor, alignment, position and angle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/quick/quick_found_text.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quick/quick_text_box_interface.h"

namespace sys {

// Made by the pick renderer when a text search hits a tagged text, with the whole text
// selected; the canvas routes input to it by codes (see ITextBox), commits it, and has it
// deleted by the window renderer's command 9, which deletes it as a Quick_TextBox (both live
// in the host's module). The window renderer draws the text carrying Tag() from Text() and
// then the overlay of GetOverlay(), in the text's frame.
//
// Life:  search hit --> editing (codes 4-9, drawn by code 1) --> commit (3) or not --> deleted
// The initial text never changes, so a commit after edits that restored it reports no change.
class Quick_TextBox final : public QuickDraw::ITextBox {
public:
    static constexpr int kMaxLines = 128;

    // owner may be null; the box then draws and commits nothing.
    Quick_TextBox(QuickDraw::IShape* owner, const quick::FoundText& found, std::intptr_t tag);
    Quick_TextBox(const Quick_TextBox&) = delete;
    Quick_TextBox& operator=(const Quick_TextBox&) = delete;
    ~Quick_TextBox() = default;

    std::intptr_t Command(int code, int count, std::intptr_t argument) override;

    // ---- what the window renderer draws ----
    QuickDraw::IShape* Owner() const { return owner_; }
    const std::wstring& Text() const { return text_; }
    std::intptr_t Tag() const { return tag_; }
    bool IsMultiLine() const { return multiLine_; }
    const Matrix44& Transform() const { return transform_; }
    double Height() const { return height_; }
    int Alignment() const { return alignment_; }
    double WidthFactor() const { return widthFactor_; }
    double LinePitch() const { return linePitch_; }
    int Anchor() const { return anchor_; }
    int Caret() const { return caret_; }

    // A box in the text's frame: x from left to right, y from bottom to top.
    struct Box {
        double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
    };
    // Drawn over the text: the frame as four white edges; each selection box filled blue at
    // alpha 0.5; the caret as a white segment two pixels wide.
    struct Overlay {
        Box frame;
        std::vector<Box> selection;
        Point2d caretFrom;
        Point2d caretTo;
    };
    Overlay GetOverlay() const;

    // One laid-out line: its start on the base line, width, and characters of the text.
    struct Line {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        int first = 0;
        int count = 0;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    const Box& TextBox() const { return box_; }
    const Box& Frame() const { return frame_; }

    // Where the caret stands before character `index`, and the index nearest a point, both
    // in the text's frame.
    Point2d CaretPoint(int index) const;
    int IndexAt(const Point2d& p) const;

private:
    void Layout();
    double Advance(int index) const;
    int Length() const { return static_cast<int>(text_.size()); }
    void Range(int& lo, int& hi) const;
    void Erase(int from, int to);
    void Insert(const wchar_t* text, int count);
    // The point in the text's frame; false when the transform cannot be inverted.
    bool ToText(const Point2d* world, Point2d& out) const;
    bool InFrame(const Point2d& p) const;
    std::intptr_t Key(int vk);
    void Copy(bool cut);
    bool Paste();

    QuickDraw::IShape* owner_ = nullptr;
    std::wstring text_;
    std::wstring initial_;
    std::intptr_t tag_ = 0;
    bool multiLine_ = false;
    Matrix44 transform_;
    double height_ = 0.0;
    int alignment_ = 0;
    double widthFactor_ = 1.0;
    double linePitch_ = 0.0;
    Box box_;
    Box frame_;
    int anchor_ = 0;
    int caret_ = 0;
    bool dragging_ = false;
    std::vector<Line> lines_;
};

} // namespace sys
