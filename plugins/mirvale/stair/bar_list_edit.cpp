#include "plugins/mirvale/stair/bar_list_edit.h"

#include <cerrno>
#include <climits>
#include <cwchar>

namespace mirvale {

bool ParseListInt(const wchar_t* text, int* value) {
    if (text == nullptr) return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long v = std::wcstol(text, &end, 10);
    if (end == text || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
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
