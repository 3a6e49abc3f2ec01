/*
 * Checks how much text the side bar and stirrup parsers consume and what value they make of it.
 * The returned length excludes whatever follows the item, and 0 means refused with the old value
 * kept. The Find functions accept the same items at a later position in the text.
 */
#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Only the line feed is replaced, one for one; the carriage return stays and the length does not
// change.
TEST(NotationText, LineFeedsBecomeBlanks)
{
    std::wstring lines = L"C8@100\r\nN4C10\n";
    NewlinesToSpaces(lines);
    EXPECT_EQ(lines, L"C8@100\r N4C10 ");
}

// A second set of the same bar is merged into the first: "g4c12+2C12" is read to its end and
// becomes G6C12. A "+" with no bar behind it is left unread, hence 5 for "G4C12+".
TEST(SideBarSpecParse, Forms)
{
    const struct {
        const wchar_t* text;
        std::size_t read;
        const wchar_t* formatted;
    } cases[] = {
        {L"N4C10", 5, L"N4C10"},          {L"G6C10", 5, L"G6C10"},
        {L"NC8@100", 7, L"NC8@100"},      {L"G4C12+2C14", 10, L"G4C12+2C14"},
        {L"g4c12+2C12", 10, L"G6C12"},     {L"G4C12+", 5, L"G4C12"},
        {L"N4C10 其余", 5, L"N4C10"},
    };
    for (const auto& c : cases) {
        SideBarSpec spec;
        EXPECT_EQ(ParseSideBarSpec(c.text, &spec), c.read) << c.formatted;
        EXPECT_EQ(spec.Format(), c.formatted);
    }
    SideBarSpec spec;
    // A value that is not empty lets the check after the loop show that refusals left it alone.
    spec.SetCount(1, 6, 1, false);
    for (const wchar_t* bad : {L"4C12", L"GC8@5", L"G", L"X4C12"}) EXPECT_EQ(ParseSideBarSpec(bad, &spec), 0u);
    EXPECT_EQ(spec.Format(), L"G1A6");
    EXPECT_TRUE(FindSideBarSpec(L"腰筋:N4C10", &spec));
    EXPECT_EQ(spec.Format(), L"N4C10");
    // Searching does not relax the notation: without a G or N there is no side bar item.
    EXPECT_FALSE(FindSideBarSpec(L"4C12", &spec));
}

// A normal spacing equal to the dense one is read but stored as 0. In "C8@100/5(2)" the 5 is below
// the minimum of 10, so reading ends after the slash at 7 and the legs default to 2. After "(4)" a
// bare "/150" is no second spacing form, so that text ends at 9.
TEST(StirrupSpecParse, Forms)
{
    const struct {
        const wchar_t* text;
        std::size_t read;
        const wchar_t* formatted;
        int normalSpacing;
    } cases[] = {
        {L"C8@100/200(2)", 13, L"C8@100/200(2)", 200},
        {L"C8@100/100(2)", 13, L"C8@100(2)", 0},
        {L"C8@100/5(2)", 7, L"C8@100(2)", 0},
        {L"C8@100(4)", 9, L"C8@100(4)", 0},
        {L"C8@100(4)/C10@200(2)", 20, L"C8@100(4)/C10@200(2)", 200},
        {L"C8@100(4)/150(2)", 9, L"C8@100(4)", 0},
        {L"13C10@150/200(4)", 16, L"13C10@150/200(4)", 200},
        {L"C8@100/200", 10, L"C8@100/200(2)", 200},
        {L"C8@100\uFF084\uFF09", 9, L"C8@100(4)", 0},
    };
    for (const auto& c : cases) {
        StirrupSpec spec;
        EXPECT_EQ(ParseStirrupSpec(c.text, &spec), c.read) << c.formatted;
        EXPECT_EQ(spec.Format(), c.formatted);
        EXPECT_EQ(spec.normalSpacing, c.normalSpacing) << c.formatted;
    }
    StirrupSpec spec;
    EXPECT_EQ(ParseStirrupSpec(L"C8@5(2)", &spec), 0u);
    EXPECT_TRUE(spec.IsEmpty());
    EXPECT_TRUE(FindStirrupSpec(L"箍筋 C10@100/200(2)", &spec));
    EXPECT_EQ(spec.Format(), L"C10@100/200(2)");
}

} // namespace
} // namespace korvath
