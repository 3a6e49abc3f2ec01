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

// A picked number is the number at the start of the text cut to a whole number, without a
// word: 标高 with its sign, 板厚 and 坑深 with a negative number as 0. A thickness or depth of
// 0 would give a raft or pit of nothing: it is refused, the box keeping its own.
TEST(RaftPanelApply, APickedTextIsRewrittenForItsBox) {
    struct Case {
        PickTarget target;
        const wchar_t* picked;
        const wchar_t* box; // null: unchanged
        const wchar_t* said = L"";
    };
    const Case cases[] = {
        {PickTarget::kRaftThickness, L"-300", nullptr, L"板厚 “-300” 不是大于 0 的数，未填入"},
        {PickTarget::kRaftThickness, L"h=700", nullptr, L"板厚 “h=700” 不是大于 0 的数，未填入"},
        {PickTarget::kRaftThickness, L"700", L"700"},
        {PickTarget::kRaftThickness, L"700.9", L"700"},
        {PickTarget::kRaftThickness, L"40", L"40"},
        {PickTarget::kRaftThickness, L"70000", L"70000"},
        {PickTarget::kRaftElevation, L"-300", L"-300"},
        {PickTarget::kRaftElevation, L"-350.7", L"-350"},
        {PickTarget::kRaftElevation, L"150000", L"150000"},
        {PickTarget::kRaftElevation, L"标高", L"0"},
        {PickTarget::kPitDepth, L"1200.9", L"1200"},
        {PickTarget::kPitDepth, L"99", L"99"},
        {PickTarget::kPitDepth, L"-1500", nullptr, L"坑深 “-1500” 不是大于 0 的数，未填入"},
        {PickTarget::kRaftMiddleBars, L"C16@150", L"C16@150"},
        {PickTarget::kRaftTopBars, L"C16@150 C18@200", L"C16@150 C18@200"},
        {PickTarget::kRaftBottomBars, L"none", L""},
        {PickTarget::kAddBarSpec, L"C10/8@150", L"C10/8@150"},
        {PickTarget::kAddBarSpec, L"none", nullptr},
        {PickTarget::kNone, L"C16@150", nullptr},
    };
    for (const Case& c : cases) {
        std::wstring said;
        const auto r = RewritePickedText(c.target, c.picked, &said);
        if (c.box == nullptr) {
            EXPECT_FALSE(r.has_value()) << testing::PrintToString(c.picked);
        } else {
            ASSERT_TRUE(r.has_value()) << testing::PrintToString(c.picked);
            EXPECT_EQ(*r, c.box);
        }
        EXPECT_EQ(said, c.said) << testing::PrintToString(c.picked);
    }
    RaftPanelSettings s;
    ApplyPickedText(s, PickTarget::kAddBarSpec, L"nothing");
    EXPECT_EQ(s.addBarSpec, L"C16@200");
    EXPECT_EQ(ApplyPickedText(s, PickTarget::kPitDepth, L"2000"), L"");
    EXPECT_EQ(s.pitDepth, L"2000");
    const std::wstring kept = s.raftThickness;
    EXPECT_EQ(ApplyPickedText(s, PickTarget::kRaftThickness, L"0"), L"板厚 “0” 不是大于 0 的数，未填入");
    EXPECT_EQ(s.raftThickness, kept) << "a refused pick keeps the box's thickness";
}

} // namespace
} // namespace nostrel
