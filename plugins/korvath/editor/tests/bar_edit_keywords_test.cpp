// Typed keywords of the joint, keep-out-of-supports and anchorage commands.
#include "plugins/korvath/editor/bar_edit_keywords.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// One choice is carried through the steps, so each check depends on the texts applied before it: a
// letter picks the kind, digits set the length, and -1 means automatic.
TEST(BarEditKeywords, JointTexts) {
    JointChoice c;
    EXPECT_EQ(JointPrompt(c), L"指定接头位置 [自动]");
    ApplyJointText(L"t600", c);
    EXPECT_EQ(c.kind, 2);
    EXPECT_EQ(c.length, 600);
    EXPECT_EQ(JointPrompt(c), L"指定接头位置 [套筒 600]");
    ApplyJointText(L"0", c); // a zero keeps the length
    EXPECT_EQ(c.kind, 2);
    EXPECT_EQ(c.length, 600);
    ApplyJointText(L"d", c); // a lap, length automatic again
    EXPECT_EQ(c.kind, 1);
    EXPECT_EQ(c.length, -1);
    EXPECT_EQ(JointPrompt(c), L"指定接头位置 [搭接 自动]");
    ApplyJointText(L"a", c);
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(JointPrompt(c), L"指定接头位置 [自动]");
    struct Case {
        const wchar_t* text;
        int kind;
    } kinds[] = {{L"SM", 6}, {L"sm", 6}, {L"dh", 4}, {L"DM", 5}, {L"f", 3}, {L"x", 3}};
    // The letter d alone gives kind 1, yet dh gives 4 and DM gives 5, so the longer keywords must
    // be told apart from it; letter case does not matter.
    for (const Case& k : kinds) {
        ApplyJointText(k.text, c);
        EXPECT_EQ(c.kind, k.kind) << k.text;
    }
    // The magnitude 2147483648 is one more than a 32-bit int holds, so the check asks only for a
    // positive length.
    ApplyJointText(L"-2147483648", c); // saturated, never undefined
    EXPECT_GT(c.length, 0);
}

TEST(BarEditKeywords, CutRuleAndKeptPieces) {
    EXPECT_EQ(CutRuleFromText(L""), L"0.1L");
    EXPECT_EQ(CutRuleFromText(L"0.2L"), L"0.2L");
    const auto a = KeptInSpan(0, 12000, 0, 6000, 600);
    const auto b = KeptInSpan(0, 12000, 6000, 12000, 600);
    ASSERT_TRUE(a && b);
    EXPECT_DOUBLE_EQ(a->start, 600);
    EXPECT_DOUBLE_EQ(a->end, 5400);
    EXPECT_DOUBLE_EQ(b->start, 6600);
    EXPECT_DOUBLE_EQ(b->end, 11400);
    // The first bar stops at 5000, short of 6600 where that span's kept part begins; in the next,
    // 600 off each end of a 1000 span leaves 600 to 400, which is empty.
    EXPECT_FALSE(KeptInSpan(0, 5000, 6000, 12000, 600));
    EXPECT_FALSE(KeptInSpan(0, 5000, 0, 1000, 600));
}

TEST(BarEditKeywords, AnchorageKeywords) {
    auto w = AnchorageKeywordFromText(L"w150");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->hook);
    EXPECT_EQ(w->formula, L"150");
    auto z = AnchorageKeywordFromText(L"  Z35d");
    ASSERT_TRUE(z);
    EXPECT_FALSE(z->hook);
    EXPECT_EQ(z->formula, L"35d");
    // The letter must come first, blanks aside, and needs a formula after it.
    EXPECT_FALSE(AnchorageKeywordFromText(L"w"));
    EXPECT_FALSE(AnchorageKeywordFromText(L"0w150"));
    EXPECT_FALSE(AnchorageKeywordFromText(L"x150"));
    EXPECT_FALSE(AnchorageKeywordFromText(L"   "));
    EXPECT_EQ(AnchoragePrompt(L""), L"①选择钢筋端部");
    EXPECT_EQ(AnchoragePrompt(L"w150"), L"①选择钢筋端部[w150]");
}

} // namespace
} // namespace korvath
