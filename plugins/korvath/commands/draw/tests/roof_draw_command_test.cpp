// ROOF driven through its prompts: typed elevations against the floor top, and a second roof
// whose first corners, picked on the first roof's edge, take that roof's heights.
#include "plugins/korvath/commands/draw/roof_draw_command.h"

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/roof/zrd_roof.h"

namespace korvath {
namespace {

using drawtest::DrawHost;

TEST(RoofDrawCommand, TypedElevationsAreAbsoluteAgainstTheFloorTop) {
    struct Case {
        const wchar_t* text;
        int offset;
    } const cases[] = {
        {L"3.6", 600}, {L"3600", 600}, {L"  5", 2000}, {L"12", -2988}, {L"-0.05", -3050},
    };
    for (const Case& c : cases) {
        int offset = 12345;
        EXPECT_TRUE(TypedRoofOffset(c.text, 3000, &offset)) << c.text;
        EXPECT_EQ(offset, c.offset) << c.text;
    }
    int offset = 77;
    EXPECT_FALSE(TypedRoofOffset(L"abc", 3000, &offset));
    EXPECT_EQ(offset, 77);
}

TEST(RoofDrawCommand, NeighbourSharesTheEdgeHeights) {
    DrawHost host;
    // The first roof: 3.6 for its low edge, 4.2 for the third corner.
    host.Type(L"3.6");
    host.Click(0, 0);
    host.Click(6000, 0);
    host.Type(L"4.2");
    host.Click(6000, 6000);
    host.Click(0, 6000);
    host.RightClick();
    // The second roof starts on the first one's right edge.
    host.Click(6000, 0);
    host.Click(6000, 3000);
    host.Type(L"3.0");
    host.Click(9000, 0);
    host.RightClick();
    // A third with only two corners is dropped.
    host.Click(0, 0);
    host.RightClick();
    RoofDrawCommand();
    const auto stored = host.database.Stored<ZrdRoof>();
    ASSERT_EQ(stored.size(), 2u);
    const ZrdRoof& second = *stored[1];
    ASSERT_EQ(second.outline.size(), 3u);
    for (const sys::Point3d& c : second.outline) {
        if (c.x == 6000 && c.y == 0) {
            EXPECT_EQ(c.z, 600);
        } else if (c.x == 6000 && c.y == 3000) {
            EXPECT_EQ(c.z, 900) << "the first roof's height on its edge";
        } else {
            EXPECT_EQ(c.z, 0);
        }
    }
    ASSERT_GE(host.editor.prompts.size(), 2u);
    EXPECT_EQ(host.editor.prompts[1].rfind(L"指定标高位置点 ", 0), 0u);
    EXPECT_NE(host.editor.prompts[1].find(L"3.6"), std::wstring::npos) << host.editor.prompts[1];
}

} // namespace
} // namespace korvath
