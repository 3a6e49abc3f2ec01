#include "plugins/gravik/common/slab_texts.h"

#include <algorithm>
#include <cwchar>

namespace gravik {

namespace {

// Typed notations are read up to this many characters.
constexpr std::size_t kNotationLimit = 60;

std::wstring Formatted(const sys::RebarAltSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

} // namespace

std::wstring ToUpperAscii(const std::wstring& text) {
    std::wstring out = text;
    for (wchar_t& c : out)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return out;
}

bool ParseTwoSpacingSpecs(const wchar_t* text, std::wstring& first, std::wstring& second) {
    if (text == nullptr) return false;
    sys::RebarAltSpacingSpec spec;
    const wchar_t* after = spec.ParsePrefix(text, nullptr);
    if (after == nullptr) return false;
    first = Formatted(spec);
    if (spec.ParsePrefix(after, nullptr) == nullptr) return false;
    second = Formatted(spec);
    return true;
}

const wchar_t* ParseSpacingSpecWithLengths(const wchar_t* text, sys::RebarAltSpacingSpec& spec, int& first,
                                           int& second) {
    if (text == nullptr) return nullptr;
    int length = 0;
    const wchar_t* after = spec.ParsePrefix(text, &length);
    if (after == nullptr) return nullptr;
    const std::size_t whole = std::min(std::wcslen(text), kNotationLimit);
    if (static_cast<std::size_t>(length) >= whole) return after;
    long long slots[3] = {0, 0, 0};
    int slot = 0;
    for (std::size_t i = 0; i < kNotationLimit && after[i] != L'\0' && slot < 3; ++i) {
        const wchar_t c = after[i];
        if (c >= L'0' && c <= L'9') {
            slots[slot] = std::min(slots[slot] * 10 + (c - L'0'), 2147483647LL);
        } else {
            ++slot;
        }
    }
    first = static_cast<int>(slots[1]);
    second = static_cast<int>(slots[2]);
    return after;
}

} // namespace gravik
