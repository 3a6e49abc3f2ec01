#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/roof/cover_rebar_entity.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// Ten straight X bars of 2400 at 200, with a leg down at each end, and a varying run of
// three bars growing from 1000 to 1100 along y.
ZrdRoofRebar ZrdRoofRebarBars() {
    ZrdRoofRebar bars(42, RebarSpecN{RebarSpec{3, 10}, 200}, 2, sys::Color(0x0001D0));
    bars.SetBarNumber(L"1#");
    bars.SetLegs({0, 0, -150}, {0, 0, -150});
    bars.AddRun(RoofRebarRun({0, 0, 3000}, {0, 1, 0}, {{2400, 0, 0}}, 10, 1800));
    RoofRebarRun varying({0, 3000, 3000}, {0, 1, 0}, {{1000, 0, 0}}, 3, 400);
    varying.SetLastBar({0, 3400, 3000}, {{1100, 0, 0}}, 200);
    bars.AddRun(varying);
    return bars;
}

TEST(ZrdRoofRebar, CountDescriptionAndSpec) {
    const ZrdRoofRebar bars = ZrdRoofRebarBars();
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bars.GetCount(&multiplier, 0), 13);
    EXPECT_EQ(multiplier, 1);
    std::wstring text;
    bars.AppendDescription(&text);
    EXPECT_EQ(text, L"1#X向") << "direction code 2: bottom X";
    sys::GradeDiameter gd;
    bars.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 3);
    EXPECT_EQ(gd.diameter, 10);
    ZrdRoofRebar none;
    none.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 0);
    EXPECT_EQ(gd.diameter, 0);
}

TEST(ZrdRoofRebar, VaryingRunGrowsEvenly) {
    const ZrdRoofRebar bars = ZrdRoofRebarBars();
    const RoofRebarRun& run = bars.runs[1];
    ASSERT_TRUE(run.IsVarying());
    const std::vector<sys::Point3d> middle = run.BarPoints(1);
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_DOUBLE_EQ(middle[0].y, 3200);
    EXPECT_DOUBLE_EQ(middle[1].x, 1050);
    const std::vector<RoofSegmentLength> lengths = run.SegmentLengths();
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_EQ(lengths[0].kind, 2);
    EXPECT_EQ(lengths[0].value, (std::uint64_t{1000} << 32) | 1100u);
    RoofRebarRun close = run;
    close.lastBarSegments = {{1050, 0, 0}};
    EXPECT_EQ(close.SegmentLengths()[0].kind, 0) << "50 apart is one value";
    EXPECT_EQ(close.SegmentLengths()[0].value, 1000u);
    RoofRebarRun apart = run;
    apart.lastBarSegments = {{1051, 0, 0}};
    EXPECT_EQ(apart.SegmentLengths()[0].kind, 2) << "51 apart is a range";
    EXPECT_EQ(apart.SegmentLengths()[0].value, (std::uint64_t{1000} << 32) | 1051u);
}

TEST(ZrdRoofRebar, RecordRoundTripAndBounds) {
    ZrdRoofRebar bars = ZrdRoofRebarBars();
    sys::FileStream s;
    bars.Write(&s);
    s.Seek(0);
    ZrdRoofRebar back;
    back.Read(&s);
    // The last bar's start is held in memory only.
    bars.runs[1].lastBarStart = sys::Point3d();
    EXPECT_TRUE(back.IsEqual(&bars));

    // A run claiming more than 17 segments is refused and the entity left as it was.
    sys::FileStream forged;
    ZrdRoofRebar one(1, RebarSpecN{RebarSpec{3, 8}, 200}, 0, sys::Color(0));
    one.AddRun(RoofRebarRun({0, 0, 0}, {0, 1, 0}, {{1000, 0, 0}}, 2, 200));
    one.Write(&forged);
    std::vector<std::uint8_t> bytes(forged.Data(), forged.Data() + forged.Size());
    // The segment count follows the run count (var-uint), count (2), spread (var-uint) and
    // the first bar start (24) of the first run.
    const std::size_t runsAt = 1 + 4 + 1 + 4 + 8 + 1 + 48;
    ASSERT_EQ(bytes[runsAt], 1);
    ASSERT_EQ(bytes[runsAt + 1 + 2 + 2 + 24], 1);
    bytes[runsAt + 1 + 2 + 2 + 24] = 18;
    sys::FileStream in;
    in.Write(bytes.data(), static_cast<int>(bytes.size()));
    in.Seek(0);
    ZrdRoofRebar untouched = ZrdRoofRebarBars();
    EXPECT_ANY_THROW(untouched.Read(&in));
    EXPECT_EQ(untouched.runs.size(), 2u);
}

