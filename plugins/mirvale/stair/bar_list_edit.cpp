/*
 * Small helpers without state of their own, which turn what the rebar list hands over, a cell's
 * text or code, into a checked number or an index, and move a bar end along its line.
 */
#include "plugins/mirvale/stair/bar_list_edit.h"

#include <string>

#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"

namespace mirvale {

bool ListNumberWithin(const wchar_t* name, const wchar_t* text, std::int64_t low, std::int64_t high, int* value) {
    if (text == nullptr) return false;
    const std::int64_t read = sys::ReadTypedLeadingInteger(text);
    // The range is tested in 64 bits before narrowing, so the bounds must themselves fit an int.
    // On refusal the value is left unwritten.
    if (read >= low && read <= high) {
        *value = static_cast<int>(read);
        return true;
    }
    const ui::NumberField field{name, static_cast<double>(low), static_cast<double>(high), 0, nullptr};
    sys::ShowHostPrompt(sys::TypedNumberRefusal(field, text, static_cast<double>(read)).c_str());
    return false;
}

// For 0x00030002 the low byte is 2 and the third is 3, giving 2 + 3 - 1 = 4; a third byte of 1
// adds nothing.
std::size_t ListEditItem(int code) {
    const unsigned low = static_cast<unsigned>(code) & 0xFF;
    const unsigned third = (static_cast<unsigned>(code) >> 16) & 0xFF;
    return third != 0 ? low + third - 1 : low;
}

sys::Point3d PointAtDistance(const sys::Point3d& from, const sys::Point3d& toward, double length) {
    const sys::Point3d d = toward - from;
    const double l = d.Length();
    if (!(l > 0)) return toward;
    // From (0,0,0) toward (3,4,0) with length 10, l is 5 and the result (6,8,0), beyond the
    // target.
    return from + d * (length / l);
}

} // namespace mirvale
