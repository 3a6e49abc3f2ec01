/*
 * Splits a stirrup text into its notation and a code for one trailing letter, and joins the two
 * again. Both directions index the same letter table with code minus one, so "T" reads as 2 and 2
 * prints as "T".
 */
#include "plugins/pellimor/common/stirrup_spec_suffix.h"

namespace pellimor {

namespace {

constexpr wchar_t kSuffixLetters[] = {L'B', L'T', L'E'};

} // namespace

void ParseStirrupSpecSuffix(const wchar_t* text, sys::RebarAltDenseSpacingSpec& notation,
                            std::uint8_t& suffix) {
    suffix = 0;
    const wchar_t* after = notation.ParsePrefix(text, nullptr);
    // The order of the tests matters: after[1] is read only when after[0] is not the terminator.
    if (after == nullptr || after[0] == 0 || after[1] != 0) return;
    for (std::uint8_t code = 1; code <= 3; ++code) {
        if (after[0] == kSuffixLetters[code - 1]) suffix = code;
    }
}

std::wstring FormatStirrupSpecSuffix(const sys::RebarAltDenseSpacingSpec& notation, std::uint8_t suffix) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    std::wstring out(text, static_cast<std::size_t>(notation.Format(text, true)));
    // The range check guards the table index, so a code such as 0 or 9 adds no letter.
    if (suffix >= 1 && suffix <= 3) out += kSuffixLetters[suffix - 1];
    return out;
}

} // namespace pellimor
