// The free bar's bar entity: its record, its count in both forms, its middle and its sketch.
#include "plugins/korvath/freebar/zrd_rebar_alone.h"

#include <gtest/gtest.h>

#include <vector>

#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// Bit 0 marks the spacing form, the spacing starts at bit 1 and the width at bit 14, as
// ZrdAlone::LayoutWord packs them. A spacing of 200 over a width of 1000 gives 1 + 400 + 16384000
// = 16384401.
constexpr std::int32_t SpacingLayout(int spacing, int width) { return 1 | (spacing << 1) | (width << 14); }
// Bit 0 stays clear for the count form, so 6 bars give 12.
constexpr std::int32_t CountLayout(int count) { return count << 1; }

// Only Polyline is recorded. A shape reported through another callback would leave lengths empty
// and both codes at -1.
struct SketchVisitor : sys::ZrRebarBase::Perform {
    std::vector<std::int64_t> lengths;
    int startCode = -1;
    int endCode = -1;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* v, int count, int c1, int c2) override
    {
        for (int i = 0; i < count; ++i) lengths.push_back(std::int64_t{v[i].length});
        startCode = c1;
        endCode = c2;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}
};

// Grade 3 is the one written as "C" in spec texts such as "C8@200". The diameter is held in a
// byte, so it must stay below 256.
RebarSpec C(int diameter)
{
    RebarSpec s;
    s.grade = 3;
    s.diameter = static_cast<std::uint8_t>(diameter);
    return s;
}

TEST(ZrdRebarAlone, CountsBarsInBothForms)
{
    const ZrdRebarAlone counted(7, {0, 0, 0}, {3000, 0}, {}, {}, C(25), CountLayout(6));
    std::uint16_t multiplier = 0;
    EXPECT_EQ(counted.GetCount(&multiplier, 0), 6);
    EXPECT_EQ(multiplier, 1);
    // The count is the width over the spacing, rounded to nearest, plus one. 1050 / 200 = 5.25
    // gives 5 + 1 = 6, while 1100 / 200 = 5.5 gives 6 + 1 = 7, so neither rounding down nor
    // rounding up would pass all four rows.
    const int widths[][2] = {{200, 2}, {1000, 6}, {1050, 6}, {1100, 7}};
    for (const auto& w : widths) {
        const ZrdRebarAlone spaced(7, {0, 0, 0}, {3000, 0}, {}, {}, C(8), SpacingLayout(200, w[0]));
        EXPECT_EQ(spaced.Width(), w[0]);
        EXPECT_EQ(spaced.Number(), 200);
        EXPECT_EQ(spaced.GetCount(nullptr, 0), w[1]) << w[0];
    }
}

TEST(ZrdRebarAlone, TheMiddleOfSpacedBarsLiesHalfTheWidthToTheLeft)
{
    // Half of the 2000 vector moves x from 100 to 1100. Left of a bar running along +x is +y, so
    // half of the 1000 width gives y = 500.
    const ZrdRebarAlone spaced(7, {100, 0, 0}, {2000, 0}, {}, {}, C(8), SpacingLayout(200, 1000));
    EXPECT_EQ(spaced.MidPoint(), (sys::Point2d{1100, 500}));
    const ZrdRebarAlone counted(7, {100, 0, 0}, {2000, 0}, {}, {}, C(8), CountLayout(3));
    EXPECT_EQ(counted.MidPoint(), (sys::Point2d{1100, 0}));
}

TEST(ZrdRebarAlone, RecordReadsBackEqual)
{
    ZrdRebarAlone bars(42, {1, 2, 3}, {4000, 5}, EndShape::FromText(L"90 300,90 200"), EndShape::FromText(L"-45 100"),
                       C(12), SpacingLayout(150, 900));
    sys::FileStream s;
    bars.Write(&s);
    s.Seek(0);
    ZrdRebarAlone back;
    back.Read(&s);
    EXPECT_EQ(back.OwnerId(), 42u);
    EXPECT_EQ(back.layout, bars.layout);
    EXPECT_EQ(back.base, bars.base);
    EXPECT_EQ(back.vector, bars.vector);
    EXPECT_FALSE(back.startShape.Differs(bars.startShape));
    EXPECT_FALSE(back.endShape.Differs(bars.endShape));
    sys::FileStream again;
    back.Write(&again);
    again.Seek(0);
    ZrdRebarAlone third;
    third.Read(&again);
    EXPECT_TRUE(third.IsEqual(&back));
    // Clone(nullptr) makes a new object that belongs to the caller, hence the delete below.
    sys::HandledObject* copy = bars.Clone(nullptr);
    EXPECT_TRUE(copy->IsEqual(&bars));
    delete copy;
}

TEST(ZrdRebarAlone, SketchRunsFromTheOuterStartLegToTheOuterEndLeg)
{
    const ZrdRebarAlone bars(1, {0, 0, 0}, {3000, 0}, EndShape::FromText(L"90 300,90 200"),
                             EndShape::FromText(L"90 150,-90 50"), C(12), CountLayout(2));
    SketchVisitor v;
    bars.DescribeShape(&v, 0, 0);
    // The start legs come outermost first, so 200 precedes 300 although the text names the leg
    // next to the bar first. Each vertex carries the length of the segment that leaves it, and the
    // sixth, closing vertex has none and reads 0.
    EXPECT_EQ(v.lengths, (std::vector<std::int64_t>{200, 300, 3000, 150, 50, 0}));
    EXPECT_EQ(v.startCode, 11);
    EXPECT_EQ(v.endCode, 7);
}

} // namespace
} // namespace korvath
