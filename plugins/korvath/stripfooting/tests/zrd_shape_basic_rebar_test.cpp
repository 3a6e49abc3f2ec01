// The strip footing's bar entity: its record, counts, row merging and splitting, joints.
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;

ShapeBasicBarRow Row(double length, int count, int spacing = 200, int kind = kRowPlain) {
    RebarSpecN spec;
    spec.Set(3, 12, spacing);
    return ShapeBasicBarRow({0, 0, 0}, {0, 1, 0}, {{length, 0, 0}}, count, spec, kind, (count - 1) * spacing);
}

Bytes Written(const ZrdShapeBasicRebar& bar) {
    sys::FileStream s;
    bar.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

void ReadInto(const Bytes& bytes, ZrdShapeBasicRebar* bar) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    bar->Read(&s);
}

TEST(ZrdShapeBasicRebar, RecordRoundTripAndVersions) {
    testing::HostFixture host;
    ZrdShapeBasicRebar bar(77);
    bar.mainBars = true;
    bar.description = L"受力筋@200";
    bar.joints = {RebarJoint(8000, 1, 420)};
    bar.AppendRow(Row(2000, 12));
    bar.rows[0].endLeg = sys::Point3d(0, 0, 150);
    ZrdShapeBasicRebar read;
    ReadInto(Written(bar), &read);
    EXPECT_TRUE(read.IsEqual(&bar));
    EXPECT_EQ(read.OwnerId(), 77u);

    Bytes v0 = Written(bar);
    v0[0] = 0;
    v0.erase(v0.begin() + 1); // version 0 has no main flag
    ZrdShapeBasicRebar old;
    ReadInto(v0, &old);
    EXPECT_FALSE(old.mainBars);
    EXPECT_EQ(old.rows, bar.rows);

    Bytes v2 = Written(bar);
    v2[0] = 2;
    ZrdShapeBasicRebar newer;
    ReadInto(v2, &newer);
    EXPECT_TRUE(newer.mainBars) << "read like version 1";

    ZrdShapeBasicRebar kept(5);
    const Bytes whole = Written(bar);
    Bytes part(whole.begin(), whole.end() - 3);
    EXPECT_ANY_THROW(ReadInto(part, &kept));
    EXPECT_TRUE(kept.rows.empty());
    EXPECT_EQ(kept.OwnerId(), 5u);
}

TEST(ZrdShapeBasicRebar, CountsOfAllRows) {
    ZrdShapeBasicRebar bar;
    bar.AppendRow(Row(2000, 12));
    bar.AppendRow(Row(2000, 3));
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bar.GetCount(&multiplier, 0), 15);
    EXPECT_EQ(multiplier, 1);
    ZrdShapeBasicRebar third;
    third.AppendRow(Row(2000, 4, 200, kRowKind3));
    third.AppendRow(Row(2000, 4, 200, kRowKind3));
    third.GetCount(&multiplier, 0);
    EXPECT_EQ(multiplier, 2);
}

// The list's weight is worked from the diameter a bar answers: an A6.5 row answers its half
// millimetre (0.00617 x 6.5^2 = 0.2607 kg/m, against 0.2221 for A6).
TEST(ZrdShapeBasicRebar, AHalfMillimetreRowAnswersItsHalfToTheList) {
    ZrdShapeBasicRebar bar;
    ShapeBasicBarRow row = Row(2000, 4);
    row.spec.spec.SetRaw(1, 6 | RebarSpec::kHalfMillimetre);
    bar.AppendRow(row);
    sys::GradeDiameter answered;
    bar.GetGradeDiameter(&answered);
    EXPECT_EQ(answered.grade, 1);
    EXPECT_FLOAT_EQ(answered.Diameter(), 6.5F);
}

TEST(ZrdShapeBasicRebar, ARowFiveMillimetresLongerMergesSixDoesNot) {
    ZrdShapeBasicRebar bar;
    bar.AppendRow(Row(2000, 5));
    EXPECT_TRUE(bar.TryMergeRow(Row(2005, 5)));
    EXPECT_FALSE(bar.TryMergeRow(Row(2006, 5)));
    EXPECT_FALSE(bar.TryMergeRow(Row(2000, 5, 200, kRowEdgePair)));
    EXPECT_EQ(bar.rows.size(), 2u);
}

