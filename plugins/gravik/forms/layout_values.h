// The number reading of the slab layout panel's boxes: a decimal number from the text's
// leading characters, and the correction a box makes when it is left (the elevation under 9
// read as metres, a thickness outside 50 to 1000 replaced by 100, rounded by 0.501).
#pragma once

#include <cstdint>
#include <string>

namespace gravik {

// Leading blanks skipped, an optional sign, digits with an optional decimal part; 0 when the
// text holds no number there.
double ParseLeadingNumber(const wchar_t* text);

// The value a box shows after it was edited.
std::int32_t CorrectedThickness(const wchar_t* text);
std::int32_t CorrectedElevation(const wchar_t* text);

// A thickness typed into the box: refused (the box keeps `previous`) when it is no number,
// else the corrected value; `note` says why it was refused, or what was taken instead of a
// number outside 50 to 1000, and is empty when the number was taken as typed.
struct ThicknessEdit {
    bool refused = false;
    std::int32_t value = 0;
    std::wstring note;
};
ThicknessEdit EditThickness(const wchar_t* typed, std::int32_t previous);

// What a command takes from a box: the leading number truncated toward zero.
std::int32_t TruncatedBoxValue(const wchar_t* text);

} // namespace gravik
