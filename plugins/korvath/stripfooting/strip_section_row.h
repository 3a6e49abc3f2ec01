// ReadStripSectionRow: the widths (W1/W2/W3) or heights (H1/H2) of a strip footing typed into its
// row 宽 or 高: up to as many numbers as the row holds, as the row shows them ("600/240/600") or
// apart by blanks, each whole millimetres read by the one rule for typed numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tolvek/ui/text/typed_number.h"

namespace korvath {

struct StripSectionRow {
    bool taken = false;
    std::vector<std::uint16_t> values; // when taken: the first one to fields.size() numbers
    std::wstring message;              // the refusal, or the roundings; empty for numbers taken as typed
};

// A text of no numbers, more numbers than fields, or a number the rule refuses for its field is
// refused as a whole: the message names the row, the text and what it takes.
StripSectionRow ReadStripSectionRow(const wchar_t* row, std::wstring_view typed,
                                    std::span<const ui::NumberField> fields);

} // namespace korvath
