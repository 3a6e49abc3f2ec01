// The one rule for a number typed into a field of a pane or a property row: a text that is no
// number, or a number outside the field's range, is refused with a text that names the field,
// what was typed and the range, and the field keeps its old value; a number with more decimals
// than the field holds is taken rounded, with a note that says so.
#pragma once

#include <string>
#include <string_view>

namespace ui {

struct NumberField {
    const wchar_t* name = L""; // the field's caption, as the user sees it ("板厚")
    double low = 0.0;          // the range, both ends included
    double high = 0.0;
    int decimals = 0;          // the decimals the field holds: 0 for whole numbers
    // A unit that may follow the number ("mm"), in either case; null for none.
    const wchar_t* unit = nullptr;
};

struct TypedNumber {
    bool taken = false;
    double value = 0.0;   // when taken: the number, rounded to the field's decimals
    std::wstring message; // the refusal, or the rounding note; empty for a number taken as typed
};

// Reads what was typed: blanks around it, an optional sign, digits with an optional decimal
// part, the field's unit after it; full-width digits and signs of an input method count as
// their ASCII forms. No exponent, no second number: "1e9" and "12x" are no numbers.
TypedNumber ReadTypedNumber(const NumberField& field, std::wstring_view typed);

// The value as the field shows it: at most the field's decimals, trailing zeros dropped.
std::wstring FieldNumberText(const NumberField& field, double value);

} // namespace ui
