// Members found by the exact class names of their descriptors, roofs with their outlines, the
// floors of the current building, the count-and-notation texts, and checked saves.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/durvane/common/checked_save.h"
#include "plugins/durvane/common/count_notation_parsers.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"

namespace durvane {
namespace {

using testing::NamedMember;
using testing::Rectangle;
using testing::TestOutline;
using testing::TestOutlineList;
using testing::WallHost;

// The queries on a building's members run against an in-memory host; the notation parsers and the
// checked save work on plain values. A host test declares a WallHost first, because the queries
// take no database and reach it through the application WallHost installs for its scope. The
// doubles made here go onto floor 100 through Put, which numbers them upward from 5000 and lists
// them in that order.
std::unique_ptr<sys::Entity> Member(const char* name, TestOutlineList outlines = {}) {
    return std::make_unique<NamedMember>(name, std::move(outlines));
}

TEST(MemberQueries, ColumnsAndWallsByTheirExactClassNames) {
    WallHost host;
    const std::uint64_t c1 = host.database.Put(Member("CZhuGouJian"), WallHost::kFloor);
    const std::uint64_t w = host.database.Put(Member("CQiangGouJian"), WallHost::kFloor);
    // Three near misses: another name, the column name with one letter more, and the column name
    // in lower case. A prefix match or one that ignores case would count more than 2 columns.
    host.database.Put(Member("Gravik"), WallHost::kFloor);
    host.database.Put(Member("CZhuGouJianX"), WallHost::kFloor);
    host.database.Put(Member("czhugoujian"), WallHost::kFloor);
    const std::uint64_t c2 = host.database.Put(Member("CZhuGouJian"), WallHost::kFloor);
    const std::uint64_t gone = host.database.Put(Member("CZhuGouJian"), WallHost::kFloor);
    // The erased column stays in the floor's entity list, and so does the id added below. The
    // database answers null for both, so the collector has to skip them.
    host.database.objects.at(gone)->SetErased();
    host.database.Floor(WallHost::kFloor).entities.push_back(424242); // a stale id
    EntityList columns, walls;
    CollectColumnOutlines(columns);
    CollectWallOutlines(walls);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0]->Handle(), c1);
    EXPECT_EQ(columns[1]->Handle(), c2);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0]->Handle(), w);

    host.database.currentFloor = 0;
    EntityList none;
    CollectColumnOutlines(none);
    EXPECT_TRUE(none.empty());
}

TEST(MemberQueries, RoofsWhoseBoxesMeetTurnedCounterClockwise) {
    WallHost host;
    // Rectangle runs counter-clockwise from the lower left, so the reversed list has (1000, 1000)
    // at index 1. Finding (1000, 0) there shows that the query turned it back.
    TestOutline clockwise = Rectangle(0, 0, 1000, 1000);
    std::reverse(clockwise.begin(), clockwise.end());
    host.database.Put(Member("ZrdRoof", {clockwise}), WallHost::kFloor);
    host.database.Put(Member("ZrdRoof", {Rectangle(5000, 0, 6000, 1000)}), WallHost::kFloor);
    OutlineList outlines;
    EntityList roofs;
    CollectRoofOutlines(WallHost::kFloor, sys::Bound2d({1000, 500}, {2000, 600}), outlines, roofs);
    ASSERT_EQ(outlines.size(), 1u) << "a box touching along an edge is collected";
    EXPECT_EQ(outlines[0][1].point, sys::Point2d(1000, 0)) << "counter-clockwise";
    outlines.clear();
    roofs.clear();
    CollectAllRoofOutlines(WallHost::kFloor, outlines, roofs);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[1][1].point, sys::Point2d(6000, 0)) << "a counter-clockwise outline unchanged";
    outlines.clear();
    CollectAllRoofOutlines(0, outlines, roofs);
    EXPECT_TRUE(outlines.empty()) << "floor 0 collects nothing";

    EXPECT_TRUE(IsUnderRoof(WallHost::kFloor, {500, 500}));
    EXPECT_TRUE(IsUnderRoof(WallHost::kFloor, {1000.05, 500})) << "0.05 mm outside still counts";
    EXPECT_FALSE(IsUnderRoof(WallHost::kFloor, {3000, 500}));
    // AddFloor leaves floor 100 current, since one is already set, so this answer follows the
    // floor passed in and not the current one.
    host.database.AddFloor(300, 3000);
    EXPECT_FALSE(IsUnderRoof(300, {500, 500}));
}

