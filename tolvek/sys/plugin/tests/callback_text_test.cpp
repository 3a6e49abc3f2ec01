// A ribbon button's callback text: the host finds "->" and reads the function's address back
// from the bytes behind it, and the text ends there.
#include <gtest/gtest.h>

#include <cstring>

#include "tolvek/sys/plugin/callback_text.h"

namespace {

int g_calls = 0;
void CountCall() { ++g_calls; }

TEST(CallbackText, TheHostCallsTheFunctionBehindTheMark) {
    const sys::CallbackText text(CountCall);
    ASSERT_EQ(text.bytes[0], '-');
    ASSERT_EQ(text.bytes[1], '>');
    sys::CallbackText::Callback read = nullptr;
    std::memcpy(&read, text.bytes + 2, sizeof read);
    ASSERT_EQ(read, &CountCall);
    read();
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(text.bytes[sizeof text.bytes - 1], '\0');
}

} // namespace
