// The end-shape notation, its record and the bar count across a width.
#include "plugins/korvath/freebar/end_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/freebar/bar_count_for_width.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

struct TextCase {
    const wchar_t* typed;
    const wchar_t* shown;
};

TEST(EndShapeText, TypedTextsAreShownInTheirFullForm)
{
    // An angle's size is held to 10..170, so 5 becomes 10 and 200 becomes 170. A minus on the
    // length moves to the angle, 45 -300 giving -45 300, and a length stops at 4194303, which is
    // 2^22 - 1.
    const TextCase cases[] = {
        {L"90 0", L"90 90"},          // the single number 90
        {L"0 300", L"90 300"},        // a leading 0 is no first value
        {L"300", L"90 300"},
        {L"-300", L"-90 300"},
        {L"90 300 5", L"90 3005"},    // a third number continues the length
        {L"90 300，90 200", L"90 300,90 200"},
        {L"90 300, 90 200", L"90 300,90 200"},
        {L"5 300", L"10 300"},
        {L"200 300", L"170 300"},
        {L"45 -300", L"-45 300"},
        {L"0", L"无"},
        {L"无", L"无"},
        {L"", L"无"},
        {L"- + -+ ,", L"无"},
        {L"1 1,2 2,3 3,4 4,5 5,6 6,7 7", L"10 1,10 2,10 3,10 4,10 5"}, // cut to five
        {L"90 99999999999999999999", L"90 4194303"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(EndShape::FromText(c.typed).Format(), c.shown) << c.typed;
}

TEST(EndShapeText, EqualityLooksOnlyAtTheSegmentsInUse)
{
    EndShape a = EndShape::FromText(L"90 300");
    EndShape b = a;
    // One segment is in use, so segment[3] lies beyond the count and may hold anything without
    // making the shapes differ.
    b.segment[3] = 12345;
    EXPECT_FALSE(a.Differs(b));
    b.segment[0] ^= 1;
    EXPECT_TRUE(a.Differs(b));
    EXPECT_TRUE(a.Differs(EndShape::FromText(L"90 300,90 300")));
}

TEST(EndShapeRecord, ReadsBackAndRefusesACountAboveFive)
{
    const EndShape shape = EndShape::FromText(L"90 300,-45 200");
    sys::FileStream s;
    shape.Write(s);
    s.Seek(0);
    EndShape back;
    back.Read(s);
    EXPECT_FALSE(back.Differs(shape));

    // 6 is one above the limit, and -1 would pass a check of the upper limit alone. Eight integers
    // follow the count, so for 6 the refusal cannot come from a stream that ran out. The target
    // must keep its earlier shape after the throw.
    for (std::int16_t stored : {std::int16_t{6}, std::int16_t{-1}, std::int16_t{32767}}) {
        sys::FileStream forged;
        forged.WriteInt16(stored);
        for (int i = 0; i < 8; ++i) forged.WriteInt32(0x12345);
        forged.Seek(0);
        EndShape kept = shape;
        EXPECT_THROW(kept.Read(forged), const char*) << stored;
        EXPECT_FALSE(kept.Differs(shape)) << stored;
    }
}

TEST(EndShapePath, APositiveAngleTurnsDownAtBothEnds)
{
    const EndShape hook = EndShape::FromText(L"90 300");
    std::vector<sys::Point3d> path{{0, 0, 0}, {1000, 0, 0}};
    const sys::Point3d side{0, 1, 0};
    // True adds the segment in front of the path, false behind it, so two points become four, with
    // the hook tips first and last.
    hook.ApplyToPath(path, side, true);
    hook.ApplyToPath(path, side, false);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_NEAR(path.front().x, 0, 1e-9);
    EXPECT_NEAR(path.front().z, -300, 1e-9);
    EXPECT_NEAR(path.back().x, 1000, 1e-9);
    EXPECT_NEAR(path.back().z, -300, 1e-9);
}

TEST(EndShapePicture, SegmentsAreAddedOutsideTheBody)
{
    std::vector<sys::Point2d> start;
    EndShape::FromText(L"90 100").BuildPicture(start, true);
    // Six body points and one segment make seven; the start's new point comes first, the end's
    // last, an order ShapeHook::Draw relies on.
    ASSERT_EQ(start.size(), 7u);
    EXPECT_NEAR(start.front().x, -80, 1e-9);
    EXPECT_NEAR(start.front().y, -100, 1e-9);
    std::vector<sys::Point2d> end;
    EndShape::FromText(L"90 100").BuildPicture(end, false);
    ASSERT_EQ(end.size(), 7u);
    EXPECT_NEAR(end.back().y, -100, 1e-9);
}

TEST(BarCountForWidth, BothEdgesAndAGenerousLastGap)
{
    // The count is whole gaps plus one, and one more when the remainder exceeds 0.35 of the
    // spacing: 1070 leaves 70 after 5 gaps, not above 70, so 6 bars; 1071 leaves 71, so 7.
    const int cases[][2] = {{200, 2}, {250, 2}, {270, 2}, {300, 3}, {1000, 6}, {1050, 6}, {1070, 6}, {1071, 7}, {1100, 7}};
    for (const auto& c : cases) EXPECT_EQ(BarCountForWidth(c[0], 200), c[1]) << c[0];
    // A spacing of 0 cannot be divided by and gives just the two edge bars.
    EXPECT_EQ(BarCountForWidth(1000, 0), 2);
}

} // namespace
} // namespace korvath
