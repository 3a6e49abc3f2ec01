// The footing form's drawing commands driven through their prompts: corners, insertion
// points, the rotation step, and footings refused on an equal one.
#include "plugins/korvath/commands/draw/footing_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/footing/zrd_foot.h"

namespace korvath {
namespace {

using drawtest::DrawHost;

FootingParams Square1400() {
    return FootingParams::ForKind(FootingBlock::kRectangular);
}

TEST(FootingPlacement, TwoCornersUntilCancelled) {
    DrawHost host;
    host.Click(1000, 1000);
    host.Click(2500, 1800);
    host.Click(0, 0);
    host.Click(100, 500);
    host.Click(5000, 0);
    host.RightClick();
    EXPECT_EQ(PlaceFootingsByCorners(Square1400()), 1);
    const auto stored = host.database.Stored<ZrdFoot>();
    ASSERT_EQ(stored.size(), 1u) << "the narrow one is refused";
    const FootingTier& t = stored[0]->params.tiers[0];
    EXPECT_DOUBLE_EQ(t.x, 1000);
    EXPECT_DOUBLE_EQ(t.y, 1000);
    EXPECT_DOUBLE_EQ(t.length, 1500);
    EXPECT_DOUBLE_EQ(t.width, 800);
    EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"指定起点", L"指定终点", L"指定起点",
                                                              L"指定终点", L"指定起点", L"指定终点"}));
    // The start point is asked without the preview, the end point with it.
    EXPECT_EQ(host.editor.jigGiven, (std::vector<bool>{false, true, false, true, false, true}));
}

// A typed angle is the text's leading number in degrees, without a word: a text without a number
// turns the footing by 0, an angle beyond a full turn (6.2831 rad) is stored as 0, and a pair of
// coordinates is its first number in degrees.
TEST(FootingPlacement, ATypedAngleIsItsLeadingNumberInDegrees) {
    constexpr double kDegree = 0.01745329238474369;
    struct Case {
        const wchar_t* typed;
        double rotation;
    };
    for (const Case& c : {Case{L"90", 90 * kDegree}, Case{L"-90", -90 * kDegree}, Case{L"45度", 45 * kDegree},
                          Case{L"30.5", 30.5 * kDegree}, Case{L"abc", 0.0}, Case{L"400", 0.0}, Case{L"360", 0.0},
                          Case{L"359", 359 * kDegree}, Case{L"-400", -400 * kDegree}, Case{L"20,3000", 20 * kDegree},
                          Case{L"nan", 0.0}, Case{L"inf", 0.0}, Case{L"-inf", 0.0}}) {
        DrawHost host;
        host.Key(kFootingRotateKey);
        host.Click(5000, 5000);
        host.Type(c.typed);
        host.Key(27);
        EXPECT_EQ(PlaceFootingsAtPoint(Square1400()), 1) << c.typed;
        const auto stored = host.database.Stored<ZrdFoot>();
        ASSERT_EQ(stored.size(), 1u) << c.typed;
        EXPECT_DOUBLE_EQ(stored[0]->params.rotation, c.rotation) << c.typed;
        EXPECT_TRUE(host.app.shownPrompts.empty() ||
                    std::none_of(host.app.shownPrompts.begin(), host.app.shownPrompts.end(),
                                 [](const std::wstring& p) { return p.find(L"角度") != std::wstring::npos; }))
            << c.typed;
    }
}

