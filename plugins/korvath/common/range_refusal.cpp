#include "plugins/korvath/common/range_refusal.h"

#include "tolvek/sys/prompt/typed_number_aloud.h"

namespace korvath {

bool FitsFieldAloud(const ui::NumberField& field, double number)
{
    if (number >= field.low && number <= field.high) return true;
    sys::SayTypedRefusal(ui::ReadTypedNumber(field, ui::FieldNumberText(field, number)).message.c_str());
    return false;
}

} // namespace korvath
