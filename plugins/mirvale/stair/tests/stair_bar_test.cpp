// The stair's bar entities: their stored records (with the older layouts), what they tell the
// rebar list (counts, sketches, cell edits) and how they draw in the frame of their stair.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/mirvale/stair/catlt_fb_gang_jin.h"
#include "plugins/mirvale/stair/catlt_gang_jin.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/cta_fb_gang_jin.h"
#include "plugins/mirvale/stair/ctc_fb_gang_jin.h"
#include "plugins/mirvale/stair/ctiban_zj.h"
#include "plugins/mirvale/stair/ctiliang_gu_jin.h"
#include "plugins/mirvale/stair/ctiliang_zj.h"
#include "plugins/mirvale/stair/tests/stair_rebar_project.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/stream/file_stream.h"

namespace mirvale {
namespace {

std::vector<std::uint8_t> Saved(const sys::HandledObject& object) {
    sys::FileStream s;
    object.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

void Load(const std::vector<std::uint8_t>& bytes, sys::HandledObject& object) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    object.Read(&s);
}

// What a bar hands the sketch drawers.
struct Sketch final : sys::ZrRebarBase::Perform {
    std::string op;
    std::vector<sys::RebarShapeVertex> vertices;
    int a = -1, b = -1;
    std::uint64_t width = 0, height = 0;
    float ratio = 0;
    void FreeShape(const sys::RebarShapeVertex* v, int n, int x, int y) override { Take("FreeShape", v, n, x, y); }
    void Polyline(const sys::RebarShapeVertex* v, int n, int x, int y) override { Take("Polyline", v, n, x, y); }
    void Stirrup(std::uint64_t w, std::uint64_t h, int x, int y, int r) override {
        op = "Stirrup";
        width = w;
        height = h;
        a = x;
        b = y;
        ratio = std::bit_cast<float>(r);
    }
    void StraightBar(std::uint64_t length, int x, int y, int) override {
        op = "StraightBar";
        width = length;
        a = x;
        b = y;
    }
    void Special(const int*, int) override { op = "Special"; }
    void Take(const char* name, const sys::RebarShapeVertex* v, int n, int x, int y) {
        op = name;
        vertices.assign(v, v + n);
        a = x;
        b = y;
    }
    std::vector<std::int64_t> Lengths() const {
        std::vector<std::int64_t> out;
        // The records are packed: each field is copied out before it is used.
        for (const auto& v : vertices) {
            const std::int64_t length = v.length;
            out.push_back(length);
        }
        return out;
    }
};

// The bars' tubes and band outlines where they land in the world.
class BarSink final : public drawtest::RecordingSink {
public:
    std::vector<std::vector<sys::Point3d>> tubes;
    std::vector<sys::Point3d> bandOrigins;
    std::vector<std::vector<sys::Point3d>> bands; // each outline's points (x, y) in the world
    void DrawTube(double r, double bend, const sys::Point3d* p, int n, int segments, bool textured) override {
        RecordingSink::DrawTube(r, bend, p, n, segments, textured);
        std::vector<sys::Point3d> tube;
        for (int i = 0; i < n; ++i) tube.push_back(current.TransformPoint3d(p[i]));
        tubes.push_back(tube);
    }
    void DrawBandOutline(const float* xy, int n, int a, int b, float r, float w) override {
        RecordingSink::DrawBandOutline(xy, n, a, b, r, w);
        bandOrigins.push_back(current.TransformPoint3d({0, 0, 0}));
        std::vector<sys::Point3d> band;
        for (int i = 0; i < n; ++i) band.push_back(current.TransformPoint3d({xy[3 * i], xy[3 * i + 1], 0}));
        bands.push_back(band);
    }
};

CATLT_GangJin BentBar() {
    CATLT_GangJin bar(77);
    bar.barSpec = sys::GradeDiameter(3, 12);
    bar.spacing = 136;
    bar.count = 12;
    bar.name = L"TD1底筋@150";
    bar.points = {{50.7, -150, -100}, {50.7, 0, 0}, {50.7, 3000, 1500}, {50.7, 3300, 1500}};
    return bar;
}

TEST(FlightBar, RoundTripsWithOneTruncatedXForAllPoints) {
    CATLT_GangJin bar = BentBar();
    bar.points[2].x = 900; // a point off the bar's plane
    CATLT_GangJin back;
    Load(Saved(bar), back);
    EXPECT_EQ(back.OwnerId(), 77u);
    EXPECT_EQ(back.spacing, 136);
    EXPECT_EQ(back.count, 12);
    EXPECT_EQ(back.barSpec.grade, 3);
    EXPECT_EQ(back.barSpec.diameter, 12);
    EXPECT_EQ(back.name, L"TD1底筋@150");
    ASSERT_EQ(back.points.size(), 4u);
    for (const sys::Point3d& p : back.points) EXPECT_EQ(p.x, 50) << "the first point's x, truncated";
    EXPECT_FLOAT_EQ(back.points[2].y, 3000);
    EXPECT_FLOAT_EQ(back.points[2].z, 1500);
}

TEST(FlightBar, AVersionTwoRecordCarriesASpacingSpecAndDoublePoints) {
    sys::FileStream s;
    s.WriteByte(2);
    s.WriteUInt64(5);
    s.WriteUInt16(137);
    s.WriteUInt16(9);
    sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(L"C10@200");
    s.WriteByte(spec.diameterByte);
    s.WriteUInt16(spec.word);
    s.WriteWStringN(L"TD2盖筋@200", 9);
    s.WriteUInt16(2);
    s.WritePoint3d({50, 10, 20});
    s.WritePoint3d({60, 30, 40});
    s.Seek(0);
    CATLT_GangJin bar;
    bar.Read(&s);
    EXPECT_EQ(bar.barSpec.grade, 3);
    EXPECT_EQ(bar.barSpec.DiameterInt(), 10);
    EXPECT_EQ(bar.count, 9);
    ASSERT_EQ(bar.points.size(), 2u);
    EXPECT_EQ(bar.points[1].x, 60) << "older records keep each point's own x";
    EXPECT_EQ(bar.points[1].z, 40);
}

TEST(FlightBar, ANewerRecordIsRefusedAndChangesNothing) {
    std::vector<std::uint8_t> bytes = Saved(BentBar());
    bytes[0] = 4;
    CATLT_GangJin bar;
    bar.name = L"kept";
    EXPECT_THROW(Load(bytes, bar), const char*);
    EXPECT_EQ(bar.name, L"kept");
    EXPECT_TRUE(bar.points.empty());
}

TEST(FlightBar, PointsWithinTenSquareMillimetresCompareEqual) {
    const CATLT_GangJin a = BentBar();
    CATLT_GangJin b = BentBar();
    b.points[1].y += 3;
    EXPECT_TRUE(a.IsEqual(&b));
    b.points[1].z += 1;
    EXPECT_TRUE(a.IsEqual(&b)) << "3² + 1² = 10: at most 10";
    b.points[1].z = a.points[1].z;
    b.points[1].y += 1;
    EXPECT_FALSE(a.IsEqual(&b));
    CATLT_GangJin c = BentBar();
    c.count = 11;
    EXPECT_FALSE(a.IsEqual(&c));
    EXPECT_FALSE(a.IsEqual(nullptr));
}

TEST(FlightBar, AStraightBarIsOneSegmentABentOneIsLaidOut) {
    CATLT_GangJin straight = BentBar();
    straight.points = {{50, 0, 0}, {50, 3000, 400}};
    Sketch sketch;
    straight.DescribeShape(&sketch, 300, 100);
    EXPECT_EQ(sketch.op, "Polyline");
    EXPECT_EQ(sketch.Lengths(), (std::vector<std::int64_t>{3027, 0}));

    Sketch bent;
    BentBar().DescribeShape(&bent, 300, 100);
    EXPECT_EQ(bent.op, "FreeShape");
    EXPECT_EQ(bent.a, 0);
    EXPECT_EQ(bent.b, 2) << "the line width, a whole number";
    EXPECT_EQ(bent.Lengths(), (std::vector<std::int64_t>{180, 3354, 300, 0}));
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : bent.vertices) {
        const float x = v.x, y = v.y;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        EXPECT_GE(y, 2 - 1e-3) << "the sketch's height less 2 at each side";
        EXPECT_LE(y, 98 + 1e-3);
    }
    EXPECT_LE(maxX - minX, 200 + 1e-3) << "fitted into the box's width less 100";
    // By hand: the short first leg is drawn 0.4 H long along its own direction, the short
    // last one 0.3 W wide; the whole then shrinks by 200 / 265.9 and is offset by
    // (200 - 265.9) / 2 from the left margin of 50.
    const float firstX = bent.vertices[0].x, lastY = bent.vertices[3].y;
    EXPECT_NEAR(firstX, 17.07, 0.02);
    EXPECT_NEAR(lastY, 16.56, 0.02);
}

TEST(FlightBar, ListEditsOfCountNameGradeAndLengths) {
    CATLT_GangJin bar = BentBar();
    EXPECT_FALSE(bar.ApplyListEdit(0x600, L"0"));
    EXPECT_FALSE(bar.ApplyListEdit(0x600, L"x"));
    EXPECT_EQ(bar.count, 12);
    EXPECT_TRUE(bar.ApplyListEdit(0x600, L"7"));
    EXPECT_EQ(bar.count, 7);
    bar.ApplyListEdit(0x500, L"  TD1 底筋 ");
    EXPECT_EQ(bar.name, L"TD1 底筋");
    EXPECT_FALSE(bar.ApplyListEdit(0x400, L"xx"));
    EXPECT_EQ(bar.barSpec.DiameterInt(), 12);
    EXPECT_TRUE(bar.ApplyListEdit(0x400, L"C16"));
    EXPECT_EQ(bar.barSpec.DiameterInt(), 16);

    // Segment 0 moves the first point away from point 1; segment 2 moves point 3.
    EXPECT_TRUE(bar.ApplyListEdit(0x100, L"300"));
    EXPECT_NEAR((bar.points[0] - bar.points[1]).Length(), 300, 1e-9);
    EXPECT_NEAR(bar.points[1].y, 0, 1e-12);
    EXPECT_TRUE(bar.ApplyListEdit(0x102, L"500"));
    EXPECT_NEAR(bar.points[3].y, 3500, 1e-9);
    EXPECT_NEAR(bar.points[2].y, 3000, 1e-12);
    // The third byte counts on from the low byte: 1 + 2 - 1 = segment 2 again.
    EXPECT_TRUE(bar.ApplyListEdit(0x020101, L"400"));
    EXPECT_NEAR(bar.points[3].y, 3400, 1e-9);
    EXPECT_FALSE(bar.ApplyListEdit(0x103, L"10")) << "no segment 3 in a bar of four points";
}

// A stair placed at the origin with its two default flights, stored in the project.
CMirvale_SP& StoredStair(testing::BarDatabase& database) {
    CMirvale_SP stair;
    stair.assemblies.resize(2);
    for (LT_ZZ& a : stair.assemblies) a.flight = std::make_unique<MirvaleData_AT>();
    stair.SetSize(2700, 6000);
    stair.DistributeHeight(3000);
    return database.Keep(stair);
}

TEST(FlightBar, DrawsEachBarInTheFrameOfItsFlightOrNothingWithoutIt) {
    testing::BarProject project;
    CMirvale_SP& stair = StoredStair(project.database());
    CATLT_GangJin bar = BentBar();
    bar.SetOwnerId(stair.Handle());
    bar.count = 3;
    bar.SetHandle(9);
    stair.rebarIds = {{}, {9}};

    BarSink sink;
    bar.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.tubes.size(), 3u);
    sys::Matrix44 m;
    stair.FlightTransform(1, m);
    stair.StairTransform(m);
    const sys::Point3d expected = m.TransformPoint3d({50.7 + 2 * 136, -150, -100});
    EXPECT_NEAR(sink.tubes[2][0].x, expected.x, 1e-6);
    EXPECT_NEAR(sink.tubes[2][0].y, expected.y, 1e-6);
    EXPECT_NEAR(sink.tubes[2][0].z, expected.z, 1e-6);
    EXPECT_EQ(sink.CallsOf("SetColor").at(0).args, (std::vector<double>{0, 255, 0}));

