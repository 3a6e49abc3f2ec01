/*
 * Reads integers, lists and bar-spacing specs out of typed text. Most helpers are independent, but
 * SplitIntegersInRange chains SplitText, IsIntegerText and ParseIntegerText, and the two spec
 * readers advance by the position ParsePrefix returns. Numbers are clamped while they are
 * accumulated, so long input cannot overflow.
 */
#include "plugins/gravik/common/slab_texts.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <regex>

namespace gravik {

namespace {

// Typed notations are read up to this many characters.
constexpr std::size_t kNotationLimit = 60;

std::wstring Formatted(const sys::RebarAltSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

// ASCII digits only, because the callers turn a digit into its value by subtracting L'0'.
bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

} // namespace

bool IsIntegerText(const std::wstring& text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == L'-') ++i;
    // Rejects both an empty text and a lone minus sign.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}

bool IsLowerCaseWord(const std::wstring& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'a' && c <= L'z'; });
}

int ParseIntegerText(const std::wstring& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool negative = false;
        std::size_t j = i;
        // A minus counts only directly before a digit: "a-12b" gives -12, and in "--5" the first
        // minus is skipped and the result is -5.
        if (text[j] == L'-' && j + 1 < text.size() && IsDigit(text[j + 1])) {
            negative = true;
            ++j;
        }
        if (!IsDigit(text[j])) continue;
        long long value = 0;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            value = value * 10 + (text[j] - L'0');
            // Holding the value at INT_MAX on each digit leaves room for the next multiplication;
            // a negative number therefore stops at -INT_MAX.
            if (value > INT_MAX) value = INT_MAX;
        }
        return static_cast<int>(negative ? -value : value);
    }
    return 0;
}

std::wstring RegexFirstMatch(const std::wstring& text, const std::wstring& pattern) {
    try {
        const std::wregex expression(pattern);
        std::wsmatch m;
        if (std::regex_search(text, m, expression)) return m.str(0);
    } catch (const std::regex_error&) {
    }
    return L"";
}

std::vector<std::wstring> SplitText(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

std::vector<std::int32_t> SplitIntegersInRange(const std::wstring& text, wchar_t separator, std::int32_t low,
                                               std::int32_t high) {
    std::vector<std::int32_t> out;
    for (const std::wstring& part : SplitText(text, separator)) {
        if (!IsIntegerText(part)) continue;
        const int v = ParseIntegerText(part);
        // Both bounds are exclusive: "100,x,250" with low 0 and high 250 gives only 100.
        if (low < v && v < high) out.push_back(v);
    }
    return out;
}

std::int32_t SumOfInts(const std::vector<std::int32_t>& values) {
    long long sum = 0;
    // The clamp applies after each addition, so once a limit is reached, later values of the
    // opposite sign count from that limit and the order of the values can matter.
    for (std::int32_t v : values) sum = std::clamp<long long>(sum + v, INT_MIN, INT_MAX);
    return static_cast<std::int32_t>(sum);
}

void TrimLeft(std::wstring& text) {
    std::size_t n = 0;
    while (n < text.size() && std::iswspace(static_cast<wint_t>(text[n]))) ++n;
    text.erase(0, n);
}

void TrimRight(std::wstring& text) {
    std::size_t n = text.size();
    while (n > 0 && std::iswspace(static_cast<wint_t>(text[n - 1]))) --n;
    text.erase(n);
}

void Trim(std::wstring& text) {
    TrimRight(text);
    TrimLeft(text);
}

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
    // Formatted before the next parse because the same spec object is reused. When no second spec
    // follows, first has already been changed although the result is false.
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
    // A spec that fills the text, or its first 60 characters, has no lengths to read, so first and
    // second keep the caller's values.
    if (static_cast<std::size_t>(length) >= whole) return after;
    long long slots[3] = {0, 0, 0};
    int slot = 0;
    for (std::size_t i = 0; i < kNotationLimit && after[i] != L'\0' && slot < 3; ++i) {
        const wchar_t c = after[i];
        if (c >= L'0' && c <= L'9') {
            slots[slot] = std::min(slots[slot] * 10 + (c - L'0'), 2147483647LL);
        } else {
            // Each non-digit moves on one slot. " 300 500" after the spec gives 300 and 500, but a
            // doubled blank before 300 leaves slot 1 at 0 and puts 300 in slot 2.
            ++slot;
        }
    }
    // Slot 0 is dropped. A length that is absent from the trailing text is written as 0 here, not
    // left as it was.
    first = static_cast<int>(slots[1]);
    second = static_cast<int>(slots[2]);
    return after;
}

} // namespace gravik
