#include "plugins/korvath/editor/anchorage_end_case.h"

#include <gtest/gtest.h>

#include "plugins/korvath/editor/quick_pillar_shape.h"

namespace korvath {
namespace {

constexpr AnchorageSpanEnds kHeld{true, true, false};
constexpr AnchorageSpanEnds kFreeStart{false, true, false};
constexpr AnchorageSpanEnds kFreeFinish{true, false, false};

TEST(AnchorageEndCase, TheSupportsIndexNamesTheChainAndTheSpansEndsDecideTheCase) {
    struct Case {
        const char* name;
        std::vector<AnchorageChain> chains;
        std::size_t k;
        std::size_t supports;
        bool atStart;
        std::optional<AnchorageEnd> expected;
    };
    const std::vector<Case> cases = {
        {"start in the beam's first support", {{kHeld}, {kHeld}}, 0, 3, true, AnchorageEnd{0, 1}},
        {"start in a middle support", {{kHeld}, {kHeld}}, 1, 3, true, AnchorageEnd{1, 2}},
        {"finish in a middle support", {{kHeld}, {kHeld}}, 1, 3, false, AnchorageEnd{0, 2}},
        {"finish in the beam's last support", {{kHeld}, {kHeld}}, 2, 3, false, AnchorageEnd{1, 1}},
        {"start beyond the last span", {{kHeld}, {kHeld}}, 2, 3, true, std::nullopt},
        {"finish before the first span", {{kHeld}, {kHeld}}, 0, 3, false, std::nullopt},
        // A cantilever first span: the first support is its finish, so the indices shift.
        {"finish beside a free start", {{kFreeStart}, {kHeld}}, 0, 2, false, AnchorageEnd{0, 3}},
        {"start after a cantilever", {{kFreeStart}, {kHeld}}, 0, 2, true, AnchorageEnd{1, 1}},
        {"finish at the last support after a cantilever", {{kFreeStart}, {kHeld}}, 1, 2, false, AnchorageEnd{1, 1}},
        // A cantilever last span: a start end of it anchors beside its free end.
        {"start of a free-ended span", {{kHeld}, {kFreeFinish}}, 1, 2, true, AnchorageEnd{1, 3}},
        // An owned span is not a lone cantilever.
        {"finish of an owned span with a free start", {{kFreeStart, {false, true, true}}}, 0, 1, false,
         AnchorageEnd{0, 1}},
        {"the last span free at its finish", {{kHeld}, {kFreeFinish}}, 1, 2, false, AnchorageEnd{0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<AnchorageEnd> got = AnchorageEndAt(c.chains, c.k, c.supports, c.atStart);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got) continue;
        EXPECT_EQ(got->chain, c.expected->chain);
        EXPECT_EQ(got->endCase, c.expected->endCase);
    }
    EXPECT_FALSE(AnchorageEndAt({}, 0, 1, true));
}

TEST(AnchorageEndCase, ARayBackThroughASlantedSupportLeavesItAtItsFaceOnTheBarsLine) {
    // A support whose face toward the span slants: x = 250 at y = -250, x = 350 at y = 250.
    QuickPillarShape support(1);
    support.outlines = {{{-250, -250}, {250, -250}, {350, 250}, {-250, 250}}};
    const sys::Point2d right{1, 0};
    const sys::Point2d left{-1, 0};
    // From an end inside, at y = 0 the face stands at x = 300.
    const std::optional<double> inside = support.RayExit({-100, 0}, right);
    ASSERT_TRUE(inside);
    EXPECT_NEAR(*inside, 400, 1e-9);
    // From an end beyond the far side the ray first enters, then leaves at the face.
    const std::optional<double> beyond = support.RayExit({-600, 125}, right);
    ASSERT_TRUE(beyond);
    EXPECT_NEAR(*beyond, 925, 1e-9);
    // A ray that never meets the support gives none.
    EXPECT_FALSE(support.RayExit({-100, 400}, right));
    EXPECT_FALSE(support.RayExit({500, 0}, right));

    // Held: a pick inside, or the straight part from the pick reaching the outline.
    EXPECT_TRUE(support.HoldsEnd({0, 0}, left, 0));
    EXPECT_TRUE(support.HoldsEnd({600, 0}, left, 300));
    EXPECT_FALSE(support.HoldsEnd({600, 0}, left, 299));
    EXPECT_FALSE(support.HoldsEnd({600, 0}, right, 5000));
    // Without outlines its x extent stands for them.
    QuickPillarShape bare(2);
    bare.startPoint = {5750, 0};
    bare.endPoint = {6250, 0};
    EXPECT_TRUE(bare.HoldsEnd({5000, 0}, right, 800));
    EXPECT_FALSE(bare.HoldsEnd({5000, 0}, right, 700));
}

} // namespace
} // namespace korvath