    BarSink selected;
    bar.WorldDraw(&selected, 2);
    EXPECT_EQ(selected.CallsOf("SetColor").at(0).args, (std::vector<double>{255, 0, 0}));

    stair.rebarIds = {{}, {}};
    BarSink none;
    bar.WorldDraw(&none, 0);
    EXPECT_TRUE(none.tubes.empty()) << "no assembly holds the bar";
    bar.SetOwnerId(12345);
    bar.WorldDraw(&none, 0);
    EXPECT_TRUE(none.tubes.empty()) << "no stair";
}

TEST(DistributionBar, RunsAcrossTheFlightAndListsItsWidthLessFifty) {
    testing::BarProject project;
    CMirvale_SP& stair = StoredStair(project.database());
    stair.SetSize(2500, 6000); // flights of 1200
    CATLT_FB_GangJin bar(stair.Handle());
    bar.spec = sys::RebarSpacingSpec::FromText(L"C8@250");
    bar.name = L"TD1分布筋@250";
    bar.positions = {{100, 20}, {350, 140}};
    bar.SetHandle(9);
    stair.rebarIds = {{9}};

    CATLT_FB_GangJin back;
    Load(Saved(bar), back);
    EXPECT_TRUE(back.IsEqual(&bar));
    EXPECT_EQ(back.positions, bar.positions);
    EXPECT_EQ(back.spec.word, bar.spec.word);
    EXPECT_EQ(back.GetCount(nullptr, 0), 2);

    Sketch sketch;
    bar.DescribeShape(&sketch, 300, 100);
    EXPECT_EQ(sketch.op, "Polyline");
    EXPECT_EQ(sketch.Lengths(), (std::vector<std::int64_t>{1150, 0}));

    BarSink sink;
    bar.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.tubes.size(), 2u);
    sys::Matrix44 m;
    stair.FlightTransform(0, m);
    stair.StairTransform(m);
    const sys::Point3d end = m.TransformPoint3d({1200 - 25, 350, 140});
    EXPECT_NEAR(sink.tubes[1][1].x, end.x, 1e-6);
    EXPECT_NEAR(sink.tubes[1][1].y, end.y, 1e-6);
    EXPECT_EQ(sink.CallsOf("SetColor").at(0).args, (std::vector<double>{117, 123, 19}));

    bar.SetOwnerId(0);
    Sketch none;
    bar.DescribeShape(&none, 300, 100);
    EXPECT_TRUE(none.op.empty());
}

