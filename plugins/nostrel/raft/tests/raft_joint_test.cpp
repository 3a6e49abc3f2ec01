// The raft bar joint: its texts as typed and as shown, and the lengths derived from it.
#include <string>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_joint.h"

namespace nostrel {
namespace {

// The length is passed apart from the text because Parse goes by the count it is given: "dj" with
// a count of 0 yields 0 in the test below.
int ParseText(RaftJoint& joint, const std::wstring& text) {
    return joint.Parse(text.c_str(), static_cast<int>(text.size()));
}

TEST(RaftJoint, TypedTextsGiveTheirKindAndLength) {
    struct Case {
        const wchar_t* text;
        int result, type, length;
    };
    // The result adds 1 for a kind read and 2 for a length read, so "t" gives 1 and "dj600" gives
    // 3. "dj600" and "d600" are different kinds, so the longer keyword has to win over its first
    // letter. "单-250" shows that the sign is dropped.
    const Case cases[] = {
        {L"dj600", 3, 1, 600}, {L"DJ600", 3, 1, 600}, {L"d600", 3, 4, 600}, {L"t", 1, 2, 0},
        {L"搭500", 3, 1, 500},  {L"f300", 3, 3, 300},  {L"s", 1, 6, 0},     {L"单-250", 3, 5, 250},
        {L"挤", 1, 7, 0},       {L"x", 0, 9, 0},
    };
    for (const Case& c : cases) {
        RaftJoint joint;
        // Start values that no case expects to be written: "x" leaves the kind at 9, yet its
        // length goes from 1 to 0, so a text without a number still clears the length.
        joint.kind = 9;
        joint.length = 1;
        EXPECT_EQ(ParseText(joint, c.text), c.result) << c.text;
        EXPECT_EQ(joint.Type(), c.type) << c.text;
        EXPECT_EQ(joint.length, c.length) << c.text;
    }
    RaftJoint sleeve;
    sleeve.SetType(2);
    EXPECT_EQ(ParseText(sleeve, L"600"), 2);
    EXPECT_EQ(sleeve.Type(), 2) << "a number alone keeps the kind";
    EXPECT_EQ(sleeve.length, 600);
    EXPECT_EQ(sleeve.Parse(L"dj", 0), 0);
}

TEST(RaftJoint, TheKeywordFqTogglesTheFlagAlone) {
    RaftJoint joint;
    joint.SetType(1);
    joint.length = 500;
    EXPECT_EQ(ParseText(joint, L"fq"), 4);
    // The flag is the bit 0x80 above the type 1; the second "fq" clears it again. The length stays
    // 500, although other texts without a number set it to 0.
    EXPECT_EQ(joint.kind, 0x81);
    EXPECT_EQ(ParseText(joint, L"FQ"), 4);
    EXPECT_EQ(joint.kind, 0x01);
    EXPECT_EQ(joint.length, 500);
}

TEST(RaftJoint, FormatShowsTheMarkAndALengthOfAtMostFourDigits) {
    wchar_t out[16] = {};
    RaftJoint lap;
    lap.SetType(1);
    // Five digits are cut, not rounded or refused: 25000 shows as 2500, and with the mark that
    // makes the 5 characters returned.
    lap.length = 25000;
    EXPECT_EQ(lap.Format(out, nullptr), 5);
    EXPECT_EQ(std::wstring(out), L"搭2500");
    RaftJoint sleeve, before;
    sleeve.SetType(2);
    sleeve.length = 75;
    before = sleeve;
    EXPECT_EQ(sleeve.Format(out, &before), 3) << "a sleeve after the same sleeve still shows its length";
    // The lap is passed as its own predecessor, so kind and length are both equal.
    EXPECT_EQ(lap.Format(out, &lap), 1) << "the same lap again shows its mark alone";
    RaftJoint none;
    EXPECT_EQ(none.Format(out, nullptr), 0);
}

TEST(RaftJoint, DerivedLengths) {
    RaftJoint sleeve;
    sleeve.SetType(2);
    sleeve.length = 75;
    // An odd 75 splits into 37 and 38: one half rounds down and the other up, so together they
    // give the whole length.
    EXPECT_EQ(sleeve.EffectiveLength(), 37);
    EXPECT_EQ(sleeve.HalfLengthUp(), 38);
    EXPECT_EQ(sleeve.LapLength(), 0);
    RaftJoint lap;
    lap.SetType(6);
    lap.length = 300;
    EXPECT_EQ(lap.EffectiveLength(), 300);
    EXPECT_EQ(lap.LapLength(), 300);
    EXPECT_EQ(lap.SpreadDistance(), 500);
    lap.length = 400;
    EXPECT_EQ(lap.SpreadDistance(), 600);
}

TEST(RaftJoint, APositionTextTakesTheJointAfterThePlus) {
    RaftJoint joint;
    // Without a plus there is no joint to take, and the position is not touched either.
    EXPECT_FALSE(ParseJointPosition(L"3000", &joint));
    EXPECT_EQ(joint.position, 0);
    EXPECT_TRUE(ParseJointPosition(L"3000+  搭500", &joint));
    EXPECT_EQ(joint.position, 3000);
    EXPECT_EQ(joint.Type(), 1);
    EXPECT_EQ(joint.length, 500);
    EXPECT_TRUE(ParseJointPosition(L"-1200+t", &joint));
    EXPECT_EQ(joint.position, 1200) << "never negative";
}

// The length is the first signed integer of the text: the scan stops at a minus sign as at a
// digit, and a minus sign not followed by its digits holds no number.
TEST(RaftJoint, AMinusSignWithoutItsDigitsHoldsNoLength) {
    struct Case {
        const wchar_t* text;
        int result, length;
    };
    // In "搭-x500" the scan ends at the minus sign, finds no digit after it and never gets to 500.
    // In "搭x-500" the x is passed over and -500 is read as 500.
    const Case cases[] = {
        {L"搭-x500", 1, 0}, {L"对-", 1, 0}, {L"-", 0, 0}, {L"搭x-500", 3, 500}, {L"搭5-00", 3, 5},
    };
    for (const Case& c : cases) {
        RaftJoint joint;
        joint.length = 1;
        EXPECT_EQ(ParseText(joint, c.text), c.result) << c.text;
        EXPECT_EQ(joint.length, c.length) << c.text;
    }
}

// The position is the number the text opens with; a text that opens with a blank or a letter
// puts the joint at 0.
TEST(RaftJoint, ThePositionIsTheNumberTheTextOpensWith) {
    struct Case {
        const wchar_t* text;
        int position;
    };
    const Case cases[] = {
        {L"3000+搭500", 3000}, {L"-1200+t", 1200}, {L" 3000+搭500", 0}, {L"x3000+t", 0}, {L"30a00+t", 30},
    };
    for (const Case& c : cases) {
        RaftJoint joint;
        // A start value other than 0 shows that the zeros expected above are written, not left
        // over. The call succeeds for these texts too: the plus decides that, not the number.
        joint.position = 7;
        EXPECT_TRUE(ParseJointPosition(c.text, &joint)) << c.text;
        EXPECT_EQ(joint.position, c.position) << c.text;
    }
}

} // namespace
} // namespace nostrel
