/*
 * Places a CAD text as a rectangle in the plane and reads beam-name marks and span counts out of
 * strings. The constructor works in order: the measured width feeds the alignment offset, which
 * fixes the corner, from which centre and box follow.
 */
#include "plugins/zelmont/recognition/drawing_text.h"

#include <cmath>

#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/cad_text_alignment.h"

namespace zelmont {

namespace {

// The text as the CAD text formats it: at most 255 characters.
std::wstring Clipped(const std::wstring& text) {
    return text.size() > 255 ? text.substr(0, 255) : text;
}

} // namespace

DrawingText::DrawingText(const sys::CadText& cad, sys::Editor* editor, const sys::Matrix44* matrix) {
    source = &cad;
    height = cad.Height();
    const double a = cad.Rotation();
    direction = {std::cos(a), std::sin(a)};
    normal = direction.Perpendicular();
    corner = matrix != nullptr ? matrix->TransformPoint2d(cad.Position()) : cad.Position();
    text = NormalisedCopy(Clipped(cad.Text()).c_str());
    const std::wstring raw = Clipped(cad.Text());
    // Measured on the clipped raw string, since normalising may change the characters and so the
    // drawn width.
    width = editor != nullptr ? editor->MeasureText(raw.c_str(), static_cast<float>(height),
                                                    static_cast<float>(cad.WidthFactor()))
                              : 0.0;
    const sys::CadTextAlignmentOffset offset = sys::CadTextAlignmentOffsetOf(cad.Alignment(), width, height);
    corner = corner - direction.Multiply(offset.along) - normal.Multiply(offset.up);
    centre = corner.Add(direction.Multiply(width / 2)).Add(normal.Multiply(height / 2));
    box = sys::Bound2d(corner, corner.Add(direction.Multiply(width)).Add(normal.Multiply(height)));
    beamNameMark = HasBeamNameMark(text);
}

// Only the first L decides: "KL1" passes on the 1 after it, "KL" and "(3L)" fail.
bool HasBeamNameMark(const std::wstring& text) {
    const std::wstring t = NormalisedCopy(text.c_str());
    const std::size_t l = t.find_first_of(L"Ll");
    if (l == std::wstring::npos || l + 1 >= t.size()) return false;
    return t[l + 1] != L')' && t[l + 1] != L'）';
}

// "(3)" gives 3, "(3A)" gives 4, "(2B)" gives 4 and "(A)" gives 1.
int SpanCountOf(const std::wstring& text) {
    const std::size_t open = text.find_first_of(L"(（");
    if (open == std::wstring::npos) return 0;
    std::size_t i = open + 1;
    int n = 0;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') {
        // The value stops growing at six digits, so it cannot overflow; further digits are still
        // skipped to reach the letter.
        if (n < 100000) n = n * 10 + (text[i] - L'0');
        ++i;
    }
    if (i < text.size()) {
        if (text[i] == L'a' || text[i] == L'A') return n + 1;
        if (text[i] == L'b' || text[i] == L'B') return n + 2;
    }
    return n;
}

} // namespace zelmont
