// Clipboard text through the platform clipboard in code page 936, and the UI scale factor.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/ui/control/clipboard_text.h"
#include "tolvek/ui/control/ui_scale.h"

namespace {

// The clipboard's CF_TEXT bytes up to the first zero; *present tells whether there are any.
std::string RawText(bool* present) {
    *present = false;
    std::string out;
    if (!OpenClipboard(nullptr)) return out;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const auto* p = static_cast<const char*>(GlobalLock(block))) {
            *present = true;
            // GlobalSize limits the search for the zero, so a block without one is not read past
            // its end.
            out.assign(p, strnlen(p, GlobalSize(block)));
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return out;
}

// Puts bytes on the clipboard as another program might, so that a test decides whether the text
// ends in a zero.
void PutRaw(const std::string& bytes, bool terminate) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + (terminate ? 1 : 0));
    auto* p = static_cast<char*>(GlobalLock(block));
    std::memcpy(p, bytes.data(), bytes.size());
    if (terminate) p[bytes.size()] = '\0';
    GlobalUnlock(block);
    // The system owns the block once this succeeds, so it is neither freed nor written here.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

void EmptyTheClipboard() {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

TEST(ClipboardTextTest, RoundTripsThroughCodePage936) {
    const wchar_t text[] = L"KL2 中 截面300x600";
    ui::CopyTextToClipboard(nullptr, text, -1);
    bool present = false;
    const std::string raw = RawText(&present);
    ASSERT_TRUE(present);
    EXPECT_EQ(raw.substr(0, 6), "KL2 \xD6\xD0"); // "中" is D6 D0 in GB2312

    wchar_t buffer[64] = {};
    // The answer counts the ending zero: 15 characters give 16.
    EXPECT_EQ(ui::PasteTextFromClipboard(nullptr, buffer, 64), static_cast<int>(std::wcslen(text)) + 1);
    EXPECT_STREQ(buffer, text);

    // A count takes that many characters and still ends in a zero.
    ui::CopyTextToClipboard(nullptr, text, 3);
    EXPECT_EQ(RawText(&present), "KL2");
    EXPECT_EQ(ui::PasteTextFromClipboard(nullptr, buffer, 64), 4);
    EXPECT_STREQ(buffer, L"KL2");
}

TEST(ClipboardTextTest, CharacterWithoutGb2312FormLeavesTheClipboardUntouched) {
    ui::CopyTextToClipboard(nullptr, L"旧文本", -1);
    bool present = false;
    const std::string before = RawText(&present);
    ASSERT_TRUE(present);
    // The first text starts with a character that can be converted, so a partly converted copy
    // would show up as a changed clipboard.
    for (const wchar_t* text : {L"梁\U0001F600", L"\u0E01"}) {
        ui::CopyTextToClipboard(nullptr, text, -1);
        EXPECT_EQ(RawText(&present), before);
    }
    ui::CopyTextToClipboard(nullptr, L"x", 0); // an empty conversion
    ui::CopyTextToClipboard(nullptr, nullptr, -1);
    EXPECT_EQ(RawText(&present), before);
}

TEST(ClipboardTextTest, PastingIntoTooSmallABufferGivesAnEmptyText) {
    ui::CopyTextToClipboard(nullptr, L"楼栋名称", -1);
    // Four characters need five places with the zero. A buffer of four is emptied rather than
    // given a shortened text, and the letters put in beforehand prove that the zero was written.
    wchar_t buffer[4] = {L'a', L'b', L'c', L'd'};
    EXPECT_EQ(ui::PasteTextFromClipboard(nullptr, buffer, 4), 0);
    EXPECT_EQ(buffer[0], L'\0');
    wchar_t exact[5] = {};
    EXPECT_EQ(ui::PasteTextFromClipboard(nullptr, exact, 5), 5);
    EXPECT_STREQ(exact, L"楼栋名称");
    // A capacity of 0 leaves no room even for a zero, so nothing may be written.
    wchar_t untouched[2] = {L'q', L'\0'};
    EXPECT_EQ(ui::PasteTextFromClipboard(nullptr, untouched, 0), 0);
    EXPECT_EQ(untouched[0], L'q');
}

TEST(ClipboardTextTest, WithoutTextThePasteLeavesTheBufferAlone) {
    EmptyTheClipboard();
    // Finding no text leaves the buffer as it was, whereas a text that does not fit empties it;
    // both answer 0.
    wchar_t buffer[8] = {L'k', L'\0'};
    EXPECT_EQ(ui::PasteTextFromClipboard(nullptr, buffer, 8), 0);
    EXPECT_EQ(buffer[0], L'k');
}

TEST(ClipboardTextTest, ForeignBlockWithoutTerminatorIsReadOnlyToItsEnd) {
    // The four bytes hold three characters, A, B and one of two bytes, so the answer with the zero
    // is 4.
    PutRaw("AB\xD6\xD0", false);
    wchar_t buffer[16] = {};
    EXPECT_EQ(ui::PasteTextFromClipboard(nullptr, buffer, 16), 4);
    EXPECT_STREQ(buffer, L"AB中");
    // Empty text still counts as text: the answer is 1 for the zero alone, not the 0 of a
    // clipboard without text.
    PutRaw("", false); // an empty block
    EXPECT_EQ(ui::PasteTextFromClipboard(nullptr, buffer, 16), 1);
    EXPECT_STREQ(buffer, L"");
}

TEST(UiScaleTest, IsTheScreensPixelsPerInchOver96AndStaysTheSame) {
    ASSERT_TRUE(PlatformUseNullDriver());
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    // 96 pixels per inch give a factor of 1, and 144 give 1.5.
    const float expected = static_cast<float>(GetDeviceCaps(dc, LOGPIXELSX)) / 96.0f;
    DeleteDC(dc);
    EXPECT_FLOAT_EQ(ui::UiScale(), expected);
    EXPECT_EQ(ui::UiScale(), ui::UiScale());
}

} // namespace
