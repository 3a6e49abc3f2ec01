// The natural sort key.
#include "tolvek/ui/text/natural_key.h"

#include <algorithm>

namespace sys {

// Turns a text into a list of numbers, one per character or digit run, which Less compares in
// order: KL2 gives 75, 76, 2 and sorts before KL10 with 75, 76, 10.
NaturalKey::NaturalKey(const wchar_t* text, void* item) {
    Parse(text, item);
}

void NaturalKey::Parse(const wchar_t* text, void* newItem) {
    item_ = newItem;
    if (text == nullptr) text = L"未知";
    values_.clear();
    std::size_t i = 0;
    while (i < kMaxPositions && text[i] != 0) {
        const wchar_t c = text[i];
        if (c < L'0' || c > L'9') {
            values_.push_back(static_cast<std::uint32_t>(c));
            ++i;
            continue;
        }
        std::uint32_t number = 0;
        // Nine digits reach at most 999999999, which fits 32 bits. Leading zeros use up digits but
        // not value, so KL02 equals KL2.
        for (int digits = 0; digits < kMaxDigits && text[i] >= L'0' && text[i] <= L'9'; ++digits, ++i)
            number = number * 10 + static_cast<std::uint32_t>(text[i] - L'0');
        values_.push_back(number);
    }
}

bool NaturalKey::Less(const NaturalKey& other) const {
    return std::lexicographical_compare(values_.begin(), values_.end(), other.values_.begin(),
                                        other.values_.end());
}

} // namespace sys
