// Removing the formatting codes of DWG multi-line texts.
#include "tolvek/sys/cad/strip_mtext_format.h"

namespace sys {

// Copies plain characters in one forward pass and, at each opening brace, looks ahead for the
// closing one before deciding what of the group survives. For example "{\C1;A<>}" gives "A<>".
std::wstring StripMTextFormat(const std::wstring& text) {
    std::wstring out;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const wchar_t c = text[i];
        if (c == L'\\' && i + 1 < n) {
            out.push_back(text[i + 1]);
            i += 2;
            continue;
        }
        if (c == L'{') {
            std::size_t afterSemicolon = std::wstring::npos;
            std::size_t close = std::wstring::npos;
            for (std::size_t j = i + 1; j < n; ++j) {
                if (text[j] == L'\\') {
                    // Together with the loop's own step this passes both characters, so an escaped
                    // ';' or '}' neither moves the mark nor ends the group.
                    ++j; // the pair is skipped
                } else if (text[j] == L';') {
                    afterSemicolon = j + 1;
                } else if (text[j] == L'}') {
                    close = j;
                    break;
                }
            }
            if (close != std::wstring::npos) {
                // Each semicolon moved the mark forward, so only the part after the last one is
                // left: "{a;b;KL1}" gives "KL1".
                if (afterSemicolon != std::wstring::npos)
                    out.append(text, afterSemicolon, close - afterSemicolon);
                i = close + 1;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

} // namespace sys
