// sys::InPlaceTextView: what the screen context needs of the in-place text editor.
#pragma once

#include <cstdint>

namespace sys {

// The editor that is open in a view implements it. While the document draws the edited
// entity it hands the editor to the screen context (sys::GLContext::SetTextEditor); the
// first text of the frame announced with the editor's key is then stroked from the
// editor's text, and the editor draws its frame, selection and caret over it.
class InPlaceTextView {
public:
    // The text key that the entity announces before the edited text.
    virtual std::uint64_t Key() const = 0;
    // The text as edited so far, NUL-terminated; %% codes are shown as typed.
    virtual const wchar_t* Text() const = 0;
    // Frame, selection and caret, in the text's own coordinates (the insertion point at the
    // origin, the current OpenGL frame turned and moved to the text).
    virtual void DrawDecorations() = 0;

protected:
    ~InPlaceTextView() = default;
};

} // namespace sys
