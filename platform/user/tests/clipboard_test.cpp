/*
 * Drives the clipboard through its public calls and checks who owns what at each step. A block or
 * bitmap goes from the test to the clipboard when SetClipboardData accepts it, and stays the
 * test's when the call is refused. The clipboard is state shared by the whole process, so the
 * fixture clears it before each test that uses it. Helper threads play the part of a second user
 * and are joined at once, which keeps the order of calls fixed.
 */
#include <cstring>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace {

// No window is created for these values: the tests need two handles that differ, and OpenClipboard
// has to take them as they are.
const HWND kWindow = reinterpret_cast<HWND>(0x1000);
const HWND kOtherWindow = reinterpret_cast<HWND>(0x2000);

// Copies the text with its NUL, so "second" takes 7 bytes. The caller owns the block until
// SetClipboardData accepts it.
HGLOBAL TextBlock(const std::string& text) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    auto* p = static_cast<char*>(GlobalLock(h));
    std::memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(h);
    return h;
}

// Starts every test with an empty, closed clipboard.
class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Asserted because emptying needs an open clipboard; going on without it would leave an
        // earlier test's data in place.
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
};

} // namespace

TEST_F(ClipboardTest, KeepsTheBlockAfterClose) {
    ASSERT_TRUE(OpenClipboard(kWindow));
    EXPECT_TRUE(EmptyClipboard());
    HGLOBAL block = TextBlock("\xC2\xA5\xB2\xE3 KL1");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    EXPECT_TRUE(CloseClipboard());
    // The block belongs to the clipboard now: freeing it is refused.
    EXPECT_EQ(GlobalFree(block), block);

    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));        // needs no open clipboard
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT)); // made from the ANSI text
    EXPECT_FALSE(IsClipboardFormatAvailable(RegisterClipboardFormatW(L"HTML Format")));
    std::string seen;
    // An ASSERT in the lambda leaves only the lambda. The string then stays empty and the
    // comparison after the join fails, so the failure is not lost.
    std::thread([&] {
        ASSERT_TRUE(OpenClipboard(nullptr));
        HANDLE h = GetClipboardData(CF_TEXT);
        ASSERT_NE(h, nullptr);
        // Copied into a string while the block is locked; the pointer is not to be used after the
        // unlock.
        seen = static_cast<const char*>(GlobalLock(h));
        GlobalUnlock(h);
        CloseClipboard();
    }).join();
    EXPECT_EQ(seen, "\xC2\xA5\xB2\xE3 KL1");
}

TEST_F(ClipboardTest, RefusesASecondOpener) {
    ASSERT_TRUE(OpenClipboard(kWindow));
    EXPECT_TRUE(OpenClipboard(kWindow)); // the same window again
    EXPECT_FALSE(OpenClipboard(kOtherWindow));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // Both start as TRUE so that the refusals below must have been written by the thread.
    BOOL otherThread = TRUE, otherClose = TRUE;
    // The window is the one that has the clipboard open, yet the call is refused: the opening
    // belongs to the thread too.
    std::thread([&] {
        otherThread = OpenClipboard(kWindow);
        otherClose = CloseClipboard(); // not its to close
    }).join();
    EXPECT_FALSE(otherThread);
    EXPECT_FALSE(otherClose);
    // One close undoes both successful openings above, as openings are not counted; the next
    // thread could not get in otherwise.
    EXPECT_TRUE(CloseClipboard());
    std::thread([&] {
        otherThread = OpenClipboard(kOtherWindow);
        CloseClipboard();
    }).join();
    EXPECT_TRUE(otherThread);
}

TEST_F(ClipboardTest, NothingWorksWithoutOpening) {
    HGLOBAL block = TextBlock("x");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    // This call works on a closed clipboard, so FALSE here means that the refused block was not
    // stored.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GlobalFree(block), nullptr); // still the caller's
}

TEST_F(ClipboardTest, NewDataReplacesOldAndEmptyRemovesAll) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, TextBlock("first"));
    HGLOBAL second = TextBlock("second");
    SetClipboardData(CF_TEXT, second);
    // The same handle comes back, not a copy, so the test can go on using it to watch the block's
    // life.
    EXPECT_EQ(GetClipboardData(CF_TEXT), second);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(second)), "second");
    GlobalUnlock(second);
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GlobalSize(second), 0u); // freed with the clipboard's content
    CloseClipboard();
}

TEST(ClipboardFormat, NamesAreRegisteredOnceWithoutCase) {
    UINT html = RegisterClipboardFormatW(L"HTML Format");
    // Registered formats have numbers from 0xC000 up, apart from the predefined ones such as
    // CF_TEXT.
    EXPECT_GE(html, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatW(L"html FORMAT"), html);
    UINT entity = RegisterClipboardFormatA("QUARNEL.EntityData");
    EXPECT_GE(entity, 0xC000u);
    EXPECT_NE(entity, html);
    // Registered through the ANSI call and found through the wide one: both share one table of
    // names.
    EXPECT_EQ(RegisterClipboardFormatW(L"quarnel.entitydata"), entity);
    EXPECT_EQ(RegisterClipboardFormatW(L""), 0u);
    EXPECT_EQ(RegisterClipboardFormatW(nullptr), 0u);
}

TEST_F(ClipboardTest, ABitmapIsTheClipboardsUntilReplacedOrEmptied) {
    // Four pixels by two rows at 4 bytes each, 32 bytes.
    const BYTE bits[4 * 2 * 4] = {};
    HBITMAP first = CreateBitmap(4, 2, 1, 32, bits);
    HBITMAP second = CreateBitmap(3, 3, 1, 32, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    BITMAP info{};
    ASSERT_TRUE(OpenClipboard(kWindow));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_BITMAP, first), first);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));

    ASSERT_TRUE(OpenClipboard(nullptr));
    auto* seen = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    EXPECT_EQ(seen, first);
    ASSERT_EQ(GetObjectW(seen, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(EnumClipboardFormats(0), static_cast<UINT>(CF_BITMAP));
    EXPECT_TRUE(CloseClipboard());

    // Replacing the bitmap deletes the one before; emptying deletes the last.
    ASSERT_TRUE(OpenClipboard(kWindow));
    // Placed without emptying first, so it is the replacement itself that has to delete the first
    // bitmap.
    EXPECT_EQ(SetClipboardData(CF_BITMAP, second), second);
    // GetObjectW gives 0 for a handle that no longer exists, which makes it the probe for deletion
    // here.
    EXPECT_EQ(GetObjectW(first, sizeof info, &info), 0);
    EXPECT_NE(GetObjectW(second, sizeof info, &info), 0);
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetObjectW(second, sizeof info, &info), 0);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_TRUE(CloseClipboard());
}
