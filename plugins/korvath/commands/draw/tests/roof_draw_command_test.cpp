// ROOF driven through its prompts: typed elevations against the floor top, and a second roof
// whose first corners, picked on the first roof's edge, take that roof's heights.
#include "plugins/korvath/commands/draw/roof_draw_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/roof/zrd_roof.h"

namespace korvath {
namespace {

using drawtest::DrawHost;

TEST(RoofDrawCommand, TypedElevationsAreAbsoluteAgainstTheFloorTop) {
    // The floor top at 3000 mm: a corner at 3.6 m is 600 above it, at 12 mm 2988 below it.
    const std::wstring noLevel = L"” 不是标高，请输入 随层、米数（如 -0.5）或毫米数（如 3000），可在括号中写实际标高";
    struct Case {
        const wchar_t* text;
        bool taken;
        int offset; // 77 when refused: the offset kept
        std::wstring said;
    } const cases[] = {
        {L"3.6", true, 600, L""},
        {L"3600", true, 600, L""},
        {L"  5", true, 2000, L""},
        {L"12", true, -2988, L""},
        {L"-0.05", true, -3050, L""},
        {L"随层", true, 0, L""},
        // 3.12345 m is 3123.45 mm: 3123 mm, 123 above the floor top.
        {L"3.12345", true, 123, L"标高 3.12345 已取 3 位小数为 3.123"},
        {L"3.5ab", false, 77, L"标高 “3.5ab" + noLevel},
        {L"x1", false, 77, L"标高 “x1" + noLevel},
        {L"abc", false, 77, L"标高 “abc" + noLevel},
    };
    for (const Case& c : cases) {
        int offset = 77;
        std::wstring said = L"old";
        EXPECT_EQ(TypedRoofOffset(c.text, 3000, &offset, &said), c.taken) << c.text;
        EXPECT_EQ(offset, c.offset) << c.text;
        EXPECT_EQ(said, c.said) << c.text;
    }
}

TEST(RoofDrawCommand, ATextThatIsNoLevelIsSaidAndTheCornerAskedAgain) {
    DrawHost host;
    host.Type(L"abc");
    host.Type(L"3.6");
    host.Click(0, 0);
    host.Click(6000, 0);
    host.Click(6000, 6000);
    host.RightClick();
    host.RightClick();
    RoofDrawCommand();
    const std::wstring refusal =
        L"标高 “abc” 不是标高，请输入 随层、米数（如 -0.5）或毫米数（如 3000），可在括号中写实际标高";
    EXPECT_EQ(std::count(host.app.shownPrompts.begin(), host.app.shownPrompts.end(), refusal), 1);
    ASSERT_GE(host.editor.prompts.size(), 3u);
    EXPECT_EQ(host.editor.prompts[1], host.editor.prompts[0]) << "the same corner asked again";
    const auto stored = host.database.Stored<ZrdRoof>();
    ASSERT_EQ(stored.size(), 1u);
    // 3.6 m typed against the host's floor top at 3.0 m: each corner 600 mm above it, the
    // refused text having changed nothing.
    ASSERT_EQ(stored[0]->outline.size(), 3u);
    for (const sys::Point3d& c : stored[0]->outline) EXPECT_EQ(c.z, 600);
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

// Corners typed as "x,y" among typed elevations: the comma makes a corner, a plain number an
// elevation. 3.6 against the floor top at 3000 puts the first two corners 600 up, 4.2 the
// third 1200 up.
TEST(RoofDrawCommand, TypedCornersBesideTypedElevations) {
    DrawHost host;
    host.Type(L"3.6");
    host.Type(L"0,0");
    host.Type(L"6000,0");
    host.Type(L"4.2");
    host.Type(L"6000,6000");
    host.RightClick();
    host.RightClick();
    RoofDrawCommand();
    const auto stored = host.database.Stored<ZrdRoof>();
    ASSERT_EQ(stored.size(), 1u);
    const std::vector<sys::Point3d>& outline = stored[0]->outline;
    ASSERT_EQ(outline.size(), 3u);
    const sys::Point3d expected[] = {{0, 0, 600}, {6000, 0, 600}, {6000, 6000, 1200}};
    for (const sys::Point3d& e : expected) {
        const bool found = std::any_of(outline.begin(), outline.end(), [&](const sys::Point3d& c) {
            return c.x == e.x && c.y == e.y && c.z == e.z;
        });
        EXPECT_TRUE(found) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(RoofDrawCommand, TooFewCornersEndTheCommandWithoutAWord) {
    // A box dragged gives the prompt its two corners, a right click ends them: no roof comes
    // of two points, nor of one, nor of three on one line, and the command ends there, with
    // no word but its closing hint; the second right click is never asked for.
    struct Case {
        const char* what;
        std::vector<sys::Point2d> corners;
    } const cases[] = {
        {"a box's two corners", {{0, 0}, {6000, 6000}}},
        {"one corner", {{0, 0}}},
        {"three corners on a line", {{0, 0}, {3000, 0}, {6000, 0}}},
    };
    for (const Case& c : cases) {
        DrawHost host;
        for (const sys::Point2d& p : c.corners) host.Click(p.x, p.y);
        host.RightClick();
        host.RightClick();
        RoofDrawCommand();
        EXPECT_TRUE(host.database.Stored<ZrdRoof>().empty()) << c.what;
        ASSERT_EQ(host.app.shownPrompts.size(), 2u) << c.what;
        EXPECT_EQ(host.app.shownPrompts[0], L"①输入标高或输入【T】获取标高；②指定标高位置点") << c.what;
        EXPECT_EQ(host.app.shownPrompts[1], L"") << c.what;
        EXPECT_EQ(host.editor.prompts.size(), c.corners.size() + 1) << c.what;
    }
}

} // namespace
} // namespace korvath
