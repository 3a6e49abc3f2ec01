#include "plugins/mirvale/stair/elevation_text.h"

#include <sstream>

namespace mirvale {

namespace {

std::wstring Number(double value) {
    std::wostringstream s;
    s << value;
    return s.str();
}

} // namespace

std::wstring ElevationText(int offset, int absolute) {
    const std::wstring head = offset == 0 ? L"随层" : Number(offset / 1000.0);
    return head + L"(" + Number(absolute / 1000.0) + L")";
}

} // namespace mirvale