CTiLiang_ZJ BeamBar() {
    CTiLiang_ZJ bar(77);
    bar.barSpec = sys::GradeDiameter(3, 18);
    bar.name = L"TL1上部筋";
    bar.kind = 0;
    bar.points = {{0, 25, 375}, {2700, 25, 375}, {0, 175, 375}, {2700, 175, 375}};
    return bar;
}

// A number typed into a flight bar's cell is the whole number at the front of its text, 0 for
// none, taken without a word. A count of 0 (no number too) leaves the bar's count; one past the
// 16 bits the bar keeps it in (or below 0, which they would wrap) is refused on the prompt line.
// A length of 0 or below, which would fold the bar back over its next segment, is refused too.
// The bar's own count is 12 and its first segment runs from (0, 0) back to (-150, -100).
TEST(FlightBar, ATypedCellIsItsLeadingWholeNumber) {
    korvath::testing::HostFixture host;
    const struct {
        int code;
        const wchar_t* text;
        bool applied;
        int count;          // the bar's count afterwards
        double firstLength; // its first segment's afterwards (180.28 as it was)
        const wchar_t* said; // the prompt line, or nothing
    } cases[] = {
        {0x600, L"7", true, 7, 180.28, nullptr},
        {0x600, L"7根", true, 7, 180.28, nullptr},
        {0x600, L"6.5", true, 6, 180.28, nullptr},
        {0x600, L" +9", true, 9, 180.28, nullptr},
        {0x600, L"65535", true, 65535, 180.28, nullptr},
        {0x600, L"0", false, 12, 180.28, nullptr},
        {0x600, L"x", false, 12, 180.28, nullptr},
        {0x600, L"", false, 12, 180.28, nullptr},
        {0x600, L"70000", false, 12, 180.28, L"根数 70000 不在 1～65535 之间，请重新输入"},
        {0x600, L"-1", false, 12, 180.28, L"根数 -1 不在 1～65535 之间，请重新输入"},
        {0x100, L"300", true, 12, 300, nullptr},
        {0x100, L"300x", true, 12, 300, nullptr},
        {0x100, L"250.9", true, 12, 250, nullptr},
        {0x100, L"0", false, 12, 180.28, L"长度 0 不在 1～2147483647 之间，请重新输入"},
        {0x100, L"-20", false, 12, 180.28, L"长度 -20 不在 1～2147483647 之间，请重新输入"},
        {0x100, L"abc", false, 12, 180.28, L"长度 “abc” 不是数，请输入 1～2147483647 之间的数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        host.app.prompts.clear();
        CATLT_GangJin bar = BentBar();
        EXPECT_EQ(bar.ApplyListEdit(c.code, c.text), c.applied);
        EXPECT_EQ(bar.count, c.count);
        EXPECT_NEAR((bar.points[0] - bar.points[1]).Length(), c.firstLength, 0.01);
        EXPECT_EQ(bar.points[1], BentBar().points[1]) << "point 1 stays";
        EXPECT_EQ(host.app.prompts, c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{});
    }
}

// A beam bar's lengths and legs are the whole number at the front of the text, any sign, 0 for
// none (a leg of 0 is no leg), without a word; only one past the int32 they are kept in is
// refused on the prompt line. The bar has no leg and runs 2700 along x.
TEST(BeamBar, ATypedLengthOrLegIsItsLeadingWholeNumber) {
    korvath::testing::HostFixture host;
    const struct {
        int code;
        const wchar_t* text;
        bool applied;
        int startLeg, endLeg;
        double length; // of each bar afterwards
        const wchar_t* said;
    } cases[] = {
        {0x100, L"s15O", true, 15, 0, 2700, nullptr},
        {0x100, L"s-150", true, -150, 0, 2700, nullptr},
        {0x100, L"sabc", true, 0, 0, 2700, nullptr},
        {0x101, L"e 200mm", true, 0, 200, 2700, nullptr},
        {0x100, L"2500", true, 0, 0, 2500, nullptr},
        {0x100, L"2500.9", true, 0, 0, 2500, nullptr},
        {0x100, L"0", true, 0, 0, 0, nullptr},
        {0x100, L"x", true, 0, 0, 0, nullptr},
        {0x100, L"2147483648", false, 0, 0, 2700, L"长度 2147483648 不在 -2147483648～2147483647 之间，请重新输入"},
        {0x100, L"s2147483648", false, 0, 0, 2700, L"长度 2147483648 不在 -2147483648～2147483647 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        host.app.prompts.clear();
        CTiLiang_ZJ bar = BeamBar();
        EXPECT_EQ(bar.ApplyListEdit(c.code, c.text), c.applied);
        EXPECT_EQ(bar.startLeg, c.startLeg);
        EXPECT_EQ(bar.endLeg, c.endLeg);
        EXPECT_NEAR((bar.points[1] - bar.points[0]).Length(), c.length, 1e-9);
        EXPECT_NEAR((bar.points[3] - bar.points[2]).Length(), c.length, 1e-9);
        EXPECT_EQ(host.app.prompts, c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{});
    }
    // A negative length turns every bar back from its start.
    CTiLiang_ZJ bar = BeamBar();
    EXPECT_TRUE(bar.ApplyListEdit(0x100, L"-300"));
    EXPECT_NEAR(bar.points[1].x, -300, 1e-9);
}

TEST(BeamBar, LegsShowInTheSketchAndALetteredLengthAddsOne) {
    CTiLiang_ZJ bar = BeamBar();
    bar.endLeg = 270;
    EXPECT_EQ(bar.GetCount(nullptr, 0), 2);
    Sketch sketch;
    bar.DescribeShape(&sketch, 300, 100);
    EXPECT_EQ(sketch.Lengths(), (std::vector<std::int64_t>{2700, 270, 0}));
    EXPECT_EQ(sketch.a, 0);
    EXPECT_EQ(sketch.b, 1);

    EXPECT_TRUE(bar.ApplyListEdit(0x100, L"s150"));
    EXPECT_EQ(bar.startLeg, 150);
    Sketch both;
    bar.DescribeShape(&both, 300, 100);
    EXPECT_EQ(both.Lengths(), (std::vector<std::int64_t>{150, 2700, 270, 0}));
    EXPECT_EQ(both.a, 1);
    // With a start leg, item 0 is that leg, item 2 the end leg, item 1 the length of every bar.
    EXPECT_TRUE(bar.ApplyListEdit(0x102, L"300"));
    EXPECT_EQ(bar.endLeg, 300);
    EXPECT_TRUE(bar.ApplyListEdit(0x101, L"2500"));
    EXPECT_NEAR(bar.points[1].x, 2500, 1e-9);
    EXPECT_NEAR(bar.points[3].x, 2500, 1e-9);
    EXPECT_TRUE(bar.ApplyListEdit(0x400, L"B20"));
    EXPECT_EQ(bar.barSpec.grade, 2);
    EXPECT_EQ(bar.barSpec.DiameterInt(), 20);
}

TEST(BeamBar, RecordsSameBarsAndTheSlabBarsOwnClass) {
    CTiLiang_ZJ bar = BeamBar();
    bar.startLeg = 270;
    bar.kind = 12;
    CTiLiang_ZJ back;
    Load(Saved(bar), back);
    EXPECT_TRUE(back.IsEqual(&bar));
    EXPECT_EQ(back.kind, 12);
    EXPECT_EQ(back.points.size(), 4u);
    std::vector<std::uint8_t> newer = Saved(bar);
    newer[0] = 3;
    EXPECT_THROW(Load(newer, back), const char*);

    CTiLiang_ZJ other = BeamBar();
    other.startLeg = 270;
    other.points = {{0, 0, 25}, {2700, 0, 25}};
    EXPECT_TRUE(bar.SameBar(other)) << "positions and kind do not matter";
    other.AppendBars(bar);
    EXPECT_EQ(other.GetCount(nullptr, 0), 3);
    other.points[1].x = 2600;
    EXPECT_FALSE(bar.SameBar(other));
    CTiLiang_ZJ empty;
    EXPECT_FALSE(empty.SameBar(empty)) << "a bar needs a pair";

    CTiBan_ZJ slab(77);
    slab.name = L"TB1板底筋X@200";
    slab.points = bar.points;
    CTiBan_ZJ slabBack;
    Load(Saved(slab), slabBack);
    EXPECT_TRUE(slabBack.IsEqual(&slab));
    EXPECT_STREQ(slabBack.ClassName(), "CTiBan_ZJ");
    EXPECT_FALSE(slab.IsEqual(&bar)) << "another class";
    EXPECT_THROW(slab.Clone(&bar), const char*);
}

TEST(BeamBar, DrawsInItsBeamFrameThinAndBlueAboveKindTen) {
    testing::BarProject project;
    CMirvale_SP& stair = StoredStair(project.database());
    CTiLiang_ZJ bar = BeamBar();
    bar.SetOwnerId(stair.Handle());
    bar.endLeg = 270;
    bar.SetHandle(9);
    stair.rebarIds = {{9}};
    BarSink sink;
    bar.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.tubes.size(), 2u);
    ASSERT_EQ(sink.tubes[0].size(), 3u);
    sys::Matrix44 m;
    stair.LandingBeamTransform(0, m);
    stair.FlightTransform(0, m);
    stair.StairTransform(m);
    const sys::Point3d leg = m.TransformPoint3d({2700, 25, 375 - 270});
    EXPECT_NEAR(sink.tubes[0][2].x, leg.x, 1e-6);
    EXPECT_NEAR(sink.tubes[0][2].y, leg.y, 1e-6);
    EXPECT_NEAR(sink.tubes[0][2].z, leg.z, 1e-6);
    EXPECT_EQ(sink.CallsOf("SetColor").back().args, (std::vector<double>{255, 0, 255}));

    bar.kind = 11;
    BarSink side;
    bar.WorldDraw(&side, 0);
    EXPECT_EQ(side.CallsOf("SetColor").back().args, (std::vector<double>{85, 138, 255}));
    stair.SideBeamTransform(0, nullptr, m = sys::Matrix44());
    stair.FlightTransform(0, m);
    stair.StairTransform(m);
    const sys::Point3d start = m.TransformPoint3d({0, 25, 375});
    ASSERT_EQ(side.tubes.size(), 2u);
    EXPECT_NEAR(side.tubes[0][0].x, start.x, 1e-6);
    EXPECT_NEAR(side.tubes[0][0].y, start.y, 1e-6);
}

TEST(BeamStirrups, StepsAddUpAlongTheBeam) {
    testing::BarProject project;
    CMirvale_SP& stair = StoredStair(project.database());
    CTiLiang_GuJin stirrups(stair.Handle());
    stirrups.spec = sys::RebarSpacingSpec::FromText(L"C8@200");
    stirrups.steps = {50, 200, 200, 130};
    stirrups.height = 350;
    stirrups.width = 150;
    stirrups.cover = 25;
    stirrups.SetHandle(9);
    stair.rebarIds = {{9}};
    EXPECT_EQ(stirrups.GetCount(nullptr, 0), 4);
    EXPECT_EQ(stirrups.Kind(), 1);

    BarSink sink;
    stirrups.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.bandOrigins.size(), 4u);
    sys::Matrix44 m;
    stair.LandingBeamTransform(0, m);
    stair.FlightTransform(0, m);
    stair.StairTransform(m);
    const double along[] = {50, 250, 450, 580};
    for (std::size_t j = 0; j < 4; ++j) {
        // The section plane's −z runs along the beam's x.
        const sys::Point3d p = m.TransformPoint3d({along[j], 0, 0});
        EXPECT_NEAR(sink.bandOrigins[j].x, p.x, 1e-6) << j;
        EXPECT_NEAR(sink.bandOrigins[j].y, p.y, 1e-6) << j;
        EXPECT_NEAR(sink.bandOrigins[j].z, p.z, 1e-6) << j;
    }
    // Closed stirrups start at alternate corners.
    EXPECT_EQ(stirrups.ShapePoints(0)[0], -175.0f);
    EXPECT_EQ(stirrups.ShapePoints(0)[1], 375.0f);
    EXPECT_EQ(stirrups.ShapePoints(1)[1], 25.0f);

    CTiLiang_GuJin back;
    Load(Saved(stirrups), back);
    EXPECT_TRUE(back.IsEqual(&stirrups));
}