TEST(ShapeBasicBarRow, SplittingAlternateBarsKeepsEachRowOnItsOwnLastBar) {
    const struct {
        int count;
        int span;
        int keptCount, keptSpan, movedCount, movedSpan;
    } cases[] = {
        {5, 800, 3, 800, 2, 400},  // regular grid, odd
        {4, 600, 2, 400, 2, 400},  // regular grid, even
        {4, 650, 2, 400, 2, 450},  // last gap longer
        {2, 100, 1, 0, 1, 0},      // last gap shorter than the spacing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ShapeBasicBarRow row = Row(1000, c.count);
        row.span = static_cast<std::uint32_t>(c.span);
        const double lastBar = row.BarOffset(c.count - 1);
        ShapeBasicBarRow moved;
        ASSERT_TRUE(row.SplitAlternate(&moved));
        EXPECT_EQ(row.count, c.keptCount);
        EXPECT_EQ(static_cast<int>(row.span), c.keptSpan);
        EXPECT_EQ(moved.count, c.movedCount);
        EXPECT_EQ(static_cast<int>(moved.span), c.movedSpan);
        EXPECT_EQ(row.Spacing(), 400);
        // One of the two rows ends on the whole row's last bar.
        const double keptLast = row.start.y + row.BarOffset(row.count - 1);
        const double movedLast = moved.start.y + moved.BarOffset(moved.count - 1);
        if (c.count >= 3) {
            EXPECT_DOUBLE_EQ(std::max(keptLast, movedLast), lastBar);
        }
    }
    ShapeBasicBarRow one = Row(1000, 1);
    ShapeBasicBarRow out;
    EXPECT_FALSE(one.SplitAlternate(&out));
    EXPECT_EQ(one.count, 1);
}

TEST(ShapeBasicBarRow, Lines) {
    ShapeBasicBarRow row = Row(1000, 5);
    sys::Point2d a;
    sys::Point2d b;
    row.DistributionLine(&a, &b);
    EXPECT_EQ(a, sys::Point2d(500, 0));
    EXPECT_EQ(b, sys::Point2d(500, 800));
    EXPECT_EQ(row.Centre(), sys::Point2d(500, 400));
    row.MiddleBar(&a, &b);
    EXPECT_EQ(a, sys::Point2d(0, 400));
    EXPECT_EQ(b, sys::Point2d(1000, 400));
    EXPECT_EQ(row.BarLength(), 1000);
}

