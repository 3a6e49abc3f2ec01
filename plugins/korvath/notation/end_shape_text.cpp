#include "plugins/korvath/notation/end_shape_text.h"

#include "plugins/korvath/common/text_characters.h"

namespace korvath {

namespace {

constexpr long long kValueLimit = 9'999'999;

long long Held(long long v) { return v > kValueLimit ? kValueLimit : v; }

} // namespace

std::vector<std::pair<int, int>> SplitEndShapeText(std::wstring_view text, std::size_t maxPairs)
{
    std::vector<std::pair<int, int>> pairs;
    std::size_t i = 0;
    while (i <= text.size() && pairs.size() < maxPairs) {
        bool haveFirst = false;
        long long first = 0;
        long long second = 0; // magnitude; its sign is that of the second number
        bool secondNegative = false;
        bool haveSecond = false;
        while (i < text.size() && text[i] != L',' && text[i] != L'，') {
            std::size_t j = i;
            bool negative = false;
            if (text[j] == L'-') {
                negative = true;
                ++j;
            }
            if (j < text.size() && text[j] == L'+') ++j;
            if (j >= text.size() || !IsDecimalDigit(text[j])) {
                // Not a number (a lone sign among them): skipped.
                i = j > i ? j : i + 1;
                continue;
            }
            long long value = 0;
            std::size_t digits = 0;
            while (j < text.size() && IsDecimalDigit(text[j])) {
                value = Held(value * 10 + (text[j] - L'0'));
                ++digits;
                ++j;
            }
            i = j;
            if (!haveFirst) {
                if (value != 0) {
                    haveFirst = true;
                    first = negative ? -value : value;
                }
                continue;
            }
            if (!haveSecond) {
                haveSecond = true;
                second = value;
                secondNegative = negative;
            } else {
                // A later number's digits continue the second value.
                long long v = second;
                for (std::size_t k = 0; k < digits; ++k) v = Held(v * 10);
                second = Held(v + value);
            }
        }
        if (haveFirst)
            pairs.emplace_back(static_cast<int>(first), static_cast<int>(secondNegative ? -second : second));
        if (i >= text.size()) break;
        ++i; // the separator
    }
    return pairs;
}

} // namespace korvath
