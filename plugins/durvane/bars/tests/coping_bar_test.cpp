// The wall coping bar entity: its record, merge test, drawing and rebar-list view.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_yd_jin.h"
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"
#include "plugins/durvane/bars/tests/bar_record_bytes.h"
#include "plugins/durvane/horzbars/shape_marks.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

// Builds a bar of one run along +x at mark 3000, with the same leg at both ends. Tests that need
// unequal legs, a second run or a reversed direction change the returned bar afterwards.
CQiang_YDJin StraightBar(double length, std::int32_t leg, std::vector<QiangBarJoint> joints = {}) {
    CQiang_YDJin bar(41);
    bar.spec = sys::GradeDiameter::FromText(L"C12");
    bar.startLeg = leg;
    bar.endLeg = leg;
    bar.runs = {{QiangBarVertex(0, 0, 3000), QiangBarVertex(length, 0, 3000)}};
    bar.joints = std::move(joints);
    return bar;
}

// Stands in for the host's sketch drawer and keeps what a polyline call hands over. The other
// shapes are dropped silently, so a bar described by one of them would leave calls at 0.
class RecordingPerform final : public sys::ZrRebarBase::Perform {
public:
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* v, int count, int e1, int e2) override {
        // Replaces the earlier records, so after several calls only the last sketch is held, while
        // calls still tells how many there were.
        records.assign(v, v + count);
        startFlag = e1;
        endFlag = e2;
        ++calls;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}

    std::vector<std::int64_t> Lengths() const {
        std::vector<std::int64_t> out;
        for (const sys::RebarShapeVertex& r : records) {
            const std::int64_t length = r.length;
            out.push_back(length);
        }
        return out;
    }
    std::vector<sys::RebarShapeVertex> records;
    // -1 means that no polyline came; 0 cannot serve for that, since it is the flag of an end
    // without a leg.
    int startFlag = -1, endFlag = -1, calls = 0;
};

bool TextIs(const sys::RebarShapeVertex& record, const char16_t* text) {
    // The text field is five units wide. Going through c_str() ends the comparison at the first
    // zero unit, so whatever follows a short mark does not count, and a mark filling all five
    // units still gets a terminator.
    return std::u16string(record.text, record.text + 5).c_str() == std::u16string(text);
}

// The current record is written once, then cut and relabelled to give the older layouts. This
// works because the legs are the last thing in the record and the versions 6 to 8 differ only
// there.
TEST(CopingBar, RecordsOfVersionsSixToEightAndOneAboveIsRefused) {
    CQiang_YDJin bar = StraightBar(6000, 180, {{0, 3000, 600, 3}});
    // The legs are made unequal, 150 and 180, so that a reader that swapped them or used one for
    // both would fail the checks below.
    bar.startLeg = 150;
    bar.isDowel = true;
    bar.name = L"2C12";
    bar.runs.push_back({QiangBarVertex(0, 100, 2990), QiangBarVertex(3000, 100, 2990), QiangBarVertex(6000, 100, 2980)});
    bar.runs[1][0].bulge = 0.25f;
    const std::vector<std::uint8_t> bytes = Saved(bar);
    ASSERT_EQ(bytes[0], 8);
    CQiang_YDJin back;
    Load(bytes, back);
    EXPECT_TRUE(back.IsEqual(&bar));
    EXPECT_EQ(back.startLeg, 150);
    EXPECT_EQ(back.endLeg, 180);

    // Version 7 holds one leg for both ends: the record up to the legs, then 150 alone.
    {
        // Legs of zero have a known stored size, so the two can be cut off without working out how
        // many bytes 150 and 180 take.
        CQiang_YDJin noLegs = bar;
        noLegs.startLeg = noLegs.endLeg = 0;
        std::vector<std::uint8_t> base = Saved(noLegs);
        base.resize(base.size() - 2); // two var-int zeros of one byte each
        base[0] = 7;
        sys::FileStream s;
        // The stream encodes the lone leg itself, so the test does not depend on the var-int
        // layout; its size is used again below to take the leg off.
        s.WriteVarInt(150);
        base.insert(base.end(), s.Data(), s.Data() + s.Size());
        CQiang_YDJin old;
        Load(base, old);
        EXPECT_EQ(old.startLeg, 150);
        EXPECT_EQ(old.endLeg, 150) << "a version-7 leg is both legs";
        EXPECT_EQ(old.runs.size(), 2u);
        // Version 6 has no legs at all; the zeros are not read.
        std::vector<std::uint8_t> six(base.begin(), base.end() - static_cast<long>(s.Size()));
        six[0] = 6;
        CQiang_YDJin older;
        Load(six, older);
        EXPECT_EQ(older.startLeg, 0);
        EXPECT_EQ(older.endLeg, 0);
        // The name is stored before the legs, so reading it right shows that the shorter record
        // was followed correctly to its end.
        EXPECT_EQ(older.name, L"2C12");
    }

    std::vector<std::uint8_t> nine = bytes;
    nine[0] = 9;
    CQiang_YDJin refused;
    EXPECT_THROW(Load(nine, refused), const char*);
    // The refused bar was default-made, so an empty run list and an owner of 0 show that it kept
    // its starting state.
    EXPECT_TRUE(refused.runs.empty());
    EXPECT_EQ(refused.OwnerId(), 0u) << "nothing is read after the version byte";
}

