#include "plugins/durvane/wall/member_level_text.h"

#include <sstream>

namespace durvane {

std::wstring MemberLevelText(std::int32_t offset, std::int32_t absolute) {
    std::wostringstream out;
    if (offset == 0)
        out << L"随层";
    else
        out << offset * 0.001;
    out << L"(" << absolute * 0.001 << L")";
    return out.str();
}

} // namespace durvane
