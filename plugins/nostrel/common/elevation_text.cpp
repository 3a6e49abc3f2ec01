#include "plugins/nostrel/common/elevation_text.h"

#include <cmath>
#include <cwchar>
#include <limits>

#include "plugins/nostrel/common/floor_levels.h"
#include "tolvek/sys/geometry/number_text.h"

namespace nostrel {

namespace {

std::wstring Metres(int mm) {
    wchar_t buffer[32] = {};
    if (mm % 1000 == 0)
        std::swprintf(buffer, 32, L"%d.0", mm / 1000);
    else
        std::swprintf(buffer, 32, L"%.3f", mm / 1000.0);
    return buffer;
}

// The millimetres of the first number of part; false when it holds none.
bool ReadElevation(const std::wstring& part, int* mm) {
    const std::size_t start = part.find_first_of(L"+-.0123456789");
    if (start == std::wstring::npos) return false;
    const wchar_t* p = part.c_str() + start;
    wchar_t* end = nullptr;
    const double v = std::wcstod(p, &end);
    if (end == p) return false;
    const std::wstring number(p, static_cast<std::size_t>(end - p));
    const bool metres = number.find(L'.') != std::wstring::npos || std::fabs(v) < 10;
    const double value = metres ? v * 1000.0 : v;
    if (!std::isfinite(value) || std::fabs(value) >= static_cast<double>(std::numeric_limits<int>::max())) return false;
    *mm = static_cast<int>(std::lround(value));
    return true;
}

} // namespace

std::wstring FormatElevationText(int offset, int floorTop) {
    return (offset == 0 ? std::wstring(L"随层") : Metres(offset)) + L"(" + Metres(offset + floorTop) + L")";
}

std::wstring FormatTopElevationText(int offset) { return FormatElevationText(offset, FloorTopElevation(0)); }

void ParseElevationTextEx(const wchar_t* text, int* offset, int currentAbsolute, int reference) {
    if (text == nullptr) return;
    const std::wstring whole = text;
    const std::size_t open = whole.find_first_of(L"(（");
    const std::wstring head = whole.substr(0, open);
    int absolute = 0;
    if (open != std::wstring::npos) {
        std::wstring inside = whole.substr(open + 1);
        inside = inside.substr(0, inside.find_first_of(L")）"));
        if (ReadElevation(inside, &absolute) && absolute != currentAbsolute) {
            *offset = absolute - reference;
            return;
        }
    }
    if (head.find(L"随层") != std::wstring::npos) {
        *offset = 0;
        return;
    }
    int value = 0;
    if (ReadElevation(head, &value)) *offset = value;
}

void ParseTopElevationText(const wchar_t* text, int* offset, int floorTop) {
    ParseElevationTextEx(text, offset, *offset + floorTop, floorTop);
}

} // namespace nostrel
