#include "plugins/korvath/common/range_refusal.h"

#include <string>

#include "tolvek/sys/prompt/typed_number_aloud.h"

namespace korvath {

bool FitsFieldAloud(const ui::NumberField& field, long long number)
{
    if (number >= field.low && number <= field.high) return true;
    sys::SayTypedRefusal(ui::ReadTypedNumber(field, std::to_wstring(number)).message.c_str());
    return false;
}

} // namespace korvath
