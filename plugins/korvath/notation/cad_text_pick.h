// CadTextPick: one text of the floor's imported drawing as the beam drawing reads it: its
// plan box, writing direction, measured width and the scratch places along a run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class CadText;
class Editor;
struct Matrix44;
} // namespace sys

namespace korvath {

struct CadTextPick {
    // The search distance around the text.
    double band = 0.0;
    sys::Bound2d box;
    // Unit writing direction.
    sys::Point2d direction;
    // Lower-left corner after the alignment.
    sys::Point2d origin;
    sys::Point2d centre;
    // The writing direction turned +90 degrees.
    sys::Point2d normal;
    double height = 0.0;
    double width = 0.0;
    // Normalised, at most 255 characters.
    std::wstring text;
    // Belongs to the floor's imported drawing.
    const sys::CadText* entity = nullptr;
    bool assigned = false;
    // A beam name: never an annotation.
    bool ignored = false;
    // Written by the run that the text lies along.
    int start = 0;
    int end = 0;
    double offset = 0.0;

    CadTextPick() = default;
    // Without a view the width is 0; the matrix, when given, moves the insertion point.
    CadTextPick(const sys::CadText& entity, sys::Editor* view, const sys::Matrix44* matrix);

    static CadTextPick ForBeamDrawing(const sys::CadText& entity, sys::Editor* view,
                                      const sys::Matrix44* matrix);

    // Fixes direction, normal, centre and box from the corner, the rotation and the size.
    void Place(const sys::Point2d& corner, double rotation, double textHeight, double textWidth);

    // The tests the forms that read picked texts apply to them.
    // Parallel and alike, and on the same line as the other or on the line above it.
    bool IsStackedWith(const CadTextPick& other) const;
    // The two overlap along this text's direction by at least a tenth of the narrower box.
    bool OverlapsAlong(const CadTextPick& other) const;
    // For a text that begins with a digit, every run of digits appended to `numbers` (held
    // within int); false, with `numbers` untouched, otherwise.
    bool LeadingNumbers(std::vector<int>* numbers) const;
    // 1 the text names X only, 2 Y only, 3 both.
    int AxisLetters() const;
};

// The first "L" or "l" is not the last character and is followed by neither ")" nor "）".
bool HasBeamNameLetter(std::wstring_view text);

} // namespace korvath
