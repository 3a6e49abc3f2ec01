/*
 * Checks that HalfWidthText turns full-width digits, signs, the letter x and the ideographic space
 * into ASCII, leaving Chinese characters and empty text unchanged.
 */
#include "tolvek/ui/text/half_width.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(HalfWidthText, FullWidthFormsBecomeAscii) {
    EXPECT_EQ(HalfWidthText(L"１４００ｘ１４００ｘ３００"), L"1400x1400x300");
    EXPECT_EQ(HalfWidthText(L"－１２０．５"), L"-120.5");
    EXPECT_EQ(HalfWidthText(L"\u3000１２０"), L" 120");
    EXPECT_EQ(HalfWidthText(L"板厚120"), L"板厚120") << "other characters stay";
    EXPECT_EQ(HalfWidthText(L""), L"");
}

} // namespace
} // namespace ui