TEST(FootingPlacement, InsertionPointKeysAndRotation) {
    DrawHost host;
    for (int i = 0; i < 4; ++i)
        host.Key(kFootingNextInsertionKey);
    host.Click(5000, 5000);
    host.Click(5000, 5000);
    host.Key(kFootingRotateKey);
    host.Click(20000, 0);
    host.Type(L"90");
    host.Key(kFootingRotateKey);
    host.Click(30000, 0);
    host.Click(29000, 0);
    host.Key(27);
    EXPECT_EQ(PlaceFootingsAtPoint(Square1400()), 3) << "the second on the first is refused";
    const auto stored = host.database.Stored<ZrdFoot>();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_DOUBLE_EQ(stored[0]->params.tiers[0].x, 4300) << "the centre on the point";
    EXPECT_DOUBLE_EQ(stored[0]->params.tiers[0].y, 4300);
    // The centre stays the insertion point for the next footings.
    EXPECT_NEAR(stored[1]->params.rotation, std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(stored[1]->params.tiers[0].x, 20700, 1e-3) << "a degree is taken at single precision";
    EXPECT_NEAR(stored[1]->params.tiers[0].y, -700, 1e-3);
    EXPECT_NEAR(stored[2]->params.rotation, std::numbers::pi, 1e-12) << "toward the picked point";
    ASSERT_GE(host.editor.prompts.size(), 8u);
    EXPECT_EQ(host.editor.prompts[0], L"指定点【正常】");
    EXPECT_EQ(host.editor.prompts[7], L"指定点【旋转】");
    EXPECT_EQ(host.editor.prompts[8], L"输入角度/指定插入点");
}

// Only a picked point places a footing; a typed text at a point prompt, a pair of coordinates
// too, ends the tool (an empty text at the turn as well), keeping the footings placed before.
TEST(FootingPlacement, ATypedTextAtAPointPromptEndsTheTool) {
    {
        DrawHost host;
        host.Click(1000, 1000);
        host.Type(L"2500,1800");
        host.Click(2500, 1800);
        EXPECT_EQ(PlaceFootingsByCorners(Square1400()), 0);
        EXPECT_TRUE(host.database.Stored<ZrdFoot>().empty());
        EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"指定起点", L"指定终点"}));
    }
    {
        DrawHost host;
        host.Click(1000, 1000);
        host.Click(2500, 1800);
        host.Type(L"1000,1000");
        host.Click(5000, 5000);
        EXPECT_EQ(PlaceFootingsByCorners(Square1400()), 1);
        EXPECT_EQ(host.editor.prompts.size(), 3u);
    }
    {
        DrawHost host;
        host.Type(L"5000,5000");
        host.Click(5000, 5000);
        EXPECT_EQ(PlaceFootingsAtPoint(Square1400()), 0);
        EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"指定点【正常】"}));
    }
    {
        DrawHost host;
        host.Key(kFootingRotateKey);
        host.Click(20000, 0);
        host.Type(L"");
        host.Click(20000, 3000);
        EXPECT_EQ(PlaceFootingsAtPoint(Square1400()), 0);
        EXPECT_EQ(host.editor.prompts.size(), 3u);
    }
    {
        // Turned toward a picked point: a quarter turn.
        DrawHost host;
        host.Key(kFootingRotateKey);
        host.Click(20000, 0);
        host.Click(20000, 3000);
        host.Key(27);
        EXPECT_EQ(PlaceFootingsAtPoint(Square1400()), 1);
        const auto stored = host.database.Stored<ZrdFoot>();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_NEAR(stored[0]->params.rotation, std::numbers::pi / 2, 1e-6);
    }
}

TEST(FootingPlacement, EachNextPreviewTakesTheRecordTheFormHandsOn) {
    // The form's size box is changed to 2000 x 2000 x 500 after the first footing: the first
    // keeps the 1400 x 1400 x 300 it was started with, both later ones are 2000 x 2000 x 500.
    struct Case {
        bool corners;
        double length, width; // of the second and third footing
    };
    for (const Case& c : {Case{false, 2000, 2000}, Case{true, 1500, 800}}) {
        DrawHost host;
        for (double x : {0.0, 10000.0, 20000.0}) {
            host.Click(x, 0);
            if (c.corners) host.Click(x + 1500, 800);
        }
        host.RightClick();
        FootingPlacementHooks hooks;
        int asked = 0;
        hooks.next = [&asked](FootingParams& next) {
            ++asked;
            next.tiers[0].length = 2000;
            next.tiers[0].width = 2000;
            next.tiers[0].height = 500;
        };
        const int placed =
            c.corners ? PlaceFootingsByCorners(Square1400(), &hooks) : PlaceFootingsAtPoint(Square1400(), &hooks);
        EXPECT_EQ(placed, 3) << c.corners;
        EXPECT_EQ(asked, 3) << "once after every placement";
        const auto stored = host.database.Stored<ZrdFoot>();
        ASSERT_EQ(stored.size(), 3u) << c.corners;
        EXPECT_DOUBLE_EQ(stored[0]->params.tiers[0].height, 300) << c.corners;
        for (std::size_t i = 1; i < 3; ++i) {
            // The corners give length and width; the height is the form's.
            EXPECT_DOUBLE_EQ(stored[i]->params.tiers[0].length, c.length) << c.corners << i;
            EXPECT_DOUBLE_EQ(stored[i]->params.tiers[0].width, c.width) << c.corners << i;
            EXPECT_DOUBLE_EQ(stored[i]->params.tiers[0].height, 500) << c.corners << i;
        }
    }
}

