// The section a wall follows: only for a wall that follows one, the first of its name.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/vertbars/followed_section.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

// Puts one WQ1 and two WQ9 sections in the global list and compares the pointer FollowedSection
// returns for four walls. The duplicate name shows that the first match, list[1], wins over
// list[2]. A wall with fromSection 0 or a name not in the list gets null, and its floors stay
// empty. The old list is put back at the end.
TEST(FollowedSection, TheFirstSectionOfTheWallsNameWhenTheWallFollowsOne) {
    testing::WallHost host;
    const std::vector<WallSectionRecord> kept = CurrentSectionList();
    std::vector<WallSectionRecord> sections(3);
    sections[0].name = L"WQ1";
    sections[1].name = L"WQ9";
    sections[2].name = L"WQ9";
    CurrentSectionList() = sections;
    // The expected pointers point into the live list, so they are taken after the assignment,
    // which may move its elements.
    const SectionList& list = CurrentSectionList();
    struct Case {
        const wchar_t* name;
        std::uint8_t fromSection;
        const WallSectionRecord* expected;
    };
    for (const Case c : {Case{L"WQ9", 1, &list[1]}, Case{L"WQ1", 1, &list[0]}, Case{L"WQ9", 0, nullptr},
                         Case{L"WQ5", 1, nullptr}}) {
        CQiangGouJian wall;
        wall.SetBlockHandle(testing::WallHost::kFloor);
        wall.memberName = c.name;
        wall.fromSection = c.fromSection;
        std::vector<SectionFloor> floors;
        EXPECT_EQ(FollowedSection(wall, floors), c.expected) << c.name << int{c.fromSection};
        EXPECT_EQ(floors.empty(), c.expected == nullptr) << "the floors come with a section";
    }
    CurrentSectionList() = kept;
}

} // namespace
} // namespace durvane