// The old layout: one vertex list, taken in pairs, then four values no longer used.
std::vector<std::uint8_t> OldRecord(int version, int vertices) {
    // The order of the writes is the layout itself: one value too many or too few would shift all
    // that follows, and the name checked at the end would come out wrong.
    sys::FileStream s;
    s.WriteByte(static_cast<std::uint8_t>(version));
    s.WriteUInt64(5);
    s.WriteByte(3);
    s.WriteByte(14);
    s.WriteVarInt(vertices);
    for (int k = 0; k < vertices; ++k) {
        s.WritePoint3d(sys::Point3d(1000.0 * k, 0, 2900.7));
        // Only version 5 has a float after each point; versions 3 and 4 store the points alone.
        if (version >= 5) s.WriteFloat(0.0f);
    }
    for (int k = 0; k < 4; ++k) s.WriteVarInt(k + 1);
    s.WriteVarInt(0);
    s.WriteByte(0);
    // Version 3 alone has one more byte before the name.
    if (version == 3) s.WriteByte(1);
    s.WriteWString(L"压顶筋");
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Four vertices at x 0, 1000, 2000 and 3000 give the runs 0 to 1000 and 2000 to 3000. The stretch
// from 1000 to 2000 belongs to no run, which tells pairing from chaining.
TEST(CopingBar, OldRecordsPairTheirVertexListIntoRuns) {
    for (int version : {3, 4, 5}) {
        CQiang_YDJin bar;
        Load(OldRecord(version, 4), bar);
        ASSERT_EQ(bar.runs.size(), 2u) << version;
        EXPECT_EQ(bar.runs[1][0].point.x, 2000);
        EXPECT_EQ(bar.runs[1][1].point.x, 3000);
        EXPECT_EQ(bar.runs[0][0].mark, 2900) << "the z truncated";
        EXPECT_EQ(bar.name, L"压顶筋");
    }
    CQiang_YDJin odd;
    Load(OldRecord(5, 3), odd);
    EXPECT_EQ(odd.runs.size(), 1u) << "an unpaired last vertex makes no run";
}

// Tries each shorter length from one byte up to one byte less than the whole. The target starts
// with another length and other legs than the record, so a field assigned before the failure would
// show in the comparison.
TEST(CopingBar, ACutRecordLeavesTheBarAsItWas) {
    const std::vector<std::uint8_t> bytes = Saved(StraightBar(6000, 180, {{0, 3000, 0, 2}}));
    const CQiang_YDJin before = StraightBar(100, 7);
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        CQiang_YDJin bar = before;
        EXPECT_ANY_THROW(Load(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(n)), bar)) << n;
        EXPECT_TRUE(bar.IsEqual(&before)) << n;
    }
}

