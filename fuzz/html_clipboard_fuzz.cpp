// Fuzz target: the "HTML Format" clipboard. The input, as a block any program may have put on
// the clipboard, goes through the reader that hands its HTML to other programs; as text, it is
// the fragment of a table copied as HTML, and the reader must find that fragment's document in
// the block written for it. The clipboard's text blocks are read and written the same way.
// fuzz-link: sys_clipboard
// fuzz-source: platform/drivers/x11/clipboard_formats.cpp platform/kernel/unicode_text.cpp
//
// Input: a clipboard block, read also as UTF-8 text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/drivers/x11/clipboard_formats.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/unicode_text.h"
#include "platform/user/clipboard.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/clipboard/html_clipboard.h"

namespace {

namespace x11 = platform::drivers::x11;

UINT g_htmlFormat = 0;

// The block under "HTML Format" after the fragment was handed over.
std::vector<BYTE> PutAndTake(std::vector<std::uint8_t>& fragment) {
    std::vector<BYTE> block;
    if (!OpenClipboard(nullptr)) fuzz::Fail("html_clipboard_fuzz", "the clipboard cannot be opened");
    EmptyClipboard();
    sys::SetClipboardHtml(fragment);
    if (HANDLE h = GetClipboardData(g_htmlFormat)) {
        const auto* p = static_cast<const BYTE*>(GlobalLock(h));
        if (p != nullptr) block.assign(p, p + GlobalSize(h));
        GlobalUnlock(h);
    }
    EmptyClipboard();
    CloseClipboard();
    return block;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PlatformUseNullDriver();
    g_htmlFormat = RegisterClipboardFormatW(L"HTML Format");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::vector<BYTE> raw(data, data + size);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Blocks from elsewhere.
    const std::string html = x11::HtmlFromHtmlFormat(raw);
    if (html.size() > size || (!html.empty() && bytes.find(html) == std::string_view::npos))
        fuzz::Fail("html_clipboard_fuzz", "the HTML of a block is not a part of it");
    x11::Utf8FromUnicodeBlock(raw);
    x11::Utf8FromAnsiBlock(raw);
    x11::Utf8FromLatin1(bytes);
    x11::Latin1FromUtf8(bytes);
    x11::AnsiBlockFromUtf8(bytes);

    // Text from elsewhere becomes a Unicode block and reads back to its text up to a NUL.
    const std::wstring text = platform::FromUtf8(bytes);
    const std::string textUtf8 = platform::ToUtf8(text.substr(0, text.find(L'\0')));
    if (x11::Utf8FromUnicodeBlock(x11::UnicodeBlockFromUtf8(bytes)) != textUtf8)
        fuzz::Fail("html_clipboard_fuzz", "a Unicode block does not read back to its text");

    // The text as the fragment of a copied table.
    std::vector<std::uint8_t> fragment;
    sys::AppendUtf8(fragment, text.c_str());
    const std::string expected =
        "<html>\r\n<body>\r\n" + std::string(fragment.begin(), fragment.end()) + "</body>\r\n</html>";
    const std::size_t fragmentSize = fragment.size();
    const std::vector<BYTE> block = PutAndTake(fragment);
    if (!fragment.empty()) fuzz::Fail("html_clipboard_fuzz", "the fragment is not emptied");
    if (fragmentSize == 0) {
        if (!block.empty()) fuzz::Fail("html_clipboard_fuzz", "an empty fragment put a block");
        return 0;
    }
    if (block.size() != fragmentSize + 133) fuzz::Fail("html_clipboard_fuzz", "the block has another size");
    if (x11::HtmlFromHtmlFormat(block) != expected)
        fuzz::Fail("html_clipboard_fuzz", "the block's HTML is not the fragment's document");
    return 0;
}
