// What the raft panel gives a new raft, and how picked texts go into its boxes.
#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/forms/raft_panel_apply.h"
#include "plugins/nostrel/forms/raft_panel_settings.h"

namespace nostrel {
namespace {

TEST(RaftPanelApply, TwoRaftsFromB1PlusAreB1AndB2AndTheBoxShowsB3Plus) {
    RaftPanelSettings s;
    s.raftThickness = L"800";
    s.raftElevation = L"-350";
    ZrdRaft first, second;
    ApplyRaftSettings(s, first);
    ApplyRaftSettings(s, second);
    EXPECT_EQ(first.number, L"B1");
    EXPECT_EQ(second.number, L"B2");
    EXPECT_EQ(s.raftName, L"B3+");
    EXPECT_EQ(second.thickness, 800);
    EXPECT_EQ(second.topOffset, -350);
}

TEST(RaftPanelApply, TheBandAloneLeavesTheNamePatternWhereItWas) {
    RaftPanelSettings s;
    s.raftThickness = L"-800"; // the thickness is its absolute value
    s.raftElevation = L"-350";
    ZrdRaft raft;
    ApplyRaftBand(s, raft);
    EXPECT_EQ(raft.topOffset, -350);
    EXPECT_EQ(raft.thickness, 800);
    EXPECT_EQ(raft.number, L"");
    EXPECT_EQ(s.raftName, L"B1+");
}

TEST(RaftPanelApply, APickedTextIsRewrittenForItsBox) {
    struct Case {
        PickTarget target;
        const wchar_t* picked;
        const wchar_t* box; // null: unchanged
    };
    const Case cases[] = {
        {PickTarget::kRaftThickness, L"-300", L"0"},
        {PickTarget::kRaftElevation, L"-300", L"-300"},
        {PickTarget::kPitDepth, L"1200.9", L"1200"},
        {PickTarget::kRaftMiddleBars, L"C16@150", L"C16@150"},
        {PickTarget::kRaftTopBars, L"C16@150 C18@200", L"C16@150 C18@200"},
        {PickTarget::kRaftBottomBars, L"none", L""},
        {PickTarget::kAddBarSpec, L"C10/8@150", L"C10/8@150"},
        {PickTarget::kAddBarSpec, L"none", nullptr},
        {PickTarget::kNone, L"C16@150", nullptr},
    };
    for (const Case& c : cases) {
        const auto r = RewritePickedText(c.target, c.picked);
        if (c.box == nullptr) {
            EXPECT_FALSE(r.has_value()) << testing::PrintToString(c.picked);
        } else {
            ASSERT_TRUE(r.has_value()) << testing::PrintToString(c.picked);
            EXPECT_EQ(*r, c.box);
        }
    }
    RaftPanelSettings s;
    ApplyPickedText(s, PickTarget::kAddBarSpec, L"nothing");
    EXPECT_EQ(s.addBarSpec, L"C16@200");
    ApplyPickedText(s, PickTarget::kPitDepth, L"2000");
    EXPECT_EQ(s.pitDepth, L"2000");
}

} // namespace
} // namespace nostrel
