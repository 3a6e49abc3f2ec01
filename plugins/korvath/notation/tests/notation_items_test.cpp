/*
 * Checks the parsers and writers of beam notation texts against worked cases. The spec parsers
 * answer with the number of characters they took, 0 for no item, and the writers are held to the
 * same spelling. Some specs carry input too: a haunch's flags and a diagonal bar's kind are set
 * before the parse and change what is accepted. The in-situ items at the end combine such parts in
 * one text.
 */
#include "plugins/korvath/notation/bar_list.h"
#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/notation/diagonal_bar_spec.h"
#include "plugins/korvath/notation/haunch_spec.h"
#include "plugins/korvath/notation/in_situ_items.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/notation/tie_bar_spec.h"
#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/stirrup_spec.h"

#include <gtest/gtest.h>

namespace korvath::notation {
namespace {

TEST(NotationTextOps, MetreTextAndAutoNumbers)
{
    // A whole number from 10 up is taken as millimetres, a smaller one or one with a decimal point
    // as metres: 12 stays 12, 3 becomes 3000. Digits past the millimetre are cut, and a value too
    // large stops at INT_MAX.
    const struct {
        const wchar_t* text;
        int value;
    } metres[] = {{L"3", 3000}, {L"3000", 3000}, {L"3.0", 3000}, {L"-0.1", -100}, {L"12", 12}, {L"1.2345", 1234},
                  {L" +2。5", 2500}, {L"99999999999999", INT_MAX}};
    for (const auto& m : metres) {
        int v = 0;
        EXPECT_TRUE(ParseMetreText(m.text, &v)) << m.value;
        EXPECT_EQ(v, m.value);
    }
    int untouched = 7;
    EXPECT_FALSE(ParseMetreText(L"abc", &untouched));
    EXPECT_EQ(untouched, 7);

    // The number before a plus is the counter: the output shows it without the plus, and the
    // pattern moves on to the next one in place. L9+A gives L9A and leaves L10+A; with two pluses
    // both counters advance, and without one the pattern stays as it is.
    const struct {
        const wchar_t* pattern;
        const wchar_t* output;
        const wchar_t* next;
    } autos[] = {{L"KL1+", L"KL1", L"KL2+"}, {L"L9+A", L"L9A", L"L10+A"}, {L"KL3", L"KL3", L"KL3"},
                 {L"Ban1+-2+", L"Ban1-2", L"Ban2+-3+"}};
    for (const auto& a : autos) {
        std::wstring pattern = a.pattern;
        EXPECT_EQ(ExpandAutoNumber(pattern), a.output);
        EXPECT_EQ(pattern, a.next);
    }
    // However long the counter, both the name and the advanced pattern stay within 199 characters.
    std::wstring longPattern(500, L'9');
    longPattern += L"+";
    EXPECT_LE(ExpandAutoNumber(longPattern).size(), 199u);
    EXPECT_LE(longPattern.size(), 199u);
}

TEST(NotationTextOps, SuccessorKeepsTheWidthUntilItCarriesOver)
{
    // Worked by hand: the last digit that is not 9 goes up by one and the 9s after it become
    // 0; when every digit is 9 a 1 goes in front.
    const struct {
        const wchar_t* digits;
        const wchar_t* next;
    } cases[] = {{L"", L"1"}, {L"0", L"1"}, {L"7", L"8"}, {L"09", L"10"}, {L"0199", L"0200"}, {L"99", L"100"}};
    for (const auto& c : cases) EXPECT_EQ(Successor(c.digits), c.next) << "after \"" << c.digits << '"';
}

TEST(NotationTextOps, NormaliseFoldAndGlyphs)
{
    // %%132 becomes C, so %%13222 reads as C22; the %%13 at the end lacks its last digit and
    // stays.
    std::wstring text = L"%%13222%%13";
    NormalizeNotationText(text);
    EXPECT_EQ(text, L"C22%%13");
    text = L"２Ｃ２５";
    NormalizeNotationText(text);
    EXPECT_EQ(text, L"2C25");
    text = L"C8@100（2）、  ";
    FoldNotationPunctuation(text);
    EXPECT_EQ(text, L"C8@100(2)/");
    const std::wstring glyphs = ToGradeGlyphs(L"B:2c25");
    EXPECT_EQ(glyphs, std::wstring(L"B:2") + wchar_t(132) + L"25");
}

TEST(NotationItems, SectionStirrupsTieDiagonal)
{
    BeamSection s;
    EXPECT_EQ(ParseBeamSection(L"200x1000", &s), 8u);
    EXPECT_EQ(s.Format(), L"200x1000");
    BeamSection none;
    EXPECT_EQ(ParseBeamSection(L"25x600", &none), 0u);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(ParseBeamSection(L"300×600/0", &s), 9u);
    EXPECT_EQ(s.secondHeight, 0);

    StirrupSpec st;
    // A second spacing equal to the first is stored as 0.
    ASSERT_NE(ParseStirrupSpec(L"C8@100/100(2)", &st), 0u);
    EXPECT_EQ(st.normalSpacing, 0);
    StirrupSpec shortNormal;
    EXPECT_EQ(ParseStirrupSpec(L"C8@100/5(2)", &shortNormal), 7u);
    EXPECT_EQ(shortNormal.normalSpacing, 0);
    EXPECT_EQ(shortNormal.legs, 2);
    StirrupSpec twoSpecs;
    EXPECT_EQ(ParseStirrupSpec(L"C8@100(4)/C10@200(2)", &twoSpecs), 20u);
    EXPECT_EQ(twoSpecs.Format(), L"C8@100(4)/C10@200(2)");
    StirrupSpec firstOnly;
    // After the slash only a full spec with its own grade and diameter counts as a second one.
    // 150(2) is not one, so reading ends after 9 characters, before the slash.
    EXPECT_EQ(ParseStirrupSpec(L"C8@100(4)/150(2)", &firstOnly), 9u);
    EXPECT_EQ(firstOnly.Format(), L"C8@100(4)");

    TieBarSpec tie;
    EXPECT_EQ(ParseTieBarSpec(L"LC6@100", &tie), 7u);
    EXPECT_EQ(tie.Format(), L"LC6@100");

    DiagonalBarSpec bent;
    EXPECT_EQ(ParseDiagonalBarSpec(L"JX 2C14x2", &bent), 9u);
    EXPECT_EQ(bent.Multiplier(), 2);
    EXPECT_FALSE(bent.IsDiagonal());
    EXPECT_EQ(bent.Format(), L"JX 2C14x2");
    DiagonalBarSpec diagonal;
    // The kind is fixed before the parse: with 1, the JX text that the default kind accepts gives
    // 0.
    diagonal.kind = 1;
    EXPECT_EQ(ParseDiagonalBarSpec(L"JX 2C14x2", &diagonal), 0u);
}

TEST(NotationItems, Haunch)
{
    HaunchSpec h;
    EXPECT_EQ(ParseHaunchSpec(L"Y500x250 4C25", &h), 13u);
    EXPECT_EQ(h.Format(), L"Y500x250 4C25");
    HaunchSpec bare;
    EXPECT_EQ(ParseHaunchSpec(L"Y500x250", &bare), 0u);
    HaunchSpec side;
    // With side letters the haunch needs no bars, and the letter behind the Y names the end;
    // without them a size alone gives 0.
    side.flags = HaunchSpec::kSideLetters;
    EXPECT_EQ(ParseHaunchSpec(L"YL500x250", &side), 9u);
    EXPECT_TRUE(side.AtLeftEnd());
    EXPECT_FALSE(side.AtRightEnd());
    EXPECT_EQ(side.Format(), L"YL500x250");
}

TEST(NotationItems, AHaunchOfNoSizeIsAnItemOnlyWhereBarsMakeIt)
{
    struct Case {
        const wchar_t* text;
        bool sideLetters;
        std::size_t read; // 0: no haunch item
    };
    const Case cases[] = {
        {L"Y0x0 4C25", false, 9u},  // the bars make it an item; its size stays 0x0
        {L"Y0x0 4C25", true, 0u},   // with side letters the size must say something
        {L"YL0x0", true, 0u},
        {L"Y0x250 4C25", true, 11u}, // one of the two is enough
        {L"Y0x0", false, 0u},       // no bars, no item
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        HaunchSpec h;
        if (cases[k].sideLetters) h.flags = HaunchSpec::kSideLetters;
        EXPECT_EQ(ParseHaunchSpec(cases[k].text, &h), cases[k].read) << "case " << k;
    }
    HaunchSpec h;
    ASSERT_EQ(ParseHaunchSpec(L"Y0x0 4C25", &h), 9u);
    EXPECT_EQ(h.length, 0);
    EXPECT_EQ(h.height, 0);
    EXPECT_EQ(h.bars.number, 4);
}

TEST(NotationItems, BarListsAndElevations)
{
    EXPECT_EQ(ScanBarList(L"3C22/2C22+1C20"), 14u);
    EXPECT_EQ(ScanBarList(L"6C25 2/4"), 8u);
    EXPECT_EQ(ScanBarList(L"6C25 2(-2)/4"), 12u);
    // A number after the blank counts as a split into rows only with a slash, so reading stops
    // behind 4C25.
    EXPECT_EQ(ScanBarList(L"4C25 2"), 4u);
    EXPECT_EQ(ScanBarList(L"2C25+(2C12)"), 11u);
    EXPECT_EQ(FindFirstBarList(L"abc 2C25;"), L"2C25");
    EXPECT_TRUE(ContainsBeamSection(L"KL1 300x600"));
    EXPECT_FALSE(ContainsBeamSection(L"KL1 25x600"));
    int legs = 0;
    EXPECT_EQ(ParseLegCount(L"\uFF084\uFF09", &legs), 3u);
    EXPECT_EQ(legs, 4);
    EXPECT_EQ(ParseLegCount(L"(4", &legs), 0u);

    int v = 1;
    EXPECT_EQ(ParseElevationToken(L"-1)", L'(', &v), 0u);
    EXPECT_EQ(ParseElevationToken(L"-1.2", L' ', &v), 4u);
    EXPECT_EQ(v, -1200);
    // Only two digits before the point are read here: +12 is three characters and gives 12 metres,
    // 12000, where ParseMetreText makes 12 millimetres of a bare 12.
    EXPECT_EQ(ParseElevationToken(L"+123.4", L' ', &v), 3u);
    EXPECT_EQ(v, 12000);
    EXPECT_EQ(ParseElevationToken(L"+0", L' ', &v), 0u);
    EXPECT_EQ(ParseElevationToken(L"+0.000", L' ', &v), 6u);
    EXPECT_EQ(v, 0);
}

TEST(InSituItems, ParseAndFormat)
{
    beamyuanwei support;
    EXPECT_TRUE(support.Parse(L"6C25 4/2"));
    EXPECT_EQ(support.Text(), L"6C25 4/2");
    // A failed parse empties the item instead of keeping the earlier 6C25 4/2.
    EXPECT_FALSE(support.Parse(L"abc"));
    EXPECT_TRUE(support.IsEmpty());

    beamyuanwei_top top;
    EXPECT_TRUE(top.Parse(L"+0.100"));
    EXPECT_EQ(top.GetElevation(), 100);
    EXPECT_EQ(top.Format(false), L"+0.100");
    // An elevation set to 0 is still a value: it is written as +0.0, not left out.
    top.SetElevation(0);
    EXPECT_EQ(top.Format(false), L"+0.0");
    // Elevation and bars may come in either order, parted by a line break or a blank; both give
    // equal items.
    beamyuanwei_top same;
    same.Parse(L"2C25\n+0.100");
    beamyuanwei_top other;
    other.Parse(L"+0.100 2C25");
    EXPECT_FALSE(same != other);
    beamyuanwei_top low;
    low.SetElevation(-50);
    low.SetText(L"2C25");
    EXPECT_EQ(low.Format(false), L"-0.050\n2C25");

    beamyuanwei_bottom bottom;
    EXPECT_TRUE(bottom.Parse(L"N4C12\n4C25"));
    EXPECT_EQ(bottom.SideBars.Format(), L"N4C12");
    EXPECT_EQ(bottom.Text(), L"4C25");
    beamyuanwei_bottom haunch;
    haunch.Parse(L"YR300x200");
    EXPECT_EQ(haunch.Haunch.length, 300);
    EXPECT_TRUE(haunch.Haunch.AtRightEnd());
    EXPECT_FALSE(haunch.Haunch.AtLeftEnd());
    EXPECT_EQ(haunch.Format(false), L"YR300x200");
}

} // namespace
} // namespace korvath::notation
