#include "plugins/korvath/foundation/size_text_numbers.h"

namespace korvath {

std::optional<std::vector<std::wstring>> SizeTextNumbers(std::wstring_view text, std::size_t least) {
    std::vector<std::wstring> numbers;
    for (std::size_t i = 0; i < text.size();) {
        const wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            const std::size_t start = i;
            while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') ++i;
            numbers.emplace_back(text.substr(start, i - start));
            continue;
        }
        if (c != L'x' && c != L'X' && c != L'*' && c != L'/' && c != L'\u00D7' && c != L'+' && c != L' ') return std::nullopt;
        ++i;
    }
    if (numbers.size() < least) return std::nullopt;
    return numbers;
}

} // namespace korvath