TEST(FootingPlacement, TheFormListsTheToolsRecordAtAPointAndThePlacedFootingByCorners) {
    // The form's boxes read 1800 x 1800 x 400 and the name DJ-1 into the tool's record at each
    // placement. At a point the footing placed is the preview, 1400 x 1400 x 300, under the
    // name DJ-1, and the list is given the record as read, 1800 long; by corners (0, 0) and
    // (1500, 800) the list is given the footing as placed, 1500 x 800.
    struct Case {
        bool corners;
        double listedLength, listedWidth;
    };
    for (const Case& c : {Case{false, 1800, 1800}, Case{true, 1500, 800}}) {
        DrawHost host;
        host.Click(0, 0);
        if (c.corners) host.Click(1500, 800);
        host.RightClick();
        FootingPlacementHooks hooks;
        hooks.name = [](FootingParams& record) {
            record.name = L"DJ-1";
            record.tiers[0].length = record.tiers[0].width = 1800;
            record.tiers[0].height = 400;
        };
        std::vector<FootingParams> listed;
        hooks.placed = [&listed](const FootingParams& record) { listed.push_back(record); };
        const int placed =
            c.corners ? PlaceFootingsByCorners(Square1400(), &hooks) : PlaceFootingsAtPoint(Square1400(), &hooks);
        ASSERT_EQ(placed, 1) << c.corners;
        const auto stored = host.database.Stored<ZrdFoot>();
        ASSERT_EQ(stored.size(), 1u) << c.corners;
        EXPECT_EQ(stored[0]->params.name, L"DJ-1") << c.corners;
        EXPECT_DOUBLE_EQ(stored[0]->params.tiers[0].height, 300) << "the preview's, not the boxes'";
        ASSERT_EQ(listed.size(), 1u) << c.corners;
        EXPECT_EQ(listed[0].name, L"DJ-1") << c.corners;
        EXPECT_DOUBLE_EQ(listed[0].tiers[0].length, c.listedLength) << c.corners;
        EXPECT_DOUBLE_EQ(listed[0].tiers[0].width, c.listedWidth) << c.corners;
    }
}

TEST(FootingPlacement, ARotationGivenOneListedFootingIsNotTheNextOnes) {
    // The listed footing placed again, as the list's double click does: F1 and 90 typed turn
    // the first by 90 x 0.01745329238474369; the second, without F1, takes the record again
    // and lies unturned.
    DrawHost host;
    host.Key(kFootingRotateKey);
    host.Click(5000, 5000);
    host.Type(L"90");
    host.Click(20000, 0);
    host.Key(27);
    FootingPlacementHooks hooks;
    int listed = 0;
    hooks.placed = [&listed](const FootingParams&) { ++listed; };
    EXPECT_EQ(PlaceFootingsAtPoint(Square1400(), &hooks), 2);
    const auto stored = host.database.Stored<ZrdFoot>();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_DOUBLE_EQ(stored[0]->params.rotation, 90 * 0.01745329238474369);
    EXPECT_DOUBLE_EQ(stored[1]->params.rotation, 0.0);
    EXPECT_EQ(listed, 2);
}

} // namespace
} // namespace korvath
