// The columns and walls a door member's diagonals run into, found among stub members by
// class name and property keys on the current floor or the next one, and the chord a line
// cuts through a support polygon.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/door_support_search.h"

namespace pellimor {
namespace {

using testing::Square;
using testing::StubMember;

// Two floors of 3000 mm (bottoms 0 and 3000); the current one is the lower.
class DoorSupportSearch : public ::testing::Test {
protected:
    DoorSupportSearch() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        project.document.database.Store(kLower, &lower);
        project.document.database.Store(kUpper, &upper);
        project.document.database.buildings[0]->floors = {kLower, kUpper};
        project.document.database.currentFloor = kLower;
    }
    StubMember& Add(testing::ProjectFloor& floor, const char* name, std::int32_t top, std::int32_t bottom) {
        members.push_back(std::make_unique<StubMember>(name));
        const std::uint64_t handle = 0x1000 + members.size();
        project.document.database.Store(handle, members.back().get());
        floor.entities.push_back(handle);
        members.back()->topBottom = std::array<std::int32_t, 2>{top, bottom};
        return *members.back();
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202;
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    std::vector<std::unique_ptr<StubMember>> members;
};

TEST_F(DoorSupportSearch, TheFirstFramingMemberJustBeyondThePointAtItsHeight) {
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(5000, 0, 200)};        // elsewhere
    Add(lower, "ZrdFoucs", 3000, 0).outlines = {Square(1000, -300, 600)};        // not framing
    Add(lower, "CZhuGouJian", 1000, 0).outlines = {Square(1000, -300, 600)};     // too low
    StubMember& wall = Add(lower, "CQiangGouJian", 3000, 0);
    wall.outlines = {Square(-5000, 0, 100), Square(1000, -300, 600)};
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(1000, -300, 600)};     // later in the list

    DoorSupportHit hit = FindSupportAt({995, 0, 1500}, {1, 0});
    EXPECT_EQ(hit.support, &wall);
    EXPECT_EQ(hit.polygon, 1);
    hit = FindSupportAt({985, 0, 1500}, {1, 0});
    EXPECT_EQ(hit.support, nullptr) << "10 beyond the point is still outside";
    EXPECT_EQ(hit.polygon, -1);
    EXPECT_EQ(FindSupportAt({1005, 0, 1500}, {-1, 0}).support, nullptr) << "the probe looks back out";
}

TEST_F(DoorSupportSearch, TheNextFloorAnswersAtTheCurrentFloorsHeight) {
    StubMember& column = Add(upper, "CZhuGouJian", 6000, 3000);
    column.outlines = {Square(1000, -300, 600)};
    EXPECT_EQ(FindSupportAt({995, 0, 2800}, {1, 0}).support, nullptr) << "2800 is below the upper column";
    EXPECT_EQ(FindSupportAt({995, 0, 3200}, {1, 0}).support, &column);
    // A member on the current floor wins over one above.
    StubMember& wall = Add(lower, "CQiangGouJian", 6000, 0);
    wall.outlines = {Square(1000, -300, 600)};
    EXPECT_EQ(FindSupportAt({995, 0, 3200}, {1, 0}).support, &wall);
}

struct ChordCase {
    sys::Point2d p, dir;
    int expected;
};

TEST(DoorChordLength, TheFirstTwoCrossingsAlongTheLine) {
    // A 600 square at x 1000..1600, y -300..300, and an L of two arms.
    const std::vector<sys::PolyVertex> square = Square(1000, -300, 600);
    const ChordCase cases[] = {
        {{0, 0}, {1, 0}, 600},
        {{1300, 100}, {-1, 0}, 600},       // the point inside, the direction reversed
        {{1300, 0}, {0, 1}, 600},
        {{0, 400}, {1, 0}, 0},             // the line misses
        {{0, 0}, {0.6, 0.8}, 0},           // the line passes below the square
    };
    for (const ChordCase& c : cases) EXPECT_EQ(ChordLength(c.p, c.dir, square), c.expected) << c.p.x << "," << c.p.y;

    const std::vector<sys::PolyVertex> l = {{0, 0}, {1000, 0}, {1000, 200}, {200, 200}, {200, 1000}, {0, 1000}};
    EXPECT_EQ(ChordLength({0, 500}, {1, 0}, l), 200) << "the first two of the line's crossings";
    EXPECT_EQ(ChordLength({0, 100}, {1, 0}, l), 1000);
    EXPECT_EQ(ChordLength({0, 0}, {1, 0}, std::vector<sys::PolyVertex>{}), 0);
}

TEST(DoorChordLength, ASupportWithoutThatPolygonGivesNone) {
    StubMember column("CZhuGouJian");
    column.outlines = {Square(1000, -300, 600)};
    EXPECT_EQ(ChordLength({0, 0}, {1, 0}, column, 0), 600);
    EXPECT_EQ(ChordLength({0, 0}, {1, 0}, column, 1), 0);
    EXPECT_EQ(ChordLength({0, 0}, {1, 0}, column, -1), 0);
}

} // namespace
} // namespace pellimor
