// Fuzz target: the clipboard's text formats made from one another. Any block of any text
// format becomes a block of each other one that ends with its NUL and holds no NUL before
// it; a Unicode block made from a Unicode block is that block's text; and text that went
// once through code page 936 goes through it again unchanged.
// fuzz-link: platform
// fuzz-source: platform/user/clipboard_text.cpp
//
// Input: a clipboard block, taken as each of the three text formats in turn.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/user/clipboard.h"
#include "platform/user/clipboard_text.h"

namespace {

// The text of a converted block up to its NUL; fails when the block does not end with one
// NUL alone.
std::wstring TextOf(UINT format, const std::vector<BYTE>& block) {
    if (format == CF_UNICODETEXT) {
        if (block.size() < sizeof(wchar_t) || block.size() % sizeof(wchar_t) != 0)
            fuzz::Fail("clipboard_text_fuzz", "a Unicode block of broken length");
        std::wstring text(block.size() / sizeof(wchar_t), L'\0');
        std::memcpy(text.data(), block.data(), block.size());
        if (text.back() != L'\0' || text.find(L'\0') != text.size() - 1)
            fuzz::Fail("clipboard_text_fuzz", "a Unicode block not ended by its one NUL");
        text.pop_back();
        return text;
    }
    if (block.empty() || block.back() != 0 || std::find(block.begin(), block.end(), 0) != block.end() - 1)
        fuzz::Fail("clipboard_text_fuzz", "a text block not ended by its one NUL");
    return std::wstring(block.begin(), block.end() - 1); // the bytes, only compared
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    for (const UINT from : platform::kClipboardTextFormats) {
        for (const UINT to : platform::kClipboardTextFormats) {
            const std::vector<BYTE> block = platform::ConvertClipboardText(from, data, size, to);
            const std::wstring text = TextOf(to, block);
            if (from == CF_UNICODETEXT && to == CF_UNICODETEXT) {
                std::wstring given(size / sizeof(wchar_t), L'\0');
                std::memcpy(given.data(), data, given.size() * sizeof(wchar_t));
                if (text != given.substr(0, given.find(L'\0')))
                    fuzz::Fail("clipboard_text_fuzz", "a Unicode block lost or changed its text");
            }
            if (to != CF_UNICODETEXT) {
                // 936 text made once is made the same again, by either route.
                const std::vector<BYTE> again =
                    platform::ConvertClipboardText(to, block.data(), block.size(), to);
                const std::vector<BYTE> unicode =
                    platform::ConvertClipboardText(to, block.data(), block.size(), CF_UNICODETEXT);
                const std::vector<BYTE> viaUnicode =
                    platform::ConvertClipboardText(CF_UNICODETEXT, unicode.data(), unicode.size(), to);
                if (again != block || viaUnicode != block)
                    fuzz::Fail("clipboard_text_fuzz", "936 text changed on a second pass");
            }
        }
    }
    return 0;
}
