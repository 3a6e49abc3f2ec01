// A text of an imported drawing with the geometry of its rectangle, and the section read
// from it.
#pragma once

#include <string>

#include "plugins/zelmont/beam/beam_form_section.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class CadText;
class Editor;
} // namespace sys

namespace zelmont {

struct DrawingText {
    DrawingText() = default;
    // The corner moves back from the insertion point by the text's alignment; the width is
    // the editor's measure of the text (0 without an editor).
    DrawingText(const sys::CadText& text, sys::Editor* editor, const sys::Matrix44* matrix);

    sys::Bound2d box;
    sys::Point2d direction{1, 0};
    sys::Point2d corner;
    sys::Point2d centre;
    sys::Point2d normal{0, 1};
    double height = 0;
    double width = 0;
    std::wstring text; // normalised
    const sys::CadText* source = nullptr;
    bool beamNameMark = false;
    int across = 0;
};

struct SectionText {
    BeamFormSection section; // width 0: no section; top unset: no top offset
    DrawingText text;
};

// A beam name: an 'L' that is not the last character and not followed by a parenthesis.
bool HasBeamNameMark(const std::wstring& text);
// The span count in "(3)", plus 1 for "A" and 2 for "B" after the digits; 0 without "(".
int SpanCountOf(const std::wstring& text);

} // namespace zelmont