// Merging compares leg products, not the legs one by one: 150 x 200 and 200 x 150 are both 30000,
// so a bar matches its mirror image. MergeFrom then appends the other bar's runs after its own.
TEST(CopingBar, BarsOfOneKindAndLengthMergeTheirRuns) {
    CQiang_YDJin a = StraightBar(6000, 0);
    a.startLeg = 150;
    a.endLeg = 200;
    CQiang_YDJin b = a;
    b.startLeg = 200;
    b.endLeg = 150;
    b.runs[0][0].point.y = b.runs[0][1].point.y = 200;
    EXPECT_TRUE(a.CanMergeWith(b)) << "equal leg products";
    a.MergeFrom(b);
    ASSERT_EQ(a.runs.size(), 2u);
    EXPECT_EQ(a.runs[1][0].point.y, 200);
    EXPECT_EQ(a.startLeg, 150) << "nothing but the runs changes";

    // Each case changes a copy of one bar in a single respect. For the lengths, the limit is a
    // thousandth of 6000 squared, 36000: 6002 squared is 24004 more and merges, 6004 squared is
    // 48016 more and does not.
    struct Case {
        const char* what;
        void (*change)(CQiang_YDJin&);
        bool merges;
    } cases[] = {
        {"2 mm longer (within a per mille of the squared length)", [](CQiang_YDJin& x) { x.runs[0][1].point.x += 2; }, true},
        {"4 mm longer", [](CQiang_YDJin& x) { x.runs[0][1].point.x += 4; }, false},
        {"a dowel", [](CQiang_YDJin& x) { x.isDowel = true; }, false},
        {"another diameter", [](CQiang_YDJin& x) { x.spec = sys::GradeDiameter::FromText(L"C14"); }, false},
        {"another leg product", [](CQiang_YDJin& x) { x.endLeg = 151; }, false},
        {"a joint", [](CQiang_YDJin& x) { x.joints.push_back({0, 3000, 0, 2}); }, false},
        {"no run", [](CQiang_YDJin& x) { x.runs.clear(); }, false},
    };
    for (const Case& c : cases) {
        const CQiang_YDJin x = StraightBar(6000, 180);
        CQiang_YDJin y = x;
        c.change(y);
        EXPECT_EQ(x.CanMergeWith(y), c.merges) << c.what;
    }
}

// Keeps the points, radius and bend of every tube.
class TubeSink final : public drawtest::RecordingSink {
public:
    // Calls the base sink first, so tubes also appear in CallsOf, then copies the points, because
    // the pointer is only known to be good during the call.
    void DrawTube(double r, double b, const sys::Point3d* points, int count, int facets, bool textured) override {
        drawtest::RecordingSink::DrawTube(r, b, points, count, facets, textured);
        tubes.push_back({r, b, std::vector<sys::Point3d>(points, points + count)});
    }
    struct Tube {
        double radius, bend;
        std::vector<sys::Point3d> points;
    };
    std::vector<Tube> tubes;
};

void ExpectPoint(const sys::Point3d& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
    EXPECT_NEAR(p.z, z, 1e-6);
}

// Tube 0 is the bar, and the tubes after it follow the order of the joints list: kind 2, kind 3,
// kind 1. The second colour set is the one for the joints. The legs of 180 hang down from 3000, so
// both ends of the bar are at 2820.
TEST(CopingBarDrawing, TheBarWithItsLegsThenItsJoints) {
    CQiang_YDJin bar = StraightBar(6000, 180, {{0, 3000, 0, 2}, {0, 3000, 600, 3}, {0, 3000, 0, 1}, {0, 1000, 500, 4}});
    TubeSink draw;
    bar.WorldDraw(&draw, 0);
    EXPECT_EQ(draw.CallsOf("SetColor")[0].args, (std::vector<double>{124, 122, 65}));
    EXPECT_EQ(draw.CallsOf("SetColor")[1].args, (std::vector<double>{116, 66, 66}));
    ASSERT_EQ(draw.tubes.size(), 4u) << "the bar, a coupler, a lap and a weld; kind 4 draws nothing";
    ASSERT_EQ(draw.tubes[0].points.size(), 4u);
    ExpectPoint(draw.tubes[0].points[0], 0, 0, 2820);
    ExpectPoint(draw.tubes[0].points[1], 0, 0, 3000);
    ExpectPoint(draw.tubes[0].points[2], 6000, 0, 3000);
    ExpectPoint(draw.tubes[0].points[3], 6000, 0, 2820);
    // The coupler's radius of 12 is twice that of the 12 mm bar, and it runs 50 along the bar from
    // the joint, although the joint's own length is 0.
    EXPECT_EQ(draw.tubes[1].radius, 12);
    ExpectPoint(draw.tubes[1].points[0], 3000, 0, 3000);
    ExpectPoint(draw.tubes[1].points[1], 3050, 0, 3000);
    EXPECT_EQ(draw.tubes[2].bend, 15);
    // The lap does use the joint's length: it starts at 3000 and ends at 3000 + 600.
    ExpectPoint(draw.tubes[2].points[1], 3600, 0, 3000);
    EXPECT_EQ(draw.tubes[3].radius, 8);
    EXPECT_EQ(draw.tubes[3].bend, 12);
    // The weld has length 0 and so begins and ends at one point; the tube is still drawn, with
    // both points equal.
    ExpectPoint(draw.tubes[3].points[0], 3000, 0, 3000);
    ExpectPoint(draw.tubes[3].points[1], 3000, 0, 3000);

    TubeSink red;
    bar.WorldDraw(&red, 2);
    EXPECT_EQ(red.CallsOf("SetColor")[0].args, (std::vector<double>{255, 0, 0}));
    TubeSink other;
    // Of the modes tried here, 2 gives red, while 255 gives the same colour as 0.
    bar.WorldDraw(&other, 255);
    EXPECT_EQ(other.CallsOf("SetColor")[0].args, (std::vector<double>{124, 122, 65}));
}

