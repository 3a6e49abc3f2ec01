/*
 * Turns a CAD text into a normalised string with an oriented rectangle and answers layout
 * questions about it. The constructor measures the text, steps from its insertion point to the
 * lower-left corner and hands that to Place, which derives the axes, centre and box. IsStackedWith
 * and OverlapsAlong compare two picks through those derived values, so Place has to run before
 * them.
 */
#include "plugins/korvath/notation/cad_text_pick.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "plugins/korvath/common/text_characters.h"
#include "plugins/korvath/specs/notation_text.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/cad_text_alignment.h"

namespace korvath {

namespace {

constexpr std::size_t kTextCapacity = 255;

// How far the insertion point lies from the lower-left corner, by the alignment code.
sys::Point2d AlignmentShift(int code, const sys::Point2d& direction, const sys::Point2d& up, double w,
                            double h) {
    const sys::CadTextAlignmentOffset offset = sys::CadTextAlignmentOffsetOf(code, w, h);
    return direction.Multiply(offset.along).Add(up.Multiply(offset.up));
}

double Finite(double v) {
    // A NaN or infinite value would spread through the sine, the cosine and the points built from
    // them.
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

// The address of source is stored, so source must outlive the use of entity.
CadTextPick::CadTextPick(const sys::CadText& source, sys::Editor* view, const sys::Matrix44* matrix)
    : entity(&source) {
    const double rotation = Finite(source.Rotation());
    const double textHeight = Finite(source.Height());
    sys::Point2d insertion = source.Position();
    if (matrix != nullptr) insertion = matrix->TransformPoint2d(insertion);
    text = source.Text().substr(0, kTextCapacity);
    NormalizeNotationText(text);
    // Stays 0 without a view or with an empty text; the rectangle then has no width and its centre
    // lies on the text's left edge.
    double measured = 0.0;
    if (view != nullptr && !text.empty()) {
        measured = Finite(view->MeasureText(text.c_str(), static_cast<float>(textHeight),
                                            static_cast<float>(Finite(source.WidthFactor()))));
    }
    const sys::Point2d dir(std::cos(rotation), std::sin(rotation));
    const sys::Point2d corner = insertion.Subtract(
        AlignmentShift(source.Alignment(), dir, dir.Perpendicular(), measured, textHeight));
    Place(corner, rotation, textHeight, measured);
}

CadTextPick CadTextPick::ForBeamDrawing(const sys::CadText& source, sys::Editor* view,
                                        const sys::Matrix44* matrix) {
    CadTextPick pick(source, view, matrix);
    pick.band = 7 * pick.height;
    pick.assigned = false;
    pick.ignored = HasBeamNameLetter(pick.text);
    return pick;
}

void CadTextPick::Place(const sys::Point2d& corner, double rotation, double textHeight, double textWidth) {
    height = textHeight;
    width = textWidth;
    direction = sys::Point2d(std::cos(rotation), std::sin(rotation));
    normal = direction.Perpendicular();
    origin = corner;
    centre = origin.Add(direction.Multiply(width * 0.5)).Add(normal.Multiply(height * 0.5));
    box = sys::Bound2d(origin, origin.Add(direction.Multiply(width)).Add(normal.Multiply(height)));
}

bool CadTextPick::IsStackedWith(const CadTextPick& other) const {
    // A dot product of 0.999 allows about 2.5 degrees between the two; opposite directions fail.
    if (direction.Dot(other.direction) < 0.999) return false;
    const double d1 = centre.Subtract(other.centre).Dot(other.normal);
    const double d2 = other.centre.Subtract(centre).Dot(normal);
    // Either side may pass. With this text 20 high and the other 10, a centre 15 below the other's
    // gives d1 = -15 and d2 = 15, which is within 20; at 15 above it both tests fail.
    return (d1 > -5 && d1 <= other.height) || (d2 > -5 && d2 <= height);
}

bool CadTextPick::OverlapsAlong(const CadTextPick& other) const {
    const double a = other.centre.Subtract(centre).Dot(direction);
    const double w = other.box.Width();
    // This comes to w - |a|: with w = 100 and centres 30 apart it is min(130, 100) - 30 = 70.
    const double overlap = std::min(a + w, w) - std::max(a, 0.0);
    if (overlap <= 0) return false;
    return overlap >= 0.1 * std::min(box.Width(), other.box.Width());
}

bool CadTextPick::LeadingNumbers(std::vector<int>* numbers) const {
    if (text.empty() || !IsDecimalDigit(text[0]) || numbers == nullptr) return false;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsDecimalDigit(text[i])) {
            ++i;
            continue;
        }
        long long value = 0;
        // Held at INT_MAX after each digit, so the long long cannot overflow however many digits
        // follow; "3000000000" gives INT_MAX.
        for (; i < text.size() && IsDecimalDigit(text[i]); ++i)
            value = std::min<long long>(value * 10 + (text[i] - L'0'), INT_MAX);
        // Appended without clearing the vector; "4C25" adds 4 and 25.
        numbers->push_back(static_cast<int>(value));
    }
    return true;
}

int CadTextPick::AxisLetters() const {
    // X contributes 1 and Y contributes 2, so both letters in either order give 3 and neither
    // gives 0.
    int result = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'X' || c == L'x') {
            // "XY" alone reaches 3 through the two bits instead.
            if (i + 2 < text.size()) {
                const wchar_t a = text[i + 1], b = text[i + 2];
                if (a == L'Y' || a == L'y' || b == L'Y' || b == L'y') return 3;
            }
            result |= 1;
        } else if (c == L'Y' || c == L'y') {
            result |= 2;
        }
    }
    return result;
}

bool HasBeamNameLetter(std::wstring_view text) {
    const std::size_t first = text.find_first_of(L"Ll");
    if (first == std::wstring_view::npos || first + 1 >= text.size()) return false;
    const wchar_t next = text[first + 1];
    // Only the first L is looked at: "KL1" passes, "(L)" does not, nor does "(L) KL1".
    return next != L')' && next != L'）';
}

} // namespace korvath
