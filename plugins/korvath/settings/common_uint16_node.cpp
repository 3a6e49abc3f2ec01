/*
 * Holds a 16-bit number whose id decides both the suggested values and how an entry is limited.
 * ParseValue reads the leading whole number and, for the ids with a range of their own, silently
 * moves it into that range; for the others a number that does not fit is refused and the old value
 * stays. FormatValue writes the number back in decimal.
 */
#include "plugins/korvath/settings/common_uint16_node.h"

#include <algorithm>
#include <string>

#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/settings/settings_row_number.h"

namespace korvath {

CommonUINT16Node::CommonUINT16Node(std::uint16_t value, int id) : CommonNode(id), value_(value)
{
    // Text box plus drop-down: the lists below only suggest, and the limits come from ParseValue.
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
    // The entry's leading whole number, 0 for none; a negative one stores 0. Every entry is taken.
    const long long n = std::max<long long>(LeadingInt(text != nullptr ? text : L""), 0);
    switch (id_) {
    case 45:
    case 46:
        // Only the top is limited here, so 1250 becomes 1000 and 0 stays 0.
        value_ = static_cast<std::uint16_t>(std::min<long long>(n, 1000));
        return true;
    case 76:
    case 89:
        // The lower bound also catches entries without a number: they read as 0 and are stored as
        // 10.
        value_ = static_cast<std::uint16_t>(std::clamp<long long>(n, 10, 500));
        return true;
    case 730001: case 730002: case 730003: case 730004:
        // 20 becomes 50 and 800 becomes 500.
        value_ = static_cast<std::uint16_t>(std::clamp<long long>(n, 50, 500));
        return true;
    default:
        // Kept as typed: a length past the 16 bits would be stored wrapped as another length.
        if (!SettingsNumberFits(ui::NumberField{LabelOf(id_), 0, 0xFFFF, 0, L"mm"}, n))
            return false;
        // The cast relies on the check before it: 70000 would otherwise be stored as 4464.
        value_ = static_cast<std::uint16_t>(n);
        return true;
    }
}

} // namespace korvath