// Every shape the beam's bars make stands inside the section of a beam 200 wide and 400 high
// (cover 25): across it from its side (the beam frame's y, where its rows of bars lie from 25
// to 175) and up from its soffit (z, the top row at 375).
TEST(BeamStirrups, EachShapeIsDrawnInsideTheBeamsSectionAcrossAndUp) {
    struct Case {
        const char* what;
        int kind, width, height, offset;
        double acrossFrom, acrossTo, upFrom, upTo;
    };
    const Case cases[] = {
        // The outer stirrup: 200 − 2 × 25 = 150 across, 400 − 2 × 25 = 350 up, 25 in from each face.
        {"closed", 0, 150, 350, 0, 25, 175, 25, 375},
        // Four legs 150 / 3 = 50 apart at 25, 75, 125, 175: the inner stirrup over the middle
        // two, 50 wide at an offset of 50 from the first leg: 75 to 125 across, full height.
        {"inner", 0, 50, 350, 50, 75, 125, 25, 375},
        // Three legs 150 / 2 = 75 apart at 25, 100, 175: the single middle leg stands at 100.
        {"single leg", 0, 0, 350, 75, 100, 100, 25, 375},
        // A C6 tie hooks over the outside of the stirrup's legs, 6 beyond each (25 − 6 = 19 to
        // 175 + 6 = 181, a length of 150 + 2 × 6 = 162), at mid-height: 25 + 350 / 2 = 200.
        {"tie", 10, 162, 175, 0, 19, 181, 200, 200},
    };
    for (const Case& c : cases) {
        testing::BarProject project;
        CMirvale_SP& stair = StoredStair(project.database());
        CTiLiang_GuJin g(stair.Handle());
        g.spec = sys::RebarSpacingSpec::FromText(L"C6@200");
        g.kind = static_cast<std::uint8_t>(c.kind);
        g.width = c.width;
        g.height = c.height;
        g.offset = c.offset;
        g.cover = 25;
        g.steps = {50, 200};
        g.SetHandle(9);
        stair.rebarIds = {{9}};
        BarSink sink;
        g.WorldDraw(&sink, 0);
        ASSERT_EQ(sink.bands.size(), 2u) << c.what;

        // Back from the world into the beam's frame (x along, y across, z up).
        sys::Matrix44 beam;
        stair.LandingBeamTransform(0, beam);
        stair.FlightTransform(0, beam);
        stair.StairTransform(beam);
        sys::Matrix44 toBeam = beam;
        ASSERT_TRUE(toBeam.Invert());
        const double along[] = {50, 250};
        for (std::size_t j = 0; j < 2; ++j) {
            double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, z0 = 1e9, z1 = -1e9;
            for (const sys::Point3d& w : sink.bands[j]) {
                const sys::Point3d p = toBeam.TransformPoint3d(w);
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
            }
            EXPECT_NEAR(x0, along[j], 1e-6) << c.what << " " << j;
            EXPECT_NEAR(x1, along[j], 1e-6) << c.what << " " << j;
            EXPECT_NEAR(y0, c.acrossFrom, 1e-6) << c.what << " " << j;
            EXPECT_NEAR(y1, c.acrossTo, 1e-6) << c.what << " " << j;
            EXPECT_NEAR(z0, c.upFrom, 1e-6) << c.what << " " << j;
            EXPECT_NEAR(z1, c.upTo, 1e-6) << c.what << " " << j;
        }
    }
}

