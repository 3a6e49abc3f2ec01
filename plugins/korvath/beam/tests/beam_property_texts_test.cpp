/*
 * Checks the texts shown for beam kinds, the list of choices built from them, and the parsing of a
 * bar text into count, diameter and multiplier. Output strings are reused or filled beforehand, so
 * a function that appends or leaves old text behind fails.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_kind_text.h"
#include "plugins/korvath/beam/counted_bar_spec.h"

namespace korvath {
namespace {

TEST(BeamKindText, NamedKindsAndCodesWithoutText)
{
    struct Case {
        BeamKind kind;
        const wchar_t* text;
    };
    const Case cases[] = {
        {kBeamKindNone, L"未知"},   {kBeamKindJL, L"JL (基础主梁)"}, {kBeamKindKL, L"KL (框架梁)"},
        {kBeamKindLLK, L"LLK (框架连梁)"}, {kBeamKindQL, L"QL (圈梁)"},   {1, L""},
        {17, L""},                  {255, L""},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that a code without a text must actively clear the string.
        std::wstring text = L"stale";
        const int n = BeamKindText(c.kind, &text);
        EXPECT_EQ(text, c.text) << int(c.kind);
        EXPECT_EQ(n, static_cast<int>(text.size()));
    }
}

TEST(BeamKindText, ChoicesStartWithTheAutomaticEntryThenEveryKindInOrder)
{
    std::wstring choices;
    const int n = BeamKindChoices(&choices, kBeamKindKL);
    EXPECT_EQ(n, static_cast<int>(choices.size()));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(choices.rfind(L"自动识别【KL (框架梁)】\nJL (基础主梁)\nJCL (基础次梁)\nKL (框架梁)\n", 0), 0u);
    EXPECT_TRUE(choices.ends_with(L"AL (暗梁)\nTL (楼梯梁)\nQL (圈梁)\n"));
    // One automatic line and fifteen kinds.
    EXPECT_EQ(std::count(choices.begin(), choices.end(), L'\n'), 16);

    // Reuses the filled string, so the new list must replace the old one.
    BeamKindChoices(&choices, 0);
    EXPECT_EQ(choices.rfind(L"自动识别【未知】\n", 0), 0u);
}

struct CountedCase {
    const wchar_t* text;
    bool read;
    int count;
    int diameter;
    int multiplier;
};

TEST(ParseCountedBarSpec, CountSpecAndMultiplier)
{
    // A missing multiplier reads as 2, and so does 1; 12 and 999999999 are held to 10. Text before
    // the count is skipped, but C25 without a count is refused.
    const CountedCase cases[] = {
        {L"4C25x3", true, 4, 25, 3},     {L"4C25", true, 4, 25, 2},    {L"4C25x12", true, 4, 25, 10},
        {L"4C25*1", true, 4, 25, 2},     {L"4C25X999999999", true, 4, 25, 10},
        {L"DX 2C22x4", true, 2, 22, 4},  {L"斜筋 2C20×5", true, 2, 20, 5},
        {L"x25", false, 0, 0, 0},        {L"", false, 0, 0, 0},        {L"abc", false, 0, 0, 0},
        {L"C25", false, 0, 0, 0},
    };
    for (const CountedCase& c : cases) {
        notation::DiagonalBarSpec record;
        // An empty record already marked diagonal: parsing must keep that mark, and a refused text
        // must leave the record empty.
        record.Set(0, 0, 0, 0, true);
        const bool read = ParseCountedBarSpec(c.text, &record);
        EXPECT_EQ(read, c.read) << c.text;
        if (!c.read) {
            EXPECT_TRUE(record.IsEmpty()) << c.text;
            continue;
        }
        EXPECT_EQ(record.bars.number, c.count) << c.text;
        EXPECT_EQ(record.bars.spec.DiameterMm(), c.diameter) << c.text;
        EXPECT_EQ(record.Multiplier(), c.multiplier) << c.text;
        EXPECT_TRUE(record.IsDiagonal()) << c.text;
    }
}

TEST(ParseCountedBarSpec, TheOldTimesSignAndTheBentKindBit)
{
    std::wstring text = L"2C18";
    // The separator is given by its code and must work like x, so the 6 after it becomes the
    // multiplier.
    text += static_cast<wchar_t>(0xA1C1);
    text += L"6";
    notation::DiagonalBarSpec bent;
    ASSERT_TRUE(ParseCountedBarSpec(text, &bent));
    EXPECT_EQ(bent.Multiplier(), 6);
    EXPECT_FALSE(bent.IsDiagonal());
    // The notation's own letters are those of the record's kind.
    notation::DiagonalBarSpec other;
    ASSERT_TRUE(ParseCountedBarSpec(L"JX 2C14x3", &other));
    EXPECT_EQ(other.Multiplier(), 3);
}

} // namespace
} // namespace korvath