TEST(CopingBarDrawing, AnArcEdgeIsTessellatedBetweenItsLegs) {
    CQiang_YDJin bar = StraightBar(6000, 100);
    // The bulge sits on the first vertex and bends the edge that leaves it.
    bar.runs[0][0].bulge = 0.5f;
    TubeSink draw;
    bar.WorldDraw(&draw, 0);
    ASSERT_EQ(draw.tubes.size(), 1u);
    const std::vector<sys::Point3d>& p = draw.tubes[0].points;
    // A straight edge with two legs gives exactly four points, so more than four means that points
    // were put in along the arc. The legs must still hang from the true ends of the edge, not from
    // a point on the curve.
    ASSERT_GT(p.size(), 4u);
    ExpectPoint(p.front(), 0, 0, 2900);
    ExpectPoint(p[1], 0, 0, 3000);
    ExpectPoint(p[p.size() - 2], 6000, 0, 3000);
    ExpectPoint(p.back(), 6000, 0, 2900);
}

// Each record holds the length of the edge that starts at its vertex, so the last one, where no
// edge starts, has length 0. An end flag is 2 where the bar has a leg and 0 where it has none.
TEST(CopingBarList, TheSketchHoldsTheLegsAndThePiecesBetweenTheJoints) {
    RecordingPerform plain;
    StraightBar(6000, 180).DescribeShape(&plain, 0, 0);
    EXPECT_EQ(plain.Lengths(), (std::vector<std::int64_t>{180, 6000, 180, 0}));
    EXPECT_EQ(plain.startFlag, 2);
    EXPECT_EQ(plain.endFlag, 2);

    RecordingPerform coupler;
    StraightBar(6000, 180, {{0, 3000, 0, 2}}).DescribeShape(&coupler, 0, 0);
    EXPECT_EQ(coupler.Lengths(), (std::vector<std::int64_t>{180, 3000, 3000, 180, 0}));
    EXPECT_TRUE(TextIs(coupler.records[2], u"套")) << "the piece after the joint carries its mark";
    EXPECT_FALSE(TextIs(coupler.records[1], u"套"));

    RecordingPerform lap;
    StraightBar(6000, 0, {{0, 3000, 600, 3}}).DescribeShape(&lap, 0, 0);
    // The lap of 600 is added to the piece before the joint, 3000 + 600, so the pieces add up to
    // 6600 for a run of 6000.
    EXPECT_EQ(lap.Lengths(), (std::vector<std::int64_t>{3600, 3000, 0})) << "the lap counts in the first piece";
    EXPECT_EQ(lap.startFlag, 0);
}

// Bars are listed in one reading direction whichever way their run was stored. Turning one round
// must swap the legs, the order of the pieces and the end flags together.
TEST(CopingBarList, ABarRunningBackwardsIsReadFromItsOtherEnd) {
    CQiang_YDJin back = StraightBar(0, 180, {{0, 1000, 0, 2}});
    back.startLeg = 100;
    // The helper put both vertices at x 0; moving the first to 5000 makes the bar run towards -x,
    // with the joint 1000 from that end.
    back.runs[0][0].point.x = 5000;
    RecordingPerform sketch;
    back.DescribeShape(&sketch, 0, 0);
    // Forwards: 100, 1000, 4000, 180, 0; reversed: 180, 4000, 1000, 100, 0.
    EXPECT_EQ(sketch.Lengths(), (std::vector<std::int64_t>{180, 4000, 1000, 100, 0}));
    EXPECT_TRUE(TextIs(sketch.records[2], u"套")) << "the mark stays with its record";

    // With a leg at the end only, the flags show which way the bar was read. Its x rises in both
    // cases; a drop in y of 5 is ignored, while a drop of 11 turns the bar round.
    CQiang_YDJin fall = StraightBar(5000, 0);
    fall.endLeg = 180;
    fall.runs[0][1].point.y = -5;
    RecordingPerform forwards;
    fall.DescribeShape(&forwards, 0, 0);
    EXPECT_EQ(forwards.startFlag, 0) << "a fall of 5 mm is not backwards";
    EXPECT_EQ(forwards.endFlag, 2);
    fall.runs[0][1].point.y = -11;
    RecordingPerform swapped;
    fall.DescribeShape(&swapped, 0, 0);
    EXPECT_EQ(swapped.startFlag, 2);
    EXPECT_EQ(swapped.endFlag, 0);
}

