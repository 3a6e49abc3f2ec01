/*
 * Keeps a prompt's text as UTF-16 in a fixed array inside the result. CopyToUtf16 fills the array
 * and cuts text that is too long; TypedText turns it back into wide characters, joining surrogate
 * pairs.
 */
#include "tolvek/sys/prompt/prompt_result.h"

namespace sys {

int CopyToUtf16(char16_t* out, int units, const wchar_t* text) {
    if (!out || units <= 0) return 0;
    int n = 0;
    for (const wchar_t* p = text; p && *p; ++p) {
        const auto c = static_cast<std::uint32_t>(*p);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            // Not a character: kept as the replacement character.
            if (n + 1 >= units) break;
            out[n++] = u'\uFFFD';
        } else if (c > 0xFFFF) {
            // Both halves and the terminator must fit, or the copy stops here, so a pair is never
            // split.
            if (n + 2 >= units) break;
            const std::uint32_t v = c - 0x10000;
            // For U+20000, v is 0x10000 and the pair is 0xD840, 0xDC00.
            out[n++] = static_cast<char16_t>(0xD800 + (v >> 10));
            out[n++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            if (n + 1 >= units) break;
            out[n++] = static_cast<char16_t>(c);
        }
    }
    // Each branch above leaves n below units, so the terminator has its place.
    out[n] = 0;
    return n;
}

PromptResult::PromptResult(int status, const wchar_t* text, int key) : status_(status), key_(key) {
    // A null text is stored as empty here, whereas SetBase given null keeps the earlier text.
    CopyToUtf16(text_, kTextUnits, text);
}

PromptResult::~PromptResult() = default;

void PromptResult::SetBase(int status, const wchar_t* text, int key) {
    status_ = status;
    key_ = key;
    if (text) CopyToUtf16(text_, kTextUnits, text);
}

std::wstring PromptResult::TypedText() const {
    std::wstring out;
    for (int i = 0; i < kTextUnits && text_[i]; ++i) {
        const char16_t u = text_[i];
        // Only a high half followed by a low half is joined; a lone half is passed on unchanged.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < kTextUnits && text_[i + 1] >= 0xDC00 &&
            text_[i + 1] <= 0xDFFF) {
            const std::uint32_t c = 0x10000 + ((static_cast<std::uint32_t>(u) - 0xD800) << 10) +
                                    (static_cast<std::uint32_t>(text_[i + 1]) - 0xDC00);
            out.push_back(static_cast<wchar_t>(c));
            ++i;
        } else {
            out.push_back(static_cast<wchar_t>(u));
        }
    }
    return out;
}

} // namespace sys
