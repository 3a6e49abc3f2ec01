/*
 * Reads a typed number by the field's rule and shows any message that comes with it, even when the
 * number is taken.
 */
#include "tolvek/sys/plugin/typed_number_aloud.h"

#include "tolvek/sys/plugin/show_host_prompt.h"

namespace sys {

std::optional<double> ReadTypedNumberAloud(const ui::NumberField& field, std::wstring_view typed) {
    const ui::TypedNumber read = ui::ReadTypedNumber(field, typed);
    if (!read.message.empty()) ShowHostPrompt(read.message.c_str());
    if (!read.taken) return std::nullopt;
    return read.value;
}

} // namespace sys
