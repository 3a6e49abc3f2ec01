/*
 * Exercises RebarJoint, a record of a spec, a gap, a kind byte and a 16-bit length, along with the
 * text and binary forms it passes through. ParseText turns typed shorthand into kind and length,
 * and FormatLabel turns those back into a short label that can depend on the previous joint. The
 * kind byte holds both a type and a mark, so several tests change one and check that the other
 * survives. The closing tests push records through ByteWriter and ByteReader to pin the byte
 * layout that WriteRebarJoints and ReadRebarJoints share.
 */
#include "plugins/korvath/bars/rebar_joint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/specs/tests/byte_streams.h"

namespace korvath {
namespace {

// Builds the string from the returned character count, so comparisons cover exactly what
// FormatLabel reports as written.
std::wstring Label(const RebarJoint& j, const RebarJoint* previous = nullptr)
{
    wchar_t out[RebarJoint::kLabelCapacity];
    const int n = j.FormatLabel(out, previous);
    return std::wstring(out, static_cast<std::size_t>(n));
}

TEST(RebarJointTest, ParseTextTakesTypeAndLength)
{
    // The result adds 1 for a recognised type and 2 for a number: "t" gives 1, "500" gives 2,
    // "DM300" gives 3. A type without a number sets the length to 0.
    struct Case {
        const wchar_t* text;
        int type;
        int length;
        int result;
    } cases[] = {
        {L"DM300", 5, 300, 3},
        {L"dm300", 5, 300, 3},
        {L"D300", 4, 300, 3},
        {L"dj", 1, 0, 1},
        {L"DJ450", 1, 450, 3},
        {L"500", 2, 500, 2}, // keeps the type it had
        {L"搭", 1, 0, 1},
        {L"套35", 2, 35, 3},
        {L"t", 2, 0, 1},
        {L"反", 3, 0, 1},
        {L"f12", 3, 12, 3},
        {L"对", 4, 0, 1},
        {L"单10d", 5, 10, 3},
        {L"双", 6, 0, 1},
        {L"S", 6, 0, 1},
        {L"挤", 7, 0, 1},
        {L"T-20", 2, 20, 3},  // the length is the magnitude
        {L"x", 2, 0, 0},      // no type, no number: the length still becomes 0
        {L"", 2, 0, 0},
        {L"搭99999", 1, 32767, 3}, // held at what the field can carry
    };
    for (const Case& c : cases) {
        // Starting from a sleeve of length 77 exposes a kept type (2) or a stale length in the
        // rows whose text gives just one part.
        RebarJoint j(100, RebarJoint::kSleeve, 77);
        EXPECT_EQ(j.ParseText(c.text, 1), c.result) << std::wstring(c.text).size();
        EXPECT_EQ(j.Type(), c.type) << c.result;
        EXPECT_EQ(j.Length(), c.length) << c.result;
        EXPECT_EQ(j.gap, 100);
    }
}

TEST(RebarJointTest, ParseTextKeepsTheMarkAndTogglesItOnRequest)
{
    RebarJoint j(100, RebarJoint::kLap, 300);
    // On its own f sets type 3, so "fq" has to be recognised as a whole. The toggle leaves length
    // 300 alone although the text carries no number.
    EXPECT_EQ(j.ParseText(L"fq", 1), 4);
    EXPECT_TRUE(j.IsMarked());
    EXPECT_EQ(j.Type(), RebarJoint::kLap);
    EXPECT_EQ(j.Length(), 300);
    EXPECT_EQ(j.ParseText(L"D200", 1), 3);
    EXPECT_TRUE(j.IsMarked());
    EXPECT_EQ(j.Type(), RebarJoint::kButtWeld);
    EXPECT_EQ(j.ParseText(L"FQ", 1), 4);
    EXPECT_FALSE(j.IsMarked());
    // The raw byte shows that the mark bit is gone, which Type() alone would not reveal.
    EXPECT_EQ(j.kind, RebarJoint::kButtWeld);
}

TEST(RebarJointTest, ParseTextDoesNothingWhenNotEnabled)
{
    RebarJoint j(100, RebarJoint::kLap, 300);
    EXPECT_EQ(j.ParseText(L"DM500", 0), 0);
    EXPECT_EQ(j.kind, RebarJoint::kLap);
    EXPECT_EQ(j.length, 300);
}

TEST(RebarJointTest, FormatLabel)
{
    // The number is cut to four characters, not rounded: 12000 prints as 1200. After an equal lap
    // the type character stands alone.
    const RebarJoint lap(0, RebarJoint::kLap, 12000);
    EXPECT_EQ(Label(lap), L"搭1200");
    EXPECT_EQ(Label(lap, &lap), L"搭");
    EXPECT_EQ(Label(RebarJoint(0, RebarJoint::kLap, 450), &lap), L"搭450");

    // Unlike a lap, a sleeve repeats its length even after an equal sleeve.
    const RebarJoint sleeve(0, RebarJoint::kSleeve, 45);
    EXPECT_EQ(Label(sleeve, &sleeve), L"套45");

    struct Case {
        int kind;
        int length;
        const wchar_t* text;
    } cases[] = {
        {RebarJoint::kNone, 500, L""},
        {8, 500, L""},
        {RebarJoint::kLap | RebarJoint::kMark, 0, L"搭"},
        {RebarJoint::kReverseSleeve, 9999, L"反9999"},
        {RebarJoint::kButtWeld, 10000, L"对1000"},
        {RebarJoint::kSingleWeld, 32767, L"单3276"},
        {RebarJoint::kDoubleWeld, 99, L"双99"},
        {RebarJoint::kCrimpedSleeve, -5, L"挤-5"},
    };
    for (const Case& c : cases) {
        RebarJoint j(0, static_cast<std::uint8_t>(c.kind), static_cast<std::int16_t>(c.length));
        EXPECT_EQ(Label(j), c.text) << c.kind << " " << c.length;
    }
    // A run of equal crimps and welds is labelled once as well.
    const RebarJoint crimp(0, RebarJoint::kCrimpedSleeve, 40);
    EXPECT_EQ(Label(crimp, &crimp), L"挤");
    // Both lengths are 40, but the type differs from the previous joint's, so the number is
    // written again.
    const RebarJoint weld(0, RebarJoint::kDoubleWeld, 40);
    EXPECT_EQ(Label(weld, &crimp), L"双40");
}

TEST(RebarJointTest, EffectiveLength)
{
    // Sleeves and crimped sleeves count half their length, rounded up: 45 gives 23 and 7 gives 4.
    // Laps and single or double welds count in full.
    struct Case {
        int type;
        int length;
        int expected;
    } cases[] = {
        {RebarJoint::kSleeve, 45, 23},      {RebarJoint::kLap, 45, 45},          {RebarJoint::kSleeve, 500, 250},
        {RebarJoint::kButtWeld, 0, 0},      {RebarJoint::kLap, 0, 0},            {RebarJoint::kSingleWeld, 45, 45},
        {RebarJoint::kDoubleWeld, 45, 45},  {RebarJoint::kCrimpedSleeve, 7, 4}, {RebarJoint::kReverseSleeve, 1, 1},
    };
    for (const Case& c : cases) {
        // The mark is set in each row to show that it does not disturb the choice by type.
        RebarJoint j(0, static_cast<std::uint8_t>(c.type | RebarJoint::kMark), static_cast<std::int16_t>(c.length));
        EXPECT_EQ(j.EffectiveLength(), c.expected) << c.type << " " << c.length;
    }
}

TEST(RebarJointTest, SameAsAllowsOneMillimetreOfGap)
{
    RebarJoint a(1000, RebarJoint::kLap, 300);
    a.spec.Set(3, 20);
    RebarJoint b = a;
    b.gap = 1001;
    EXPECT_TRUE(a.SameAs(b));
    b.gap = 999;
    EXPECT_TRUE(a.SameAs(b));
    b.gap = 1002;
    EXPECT_FALSE(a.SameAs(b));
    b = a;
    b.SetMark();
    EXPECT_FALSE(a.SameAs(b));
    b = a;
    b.spec.Set(3, 22);
    EXPECT_FALSE(a.SameAs(b));
    b = a;
    b.length = 301;
    EXPECT_FALSE(a.SameAs(b));
    // These gaps differ by 2^32 - 1, which wraps to 1 in 32-bit arithmetic and would pass as one
    // millimetre. The minimum is spelled -2147483647 - 1 because 2147483648 does not fit an int.
    RebarJoint far(-2147483647 - 1, 0, 0);
    EXPECT_FALSE(far.SameAs(RebarJoint(2147483647, 0, 0)));
}

TEST(RebarJointTest, TypeAndMarkShareTheKindByte)
{
    RebarJoint j(0, RebarJoint::kLap, 0);
    j.SetMark();
    j.SetType(RebarJoint::kSleeve);
    EXPECT_EQ(j.kind, RebarJoint::kSleeve | RebarJoint::kMark);
    EXPECT_EQ(j.Type(), RebarJoint::kSleeve);
    EXPECT_FALSE(j.IsFullLength());
    j.SetType(RebarJoint::kDoubleWeld);
    EXPECT_TRUE(j.IsFullLength());
}

TEST(RebarJointTest, AssignTakesTheFourFieldsOfAnyLikeRecord)
{
    // Other is a local struct unrelated to RebarJoint, so Assign must work from the member names.
    // The kind 0x85 shows that the byte is copied whole, high bit included.
    struct Other {
        RebarSpec spec;
        std::int32_t gap;
        std::uint8_t kind;
        std::int16_t length;
    } other{{3, 25}, 4500, 0x85, 600};
    RebarJoint j;
    j.Assign(other);
    EXPECT_EQ(j.spec, (RebarSpec{3, 25}));
    EXPECT_EQ(j.gap, 4500);
    EXPECT_EQ(j.kind, 0x85);
    EXPECT_EQ(j.length, 600);
}

TEST(RebarJointTest, RecordLayout)
{
    RebarJoint j(0x01020304, 0x81, -2);
    j.spec.SetRaw(3, 0x94);
    testing::ByteWriter out;
    j.Write(&out);
    // A record is 12 bytes: a zero byte, the length widened to four bytes with its sign (-2
    // becomes FE FF FF FF), the gap, the kind and two spec bytes, low byte first.
    EXPECT_EQ(out.bytes, (std::vector<std::uint8_t>{0, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 0x81, 3, 0x94}));
}

TEST(RebarJointTest, ListRoundTrips)
{
    std::vector<RebarJoint> list = {RebarJoint(4500, RebarJoint::kLap, 1200), RebarJoint(9000, 0x82, 45),
                                    RebarJoint(-3, RebarJoint::kCrimpedSleeve, -7)};
    list[1].spec.Set(3, 25);
    testing::ByteWriter out;
    WriteRebarJoints(list, &out);
    // Two bytes of count plus three records of 12 bytes make 38.
    ASSERT_EQ(out.bytes.size(), 38u);
    EXPECT_EQ(out.bytes[0], 3);
    EXPECT_EQ(out.bytes[1], 0);

    // Five entries beforehand prove that reading shrinks the list to the stored count.
    std::vector<RebarJoint> back(5);
    testing::ByteReader in(out.bytes);
    ReadRebarJoints(back, &in);
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].spec, list[i].spec) << i;
        EXPECT_EQ(back[i].gap, list[i].gap) << i;
        EXPECT_EQ(back[i].kind, list[i].kind) << i;
        EXPECT_EQ(back[i].length, list[i].length) << i;
    }
    EXPECT_EQ(in.Tell(), 38u);
}

TEST(RebarJointTest, ReaderKeepsTheLow16BitsOfTheLength)
{
    // The stored length is 0x00051234, of which 0x1234 remains. The leading 7 does not stop the
    // read.
    std::vector<std::uint8_t> bytes = {1, 0, 7, 0x34, 0x12, 0x05, 0x00, 10, 0, 0, 0, 1, 3, 20};
    testing::ByteReader in(bytes);
    std::vector<RebarJoint> list;
    ReadRebarJoints(list, &in);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].length, 0x1234);
    EXPECT_EQ(list[0].gap, 10);
}

TEST(RebarJointTest, NegativeCountReadsNoneAndShortDataThrows)
{
    std::vector<RebarJoint> list(2);
    // The count is signed, so FF FF means -1 and the two old entries are dropped.
    testing::ByteReader negative({0xFF, 0xFF});
    ReadRebarJoints(list, &negative);
    EXPECT_TRUE(list.empty());

    // The count announces two records, but the second breaks off after one byte.
    testing::ByteReader shortList({2, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 3, 20, 0});
    EXPECT_THROW(ReadRebarJoints(list, &shortList), const char*);
}

} // namespace
} // namespace korvath