TEST(ZrdRoofRebar, CloneAndDrawing) {
    const ZrdRoofRebar bars = ZrdRoofRebarBars();
    std::unique_ptr<sys::HandledObject> copy(bars.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&bars));
    sys::Entity other;
    try {
        bars.Clone(&other);
        FAIL();
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdRoofRebar Error !");
    }
    ::drawtest::RecordingSink sink;
    ZrdRoofRebar(bars).WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 13u);
    ::drawtest::RecordingSink plan;
    bars.DrawPlan(&plan);
    EXPECT_EQ(plan.CallsOf("DrawPolyline").size(), 13u);
}

// One straight X bar of the given length along x from the origin, without legs, in a run of
// the given count.
ZrdRoofRebar StraightBar(double length, int count) {
    ZrdRoofRebar bars(42, RebarSpecN{RebarSpec{3, 10}, 200}, 0, sys::Color(0x0001D0));
    bars.SetBarNumber(L"2#");
    bars.AddRun(RoofRebarRun({0, 0, 0}, {0, 1, 0}, {{length, 0, 0}}, count, (count - 1) * 200));
    return bars;
}

TEST(ZrdRoofRebar, TwoRunsCountTogetherInTheListAndTheLabel) {
    ZrdRoofRebar bars = StraightBar(2400, 10);
    bars.AddRun(RoofRebarRun({0, 2000, 0}, {0, 1, 0}, {{2400, 0, 0}}, 12, 2200));
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bars.GetCount(&multiplier, 0), 22);
    EXPECT_EQ(multiplier, 1);
    ::drawtest::RecordingSink sink;
    bars.DrawLayout(&sink, L"Ban1");
    bool labelled = false;
    for (const auto& text : sink.texts)
        labelled = labelled || text.text.find(L"Ban1 2#X向 22") == 0;
    EXPECT_TRUE(labelled);
}

TEST(ZrdRoofRebarListEdit, GradeAndDiameterKeepTheSpacing) {
    ZrdRoofRebar bars = StraightBar(2400, 10);
    EXPECT_TRUE(bars.ApplyListEdit(0x400, L"b12"));
    EXPECT_EQ(bars.spec.spec.grade, 2);
    EXPECT_EQ(bars.spec.spec.DiameterMm(), 12);
    EXPECT_EQ(bars.spec.number, 200);
    EXPECT_FALSE(bars.ApplyListEdit(0x400, L"X12"));
    EXPECT_EQ(bars.spec.spec.grade, 2) << "a text that does not parse changes nothing";
    EXPECT_TRUE(bars.ApplyListEdit(0x300, L"C8"));
    EXPECT_EQ(bars.spec.spec.DiameterMm(), 12) << "other columns change nothing";
}

TEST(ZrdRoofRebarListEdit, SegmentLengths) {
    struct Case {
        double length;
        const wchar_t* text;
        double segment;
        double start;
    } const cases[] = {
        {2400, L"30", 50, 1175},      // at least 50, both ends take half of the change
        {300, L"+500", 500, -200},    // lengthened at the start only
        {300, L"-500", 500, 0},       // at the end only
        {2400, L"2000", 2000, 200},   // no sign, no legs: both ends
        {2400, L"abc", 50, 1175},     // no number reads as 0, raised to 50
        {2400, L"1e300", 2147483647, -1073740623}, // held within int
    };
    for (const Case& c : cases) {
        ZrdRoofRebar bars = StraightBar(c.length, 3);
        bars.AddRun(RoofRebarRun({0, 1000, 0}, {0, 1, 0}, {{c.length, 0, 0}}, 2, 200));
        EXPECT_TRUE(bars.ApplyListEdit(0x100, c.text));
        for (const RoofRebarRun& run : bars.runs) {
            EXPECT_NEAR(run.segments[0].x, c.segment, 1.0) << ::testing::PrintToString(c.text);
            EXPECT_NEAR(run.firstBarStart.x, c.start, 1.0) << ::testing::PrintToString(c.text);
        }
    }
}

TEST(ZrdRoofRebarListEdit, LegsAndTheSegmentsBetweenThem) {
    ZrdRoofRebar bars = StraightBar(2400, 3);
    bars.SetLegs({0, 0, -150}, {0, 0, -150});
    // Records: 0 start leg, 1 the segment, 2 end leg.
    EXPECT_TRUE(bars.ApplyListEdit(0x102, L"400"));
    EXPECT_EQ(bars.endLeg, sys::Point3d(0, 0, -400));
    EXPECT_EQ(bars.startLeg, sys::Point3d(0, 0, -150)) << "only the end leg";
    EXPECT_EQ(bars.runs[0].segments[0], sys::Point3d(2400, 0, 0));
    EXPECT_TRUE(bars.ApplyListEdit(0x100, L"20"));
    EXPECT_EQ(bars.startLeg, sys::Point3d(0, 0, -50));
    // No sign, one segment between two legs: both ends move.
    EXPECT_TRUE(bars.ApplyListEdit(0x101, L"2000"));
    EXPECT_EQ(bars.runs[0].segments[0], sys::Point3d(2000, 0, 0));
    EXPECT_EQ(bars.runs[0].firstBarStart, sys::Point3d(200, 0, 0));

    // A start leg only: a segment without sign grows at its far end.
    ZrdRoofRebar oneLeg = StraightBar(2400, 3);
    oneLeg.SetLegs({0, 0, -150}, {});
    EXPECT_TRUE(oneLeg.ApplyListEdit(0x101, L"2600"));
    EXPECT_EQ(oneLeg.runs[0].segments[0], sys::Point3d(2600, 0, 0));
    EXPECT_EQ(oneLeg.runs[0].firstBarStart, sys::Point3d(0, 0, 0));
    EXPECT_TRUE(oneLeg.ApplyListEdit(0x107, L"900")) << "an index naming no record changes nothing";
    EXPECT_EQ(oneLeg.runs[0].segments[0], sys::Point3d(2600, 0, 0));

    ZrdRoofRebar varying = StraightBar(1000, 3);
    varying.runs[0].SetLastBar({0, 400, 0}, {{1100, 0, 0}}, 200);
    EXPECT_TRUE(varying.ApplyListEdit(0x100, L"+1500"));
    EXPECT_EQ(varying.runs[0].segments[0], sys::Point3d(1000, 0, 0)) << "a varying first run stays";
}

} // namespace
} // namespace korvath

