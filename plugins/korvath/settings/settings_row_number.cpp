/*
 * Reads a typed number through ui::ReadTypedNumber, reports in a modal box and hands back a whole
 * number; the range check sends an out-of-range number through that same path as text.
 */
#include "plugins/korvath/settings/settings_row_number.h"

#include <cmath>
#include <string>

#include "platform/windows.h"

namespace korvath {

std::optional<long long> TakeSettingsNumber(const ui::NumberField& field, std::wstring_view typed)
{
    const ui::TypedNumber read = ui::ReadTypedNumber(field, typed);
    // A refusal warns and returns nothing; a message on a taken number is only a notice, so the
    // value is still returned.
    if (!read.taken) {
        MessageBoxW(::GetActiveWindow(), read.message.c_str(), field.name, MB_OK | MB_ICONWARNING);
        return std::nullopt;
    }
    if (!read.message.empty())
        MessageBoxW(::GetActiveWindow(), read.message.c_str(), field.name, MB_OK);
    return std::llround(read.value);
}

bool SettingsNumberFits(const ui::NumberField& field, long long number)
{
    if (number >= field.low && number <= field.high)
        return true;
    return TakeSettingsNumber(field, std::to_wstring(number)).has_value();
}

} // namespace korvath
