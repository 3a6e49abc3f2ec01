// ReadStripSectionRow: the widths (W1/W2/W3) or heights (H1/H2) of a strip footing typed into its
// row 宽 or 高: the runs of decimal digits of the text, the first as many as the row holds
// ("600/240/600", "800 240 500 9" gives three), each whole millimetres, without a minimum.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace korvath {

struct StripSectionRow {
    bool taken = false;
    std::vector<std::uint16_t> values; // when taken: the first one to `count` numbers
};

// A text of no digits is not taken, and nothing is said. A number past the 16 bits the record
// keeps would be stored wrapped as another size: the row is refused on the prompt line naming
// it and the range.
StripSectionRow ReadStripSectionRow(const wchar_t* row, std::wstring_view typed, int count);

} // namespace korvath
