/*
 * Parses up to three numbers into a fixed buffer and checks each before narrowing it to 16 bits.
 */
#include "plugins/korvath/stripfooting/strip_section_row.h"

#include "plugins/korvath/common/range_refusal.h"
#include "plugins/korvath/notation/notation_numbers.h"

namespace korvath {

StripSectionRow ReadStripSectionRow(const wchar_t* row, std::wstring_view typed, int count) {
    StripSectionRow result;
    int numbers[3] = {};
    const int read = notation::ParseIntList(typed, numbers, count < 3 ? count : 3);
    if (read <= 0) return result;
    for (int i = 0; i < read; ++i) {
        // A refusal part way, as in "600 70000", leaves 600 in values, so callers must go by
        // taken.
        if (!FitsFieldAloud(ui::NumberField{row, 0, 0xFFFF, 0, L"mm"}, numbers[i])) return result;
        result.values.push_back(static_cast<std::uint16_t>(numbers[i]));
    }
    result.taken = true;
    return result;
}

} // namespace korvath
