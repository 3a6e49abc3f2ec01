#include "plugins/mirvale/stair/bar_list_edit.h"

#include <optional>

#include "tolvek/sys/prompt/typed_number_aloud.h"

namespace mirvale {

const ui::NumberField kListLengthField{L"长度", 1.0, 2147483647.0, 0, L"mm"};
const ui::NumberField kListLegField{L"长度", -2147483647.0, 2147483647.0, 0, L"mm"};
const ui::NumberField kListCountField{L"根数", 1.0, 65535.0, 0, nullptr};

bool ParseListInt(const ui::NumberField& field, const wchar_t* text, int* value) {
    if (text == nullptr) return false;
    const std::optional<double> read = sys::ReadTypedNumberAloud(field, text);
    if (!read) return false;
    *value = static_cast<int>(*read);
    return true;
}

std::size_t ListEditItem(int code) {
    const unsigned low = static_cast<unsigned>(code) & 0xFF;
    const unsigned third = (static_cast<unsigned>(code) >> 16) & 0xFF;
    return third != 0 ? low + third - 1 : low;
}

sys::Point3d PointAtDistance(const sys::Point3d& from, const sys::Point3d& toward, double length) {
    const sys::Point3d d = toward - from;
    const double l = d.Length();
    if (!(l > 0)) return toward;
    return from + d * (length / l);
}

} // namespace mirvale
