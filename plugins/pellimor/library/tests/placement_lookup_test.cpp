// The placement panel's list for the current floor, the look-up of a picked name, and the
// texts of names that failed.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/library/placement_lookup.h"
#include "plugins/pellimor/templates/library_drawings.h"

namespace pellimor {
namespace {

// The floor from 3.600 with a storey of 3600 mm.
constexpr FloorRange kFloor{3600, 3600};

// Returns the detail's address, taken before ownership passes to the list; it stays good as long
// as the list keeps the entry. Tests use it to tell apart details of the same name.
const ZhuDaYang* Add(DataListEx& list, const std::wstring& name, std::int32_t bottom, std::int32_t top) {
    auto detail = std::make_unique<ZhuDaYang>();
    detail->name = name;
    detail->bottomElevation = bottom;
    detail->topElevation = top;
    const ZhuDaYang* added = detail.get();
    list.Add(std::make_unique<DataBase_DaYang>(std::move(detail)));
    return added;
}

// Reads drawing without a null check, so it suits only lists whose entries all hold one.
std::vector<std::wstring> Names(const std::vector<DataBase_DaYang*>& entries) {
    std::vector<std::wstring> out;
    for (const DataBase_DaYang* e : entries)
        out.push_back(e->drawing->name);
    return out;
}

TEST(DetailAppliesToFloorTest, StartsInEndsInOrSpansTheFloor) {
    struct Case {
        std::int32_t bottom, top;
        bool applies;
    };
    // The floor runs from 3600 up to but not including 7200. A detail starting at 7199 applies and
    // one starting at 7200 does not; one ending at 3600 only touches the floor from below. The
    // detail 3600 to 3600 has no height but starts in the floor, so it applies.
    const Case cases[] = {
        {3600, 7200, true},     {4000, 5000, true},       {0, 5000, true},     {5000, INT_MAX, true},
        {INT_MIN, INT_MAX, true}, {INT_MIN, 7200, true},  {3600, 3600, true},  {7199, 10800, true},
        {7200, 10800, false},   // starts at the floor's top
        {0, 3600, false},       // ends at the floor's bottom
        {INT_MIN, 3600, false}, {10800, INT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bottom) + " " + std::to_string(c.top));
        EXPECT_EQ(DetailAppliesToFloor(c.bottom, c.top, kFloor), c.applies);
    }
    // The storey height comes first and the floor's bottom second. Their sum, INT_MAX + INT_MAX -
    // 2, does not fit in 32 bits, so a plain int addition would spoil the comparison.
    EXPECT_TRUE(DetailAppliesToFloor(INT_MAX - 1, INT_MAX, {INT_MAX, INT_MAX - 2})) << "no overflow at the ends";
}

TEST(DetailsForFloorTest, TheApplyingColumnDetailsInNaturalOrder) {
    DataListEx list;
    Add(list, L"KZ10", 3600, 7200);
    Add(list, L"KZ2", INT_MIN, INT_MAX);
    Add(list, L"GBZ1", 0, 7200);
    Add(list, L"KZ1", 7200, 10800);  // the floor above
    Add(list, L"KZ1", 3600, 7200);
    list.Add(std::make_unique<DataBase_DaYang>(std::make_unique<DaYang>()));
    list.Add(std::make_unique<DataBase_DaYang>());
    // Numbers in names compare by value, so KZ2 comes before KZ10. KZ1 is listed once, as its
    // other entry starts at 7200, and the entries without a column detail are left out.
    EXPECT_EQ(Names(DetailsForFloor(list, kFloor)), (std::vector<std::wstring>{L"GBZ1", L"KZ1", L"KZ2", L"KZ10"}));
    EXPECT_TRUE(DetailsForFloor(DataListEx(), kFloor).empty());
}

TEST(FindDetailForFloorTest, TheHighestStartingDetailOfTheNameForTheFloor) {
    DataListEx list;
    Add(list, L"KZ1", INT_MIN, 7200);
    const ZhuDaYang* upper = Add(list, L"KZ1", 3600, 7200);
    const ZhuDaYang* above = Add(list, L"KZ1", 7200, 10800);
    Add(list, L"KZ2", 0, 3600);
    // Two KZ1 details apply here, starting at INT_MIN and at 3600, and the higher start wins. The
    // one from 7200 starts higher still but belongs to the floor above.
    EXPECT_EQ(FindDetailForFloor(list, L"KZ1", kFloor), upper);
    EXPECT_EQ(FindDetailForFloor(list, L"KZ1   ", kFloor), upper) << "trailing blanks";
    EXPECT_EQ(FindDetailForFloor(list, L"KZ1\t", kFloor), nullptr) << "only blanks are cut";
    // A text carrying the elevations names one exact entry, so the floor no longer matters.
    EXPECT_EQ(FindDetailForFloor(list, L"KZ1 7.200～10.800", kFloor), above) << "a list text, outside the floor";
    EXPECT_EQ(FindDetailForFloor(list, L"KZ2", kFloor), nullptr) << "ends at the floor's bottom";
    EXPECT_EQ(FindDetailForFloor(list, L"kz1", kFloor), nullptr);
    // The whole name has to match; a beginning such as KZ finds nothing.
    EXPECT_EQ(FindDetailForFloor(list, L"KZ", kFloor), nullptr);
}

TEST(FindDetailForFloorTest, OfEqualStartsTheLaterWins) {
    DataListEx list;
    Add(list, L"KZ1", 3600, 7200);
    const ZhuDaYang* later = Add(list, L"KZ1", 3600, INT_MAX);
    EXPECT_EQ(FindDetailForFloor(list, L"KZ1", kFloor), later);
    DataListEx foundation;
    const ZhuDaYang* only = Add(foundation, L"KZ5", INT_MIN, INT_MAX);
    // INT_MIN is a valid start here, so a search for the highest start must not take it for
    // nothing found yet.
    EXPECT_EQ(FindDetailForFloor(foundation, L"KZ5", kFloor), only) << "from the foundation counts";
    EXPECT_EQ(FindDetailForFloor(foundation, L"KZ5 基础～顶", {0, 0}), only);
}

TEST(DetailNotFoundMessageTest, TheTextIsShownWhole) {
    // The blank after KZ9 stays in the message, although the look-up ignores it.
    EXPECT_EQ(DetailNotFoundMessage(L"KZ9 "), L"没有找到名称为KZ9 的柱大样");
    const std::wstring sixty(60, L'Z');
    EXPECT_EQ(DetailNotFoundMessage(sixty), L"没有找到名称为" + sixty + L"的柱大样");
}

TEST(PlacementResultsTest, NotPlacedFirstThenNotFound) {
    PlacementResults results;
    EXPECT_TRUE(results.Empty());
    // Names and positions are separate lists paired by index, so both must be filled in step. The
    // not-found ones are set first here to show that Items() puts them last regardless.
    results.notFoundNames = {L"KZ9"};
    results.notFoundPositions = {{1, 2}};
    results.notPlacedNames = {L"KZ1", L"KZ2"};
    results.notPlacedPositions = {{3, 4}, {5, 6}};
    const std::vector<PlacementResults::Item> items = results.Items();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].text, L"KZ1(未放置成功)");
    EXPECT_EQ(items[0].position, sys::Point2d(3, 4));
    EXPECT_EQ(items[1].text, L"KZ2(未放置成功)");
    EXPECT_EQ(items[2].text, L"KZ9(未找到)");
    EXPECT_EQ(items[2].position, sys::Point2d(1, 2));
    results.Clear();
    EXPECT_TRUE(results.Empty());
    EXPECT_TRUE(results.Items().empty());
}

} // namespace
} // namespace pellimor
