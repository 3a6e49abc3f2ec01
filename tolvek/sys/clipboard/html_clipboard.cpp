// "HTML Format" clipboard text.
//
// The block handed to the clipboard, for a fragment of n bytes (n + 133 bytes in all):
//   offset   length  content
//   0        97      "Version:1.0\r\nStartHTML:%08u\r\nEndHTML:%08u\r\nStartFragment:%08u\r\n"
//                    "EndFragment:%08u\r\n" with 97, n + 129, 113, n + 113
//   97       16      "<html>\r\n<body>\r\n"
//   113      n       the fragment
//   n + 113  16      "</body>\r\n</html>"
//   n + 129  4       zero bytes (the text's terminator and three spare)
#include "tolvek/sys/clipboard/html_clipboard.h"

#include <cstdio>
#include <cstring>

#include "platform/kernel/codepage.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard.h"

namespace sys {

namespace {

constexpr char kOpening[] = "<html>\r\n<body>\r\n";
constexpr char kClosing[] = "</body>\r\n</html>";
constexpr std::size_t kHeaderBytes = 97;
constexpr std::size_t kMarkupBytes = sizeof kOpening - 1; // each of the two
constexpr std::size_t kExtraBytes = kHeaderBytes + 2 * kMarkupBytes + 4;
// The offsets are written with eight digits; a larger fragment would lengthen the header.
constexpr std::size_t kMaxFragment = 99999999 - kHeaderBytes - 2 * kMarkupBytes;

UINT HtmlFormat() {
    static const UINT format = RegisterClipboardFormatW(L"HTML Format");
    return format;
}

} // namespace

std::vector<std::uint8_t>& AppendUtf8(std::vector<std::uint8_t>& bytes, const wchar_t* text) {
    if (text == nullptr || text[0] == 0) return bytes;
    const int length = lstrlenW(text);
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return bytes;
    const std::size_t at = bytes.size();
    bytes.resize(at + static_cast<std::size_t>(n));
    const int written = WideCharToMultiByte(CP_UTF8, 0, text, length,
                                            reinterpret_cast<char*>(bytes.data() + at), n, nullptr, nullptr);
    bytes.resize(at + static_cast<std::size_t>(written > 0 ? written : 0));
    return bytes;
}

void SetClipboardHtml(std::vector<std::uint8_t>& fragment) {
    const UINT format = HtmlFormat();
    if (fragment.empty()) return;
    const std::size_t n = fragment.size();
    if (n <= kMaxFragment) {
        const std::size_t size = n + kExtraBytes;
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, size);
        char* p = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
        if (p != nullptr) {
            char header[kHeaderBytes + 1];
            std::snprintf(
                header, sizeof header,
                "Version:1.0\r\nStartHTML:%08u\r\nEndHTML:%08u\r\nStartFragment:%08u\r\nEndFragment:%08u\r\n",
                static_cast<unsigned>(kHeaderBytes),
                static_cast<unsigned>(n + kHeaderBytes + 2 * kMarkupBytes),
                static_cast<unsigned>(kHeaderBytes + kMarkupBytes),
                static_cast<unsigned>(n + kHeaderBytes + kMarkupBytes));
            std::memcpy(p, header, kHeaderBytes);
            std::memcpy(p + kHeaderBytes, kOpening, kMarkupBytes);
            std::memcpy(p + kHeaderBytes + kMarkupBytes, fragment.data(), n);
            std::memcpy(p + kHeaderBytes + kMarkupBytes + n, kClosing, kMarkupBytes);
            std::memset(p + kHeaderBytes + 2 * kMarkupBytes + n, 0, 4);
            GlobalUnlock(block);
            // After a successful hand-over the block belongs to the clipboard.
            if (SetClipboardData(format, block) == nullptr) GlobalFree(block);
        } else if (block != nullptr) {
            GlobalFree(block);
        }
    }
    fragment.clear();
}

} // namespace sys