// Partition 1 holds x below 3000, partition 2 the rest; an edge lies where its middle does.
struct Halves final : sys::PartitionObj {
    // 0 selects all partitions. The tests also select 3, which neither index method returns, to
    // stand for a partition that the bar does not touch.
    std::int32_t selected = 0;
    std::int32_t Selected() const override { return selected; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
        return (v->point.x + next->x) / 2 < 3000 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 3000 ? 1 : 2; }
};

// The count is of runs with a piece in the partition, not of pieces. The first run has middles at
// 1500 and 4500, the second at 1500 and 2500, so partition 1 holds three pieces but counts 2, and
// partition 2 counts 1.
TEST(CopingBarList, APartitionCountsAndShowsTheStretchThatLiesInIt) {
    CQiang_YDJin bar = StraightBar(6000, 180, {{0, 3000, 0, 2}});
    bar.runs.push_back({QiangBarVertex(0, 200, 3000), QiangBarVertex(2000, 200, 3000)});
    Halves halves;
    std::uint16_t groups = 0;
    EXPECT_EQ(bar.GetCountIn(&groups, &halves), 2) << "all partitions";
    halves.selected = 1;
    EXPECT_EQ(bar.GetCountIn(&groups, &halves), 2);
    halves.selected = 2;
    // The second run's joint lies beyond its end: its second single bar runs back from 3000
    // to 2000 and its middle lies in partition 1.
    EXPECT_EQ(bar.GetCountIn(&groups, &halves), 1);
    EXPECT_EQ(groups, 1);
    EXPECT_TRUE(bar.LiesInPartition(halves, 2));
    EXPECT_FALSE(bar.LiesInPartition(halves, 3));

    // With a single run, the sketch is cut at the coupler: each half keeps the leg at its own bar
    // end, and the cut end has no leg, hence the flag 0.
    CQiang_YDJin one = StraightBar(6000, 180, {{0, 3000, 0, 2}});
    RecordingPerform right;
    one.DescribeShapeIn(&right, 0, 0, &halves);
    EXPECT_EQ(right.Lengths(), (std::vector<std::int64_t>{3000, 180, 0})) << "from the coupler to the bar end";
    EXPECT_TRUE(TextIs(right.records[0], u"套"));
    EXPECT_EQ(right.startFlag, 0);
    EXPECT_EQ(right.endFlag, 2);
    halves.selected = 1;
    RecordingPerform left;
    one.DescribeShapeIn(&left, 0, 0, &halves);
    EXPECT_EQ(left.Lengths(), (std::vector<std::int64_t>{180, 3000, 0}));
    EXPECT_TRUE(TextIs(left.records[2], u"丝")) << "the stretch ends at the threaded end of the coupler";
    halves.selected = 3;
    RecordingPerform none;
    one.DescribeShapeIn(&none, 0, 0, &halves);
    EXPECT_EQ(none.calls, 0) << "nothing of the bar lies in partition 3";
}

