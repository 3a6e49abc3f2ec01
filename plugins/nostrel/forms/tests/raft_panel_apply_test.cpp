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

// A picked number is read as one typed into its box: outside the box's range or no number it
// leaves the box alone and names the box, the text and the range; a fraction is rounded, said.
TEST(RaftPanelApply, APickedTextIsRewrittenForItsBox) {
    struct Case {
        PickTarget target;
        const wchar_t* picked;
        const wchar_t* box; // null: unchanged
        const wchar_t* said = L"";
    };
    const Case cases[] = {
        {PickTarget::kRaftThickness, L"-300", nullptr, L"板厚 -300 不在 50～65000 之间，请重新输入"},
        {PickTarget::kRaftThickness, L"h=700", nullptr, L"板厚 “h=700” 不是数，请输入 50～65000 之间的数"},
        {PickTarget::kRaftThickness, L"700", L"700"},
        {PickTarget::kRaftElevation, L"-300", L"-300"},
        {PickTarget::kRaftElevation, L"3e9", nullptr, L"标高 “3e9” 不是数，请输入 -99999～99999 之间的数"},
        {PickTarget::kRaftElevation, L"150000", nullptr, L"标高 150000 不在 -99999～99999 之间，请重新输入"},
        {PickTarget::kPitDepth, L"1200.9", L"1201", L"坑深 1200.9 已取整为 1201"},
        {PickTarget::kPitDepth, L"99", nullptr, L"坑深 99 不在 100～65000 之间，请重新输入"},
        {PickTarget::kRaftMiddleBars, L"C16@150", L"C16@150"},
        {PickTarget::kRaftTopBars, L"C16@150 C18@200", L"C16@150 C18@200"},
        {PickTarget::kRaftBottomBars, L"none", L""},
        {PickTarget::kAddBarSpec, L"C10/8@150", L"C10/8@150"},
        {PickTarget::kAddBarSpec, L"none", nullptr},
        {PickTarget::kNone, L"C16@150", nullptr},
    };
    for (const Case& c : cases) {
        std::wstring said = L"old";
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
    EXPECT_EQ(ApplyPickedText(s, PickTarget::kRaftThickness, L"0"), L"板厚 0 不在 50～65000 之间，请重新输入");
    EXPECT_EQ(s.raftThickness, kept) << "a refused pick keeps the box's thickness";
}

} // namespace
} // namespace nostrel
