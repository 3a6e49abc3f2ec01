#include "plugins/mirvale/stair/elevation_text.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <sstream>

namespace mirvale {

namespace {

std::wstring Number(double value) {
    std::wostringstream s;
    s << value;
    return s.str();
}

// Metres in the text from its start, as whole millimetres toward zero; 0 when it does not
// begin with a number.
long long Millimetres(const std::wstring& text) {
    const double metres = std::wcstod(text.c_str(), nullptr);
    const double mm = std::trunc(metres * 1000.0);
    if (!std::isfinite(mm)) return mm > 0 ? 2147483647LL : (mm < 0 ? -2147483648LL : 0);
    return static_cast<long long>(std::clamp(mm, -2147483648.0, 2147483647.0));
}

int Clamped(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -2147483648LL, 2147483647LL));
}

} // namespace

std::wstring ElevationText(int offset, int absolute) {
    const std::wstring head = offset == 0 ? L"随层" : Number(offset / 1000.0);
    return head + L"(" + Number(absolute / 1000.0) + L")";
}

int OffsetFromElevationText(const std::wstring& text, int currentOffset, int floorShift) {
    const std::size_t open = text.find(L'(');
    if (open == std::wstring::npos) return Clamped(Millimetres(text));
    const long long before = Millimetres(text.substr(0, open));
    if (before != currentOffset) return Clamped(before);
    return Clamped(Millimetres(text.substr(open + 1)) - floorShift);
}

} // namespace mirvale