TEST(BeamStirrups, StirrupsAndTiesSketchByTheirShape) {
    struct Case {
        int kind, height, width;
        const char* op;
        std::uint64_t first, second;
        int listKind;
    };
    const Case cases[] = {
        {0, 300, 150, "Stirrup", 300, 150, 1},
        {0, 150, 300, "Stirrup", 300, 150, 1},
        {1, 0, 150, "StraightBar", 150, 0, 2},
        // A tie of a beam 300 wide with a cover of 25, C6: across the beam over the stirrup's
        // legs, 300 − 2 × 25 + 2 × 6 = 262, at its level 275 (half of 600 − 2 × 25).
        {12, 275, 262, "StraightBar", 262, 0, 2},
        // The single leg of three: the stirrup's height, 400 − 2 × 25 = 350.
        {0, 350, 0, "StraightBar", 350, 0, 2},
    };
    for (const Case& c : cases) {
        CTiLiang_GuJin g;
        g.kind = static_cast<std::uint8_t>(c.kind);
        g.height = c.height;
        g.width = c.width;
        Sketch sketch;
        g.DescribeShape(&sketch, 300, 100);
        EXPECT_EQ(sketch.op, c.op) << c.kind << " " << c.height;
        EXPECT_EQ(sketch.width, c.first);
        if (sketch.op == "Stirrup") {
            EXPECT_EQ(sketch.height, c.second);
            // The host draws the sketch's inner width with this proportion, read back from a
            // float's bits; a plain int 2 would reach it as almost 0 and draw one line.
            EXPECT_EQ(sketch.ratio, 2.0f);
        }
        EXPECT_EQ(g.Kind(), c.listKind);
    }
}

