/*
 * Checks that TrimLeft strips leading U+0020 spaces and nothing else: a tab or a full-width space
 * stops it, and trailing spaces stay.
 */
#include <gtest/gtest.h>

#include "tolvek/ui/text/text_string.h"

TEST(TextOperations, TrimLeftRemovesOnlyLeadingSpaces) {
    const struct {
        const wchar_t* text;
        const wchar_t* trimmed;
    } cases[] = {
        {L"  C8@200  ", L"C8@200  "}, {L"C8", L"C8"}, {L"   ", L""}, {L"", L""}, {L"\t x", L"\t x"}, {L" 　梁", L"　梁"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::String(c.text).TrimLeft(), std::wstring(c.trimmed));
}
