// The stub-length command's prompt text and the tilt command's inclination.
#include <gtest/gtest.h>

#include <climits>

#include "plugins/pellimor/commands/column_tilt.h"
#include "plugins/pellimor/commands/stub_length_answer.h"

namespace {

using pellimor::StubLengthAnswer;
using pellimor::StubLengths;

// The prompt itself goes back in as the answer, so the parser has to get past the leading words to
// the pair 750,1500 and must not take the text for an expression.
TEST(StubLengthAnswer, TheUntypedPromptKeepsTheDefaults) {
    StubLengths lengths;
    EXPECT_EQ(lengths.Prompt(), L"选择钢筋750,1500");
    const auto answer = StubLengthAnswer::Interpret(lengths.Prompt(), lengths);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsFixed());
    // True picks the second number of the pair, false the first.
    EXPECT_EQ(*answer->Length(true, 0, 0), 1500);
    EXPECT_EQ(*answer->Length(false, 0, 0), 750);
    // A fixed length counts from the column bottom.
    EXPECT_EQ(answer->NewBottom(300, 50, 750), 800);
}

TEST(StubLengthAnswer, ATypedPairSetsLowThenHighAndTheNextPrompt) {
    StubLengths lengths;
    const auto answer = StubLengthAnswer::Interpret(L"1000,500", lengths);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer->Length(false, 0, 0), 1000);
    EXPECT_EQ(*answer->Length(true, 0, 0), 500);
    EXPECT_EQ(lengths.Prompt(), L"选择钢筋1000,500");

    // Text before the pair is skipped, and a number beyond the int range stops at INT_MAX
    // (2147483647) instead of wrapping.
    StubLengths huge;
    ASSERT_TRUE(StubLengthAnswer::Interpret(L"x 99999999999,20", huge));
    EXPECT_EQ(huge.low, INT_MAX);
    EXPECT_EQ(huge.high, 20);
}

TEST(StubLengthAnswer, AnExpressionGivesAChangeFromTheCurrentBottom) {
    StubLengths lengths;
    const auto lift = StubLengthAnswer::Interpret(L"200", lengths);
    ASSERT_TRUE(lift);
    EXPECT_FALSE(lift->IsFixed());
    EXPECT_EQ(lengths.low, 750);
    // The column bottom of 50 drops out here: 800 becomes 1000 and 1550 becomes 1750.
    for (double bottom : {800.0, 1550.0}) EXPECT_EQ(lift->NewBottom(bottom, 50, *lift->Length(false, 3, 0)), bottom + 200);

    // b and H are the bottom elevation (metres) and the stub; B names b.
    const auto upper = StubLengthAnswer::Interpret(L"B*100+H", lengths);
    const auto lower = StubLengthAnswer::Interpret(L"b*100+h", lengths);
    ASSERT_TRUE(upper && lower);
    // 2.5 * 100 + 750 = 1000 in either letter case.
    EXPECT_EQ(*upper->Length(false, 2.5, 750), 1000);
    EXPECT_EQ(*lower->Length(false, 2.5, 750), 1000);

    // An expression that fails for the trial values ends the command, lengths unchanged.
    EXPECT_FALSE(StubLengthAnswer::Interpret(L"q+1", lengths));
    // A comma alone does not make a pair; the part after it has to be a number too.
    EXPECT_FALSE(StubLengthAnswer::Interpret(L"1,x", lengths));
    EXPECT_EQ(lengths.low, 750);
}

TEST(ColumnTilt, TwoPointsGiveADirectionAndAmount) {
    // The offsets are 300 and 400, so the distance is 500 and the unit direction 300/500 and
    // 400/500.
    const auto tilt = pellimor::ColumnTilt::FromPoints({1000, 1000}, {1300, 1400});
    EXPECT_DOUBLE_EQ(tilt.direction.x, 0.6);
    EXPECT_DOUBLE_EQ(tilt.direction.y, 0.8);
    EXPECT_DOUBLE_EQ(tilt.amount, 500);
    // Coinciding points have no direction; zeros are expected, not the result of dividing by a
    // zero length.
    const auto upright = pellimor::ColumnTilt::FromPoints({1000, 1000}, {1000, 1000});
    EXPECT_EQ(upright.direction.x, 0);
    EXPECT_EQ(upright.direction.y, 0);
    EXPECT_EQ(upright.amount, 0);
}

} // namespace
