// The small readings the built-in commands share: prompt texts with a remembered value kept
// within their buffer, typed numbers read and cut to an int without overflowing, and texts
// trimmed of spaces.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace {

TEST(CommandContext, APromptWithALongRememberedTextIsCutOnlyWhereItIsShown) {
    struct Case {
        std::size_t typed; // characters of the remembered text
        std::size_t shown; // characters of the prompt
    };
    const std::wstring head = L"选择构件：";
    const Case cases[] = {{0, 5}, {94, 99}, {95, 99}, {255, 99}};
    for (const Case& c : cases) {
        const std::wstring remembered(c.typed, L'7');
        const std::wstring prompt = sys::BoundedPrompt(head + remembered);
        EXPECT_EQ(prompt.size(), c.shown) << c.typed;
        EXPECT_EQ(prompt.rfind(head, 0), 0u) << c.typed;
        EXPECT_EQ(remembered.size(), c.typed) << "the value itself stays whole";
    }
}

TEST(CommandContext, TypedNumbersOfAnySize) {
    struct Case {
        const wchar_t* text;
        double read;
        int truncated;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const Case cases[] = {
        {L"90", 90.0, 90},
        {L" 12.75mm", 12.75, 12},
        {L"-2.9", -2.9, -2},
        {L"abc", 0.0, 0},
        {L"", 0.0, 0},
        {L"1e300", 1e300, kMax},
        {L"-1e300", -1e300, kMin},
        {L"1e999", 0.0, 0}, // infinite: no number
        {L"nan", 0.0, 0},
    };
    for (const Case& c : cases) {
        const double read = sys::ReadTypedDecimal(c.text);
        EXPECT_DOUBLE_EQ(read, c.read) << std::wstring(c.text).size();
        EXPECT_EQ(sys::TruncateToInt(read), c.truncated) << read;
    }
    EXPECT_EQ(sys::TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(sys::TruncateToInt(std::numeric_limits<double>::infinity()), kMax);
    EXPECT_EQ(sys::TruncateToInt(-std::numeric_limits<double>::infinity()), kMin);
}

TEST(CommandContext, TrimmedTexts) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"  B1++ ", L"B1++"}, {L"   ", L""}, {L"", L""}, {L"a b", L"a b"}, {L"x", L"x"}};
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(sys::TrimSpaces(text), trimmed) << std::wstring(text).size();
}

} // namespace
