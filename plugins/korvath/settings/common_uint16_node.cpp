#include "plugins/korvath/settings/common_uint16_node.h"

#include <optional>
#include <string>

#include "plugins/korvath/settings/settings_row_number.h"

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

// The range an entry of the row may hold; a number outside it is refused, never held at an end.
ui::NumberField CommonUINT16Node::Field() const
{
    const wchar_t* name = LabelOf(id_);
    switch (id_) {
    case 45:
    case 46:
        return ui::NumberField{name, 0, 1000, 0, L"mm"};
    case 76:
    case 89:
        return ui::NumberField{name, 10, 500, 0, L"mm"};
    case 730001: case 730002: case 730003: case 730004:
        return ui::NumberField{name, 50, 500, 0, nullptr};
    default:
        return ui::NumberField{name, 0, 0xFFFF, 0, L"mm"};
    }
}

bool CommonUINT16Node::ParseValue(const wchar_t* text)
{
    const std::optional<long long> n = TakeSettingsNumber(Field(), text != nullptr ? text : L"");
    if (!n)
        return false;
    value_ = static_cast<std::uint16_t>(*n);
    return true;
}

} // namespace korvath
