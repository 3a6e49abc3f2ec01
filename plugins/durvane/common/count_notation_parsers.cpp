/*
 * Splits a text at its first grade letter, giving the tail to the spec type's own FromText and the
 * head to a decimal parse; both public functions share one template and differ only in the reader
 * they pass.
 */
#include "plugins/durvane/common/count_notation_parsers.h"

#include <cwchar>

namespace durvane {

namespace {

std::size_t FirstGradeLetter(const std::wstring& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if ((c >= L'A' && c <= L'D') || (c >= L'a' && c <= L'd')) return i;
    }
    // Also returned when no letter is found, so the caller treats both cases alike.
    return 0;
}

int DecimalValue(const std::wstring& text) {
    wchar_t* end = nullptr;
    const long value = std::wcstol(text.c_str(), &end, 10);
    if (end == text.c_str()) return 0;
    // Matters where long is wider than int; a 32-bit long is already clamped by wcstol.
    if (value > 2147483647L) return 2147483647;
    if (value < -2147483647L - 1) return -2147483647 - 1;
    return static_cast<int>(value);
}

template <typename Spec, typename Read>
void ParseCountAnd(std::wstring& text, int& count, Spec& spec, Read read) {
    const std::size_t i = FirstGradeLetter(text);
    const Spec parsed = read(text.c_str() + i);
    if (parsed.IsValid()) spec = parsed;
    if (i == 0) return;
    // For "12C10@200" i is 2: text becomes "12" and count 12, even if the notation was not valid.
    // The notation has to be read before this cut removes it.
    text.resize(i);
    count = DecimalValue(text);
}

} // namespace

void ParseCountAndSpacingSpec(std::wstring& text, int& count, sys::RebarSpacingSpec& spec) {
    ParseCountAnd(text, count, spec, [](const wchar_t* t) { return sys::RebarSpacingSpec::FromText(t); });
}

void ParseCountAndGradeDiameter(std::wstring& text, int& count, sys::GradeDiameter& spec) {
    ParseCountAnd(text, count, spec, [](const wchar_t* t) { return sys::GradeDiameter::FromText(t); });
}

} // namespace durvane