TEST(ZrdShapeBasicRebar, ABarShorterThanStockHasNoJoints) {
    testing::HostFixture host;
    ZrdShapeBasicRebar bar;
    bar.AppendRow(Row(2000, 5));
    bar.PlaceJoints();
    EXPECT_TRUE(bar.joints.empty());
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

std::vector<sys::DirectedSegment2d> MemberAcrossAt(double y) {
    return {sys::DirectedSegment2d::Through({-1000, y}, {2000, y})};
}

TEST(ShapeBasicBarRow, AMemberCrossingTheRowCutsItAfterTheBarsBeforeTheCrossing) {
    ShapeBasicBarRow row = Row(1000, 10); // bars at y 0, 200 ... 1800
    ShapeBasicBarRow beyond;
    const auto across = MemberAcrossAt(650);
    ASSERT_TRUE(row.SplitAtLine(&across, &beyond));
    EXPECT_EQ(row.count, 4);
    EXPECT_EQ(static_cast<int>(row.span), 600);
    EXPECT_EQ(beyond.count, 6);
    EXPECT_DOUBLE_EQ(beyond.start.y, 800);
    EXPECT_EQ(static_cast<int>(beyond.span), 1000);

    ShapeBasicBarRow untouched = Row(1000, 10);
    const auto nearFirst = MemberAcrossAt(150);
    EXPECT_FALSE(untouched.SplitAtLine(&nearFirst, &beyond)) << "a crossing within the first spacing";
    const auto clear = MemberAcrossAt(5000);
    EXPECT_FALSE(untouched.SplitAtLine(&clear, &beyond));
    const std::vector<sys::DirectedSegment2d> none;
    EXPECT_FALSE(untouched.SplitAtLine(&none, &beyond));
    EXPECT_FALSE(untouched.SplitAtLine(nullptr, &beyond));
    EXPECT_EQ(untouched.count, 10);
    // A last gap longer than the spacing: a crossing past the third spacing would leave no
    // bar beyond it, so the row stays whole instead of wrapping its count.
    ShapeBasicBarRow wide = Row(1000, 4);
    wide.span = 650;
    const auto inLastGap = MemberAcrossAt(640);
    EXPECT_FALSE(wide.SplitAtLine(&inLastGap, &beyond));
    EXPECT_EQ(wide.count, 4);
}

TEST(ShapeBasicBarRow, AnEdgePairCutAnywhereGivesItsTwoBarsSingly) {
    for (const double y : {150.0, 1700.0}) {
        ShapeBasicBarRow pair = Row(1000, 2, 200, kRowEdgePair);
        pair.span = 1800;
        ShapeBasicBarRow last;
        const auto across = MemberAcrossAt(y);
        ASSERT_TRUE(pair.SplitAtLine(&across, &last)) << y;
        EXPECT_EQ(pair.count, 1);
        EXPECT_EQ(pair.span, 0u);
        EXPECT_EQ(pair.kind, kRowPlain);
        EXPECT_EQ(last.count, 1);
        EXPECT_DOUBLE_EQ(last.start.y, 1800);
        EXPECT_EQ(last.kind, kRowPlain);
    }
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// A project with 9 m stock bars, butt joints that take no length of the bar (joint code 2)
// and a 90 degree bend adjustment of -2 d.
class JointProjectDocument final : public testing::NullDocument {
public:
    float bend90 = -2.0f;
    std::vector<int> bendAngles;

    void Query(int code, void* out, ...) override
    {
        va_list args;
        va_start(args, out);
        if (code == 14) {
            const int angle = va_arg(args, int);
            bendAngles.push_back(angle);
            const float value = angle == 90 ? bend90 : 0.0f;
            std::memcpy(out, &value, sizeof value);
        } else if (code == 15) {
            const int stock = 9000;
            std::memcpy(out, &stock, sizeof stock);
        } else if (code == 16) {
            const int jointCode = 2;
            std::memcpy(out, &jointCode, sizeof jointCode);
        } else if (code == 13) {
            *static_cast<std::int8_t*>(out) = 0;
        }
        va_end(args);
    }
};

class JointProject : public ::testing::Test {
protected:
    testing::FakeApplication app;
    JointProjectDocument document;
    sys::Application* previous = nullptr;

    void SetUp() override
    {
        app.document = &document;
        previous = sys::AppInstance();
        sys::SetAppInstance(&app);
    }
    void TearDown() override { sys::SetAppInstance(previous); }
};

TEST_F(JointProject, ALegAddsItsLengthLessTheBendAdjustmentAndNothingWithoutOne) {
    // C12 bars with a 150 mm leg: 150 + trunc(-2.0 × 12) = 150 - 24 = 126.
    ShapeBasicBarRow row = Row(20000, 5);
    row.startLeg = {0, 0, 150};
    EXPECT_EQ(row.LegLength(true), 126);
    EXPECT_EQ(document.bendAngles, std::vector<int>{90});
    // No leg at the end: 0, not the -24 of the adjustment.
    EXPECT_EQ(row.LegLength(false), 0);
    // A leg 150.9 long counts 150 whole millimetres; -2.05 × 12 = -24.6 counts -24.
    document.bend90 = -2.05f;
    row.endLeg = {0, 0, 150.9};
    EXPECT_EQ(row.LegLength(false), 126);
    // An end given by its code has no length here.
    row.endLeg = {DBL_MAX, 0, 4};
    EXPECT_EQ(row.LegLength(false), 0);
}

TEST_F(JointProject, TheFirstJointLeavesRoomOnTheFirstStockBarForTheLegAndItsBend) {
    // Hand working (22G101-3 strip footing bottom bar, C12, straight run 20000 with a 150 mm
    // leg at its start; stock 9000, butt joints of no length, bend adjustment -2 d):
    //   the leg uses 150 - 2 × 12 = 126 of the first stock bar;
    //   first joint 9000 - 126 = 8874 from the start, the next 9000 after it at 17874;
    //   a third would lie at 26874, beyond the 20000 of the bar: two joints.
    ZrdShapeBasicRebar bar;
    ShapeBasicBarRow row = Row(20000, 5);
    row.startLeg = {0, 0, 150};
    bar.AppendRow(row);
    bar.PlaceJoints();
    ASSERT_EQ(bar.joints.size(), 2u);
    EXPECT_EQ(bar.joints[0].gap, 8874);
    EXPECT_EQ(bar.joints[1].gap, 9000);
}

} // namespace
} // namespace korvath
