#include "tolvek/sys/plugin/notation_text.h"

namespace sys {

int NormalizeNotationText(std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == 142 || c == 143) continue;
        if (c == L'%' && text.compare(i, 4, L"%%13") == 0 && i + 4 < text.size() && text[i + 4] >= L'0' &&
            text[i + 4] <= L'9') {
            out += static_cast<wchar_t>(L'A' + (text[i + 4] - L'0'));
            i += 4;
        } else if (c >= 130 && c <= 139) {
            out += static_cast<wchar_t>(c - 65);
        } else if (c >= 0xFF10 && c <= 0xFF19) {
            out += static_cast<wchar_t>(L'0' + (c - 0xFF10));
        } else if (c >= 0xFF21 && c <= 0xFF3A) {
            out += static_cast<wchar_t>(L'A' + (c - 0xFF21));
        } else if (c >= 0xFF41 && c <= 0xFF5A) {
            out += static_cast<wchar_t>(L'A' + (c - 0xFF41));
        } else if (c == L'\u3001') {
            out += L'/';
        } else {
            out += c;
        }
    }
    text = std::move(out);
    return static_cast<int>(text.size());
}

} // namespace sys
