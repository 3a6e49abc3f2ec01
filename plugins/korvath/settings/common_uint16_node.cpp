#include "plugins/korvath/settings/common_uint16_node.h"

#include <algorithm>
#include <string>

namespace korvath {

CommonUINT16Node::CommonUINT16Node(std::uint16_t value, int id) : CommonNode(id), value_(value)
{
    flags_ = (flags_ & kClickEdit) | 3;
    switch (id) {
    case 45:
    case 46:
        choices_ = {L"0", L"100", L"200", L"300", L"400", L"500"};
        break;
    case 76:
        choices_ = {L"50", L"100", L"150"};
        break;
    case 89:
        choices_ = {L"25", L"50", L"75"};
        break;
    case 730001: case 730002: case 730003: case 730004:
        choices_ = {L"80", L"100", L"150", L"200", L"250", L"300"};
        break;
    case 50000001: case 50000002: case 70000001: case 70000002:
        choices_ = {L"500", L"1000", L"1500", L"2000"};
        break;
    default:
        break;
    }
}

int CommonUINT16Node::FormatValue(wchar_t* buffer)
{
    if (value_ == kNoValue)
        return PutText(buffer, L"");
    return PutText(buffer, std::to_wstring(value_).c_str());
}

bool CommonUINT16Node::ParseValue(const wchar_t* text)
{
    long long n = RowEntryNumber(text);
    if (n < 0) {
        value_ = 0;
        return true;
    }
    switch (id_) {
    case 45:
    case 46:
        n = std::min<long long>(n, 1000);
        break;
    case 76:
    case 89:
        n = std::clamp<long long>(n, 10, 500);
        break;
    case 730001: case 730002: case 730003: case 730004:
        n = std::clamp<long long>(n, 50, 500);
        break;
    default:
        break;
    }
    // A number the 16-bit setting cannot hold is held at its largest value, not wrapped.
    value_ = static_cast<std::uint16_t>(std::min<long long>(n, 0xFFFF));
    return true;
}

} // namespace korvath
