/*
 * Parses typed text and then truncates it, so "12.9" gives 12; a refusal is worded by sending the
 * number back through the field's own reading rule and keeping only its message.
 */
#include "plugins/korvath/roof/roof_typed_number.h"

#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/truncated_int32.h"

namespace korvath {

int TypedWholeNumber(const std::wstring& text) { return sys::TruncatedInt32(sys::ParseDouble(text.c_str())); }

int TypedWholeNumber(const sys::Variant& value) { return TypedWholeNumber(sys::TypedText(value)); }

std::wstring RefusalText(const ui::NumberField& field, double number) {
    return ui::ReadTypedNumber(field, ui::FieldNumberText(field, number)).message;
}

} // namespace korvath