#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace korvath {
namespace {

struct SketchRecorder final : sys::ZrRebarBase::Perform {
    std::string op;
    std::vector<std::int64_t> lengths;
    std::vector<int> forms;
    int count = 0;
    int a = -9;
    int b = -9;
    void Take(const sys::RebarShapeVertex* v, int n, int x, int y, const char* name) {
        op = name;
        count = n;
        a = x;
        b = y;
        for (int i = 0; i + 1 < n; ++i) {
            const std::int64_t length = v[i].length;
            const std::uint16_t flags = v[i].flags;
            lengths.push_back(length);
            forms.push_back((flags >> 1) & 3);
        }
    }
    void FreeShape(const sys::RebarShapeVertex* v, int n, int x, int y) override { Take(v, n, x, y, "free"); }
    void Polyline(const sys::RebarShapeVertex* v, int n, int x, int y) override {
        Take(v, n, x, y, "polyline");
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int*, int) override {}
};

TEST(ZrdRoofRebarSketch, StraightBarWithLegsAndABentProfile) {
    const ZrdRoofRebar bars = ZrdRoofRebarBars();
    SketchRecorder straight;
    bars.DescribeShape(&straight, 200, 100);
    EXPECT_EQ(straight.op, "polyline");
    EXPECT_EQ(straight.count, 4);
    EXPECT_EQ(straight.lengths, (std::vector<std::int64_t>{150, 2400, 150}));
    EXPECT_EQ(straight.a, 1) << "legs down";
    EXPECT_EQ(straight.b, 1);

    // Over a ridge: up 1 in 10 and down again, the second run varying.
    ZrdRoofRebar bent(1, RebarSpecN{RebarSpec{3, 10}, 200}, 0, sys::Color(0));
    RoofRebarRun run({0, 0, 3000}, {0, 1, 0}, {{1000, 0, 100}, {1000, 0, -100}}, 5, 800);
    run.SetLastBar({0, 800, 3000}, {{1100, 0, 110}, {1000, 0, -100}}, 200);
    bent.AddRun(run);
    SketchRecorder profile;
    bent.DescribeShape(&profile, 200, 100);
    EXPECT_EQ(profile.op, "free");
    EXPECT_EQ(profile.count, 3);
    ASSERT_EQ(profile.forms.size(), 2u);
    EXPECT_EQ(profile.forms[0], 2) << "a range from the first to the last bar";
    EXPECT_EQ(profile.forms[1], 0);
}

// A roof bar or cover bar of A6.5 reaches the rebar list with its half millimetre, as the
// other bars do: the list works the weight from it (0.00617 x 6.5^2 = 0.2607 kg/m, where A6
// would give 0.2221, a sixth less steel).
TEST(ZrdRoofRebar, HalfMillimetreDiameterReachesTheList) {
    const RebarSpecN half{RebarSpec{1, static_cast<std::uint8_t>(6 | RebarSpec::kHalfMillimetre)}, 200};
    ZrdRoofRebar roofBars(42, half, 0, sys::Color(0x0001D0));
    roofBars.AddRun(RoofRebarRun({0, 0, 3000}, {0, 1, 0}, {{2400, 0, 0}}, 10, 1800));
    ZrdCoverRebarNew coverBars(7, half, {{0, 0, 3000}, {2400, 0, 3000}}, 120, 120);
    for (const sys::ZrRebarBase* bar : {static_cast<const sys::ZrRebarBase*>(&roofBars),
                                        static_cast<const sys::ZrRebarBase*>(&coverBars)}) {
        sys::GradeDiameter gd;
        bar->GetGradeDiameter(&gd);
        EXPECT_EQ(gd.grade, 1);
        EXPECT_FLOAT_EQ(gd.Diameter(), 6.5f);
    }
}

} // namespace
} // namespace korvath