TEST(BeamStirrups, AVersionTwoRecordHasNoOffset) {
    sys::FileStream s;
    s.WriteByte(2);
    s.WriteUInt64(3);
    s.WriteInt32(350);
    s.WriteInt32(150);
    s.WriteInt32(25);
    s.WriteByte(8);
    s.WriteUInt16(sys::RebarSpacingSpec::FromText(L"C8@200").word);
    s.WriteWStringN(L"TL1箍筋", 5);
    s.WriteByte(12);
    s.WriteUInt16(2);
    s.WriteInt32(50);
    s.WriteInt32(200);
    s.Seek(0);
    CTiLiang_GuJin g;
    g.offset = 9;
    g.Read(&s);
    EXPECT_EQ(g.offset, 0);
    EXPECT_EQ(g.kind, 12);
    EXPECT_EQ(g.steps, (std::vector<std::int32_t>{50, 200}));
    EXPECT_EQ(g.name, L"TL1箍筋");
    EXPECT_EQ(g.spec.Spacing(), 200);
}

// Every prefix and every flipped byte of a full record either reads and round-trips or fails
// and leaves the bar as it was.
template <class Bar> void Sweep(const Bar& bar) {
    const std::vector<std::uint8_t> bytes = Saved(bar);
    for (std::size_t n = 0; n <= bytes.size(); ++n)
        fuzz::CheckRecordRoundTrip<Bar>("stair_bar_test", bytes.data(), n);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::vector<std::uint8_t> flipped = bytes;
        flipped[i] ^= 0x5A;
        fuzz::CheckRecordRoundTrip<Bar>("stair_bar_test", flipped.data(), flipped.size());
    }
}

