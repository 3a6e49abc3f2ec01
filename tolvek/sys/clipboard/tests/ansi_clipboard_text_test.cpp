// sys::PutAnsiClipboardText: what lands on the clipboard, and what leaves it as it was.
#include "tolvek/sys/clipboard/ansi_clipboard_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard.h"

namespace {

// The CF_TEXT block up to its terminator; "<none>" without one.
std::string ReadText() {
    std::string text = "<none>";
    EXPECT_TRUE(OpenClipboard(nullptr));
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
        if (const auto* p = static_cast<const char*>(GlobalLock(h))) {
            text.assign(p, strnlen(p, GlobalSize(h)));
            GlobalUnlock(h);
        }
    }
    CloseClipboard();
    return text;
}

TEST(AnsiClipboardText, TextWithAnAnsiFormIsPlacedInCodePage936) {
    ASSERT_TRUE(sys::PutAnsiClipboardText(nullptr, L"KL1 钢筋"));
    EXPECT_EQ(ReadText(), "KL1 \xB8\xD6\xBD\xEE");
}

TEST(AnsiClipboardText, WhatCannotComeBackAsItWasLeavesTheClipboardAlone) {
    ASSERT_TRUE(sys::PutAnsiClipboardText(nullptr, L"before"));
    const std::wstring refused[] = {L"", L"Φ25 \U0001F600", L"\u0E01"};
    for (const std::wstring& text : refused) {
        EXPECT_FALSE(sys::PutAnsiClipboardText(nullptr, text));
        EXPECT_EQ(ReadText(), "before");
    }
}

} // namespace