// An edit's code is the column in the high byte and the row in the low one. Column 1 holds the
// lengths in sketch order, legs included, column 4 the spec and column 5 the name.
TEST(CopingBarList, EditsOfPiecesLegsSpecAndName) {
    // Row 1 is the first piece behind the start leg.
    CQiang_YDJin bar = StraightBar(6000, 180, {{0, 3000, 0, 2}});
    ASSERT_TRUE(bar.ApplyListEdit(1 << 8 | 1, L"3500"));
    EXPECT_NEAR(bar.runs[0][0].point.x, -500, 1e-9) << "the start moves back";
    EXPECT_EQ(bar.runs[0][1].point.x, 6000);
    // Joint positions are measured from the start. As the start went back by 500, the position
    // grows from 3000 to 3500 and the coupler stays at x 3000.
    EXPECT_EQ(bar.joints[0].position, 3500);
    EXPECT_EQ(bar.PieceLengths(), (std::vector<std::int32_t>{3500, 3000}));
    ASSERT_TRUE(bar.ApplyListEdit(1 << 8 | 2, L"2000"));
    // The last piece starts at the coupler at x 3000, so its new length of 2000 puts the end at
    // 5000.
    EXPECT_NEAR(bar.runs[0][1].point.x, 5000, 1e-9) << "the last piece moves the end";
    ASSERT_TRUE(bar.ApplyListEdit(1 << 8 | 0, L"200"));
    EXPECT_EQ(bar.startLeg, 200);
    ASSERT_TRUE(bar.ApplyListEdit(1 << 8 | 3, L"90"));
    EXPECT_EQ(bar.endLeg, 90);
    EXPECT_FALSE(bar.ApplyListEdit(1 << 8 | 1, L"3500+100")) << "both legs are set";
    EXPECT_FALSE(bar.ApplyListEdit(1 << 8 | 9, L"100")) << "no such row";

    // Without legs, row 0 is the piece itself. A sum typed there adds a leg on the side where it
    // stands: 6000+180 gives an end leg, 150+6000 a start leg.
    CQiang_YDJin bare = StraightBar(6000, 0);
    ASSERT_TRUE(bare.ApplyListEdit(1 << 8, L"6000+180"));
    EXPECT_EQ(bare.endLeg, 180);
    EXPECT_EQ(bare.startLeg, 0);
    CQiang_YDJin bare2 = StraightBar(6000, 0);
    ASSERT_TRUE(bare2.ApplyListEdit(1 << 8, L"150+6000"));
    EXPECT_EQ(bare2.startLeg, 150);

    ASSERT_TRUE(bar.ApplyListEdit(4 << 8, L"C16"));
    EXPECT_EQ(bar.spec.DiameterInt(), 16);
    // Text that is no spec is refused, and the diameter set just before is kept.
    EXPECT_FALSE(bar.ApplyListEdit(4 << 8, L"?"));
    EXPECT_EQ(bar.spec.DiameterInt(), 16);
    ASSERT_TRUE(bar.ApplyListEdit(5 << 8, L"  a  "));
    EXPECT_EQ(bar.name, L"a");
    std::wstring text;
    bar.AppendDescription(&text);
    EXPECT_EQ(text, L"a");
    std::wstring category;
    bar.CategoryText(&category);
    EXPECT_EQ(category, L"上接");
}

// Width lines are stored as pairs of points, and positions[k] belongs to pair k. The first pair is
// 300 wide with two distances and gives two bands; the second is 8 wide with one distance and
// gives one tube.
TEST(CopingStirrupDrawing, BandsAtEveryDistanceOrSingleLegTies) {
    CQiang_YDLGuJin set(9, 200);
    set.height = 200;
    set.widthLines = {{0, 0, 2990}, {0, 300, 2990}, {0, 0, 2990}, {0, 8, 2990}};
    set.positions = {{0, 100}, {50}};
    drawtest::RecordingSink draw;
    set.WorldDraw(&draw, 0);
    EXPECT_EQ(draw.CallsOf("SetColor")[0].args, (std::vector<double>{124, 122, 65}));
    EXPECT_EQ(draw.CallsOf("DrawBandOutline").size(), 2u);
    EXPECT_EQ(draw.CallsOf("DrawTube").size(), 1u) << "the 8 mm line is a tie";
    const auto rotations = draw.CallsOf("Rotate");
    // Two rotations for each pair: one turns the sketch to the line's direction, the next stands
    // it upright. After that, local z runs along the beam, which is why the distance 100 appears
    // as a z move below.
    ASSERT_EQ(rotations.size(), 4u);
    EXPECT_NEAR(rotations[0].args[0], std::acos(-1.0) / 2, 1e-12) << "the line points along +y";
    EXPECT_EQ(rotations[1].args[1], 1) << "then upright about x";
    const auto moves = draw.CallsOf("Translate");
    // Five moves are two to the lines' starts and three to the distances 0, 100 and 50.
    ASSERT_EQ(moves.size(), 5u);
    EXPECT_EQ(moves[0].args, (std::vector<double>{0, 0, 2990}));
    EXPECT_EQ(moves[2].args, (std::vector<double>{0, 0, 100}));
    // Each pushed matrix must be popped, or the transform would leak into whatever is drawn next.
    EXPECT_EQ(draw.CallsOf("PushMatrix").size(), draw.CallsOf("PopMatrix").size());
    drawtest::RecordingSink red;
    set.WorldDraw(&red, 2);
    EXPECT_EQ(red.CallsOf("SetColor")[0].args, (std::vector<double>{255, 0, 0}));
}

} // namespace
} // namespace durvane