TEST(MemberQueries, FloorsOfTheCurrentBuildingWithAccumulatedBottoms) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).name = L"基础层";
    host.database.AddFloor(101, 3000).name = L"1层";
    host.database.AddFloor(102, 3600).name = L"2层";
    host.database.currentFloor = 101;
    std::vector<BuildingFloor> floors;
    CollectBuildingFloors(floors);
    ASSERT_EQ(floors.size(), 2u) << "the default building's first floor is left out";
    EXPECT_EQ(floors[0].name, L"1层");
    // Bottoms are summed from the storey heights of the floors kept, starting at 0; each floor's
    // own bottomElevation is 0 here and could not give the 3000.
    EXPECT_EQ(floors[0].bottom, 0);
    EXPECT_EQ(floors[1].name, L"2层");
    EXPECT_EQ(floors[1].bottom, 3000);
    EXPECT_EQ(floors[1].storeyHeight, 3600);

    host.database.buildings[0]->id = 7; // an added building keeps every floor
    // The vector still holds two entries, so a count of 3 and not 5 shows that the call replaces
    // them.
    CollectBuildingFloors(floors);
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_EQ(floors[2].bottom, 6000);

    // This host takes over as the installed application and, being destroyed first, puts the outer
    // one back.
    WallHost single;
    CollectBuildingFloors(floors);
    EXPECT_EQ(floors.size(), 1u) << "a single floor stays even in the default building";
}

TEST(CountNotations, TheCountBeforeTheFirstGradeLetter) {
    struct Case {
        const wchar_t* text;
        int count;
        const wchar_t* rest;
        int diameter;
    };
    // "12C10@200" splits at C into count 12 and a spec of diameter 10. With C in front nothing
    // precedes it, and count and text stay as they were. "4C16" has no spacing, so the count is
    // read but the spec keeps its 8. "x2" does not start with a number and counts 0.
    const Case cases[] = {{L"12C10@200", 12, L"12", 10},
                          {L"C10@200", -1, L"C10@200", 10},
                          {L"3F12@100", -1, L"3F12@100", 12},
                          {L"4C16", 4, L"4", 8},
                          {L"x2C10@200", 0, L"x2", 10}};
    for (const Case& c : cases) {
        std::wstring text = c.text;
        // Count and spec start from -1 and diameter 8, so an output the parser leaves alone can be
        // told from one it sets.
        int count = -1;
        sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(L"C8@150");
        ParseCountAndSpacingSpec(text, count, spec);
        EXPECT_EQ(count, c.count) << std::wstring(c.text).size();
        EXPECT_EQ(text, c.rest);
        EXPECT_EQ(spec.Spec().DiameterInt(), c.diameter) << "an invalid notation leaves the spec";
    }
    std::wstring text = L"2B25";
    int count = 0;
    sys::GradeDiameter bar;
    ParseCountAndGradeDiameter(text, count, bar);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(bar.grade, 2);
    EXPECT_EQ(bar.DiameterInt(), 25);
}

TEST(CheckedSave, WritesVerifiesAndReportsAFailedWrite) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("durvane_save_" + std::to_string(getpid()));
    // From here the folder does not exist, and the test never makes it, so a successful save
    // includes creating it.
    std::filesystem::remove_all(folder);
    const std::string file = (folder / "table.f").string();
    const std::wstring path(file.begin(), file.end());
    sys::MemoryStream stream;
    stream.WriteByte(7);
    stream.WriteInt32(12345);
    EXPECT_EQ(SaveAndVerify(stream, path.c_str()), SaveOutcome::kSaved);
    // One byte and a four-byte integer: the file holds the stream's bytes and nothing more.
    EXPECT_EQ(std::filesystem::file_size(file), 5u);
    // /proc takes no new folders, even from root, so this write fails whoever runs the test.
    EXPECT_EQ(SaveAndVerify(stream, L"/proc/no-such-folder/table.f"), SaveOutcome::kNotWritten);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace durvane