TEST(StairBarRecords, CutOrFlippedRecordsReadWholeOrNotAtAll) {
    Sweep(BentBar());
    CATLT_FB_GangJin distribution(3);
    distribution.spec = sys::RebarSpacingSpec::FromText(L"C8@250");
    distribution.name = L"TD1分布筋@250";
    distribution.positions = {{100, 20}, {350, 140}};
    Sweep(distribution);
    CTiLiang_ZJ beam = BeamBar();
    beam.startLeg = 270;
    Sweep(beam);
    CTiBan_ZJ slab(3);
    slab.points = beam.points;
    slab.name = L"TB1板面筋X@200";
    Sweep(slab);
    CTiLiang_GuJin stirrups(3);
    stirrups.steps = {50, 200};
    stirrups.offset = -20;
    stirrups.name = L"TL1箍筋";
    Sweep(stirrups);
    CTa_FB_GangJin legged(3);
    legged.positions = distribution.positions;
    legged.legLength = 90;
    legged.lowerCount = 1;
    Sweep(legged);
    CTc_FB_GangJin shaped(3);
    shaped.positions = distribution.positions;
    shaped.startHook = 4;
    shaped.shapes = {{{{25, 15}, 0}, {{1275, 15}, 0.25f}}};
    Sweep(shaped);
}

// A stair whose first flight is 1200 wide, with a bar of that flight stored as id 9.
struct BarInFlight {
    testing::BarProject project;
    CMirvale_SP* stair = nullptr;
    BarInFlight() {
        stair = &StoredStair(project.database());
        stair->SetSize(2500, 6000);
        stair->rebarIds = {{9}};
    }
    sys::Point3d World(double x, double y, double z) const {
        sys::Matrix44 m;
        stair->FlightTransform(0, m);
        stair->StairTransform(m);
        return m.TransformPoint3d({x, y, z});
    }
};

TEST(LeggedDistributionBar, LegsTurnBySideOfTheLayerAndTheJumpTakesThePreviousWay) {
    BarInFlight f;
    CTa_FB_GangJin bar(f.stair->Handle());
    bar.SetHandle(9);
    bar.spec = sys::RebarSpacingSpec::FromText(L"C8@250");
    bar.legLength = 90;
    bar.lowerCount = 2;
    // Two bottom positions up the slope, then one of the top layer 660 higher: a jump.
    bar.positions = {{100, 20}, {400, 20}, {1000, 680}};
    BarSink sink;
    bar.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.tubes.size(), 3u);
    // Along +y the left is +z: the bottom layer's legs go up; the top layer's go down, turned
    // by the way from the previous position since the next one is none.
    const auto legEnd = [&](int i) { return sink.tubes[static_cast<std::size_t>(i)][0]; };
    EXPECT_NEAR(legEnd(0).z, f.World(25, 100, 110).z, 1e-6);
    EXPECT_NEAR(legEnd(1).z, f.World(25, 400, 110).z, 1e-6) << "the jump: the previous way";
    const sys::Point3d last = legEnd(2);
    const double ux = 600 / std::hypot(600.0, 660.0), uz = 660 / std::hypot(600.0, 660.0);
    const sys::Point3d expected = f.World(25, 1000 + 90 * uz, 680 - 90 * ux);
    EXPECT_NEAR(last.x, expected.x, 1e-6);
    EXPECT_NEAR(last.y, expected.y, 1e-6);
    EXPECT_NEAR(last.z, expected.z, 1e-6);

    Sketch sketch;
    bar.DescribeShape(&sketch, 300, 100);
    EXPECT_EQ(sketch.Lengths(), (std::vector<std::int64_t>{90, 1100, 90, 0})) << "1200 less 100 between the legs";
    EXPECT_EQ(sketch.a, 1);

    CTa_FB_GangJin lone(f.stair->Handle());
    lone.positions = {{100, 20}};
    CTa_FB_GangJin alsoLone = lone;
    EXPECT_FALSE(lone.IsEqual(&alsoLone));
    EXPECT_TRUE(lone.IsEqual(&lone));
    std::vector<std::uint8_t> newer = Saved(bar);
    newer[newer.size() - 9] = 3;
    CTa_FB_GangJin back;
    EXPECT_THROW(Load(newer, back), const char*);
}

