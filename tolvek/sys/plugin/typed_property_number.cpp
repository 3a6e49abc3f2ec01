#include "tolvek/sys/plugin/typed_property_number.h"

#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace sys {

bool TakeTypedNumber(const ui::NumberField& field, Variant* value, double* taken) {
    if (value == nullptr) return false;
    // A row made from a number arrives as that number; what it shows is what is read.
    const std::wstring typed =
        value->GetString() != nullptr ? TypedText(*value) : ui::FieldNumberText(field, value->ToDouble());
    const ui::TypedNumber read = ui::ReadTypedNumber(field, typed);
    if (!read.message.empty()) ShowHostPrompt(read.message.c_str());
    if (!read.taken) return false;
    if (taken != nullptr) *taken = read.value;
    value->AssignString(ui::FieldNumberText(field, read.value).c_str());
    return true;
}

} // namespace sys
