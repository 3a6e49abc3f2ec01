// sys::AppendUtf8 and sys::SetClipboardHtml: the UTF-8 bytes, and the exact "HTML Format"
// block on the clipboard.
#include "tolvek/sys/clipboard/html_clipboard.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

std::string Text(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// Registering a name that is already registered returns the same format number, so this matches
// the one SetClipboardHtml uses.
UINT HtmlFormat() {
    return RegisterClipboardFormatW(L"HTML Format");
}

// The block under "HTML Format", read with the clipboard opened and closed again.
std::string ReadHtmlBlock() {
    // Stays empty when the format is absent. The length comes from GlobalSize, not from a
    // terminator, so the zero bytes at the end of the block are part of the result.
    std::string block;
    EXPECT_TRUE(OpenClipboard(nullptr));
    if (HANDLE h = GetClipboardData(HtmlFormat())) {
        const auto* p = static_cast<const char*>(GlobalLock(h));
        if (p != nullptr) block.assign(p, GlobalSize(h));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return block;
}

// SetClipboardHtml neither opens nor empties the clipboard, so this does both around it. A failed
// ASSERT_TRUE leaves only this helper, not the test that called it.
void PutHtml(Bytes& fragment) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    sys::SetClipboardHtml(fragment);
    CloseClipboard();
}

struct Utf8Case {
    const wchar_t* text;
    std::string utf8;
};

// Each vector starts with "x", so a call that overwrote the bytes instead of appending would show.
// The null and empty texts must leave just that "x".
TEST(AppendUtf8, AppendsTheUtf8FormOfTheWholeText) {
    const Utf8Case cases[] = {
        {L"<td>", "<td>"},
        {L"", ""},
        {nullptr, ""},
        {L"钢筋", "\xe9\x92\xa2\xe7\xad\x8b"},
        {L"\u00e9\U0001F600", "\xc3\xa9\xf0\x9f\x98\x80"},
    };
    for (const Utf8Case& c : cases) {
        Bytes bytes = Of("x");
        // Comparing addresses proves that the same vector comes back and not a copy, which
        // chaining relies on.
        EXPECT_EQ(&sys::AppendUtf8(bytes, c.text), &bytes);
        EXPECT_EQ(Text(bytes), "x" + c.utf8);
    }
}

TEST(AppendUtf8, CallsChain) {
    Bytes bytes;
    sys::AppendUtf8(sys::AppendUtf8(sys::AppendUtf8(bytes, L"<td>"), L"梁"), L"</td>");
    EXPECT_EQ(Text(bytes), "<td>\xe6\xa2\x81</td>");
}

// For n = 10 the end of the HTML is 10 + 129 = 139 and the end of the fragment 10 + 113 = 123. The
// four zero bytes are added as a separate string because a literal converted to std::string stops
// at its first zero.
TEST(SetClipboardHtml, TenByteFragmentGivesTheDocumentedBlock) {
    Bytes fragment = Of("<td>1</td>");
    PutHtml(fragment);
    EXPECT_TRUE(fragment.empty());
    const std::string expected = std::string("Version:1.0\r\nStartHTML:00000097\r\nEndHTML:00000139\r\n"
                                             "StartFragment:00000113\r\nEndFragment:00000123\r\n"
                                             "<html>\r\n<body>\r\n<td>1</td></body>\r\n</html>") +
                                 std::string(4, '\0');
    // Read after the clipboard was closed: the block stayed the clipboard's and alive.
    EXPECT_EQ(ReadHtmlBlock(), expected);
}

TEST(SetClipboardHtml, OffsetsPointAtTheirPartsForAnySize) {
    for (std::size_t n : {1u, 97u, 4096u, 300000u}) {
        SCOPED_TRACE(n);
        Bytes fragment;
        // The repeating alphabet makes a fragment cut out one byte too early or too late differ
        // from the original.
        for (std::size_t i = 0; i < n; ++i)
            fragment.push_back(static_cast<std::uint8_t>('a' + i % 26));
        // Copied beforehand, because SetClipboardHtml empties the vector.
        const std::string original = Text(fragment);
        PutHtml(fragment);
        const std::string block = ReadHtmlBlock();
        ASSERT_EQ(block.size(), n + 133);
        unsigned startHtml = 0, endHtml = 0, startFragment = 0, endFragment = 0;
        ASSERT_EQ(
            std::sscanf(
                block.c_str(),
                "Version:1.0\r\nStartHTML:%8u\r\nEndHTML:%8u\r\nStartFragment:%8u\r\nEndFragment:%8u\r\n",
                &startHtml, &endHtml, &startFragment, &endFragment),
            4);
        EXPECT_EQ(block.compare(startHtml, 6, "<html>"), 0);
        EXPECT_EQ(block.substr(startFragment, endFragment - startFragment), original);
        // The end offset is one past the last byte, so the seven characters of the closing tag lie
        // just before it and the first zero byte lies at it.
        EXPECT_EQ(block.compare(endHtml - 7, 7, "</html>"), 0);
        EXPECT_EQ(block[endHtml], '\0');
    }
}

TEST(SetClipboardHtml, CjkTextArrivesAsUtf8) {
    Bytes fragment;
    sys::AppendUtf8(fragment, L"<td>钢筋</td>");
    PutHtml(fragment);
    const std::string block = ReadHtmlBlock();
    // The tags take 4 + 5 bytes and the two characters three each, which makes 15.
    ASSERT_EQ(block.size(), 15 + 133u);
    EXPECT_EQ(block.substr(113, 15), "<td>\xe9\x92\xa2\xe7\xad\x8b</td>");
}

TEST(SetClipboardHtml, EmptyFragmentLeavesTheClipboardUnchanged) {
    Bytes first = Of("<b>kept</b>");
    PutHtml(first);
    const std::string before = ReadHtmlBlock();
    Bytes empty;
    // Opened without EmptyClipboard, unlike in PutHtml; otherwise the earlier block would be gone
    // whatever SetClipboardHtml did.
    ASSERT_TRUE(OpenClipboard(nullptr));
    sys::SetClipboardHtml(empty);
    CloseClipboard();
    EXPECT_EQ(ReadHtmlBlock(), before);
}

TEST(SetClipboardHtml, WithoutAnOpenClipboardNothingIsPutAndTheBlockIsFreed) {
    Bytes first = Of("<b>kept</b>");
    PutHtml(first);
    const std::string before = ReadHtmlBlock();
    Bytes fragment = Of("<b>lost</b>");
    // Called directly, since PutHtml would open and empty the clipboard. The fragment is cleared
    // even though nothing was put.
    sys::SetClipboardHtml(fragment); // the block the clipboard refuses must not leak
    EXPECT_TRUE(fragment.empty());
    EXPECT_EQ(ReadHtmlBlock(), before);
}

} // namespace
