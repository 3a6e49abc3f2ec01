/*
 * Reads a typed top elevation and accepts it only if the levels derived from it fit an int. The
 * offset is written only on acceptance; otherwise a prompt gives the permitted range in metres.
 */
#include "plugins/korvath/notation/typed_top_elevation.h"

#include <algorithm>
#include <string>

#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/text/typed_number.h"

namespace korvath::notation {

namespace {

std::wstring_view Trimmed(std::wstring_view text)
{
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\u3000')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\u3000')) text.remove_suffix(1);
    return text;
}

} // namespace

bool ReadTypedTopElevation(const wchar_t* row, std::wstring_view text, int floorTop, int* offset, double height)
{
    // Starts from the present offset, which the parser compares with the typed one.
    int read = *offset;
    ParseTopElevationText(text, &read, floorTop);
    // Tested before the range, which a positive floorTop would make it fail.
    if (read == INT_MAX) {
        *offset = read;
        return true;
    }
    // The rows show the offset and, in brackets, the level above the floor's: each within an int.
    const double most = static_cast<double>(INT_MAX) - std::max(0.0, static_cast<double>(floorTop));
    // Worked in doubles, as int sums could overflow. A floorTop of -3600 and a height of 500 raise
    // the lower bound by 4100.
    const double least = static_cast<double>(INT_MIN) + height + std::max(0.0, -static_cast<double>(floorTop));
    if (read >= least && read <= most) {
        *offset = read;
        return true;
    }
    const ui::NumberField metres{row, least / 1000.0, most / 1000.0, 3, nullptr};
    const std::wstring refusal = std::wstring(row) + L" " + std::wstring(Trimmed(text)) + L" 不在 " +
                                 ui::FieldNumberText(metres, metres.low) + L"～" +
                                 ui::FieldNumberText(metres, metres.high) + L" 之间，请重新输入";
    sys::ShowHostPrompt(refusal.c_str());
    return false;
}

} // namespace korvath::notation
