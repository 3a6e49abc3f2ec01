// The values the placement dialog's schematics show and take in place.
#include "plugins/haldric/placement/schematic_values.h"

#include <gtest/gtest.h>

#include <string>

namespace haldric {
namespace {

// Builds the text from the answered length instead of the terminator, so a wrong length fails the
// comparison too. Not for the check box, whose answer is a state and not a length.
std::wstring Get(const PlacementValues& v, int id, int page) {
    wchar_t buffer[kSchematicValueRoom] = {};
    const int n = GetSchematicValue(v, static_cast<std::uint16_t>(id), page, buffer);
    return std::wstring(buffer, static_cast<std::size_t>(n));
}

// The same ID can mean different things on the two pages: 11 is a size of 300 on the three-pile
// page and the cap's name on the hexagon page. The side edge, ID 13, shows "?" until a size is
// set.
TEST(SchematicValues, AFirstOpeningShowsTheRecordsDefaults) {
    const PlacementValues v;
    const struct {
        int page, id;
        const wchar_t* text;
    } cases[] = {
        {kThreePilePage, 12, L"SZCT1"}, {kThreePilePage, 2, L"500"},   {kThreePilePage, 1, L"10d"},
        {kThreePilePage, 5, L"6C18@150"}, {kThreePilePage, 4, L"C10@200"}, {kThreePilePage, 6, L"1750"},
        {kThreePilePage, 7, L"500"},     {kThreePilePage, 8, L"1500"},    {kThreePilePage, 9, L"500"},
        {kThreePilePage, 10, L"300"},    {kThreePilePage, 11, L"300"},    {kThreePilePage, 13, L"?"},
        {kHexagonPage, 11, L"LBXCT1"},   {kHexagonPage, 2, L"500"},       {kHexagonPage, 1, L"10d"},
        {kHexagonPage, 3, L"C18@150"},   {kHexagonPage, 4, L"C10@200"},   {kHexagonPage, 5, L"1500"},
        {kHexagonPage, 6, L"2600"},
    };
    for (const auto& c : cases) EXPECT_EQ(Get(v, c.id, c.page), c.text) << c.page << "/" << c.id;
    // A null buffer will do here because the check box writes no text; nonzero means ticked.
    EXPECT_NE(GetSchematicValue(v, 3, kThreePilePage, nullptr), 0);
    for (const int id : {0, 14, 100}) EXPECT_EQ(GetSchematicValue(v, static_cast<std::uint16_t>(id), kThreePilePage, nullptr), 0);
    // These IDs have values on the three-pile page, so the page code must be looked at before the
    // ID.
    for (const int id : {7, 10, 12}) EXPECT_EQ(GetSchematicValue(v, static_cast<std::uint16_t>(id), kHexagonPage, nullptr), 0);
    EXPECT_EQ(GetSchematicValue(v, 2, 4, nullptr), 0);
}

// Clearing loses the spacing but not the bar: C12@150 becomes 无, and ticking again gives C12@200,
// with the diameter kept and the spacing back at 200.
TEST(SchematicValues, TheCheckBoxClearsTheDistributionBarsAndTicksThemBackAt200) {
    PlacementValues v;
    SetSchematicValue(v, 4, L"C12@150", kThreePilePage);
    SetSchematicValue(v, 3, nullptr, kThreePilePage);
    EXPECT_EQ(GetSchematicValue(v, 3, kThreePilePage, nullptr), 0);
    EXPECT_EQ(Get(v, 4, kThreePilePage), L"无");
    SetSchematicValue(v, 3, L"true", kThreePilePage);
    EXPECT_EQ(Get(v, 4, kThreePilePage), L"C12@200");
}

// The rows share one set of values and run in order, so a row can rest on an earlier one:
// "C20@100" shows 8C20@100 because the row before it set the count to 8. A bar text without a
// spacing, such as "C20" on the hexagon page, changes nothing but still answers taken.
TEST(SchematicValues, SizesInRangeAndBarsThatParseAreTaken) {
    PlacementValues v;
    const struct {
        int page, id;
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {kThreePilePage, 6, L" +1800mm", L"1800"},
        {kThreePilePage, 6, L"0", L"0"},
        {kThreePilePage, 13, L"420", L"420"},
        {kThreePilePage, 2, L"1200abc", L"1200"},
        {kThreePilePage, 7, L"600.9", L"600"},
        {kThreePilePage, 10, L"abc", L"0"},
        {kThreePilePage, 11, L"1e3", L"1"},
        {kThreePilePage, 9, L"2147483647", L"2147483647"},
        {kThreePilePage, 5, L"8C20@100", L"8C20@100"},
        {kThreePilePage, 5, L"C20@100", L"8C20@100"},
        {kThreePilePage, 4, L"4C10@200", L"4C10@200"},
        {kThreePilePage, 4, L"C12@150", L"C12@150"},
        {kThreePilePage, 12, L"CT-A", L"CT-A"},
        {kHexagonPage, 3, L"C20", L"C18@150"},
        {kHexagonPage, 4, L"C20", L"C10@200"},
        {kHexagonPage, 3, L"C22@120", L"C22@120"},
        {kHexagonPage, 6, L"3000", L"3000"},
        {kHexagonPage, 11, L"LB-2", L"LB-2"},
    };
    for (const auto& c : cases) {
        // Reading stops at the first character that cannot continue a whole number: "1e3" gives 1,
        // "600.9" gives 600, and "abc" gives 0, which is taken here because a chamfer width may be
        // 0.
        const ui::TypedNumber read = SetSchematicValue(v, static_cast<std::uint16_t>(c.id), c.typed, c.page);
        EXPECT_TRUE(read.taken) << c.page << "/" << c.id;
        EXPECT_EQ(read.message, L"") << c.page << "/" << c.id;
        EXPECT_EQ(Get(v, c.id, c.page), c.shown) << c.page << "/" << c.id << " " << std::wstring(c.typed).size();
    }
    EXPECT_EQ(v.threePileRecord.bottomBarCount, 8);
    // Unlike the bottom bars, the distribution bars do not keep an earlier count: "4C10@200" set
    // 4, and "C12@150" after it put the count back to 0.
    EXPECT_EQ(v.threePileRecord.distributionBarCount, 0);
    EXPECT_EQ(v.hexRecord.acrossFlats, 3000);
    // The pages keep to their own records.
    EXPECT_EQ(v.hexRecord.height, 500);
}

// Refused, by name in the box and keeping the old size, are only the sizes the cap could not be
// built of: past the 32-bit fields, a thickness of 0 or below, a distance below 0, a row-to-apex
// distance or hexagon edge of 0. The number is still the one at the front of the text: a word
// is 0, full-width digits are no digits.
TEST(SchematicValues, OnlyASizeTheCapCannotBeBuiltOfIsRefusedByName) {
    // Shared by all rows, which works because a refusal changes nothing: the height is still 500
    // after five refused texts. A refusal that stored its number would also show up in later rows
    // of the same size.
    PlacementValues v;
    const struct {
        int page, id;
        const wchar_t* typed;
        const wchar_t* shown; // the size kept
        const wchar_t* said;
    } cases[] = {
        {kThreePilePage, 2, L"abc", L"500", L"高度 “abc” 不是数，请输入 1～2147483647 之间的数"},
        {kThreePilePage, 2, L"１２００", L"500", L"高度 0 不在 1～2147483647 之间，请重新输入"},
        {kThreePilePage, 2, L"0", L"500", L"高度 0 不在 1～2147483647 之间，请重新输入"},
        {kThreePilePage, 2, L"-50", L"500", L"高度 -50 不在 1～2147483647 之间，请重新输入"},
        {kThreePilePage, 2, L"0.9", L"500", L"高度 0.9 不在 1～2147483647 之间，请重新输入"},
        {kThreePilePage, 6, L"-1", L"1750", L"桩距 -1 不在 0～2147483647 之间，请重新输入"},
        {kThreePilePage, 7, L"-500mm", L"500", L"下边距 -500mm 不在 0～2147483647 之间，请重新输入"},
        {kThreePilePage, 8, L"0", L"1500", L"顶桩距 0 不在 1～2147483647 之间，请重新输入"},
        {kThreePilePage, 9, L"2147483648", L"500", L"上边距 2147483648 不在 0～2147483647 之间，请重新输入"},
        {kThreePilePage, 10, L"-3", L"300", L"切角宽 -3 不在 0～2147483647 之间，请重新输入"},
        {kThreePilePage, 13, L"-1", L"?", L"斜边距 -1 不在 0～2147483647 之间，请重新输入"},
        {kHexagonPage, 2, L"abc", L"500", L"高度 “abc” 不是数，请输入 1～2147483647 之间的数"},
        {kHexagonPage, 5, L"0", L"1500", L"边长 0 不在 1～2147483647 之间，请重新输入"},
        {kHexagonPage, 6, L"-2600", L"2600", L"对边距 -2600 不在 1～2147483647 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        const auto id = static_cast<std::uint16_t>(c.id);
        const ui::TypedNumber read = SetSchematicValue(v, id, c.typed, c.page);
        EXPECT_FALSE(read.taken) << c.page << "/" << c.id;
        // Two wordings are checked: a text with no number in it is quoted as 不是数, the others get
        // the range. The range message repeats the text as typed ("0.9", "-500mm"), except that
        // full-width digits appear as the 0 they were read as. 2147483648 is one past the largest
        // 32-bit value, which the test above takes.
        EXPECT_EQ(read.message, c.said) << c.page << "/" << c.id;
        EXPECT_EQ(Get(v, c.id, c.page), c.shown) << c.page << "/" << c.id;
        // With position 0, rfind can match only at the very start, so this asks whether the
        // message begins with the size's name.
        EXPECT_EQ(read.message.rfind(SchematicSizeName(id, c.page), 0), 0u) << "the box is titled by the size";
    }
    // ID 12 is the three-pile cap's name and ID 7 has no value on the hexagon page. The answer
    // must be an empty string and not null, which this comparison would fail.
    EXPECT_STREQ(SchematicSizeName(12, kThreePilePage), L"");
    EXPECT_STREQ(SchematicSizeName(7, kHexagonPage), L"");
}

// Cut, not rounded: 1800.6 is stored as 1800, not 1801. The range is held against the whole
// number, which is why a height of 0.9 is refused as 0 in the test above.
TEST(SchematicValues, AFractionOfAMillimetreIsCutWithoutAWord) {
    PlacementValues v;
    const ui::TypedNumber read = SetSchematicValue(v, 6, L"1800.6", kThreePilePage);
    EXPECT_TRUE(read.taken);
    EXPECT_EQ(v.threePileRecord.pileSpacing, 1800);
    EXPECT_EQ(read.message, L"");
}

// Only the shown text is cut. The record keeps all 26 letters, while the room of 20 less the
// terminator leaves 19, so the text ends at S.
TEST(SchematicValues, ALongNameIsCutToTheValueRoom) {
    PlacementValues v;
    SetSchematicValue(v, 12, L"ABCDEFGHIJKLMNOPQRSTUVWXYZ", kThreePilePage);
    EXPECT_EQ(v.threePileName, L"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(Get(v, 12, kThreePilePage), L"ABCDEFGHIJKLMNOPQRS");
}

} // namespace
} // namespace haldric
