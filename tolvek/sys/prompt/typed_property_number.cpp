#include "tolvek/sys/prompt/typed_property_number.h"

#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/prompt/typed_number_aloud.h"

namespace sys {

bool TakeTypedNumber(const ui::NumberField& field, Variant* value, double* taken) {
    if (value == nullptr) return false;
    // A row made from a number arrives as that number; what it shows is what is read.
    const wchar_t* text = value->GetString();
    const std::wstring typed =
        text != nullptr ? std::wstring(text) : ui::FieldNumberText(field, value->ToDouble());
    const std::optional<double> read = ReadTypedNumberAloud(field, typed);
    if (!read) return false;
    if (taken != nullptr) *taken = *read;
    value->AssignString(ui::FieldNumberText(field, *read).c_str());
    return true;
}

} // namespace sys
