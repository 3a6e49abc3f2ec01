/*
 * Checks how whole beam notation texts are parsed into a BeamNotation and formatted back. A table
 * covers complete texts first; the later tests pin down haunches, coupling bars, text capacities,
 * name bounds and broken input. Each test builds its own notations, so their order does not
 * matter.
 */
#include "plugins/korvath/notation/beam_notation.h"

#include <gtest/gtest.h>

namespace korvath::notation {
namespace {

// INT_MAX stands for a notation without an elevation, and "未知" is the name when the text gives
// none. In the "-0.100" row the elevation is read although the result is false, so the result
// alone does not tell whether an item was found.
TEST(BeamNotationParse, WholeNotations)
{
    const struct {
        const wchar_t* text;
        const wchar_t* name;
        BeamKind kind;
        int width, height;
        const wchar_t* top;
        const wchar_t* bottom;
        const wchar_t* side;
        const wchar_t* stirrups;
        int elevation;
        bool result;
    } cases[] = {
        {L"WKL20 200*450\r\n3C25;3C22\r\nC8@100/200(2)\r\nN4C8\r\n", L"WKL20", kBeamKindWKL, 200, 450, L"3C25",
         L"3C22", L"N4C8", L"C8@100/200(2)", INT_MAX, true},
        {L"200x1000;3C16;3C18;N8C10;C8@100(2);2JXC14X2;2C12X2;", L"未知", kBeamKindKL, 200, 1000, L"3C16", L"3C18",
         L"N8C10", L"C8@100(2)", INT_MAX, true},
        {L"B:4C25", L"未知", kBeamKindKL, 0, 0, L"", L"B:4C25", L"", L"", INT_MAX, true},
        {L"T 2C25", L"未知", kBeamKindKL, 0, 0, L"T:2C25", L"", L"", L"", INT_MAX, true},
        {L"B:4C25 2C25", L"未知", kBeamKindKL, 0, 0, L"", L"2C25", L"", L"", INT_MAX, true},
        {L"KL1 -0.100", L"KL1", kBeamKindKL, 0, 0, L"", L"", L"", L"", -100, true},
        {L"-0.100", L"未知", kBeamKindKL, 0, 0, L"", L"", L"", L"", -100, false},
        {L"LL1 ２Ｃ２５", L"LL1", kBeamKindLL, 0, 0, L"2C25", L"", L"", L"", INT_MAX, true},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(row++);
        // A fresh notation for each row, so that no item of the row before can satisfy an
        // expectation.
        BeamNotation n;
        EXPECT_EQ(ParseBeamNotation(c.text, &n), c.result);
        EXPECT_EQ(n.Name(), c.name);
        EXPECT_EQ(n.Kind, c.kind);
        EXPECT_EQ(n.Section.width, c.width);
        EXPECT_EQ(n.Section.height, c.height);
        EXPECT_EQ(n.TopBars, c.top);
        EXPECT_EQ(n.BottomBars, c.bottom);
        // Empty items are compared as an empty text without calling Format, so the table says
        // nothing about what Format makes of an empty item.
        EXPECT_EQ(n.SideBars.IsEmpty() ? std::wstring() : n.SideBars.Format(), c.side);
        EXPECT_EQ(n.Stirrups.IsEmpty() ? std::wstring() : n.Stirrups.Format(), c.stirrups);
        EXPECT_EQ(n.TopElevation, c.elevation);
    }
}

TEST(BeamNotationParse, DefaultNotationDetailsAndFormat)
{
    BeamNotation n;
    ASSERT_TRUE(ParseBeamNotation(L"WKL20 200*450\r\n3C25;3C22\r\nC8@100/200(2)\r\nN4C8\r\n", &n));
    EXPECT_EQ(n.Stirrups.denseSpacing, 100);
    EXPECT_EQ(n.Stirrups.normalSpacing, 200);
    EXPECT_EQ(n.Stirrups.legs, 2);
    // The output has its own order: the stirrups move ahead of the bars, "*" becomes "x" and the
    // final line break is gone.
    EXPECT_EQ(n.Format(false), L"WKL20 200x450\r\nC8@100/200(2)\r\n3C25;3C22\r\nN4C8");
    EXPECT_EQ(n.FormatHeader(), L"WKL20 200x450");
    std::wstring all = L"KL1";
    n.AppendText(all, false);
    // The text already holds "KL1", so AppendText starts the notation on a new line.
    EXPECT_EQ(all, L"KL1\r\nWKL20 200x450\r\nC8@100/200(2)\r\n3C25;3C22\r\nN4C8");
    std::vector<std::pair<int, std::wstring>> items;
    n.ListItems(items);
    // Stops the test here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].second, L"WKL20 200x450");
    // The listed bars come in the glyph form, "C" (67) being shown as character 132, or 0x84.
    EXPECT_EQ(items[2].second, L"3\u0084" L"25;3\u0084" L"22");
}

TEST(BeamNotationParse, HaunchNeedsAnotherItem)
{
    BeamNotation both;
    // All three texts start with the same haunch. It is accepted only here, where a ";" and a
    // further item follow.
    ParseBeamNotation(L"Y500x250 4C25;300x600", &both);
    EXPECT_EQ(both.Haunch.length, 500);
    EXPECT_EQ(both.Section.width, 300);

    BeamNotation alone;
    ParseBeamNotation(L"Y500x250 4C25", &alone);
    EXPECT_TRUE(alone.Haunch.IsEmpty());

    BeamNotation blank;
    ParseBeamNotation(L"Y500x250 4C25 300x600", &blank);
    // The haunch is refused, so its own size is the first section the scan meets.
    EXPECT_TRUE(blank.Haunch.IsEmpty());
    EXPECT_EQ(blank.Section.width, 500);
    EXPECT_EQ(blank.Section.height, 250);
}

TEST(BeamNotationFormat, ElevationAndCouplingBars)
{
    BeamNotation n;
    n.SetName(L"L3");
    n.Section.Set(250, 500);
    n.Bent.Set(2, 3, 14, 2, false);
    n.TopElevation = -100;
    // Format leaves the JX bars out while the name is L3 and prints them once the name is LL3.
    // FormatWith, called as below, prints them for L3 as well.
    EXPECT_EQ(n.Format(false), L"L3 250x500\r\n-0.100");
    EXPECT_EQ(n.FormatWith(L" ", 10, false), L"L3 250x500 JX 2C14x2 -0.100");
    n.SetName(L"LL3");
    // SetName has derived the kind from the new name; the test never sets it itself.
    EXPECT_EQ(n.Kind, kBeamKindLL);
    EXPECT_EQ(n.Format(false), L"LL3 250x500\r\nJX 2C14x2\r\n-0.100");
    n.TopElevation = 3000;
    // The header drops a zero fraction, puts "+" before a positive elevation and separates with a
    // lone line feed.
    EXPECT_EQ(n.FormatHeader(), L"LL3 250x500\n+3");
}

TEST(BeamNotationRecord, ClearKeepsKindAndCutsTexts)
{
    BeamNotation n;
    n.SetTopBars(std::wstring(40, L'C'));
    // Forty characters are cut to 29 and, below, a name of thirty to 19.
    EXPECT_EQ(n.TopBars.size(), 29u);
    n.SetName(std::wstring(30, L'L').c_str());
    EXPECT_EQ(n.Name().size(), 19u);
    n.SetKind(kBeamKindWKL);
    n.Clear();
    // Clear keeps the kind, and a notation with nothing but a kind still counts as empty.
    EXPECT_EQ(n.Kind, kBeamKindWKL);
    EXPECT_EQ(n.TopElevation, INT_MAX);
    EXPECT_TRUE(n.IsEmpty());
    EXPECT_EQ(n.Haunch.flags, 0);
}

TEST(BeamNotationParse, SideBarSpacingFormIsNoStirrupAndNameBounds)
{
    BeamNotation n;
    ParseBeamNotation(L"KL2(3A) NC8@150 C10@100(4)", &n);
    // The name ends at the bracket. "NC8@150" has a spacing like a stirrup, but its leading N
    // makes it the side bars and leaves the stirrups to the next item.
    EXPECT_EQ(n.Name(), L"KL2");
    EXPECT_EQ(n.SideBars.Format(), L"NC8@150");
    EXPECT_EQ(n.Stirrups.Format(), L"C10@100(4)");

    // Preset to a value that cannot be right, so the 0 expected below proves that FindBeamName
    // stored the position. The 7 counts "x_WKL—1" without the trailing blank.
    std::size_t start = 99;
    EXPECT_EQ(FindBeamName(L"x_WKL—1 ", &start), 7u);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(FindBeamName(L"200x300", &start), 0u);

    // Texts longer than the work buffer always count as changed.
    BeamNotation longText;
    EXPECT_TRUE(ParseBeamNotation(std::wstring(300, L'-'), &longText));
    BeamNotation same;
    EXPECT_FALSE(ParseBeamNotation(std::wstring(200, L'-'), &same));
}

TEST(BeamNotationParse, HostileTextsStayInBounds)
{
    // Mostly marks that break off where more is expected, besides overlong runs. The lone null
    // character is built by count, since a plain literal would convert to an empty string.
    const std::wstring texts[] = {
        std::wstring(5000, L'L'), std::wstring(300, L'9') + L"x", L"Y", L"Yx", L"YR", L"JX", L"DX 2C",
        L"C8@", L"N", L"(", L"+", L"-.", L"3C22/", L"6C25 2(-", L"B", L"T:", L"%%13", std::wstring(1, L'\0'),
    };
    for (const auto& t : texts) {
        BeamNotation n;
        // The result is ignored on purpose: the test asks only that parsing returns and the three
        // texts keep within their capacities.
        ParseBeamNotation(t, &n);
        EXPECT_LE(n.Name().size(), 19u);
        EXPECT_LE(n.TopBars.size(), 29u);
        EXPECT_LE(n.BottomBars.size(), 59u);
    }
}

} // namespace
} // namespace korvath::notation
