// A bar dot's diameter typed in place over the number it shows.
#include <cmath>
#include <string>

#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "tolvek/sys/geometry/number_text.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kDianJinSetTextDiameterField = 1;
// The record keeps whole millimetres in 7 bits.
constexpr float kLargestDiameter = 127;

} // namespace

void DianJin_TuY::SetText(std::uint64_t field, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) {
    if (canvas != nullptr) {
        canvas->BeginRecord();
        canvas->RecordModify(this);
    }
    const std::wstring typed = text != nullptr ? std::wstring(text, length) : std::wstring();
    const double v = sys::ParseDouble(typed.c_str());
    const float single = static_cast<float>(v);
    // A whole millimetre the record cannot hold would come back as another one; below a whole
    // millimetre (a cleared text reads as 0) the bar would have none.
    const float whole = std::isfinite(single) ? std::trunc(single) : 0;
    if (field == kDianJinSetTextDiameterField && whole >= 1 && whole <= kLargestDiameter) {
        const int m = static_cast<int>(whole);
        // The record keeps the half millimetre from half a millimetre up: 20.4 is 20, 20.6
        // is 20.5.
        if (m != Diameter())
            SetDiameter(single);
    }
    if (canvas != nullptr)
        canvas->EndRecord();
}

} // namespace pellimor
