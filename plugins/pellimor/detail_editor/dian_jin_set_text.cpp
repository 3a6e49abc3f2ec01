// A bar dot's diameter typed in place over the number it shows.
#include <cmath>
#include <string>

#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "tolvek/sys/geometry/number_text.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kDiameterField = 1;
// The record keeps whole millimetres in 7 bits.
constexpr float kLargestDiameter = 127;
// A fraction above this is the half millimetre.
constexpr double kHalfMillimetre = 0.001;

} // namespace

void DianJin_TuY::SetText(std::uint64_t field, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) {
    if (canvas != nullptr) {
        canvas->BeginRecord();
        canvas->RecordModify(this);
    }
    const std::wstring typed = text != nullptr ? std::wstring(text, length) : std::wstring();
    const double v = sys::ParseDouble(typed.c_str());
    const float single = static_cast<float>(v);
    // A diameter the record cannot hold would come back as another one; below a whole
    // millimetre (a cleared text reads as 0) the bar would have none.
    if (field == kDiameterField && std::isfinite(single) && single >= 1 && single <= kLargestDiameter) {
        const int m = static_cast<int>(std::trunc(single));
        if (m != Diameter())
            SetDiameter(v > m + kHalfMillimetre ? static_cast<float>(m) + 0.5f : static_cast<float>(m));
    }
    if (canvas != nullptr)
        canvas->EndRecord();
}

} // namespace pellimor
