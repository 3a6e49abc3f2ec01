/*
 * Checks a footing joint's label text, effective length, equality and stored list form. The cases
 * set the high bit of the type byte to show which results ignore it and which do not.
 */
#include "plugins/korvath/bars/footing_joint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/specs/tests/byte_streams.h"

namespace korvath {
namespace {

FootingJoint Joint(std::uint32_t position, std::uint8_t type, std::int16_t length)
{
    FootingJoint j;
    j.position = position;
    j.typeByte = type;
    j.length = length;
    return j;
}

TEST(FootingJointTest, Label)
{
    struct Case {
        int type;
        int length;
        const wchar_t* text;
    } cases[] = {
        {1, 35, L"搭35"}, {7, 0, L"挤"},       {0, 35, L""},        {8, 35, L""},
        {2, 5, L"套5"},   {6, 12000, L"双12000"}, {1 | 0x80, 35, L"搭35"},
    };
    // Types 0 and 8 give no text even with a length, and 0x81 reads the same as type 1.
    for (const Case& c : cases) {
        wchar_t out[FootingJoint::kLabelCapacity];
        const FootingJoint j = Joint(0, static_cast<std::uint8_t>(c.type), static_cast<std::int16_t>(c.length));
        const int n = j.Label(out);
        EXPECT_EQ(std::wstring(out, static_cast<std::size_t>(n)), c.text) << c.type << " " << c.length;
    }
}

TEST(FootingJointTest, EffectiveLength)
{
    struct Case {
        int type;
        int length;
        int expected;
    } cases[] = {
        {2, 5, 3}, {2, 4, 2}, {6, 5, 5}, {1, 7, 7}, {5, 9, 9}, {3, 0, 0}, {1, 0, 0}, {7 | 0x80, 5, 3},
    };
    // Types 2 and 7 halve the length, rounding up: 5 gives 3 and 4 gives 2. The other types here
    // keep it whole.
    for (const Case& c : cases)
        EXPECT_EQ(Joint(0, static_cast<std::uint8_t>(c.type), static_cast<std::int16_t>(c.length)).EffectiveLength(),
                  c.expected)
            << c.type << " " << c.length;
}

TEST(FootingJointTest, EqualityCountsTheFlag)
{
    FootingJoint a = Joint(1500, 2, 40);
    FootingJoint b;
    b.Copy(a);
    EXPECT_TRUE(a.Equals(b));
    b.SetFlag();
    EXPECT_EQ(b.Type(), 2);
    EXPECT_FALSE(a.Equals(b));
    // Copying again drops the flag, so the position alone makes the next comparison fail.
    b.Copy(a);
    b.position = 1501;
    EXPECT_FALSE(a.Equals(b));
    b.Clear();
    EXPECT_TRUE(b.Equals(FootingJoint{}));
}

TEST(FootingJointTest, ListRoundTrips)
{
    // 4000000000 exceeds a signed 32-bit value and -3 needs its sign, so both would show a wrong
    // integer type.
    const std::vector<FootingJoint> list = {Joint(1000, 1, 35), Joint(4000000000u, 0x82, -3), Joint(0, 7, 0)};
    testing::ByteWriter out;
    WriteFootingJoints(list, &out);
    // A 2-byte count and three records of 10 bytes. In each the length comes before the position,
    // low byte first (1000 is E8 03), and the type byte is last.
    ASSERT_EQ(out.bytes.size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(out.bytes.begin(), out.bytes.begin() + 12),
              (std::vector<std::uint8_t>{3, 0, 0, 35, 0, 0, 0, 0xE8, 0x03, 0, 0, 1}));

    // Starts with four filled joints, so the read must replace and shrink the list.
    std::vector<FootingJoint> back(4, Joint(9, 9, 9));
    testing::ByteReader in(out.bytes);
    ReadFootingJoints(back, &in);
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(back[i].Equals(list[i])) << i;
}

TEST(FootingJointTest, NegativeCountReadsNoneAndShortDataThrows)
{
    std::vector<FootingJoint> list(2);
    // Low byte first, these two bytes are the 16-bit count -32768.
    testing::ByteReader negative({0x00, 0x80});
    ReadFootingJoints(list, &negative);
    EXPECT_TRUE(list.empty());

    // Announces one record but holds only 7 of its 10 bytes.
    testing::ByteReader shortList({1, 0, 0, 35, 0, 0, 0, 1, 0});
    EXPECT_THROW(ReadFootingJoints(list, &shortList), const char*);
}

} // namespace
} // namespace korvath
