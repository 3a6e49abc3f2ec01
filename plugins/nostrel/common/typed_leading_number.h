// The numbers typed into the raft members' rows, their texts in the view and the panel's boxes:
// the decimal at the start of the text, as the C library's conversion reads its longest valid
// prefix ("800mm" is 800, "abc" is 0), cut towards zero where a whole number is kept.
#pragma once

namespace nostrel {

// The decimal at the start of the text; 0 for none, for a null text, and for one that reads as
// no finite number ("nan", "1e999"), which would go on into the sizes it gives.
double LeadingNumber(const wchar_t* text);

// The number cut towards zero and held to low..high, the limit applied to the whole number, so
// that no text can wrap the field that stores it.
int LeadingWhole(const wchar_t* text, int low, int high);

// The whole number cut towards zero, held to what an int holds.
int LeadingWhole(const wchar_t* text);

} // namespace nostrel
