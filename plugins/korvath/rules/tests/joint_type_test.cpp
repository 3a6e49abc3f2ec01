/*
 * Checks that joint type codes 0 to 6 and their names convert both ways, while other codes give an
 * empty name and other texts, even with one trailing space, give kJointNone.
 */
#include "plugins/korvath/rules/joint_type.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(JointTypeNames, NamesReadBackAndOthersAreNone)
{
    for (int code = 0; code <= 6; ++code) {
        ASSERT_FALSE(JointTypeName(code).empty());
        EXPECT_EQ(ParseJointTypeName(JointTypeName(code)), code);
    }
    EXPECT_EQ(JointTypeName(3), L"反丝套筒");
    EXPECT_TRUE(JointTypeName(-1).empty());
    EXPECT_TRUE(JointTypeName(7).empty());
    EXPECT_EQ(ParseJointTypeName(L"套筒 "), kJointNone);
    EXPECT_EQ(ParseJointTypeName(L""), kJointNone);
}

} // namespace
} // namespace korvath
