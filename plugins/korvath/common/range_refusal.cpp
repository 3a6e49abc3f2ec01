/*
 * Passes an out-of-range number as text through the typed-number reader to obtain the refusal's
 * wording.
 */
#include "plugins/korvath/common/range_refusal.h"

#include "tolvek/sys/plugin/show_host_prompt.h"

namespace korvath {

bool FitsFieldAloud(const ui::NumberField& field, double number)
{
    // NaN fails both comparisons, so it is refused.
    if (number >= field.low && number <= field.high) return true;
    sys::ShowHostPrompt(ui::ReadTypedNumber(field, ui::FieldNumberText(field, number)).message.c_str());
    return false;
}

} // namespace korvath
