// ROOF driven through its prompts: typed elevations against the floor top, and a second roof
// whose first corners, picked on the first roof's edge, take that roof's heights.
#include "plugins/korvath/commands/draw/roof_draw_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/roof/zrd_roof.h"

namespace korvath {
namespace {

using drawtest::DrawHost;

TEST(RoofDrawCommand, TypedElevationsAreAbsoluteAgainstTheFloorTop) {
    // The floor top at 3000 mm. A typed elevation is read in metres when it has a point or its
    // whole part is below 10, else in millimetres, to three decimals, as far as it reads:
    // 3.6 m is 600 above the floor top, 12 mm 2988 below it, 3.5ab 3.5 m, 500 above it.
    // Nothing read keeps the offset (77 here), without a word.
    struct Case {
        const wchar_t* text;
        bool taken;
        int offset;
    } const cases[] = {
        {L"3.6", true, 600},
        {L"3600", true, 600},
        {L"  5", true, 2000},
        {L"+5", true, 2000},
        {L"12", true, -2988},
        {L"-0.05", true, -3050},
        // 3.12345 m: the fourth decimal is not read, 3123 mm, 123 above the floor top.
        {L"3.12345", true, 123},
        {L"3.5ab", true, 500},
        // A typed pair of coordinates is an elevation as well: 6000 mm, 0 m.
        {L"6000,0", true, 3000},
        {L"0,0", true, -3000},
        {L"x1", false, 77},
        {L"abc", false, 77},
        {L"随层", false, 77},
        {L"", false, 77},
    };
    for (const Case& c : cases) {
        int offset = 77;
        std::wstring said = L"old";
        EXPECT_EQ(TypedRoofOffset(c.text, 3000, &offset, &said), c.taken) << c.text;
        EXPECT_EQ(offset, c.offset) << c.text;
        EXPECT_EQ(said, L"") << c.text;
    }
    // An offset past what the record holds is refused aloud, the offset kept: 2147483.647 m
    // (held at 2147483647 mm) over a floor top at -3000 would be 2147486647 above it.
    int offset = 77;
    std::wstring said;
    EXPECT_FALSE(TypedRoofOffset(L"99999999999", -3000, &offset, &said));
    EXPECT_EQ(offset, 77);
    EXPECT_NE(said.find(L"不在"), std::wstring::npos) << said;
}

TEST(RoofDrawCommand, ATextWithoutANumberKeepsTheElevationWithoutAWord) {
    DrawHost host;
    host.Type(L"abc");
    host.Type(L"3.6");
    host.Click(0, 0);
    host.Click(6000, 0);
    host.Click(6000, 6000);
    host.RightClick();
    host.RightClick();
    RoofDrawCommand();
    // Only the command's own hints, at its start and its end.
    ASSERT_EQ(host.app.shownPrompts.size(), 2u);
    EXPECT_EQ(host.app.shownPrompts[1], L"");
    ASSERT_GE(host.editor.prompts.size(), 3u);
    EXPECT_EQ(host.editor.prompts[1], host.editor.prompts[0]) << "the same corner asked again";
    const auto stored = host.database.Stored<ZrdRoof>();
    ASSERT_EQ(stored.size(), 1u);
    // 3.6 m typed against the host's floor top at 3.0 m: each corner 600 mm above it, "abc"
    // having changed nothing.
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

// Any text typed at the corner prompt is an elevation, a pair of coordinates too, while fewer
// than four corners are fixed; once four are, a typed text ends the roof as a right click
// does. Against the floor top at 3000: 3.6 puts the first two corners 600 up; "6000,6000"
// reads 6000 mm, 3000 up, for the third.
TEST(RoofDrawCommand, TypedTextIsAnElevationUntilFourCornersEndIt) {
    DrawHost host;
    host.Type(L"3.6");
    host.Click(0, 0);
    host.Click(6000, 0);
    host.Type(L"6000,6000");
    host.Click(6000, 6000);
    host.Click(0, 6000);
    host.Type(L"9000,0");
    // The next roof: one corner and a right click make none, and the command ends.
    host.Click(9000, 9000);
    host.RightClick();
    host.RightClick();
    RoofDrawCommand();
    const auto stored = host.database.Stored<ZrdRoof>();
    ASSERT_EQ(stored.size(), 1u);
    const std::vector<sys::Point3d>& outline = stored[0]->outline;
    ASSERT_EQ(outline.size(), 4u) << "the text typed after the fourth corner ended the roof";
    // The fourth corner lies on the plane of the first three: 3000 up at y 6000.
    const sys::Point3d expected[] = {{0, 0, 600}, {6000, 0, 600}, {6000, 6000, 3000}, {0, 6000, 3000}};
    for (const sys::Point3d& e : expected) {
        const bool found = std::any_of(outline.begin(), outline.end(), [&](const sys::Point3d& c) {
            return c.x == e.x && c.y == e.y && std::abs(c.z - e.z) < 1e-6;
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