// The a and c flights' distribution bars are the same when their first two positions lie the
// same whole millimetres apart, wherever the rest of the positions lie.
TEST(DistributionBarsOfTheAAndCFlights, CompareByTheRoundedFirstGap) {
    struct Case {
        std::vector<sys::Point2d> mine, theirs;
        bool same;
    };
    const Case cases[] = {
        // 300 apart both: hypot(300, 0) = 300 and hypot(0, 300) = 300
        {{{100, 20}, {400, 20}}, {{0, 0}, {0, 300}}, true},
        // 300.4 rounds to 300: the same
        {{{100, 20}, {400, 20}}, {{0, 0}, {300.4, 0}}, true},
        // 300.6 rounds to 301
        {{{100, 20}, {400, 20}}, {{0, 0}, {300.6, 0}}, false},
        // the third positions are not compared
        {{{100, 20}, {400, 20}, {900, 20}}, {{0, 0}, {300, 0}, {0, 5000}}, true},
        // one position only: never the same as another bar
        {{{100, 20}}, {{100, 20}}, false},
        {{{100, 20}, {400, 20}}, {{100, 20}}, false},
    };
    for (const Case& c : cases) {
        CTa_FB_GangJin a(3), otherA(3);
        a.positions = c.mine;
        otherA.positions = c.theirs;
        EXPECT_EQ(a.IsEqual(&otherA), c.same) << c.theirs.size();
        CTc_FB_GangJin t(3), otherT(3);
        t.positions = c.mine;
        otherT.positions = c.theirs;
        EXPECT_EQ(t.IsEqual(&otherT), c.same) << c.theirs.size();
        EXPECT_FALSE(a.IsEqual(&t)) << "another kind of bar";
    }
    CTa_FB_GangJin a(3), longerLegs(3);
    a.positions = longerLegs.positions = {{0, 0}, {300, 0}};
    longerLegs.legLength = 90;
    EXPECT_FALSE(a.IsEqual(&longerLegs));
}

TEST(ShapedDistributionBar, SketchesByItsFigureAndOlderRecordsHaveNoShapes) {
    BarInFlight f;
    CTc_FB_GangJin bar(f.stair->Handle());
    bar.SetHandle(9);
    bar.positions = {{100, 20}, {400, 20}};
    bar.startHook = 3;
    struct Case {
        std::vector<sys::PolyVertex> shape;
        const char* op;
    };
    const Case cases[] = {
        {{{{0, 0}, 0}, {{0, 90}, 0}, {{1150, 90}, 0}, {{1150, 0}, 0}, {{0, 0}, 0}}, "Stirrup"},
        {{{{25, 15}, 0}, {{1175, 15}, 0}}, "StraightBar"},
        {{{{0, 90}, 0}, {{0, 0}, 0}, {{1150, 0}, 0}}, "Polyline"},
    };
    for (const Case& c : cases) {
        bar.shapes = {c.shape};
        Sketch sketch;
        bar.DescribeShape(&sketch, 300, 100);
        EXPECT_EQ(sketch.op, c.op);
        EXPECT_EQ(sketch.a, sketch.op == "Polyline" ? 255 : 2) << "the hook byte less one";
    }
    Sketch open;
    bar.DescribeShape(&open, 300, 100);
    ASSERT_EQ(open.vertices.size(), 3u);
    const std::uint16_t first = open.vertices[0].flags, last = open.vertices[2].flags;
    EXPECT_EQ(first, 2 << 3);
    EXPECT_EQ(last, 0x80);
    EXPECT_EQ(open.Lengths(), (std::vector<std::int64_t>{90, 1150, 0}));

    BarSink sink;
    bar.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("DrawBulgeTube").size(), 2u) << "the shape at each position";

    // A second version of 2: the record ends after the hooks.
    std::vector<std::uint8_t> bytes = Saved(bar);
    CATLT_FB_GangJin base = static_cast<const CATLT_FB_GangJin&>(bar);
    const std::size_t baseSize = Saved(base).size();
    bytes.resize(baseSize + 3);
    bytes[baseSize] = 2;
    CTc_FB_GangJin older;
    Load(bytes, older);
    EXPECT_TRUE(older.shapes.empty());
    EXPECT_EQ(older.startHook, 3);
    Sketch none;
    older.DescribeShape(&none, 300, 100);
    EXPECT_TRUE(none.op.empty());
}

} // namespace
} // namespace mirvale
