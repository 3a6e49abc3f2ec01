/*
 * Checks what a bar group tells the visitor that draws its sketch. The tests build a group, run
 * DescribeShape for a cell 300 wide and 80 high, and read the call that a SketchRecorder caught: a
 * straight bar, a polyline or a free shape, with its lengths and symbol numbers. The bar's kind,
 * joints, end codes and shape decide which call comes and what it carries; for stirrup legs the
 * beam behind the owner id and the module's settings matter too. The last test changes those
 * shared settings and puts them back.
 */
#include "plugins/korvath/bars/zrd_group_rebar.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "plugins/korvath/bars/tests/straight_bar_group.h"
#include "plugins/korvath/bars/tests/unrounded_bar_lengths.h"
#include "plugins/korvath/beam/tests/query_beam_fixture.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {
namespace {

// Keeps what the group tells the sketch drawer.
class SketchRecorder final : public sys::ZrRebarBase::Perform {
public:
    // Stays empty until the group makes a call, which is how a test sees that nothing was
    // described. The numbers below are the visitor's trailing arguments in order; length and third
    // are filled by StraightBar alone.
    std::string call;
    std::vector<RebarSketchVertex> vertices;
    int first = 0, second = 0, third = 0;
    std::uint64_t length = 0;

    // Since this overrides the visitor's method, RebarSketchVertex has to be the same type as the
    // vertex in the library's interface; a separate struct with equal fields would not compile.
    void FreeShape(const RebarSketchVertex* v, int count, int a, int b) override {
        Take("free", v, count);
        first = a, second = b;
    }
    void Polyline(const RebarSketchVertex* v, int count, int a, int b) override {
        Take("polyline", v, count);
        first = a, second = b;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override { call = "stirrup"; }
    void StraightBar(std::uint64_t l, int a, int b, int c) override {
        call = "straight";
        length = l, first = a, second = b, third = c;
    }
    void Special(const int*, int) override { call = "special"; }

private:
    void Take(const char* name, const RebarSketchVertex* v, int count) {
        call = name;
        // The vertices are copied so that they can be read after DescribeShape has returned.
        vertices.assign(v, v + count);
    }
};

class GroupSketch : public bartest::UnroundedBarLengths {};

// The packed record's fields are copied out before they are compared.
std::int64_t LengthOf(const RebarSketchVertex& v) {
    std::int64_t length = 0;
    // A packed field may be unaligned, and the check macros take their arguments by reference, so
    // the bytes go into an aligned local first.
    std::memcpy(&length, reinterpret_cast<const char*>(&v) + offsetof(RebarSketchVertex, length),
                sizeof length);
    return length;
}

std::u16string TextOf(const RebarSketchVertex& v) {
    // One element more than is copied, so a text that fills all five places still ends in a zero.
    char16_t text[6] = {};
    std::memcpy(text, reinterpret_cast<const char*>(&v) + offsetof(RebarSketchVertex, text),
                sizeof(char16_t) * 5);
    return text;
}

// Drops the low twelve bits. The result is not the joint's type number itself: a lap, type 1,
// reads as 0.
int JointTypeBits(const RebarSketchVertex& v) {
    return v.flags >> 12;
}

ZrdGroupRebar Group(std::uint8_t kind, const std::vector<double>& lengths) {
    return bartest::StraightBarGroup(kind, lengths, 20);
}

TEST_F(GroupSketch, StirrupLegsAreStraightBarsWithHooks) {
    // Lengths 70 apart go into one word with the shorter in the high half, (450 << 32) | 520.
    // Lengths 30 apart are told as the first alone, 450. The change-over lies somewhere between
    // those differences, and the table does not pin it down.
    const struct {
        std::uint8_t kind;
        std::vector<double> lengths;
        std::uint64_t word;
        int spread;
    } cases[] = {
        {ZrdGroupRebar::kStirrupLegs, {450, 520}, (std::uint64_t{450} << 32) | 520, 9},
        {ZrdGroupRebar::kStirrupLegs, {450, 480}, 450, 9},
        {ZrdGroupRebar::kStirrupGroupBars, {600}, 600, 90},
    };
    for (const auto& c : cases) {
        SketchRecorder recorder;
        Group(c.kind, c.lengths).DescribeShape(&recorder, 300, 80);
        EXPECT_EQ(recorder.call, "straight");
        EXPECT_EQ(recorder.length, c.word);
        EXPECT_EQ(recorder.first, 1);
        EXPECT_EQ(recorder.second, 2);
        EXPECT_EQ(recorder.third, c.spread);
    }
}

TEST_F(GroupSketch, StraightBarWithJointsListsItsStretches) {
    ZrdGroupRebar group = Group(ZrdGroupRebar::kTopBars, {9000});
    // The first lap covers 3000 to 3500. The second joint counts 2500 from there, so its lap
    // covers 6000 to 6500. Each stretch is listed with the laps it shares: 0 to 3500, 3000 to 6500
    // and 6000 to 9000, that is 3500, 3500 and 3000. Together they make 10000, the bar plus two
    // laps.
    group.records[0].joints = {RebarJoint(3000, 1, 500), RebarJoint(2500, 1, 500)};
    SketchRecorder recorder;
    group.DescribeShape(&recorder, 300, 80);
    ASSERT_EQ(recorder.call, "polyline");
    // Three stretches need four vertices: a length sits on the vertex where its segment starts,
    // and the last vertex closes the line.
    ASSERT_EQ(recorder.vertices.size(), 4u);
    EXPECT_EQ(LengthOf(recorder.vertices[0]), 3500);
    EXPECT_EQ(LengthOf(recorder.vertices[1]), 3500);
    EXPECT_EQ(LengthOf(recorder.vertices[2]), 9000 - 5500 - 500);
    EXPECT_EQ(JointTypeBits(recorder.vertices[1]), 0) << "a lap is joint type 1";
    // A joint's text is on the vertex where the stretch before it ends, so the first joint is
    // found on vertex 1 and the second on vertex 2.
    EXPECT_TRUE(TextOf(recorder.vertices[1]) == u"搭500");
    EXPECT_TRUE(TextOf(recorder.vertices[2]) == u"搭") << "a repeated lap shows its character alone";
}

TEST_F(GroupSketch, BottomBarsMirrorTheirEnds) {
    const int bend[2] = {300, 0};
    SketchRecorder top, bottom;
    ZrdGroupRebar topGroup = Group(ZrdGroupRebar::kTopBars, {6000});
    topGroup.records[0].endShape.SetBend(bend, 1);
    topGroup.DescribeShape(&top, 300, 80);
    ZrdGroupRebar bottomGroup = Group(ZrdGroupRebar::kBottomBars, {6000});
    bottomGroup.records[0].endShape.SetBend(bend, 1);
    bottomGroup.DescribeShape(&bottom, 300, 80);
    ASSERT_EQ(top.call, "polyline");
    ASSERT_EQ(bottom.call, "polyline");
    // The 6000 body, the 300 leg of the end bend and a closing vertex.
    ASSERT_EQ(top.vertices.size(), 3u);
    EXPECT_EQ(LengthOf(top.vertices[0]), 6000);
    EXPECT_EQ(LengthOf(top.vertices[1]), 300);
    EXPECT_NE(top.second, bottom.second) << "the end symbol is mirrored";
}

TEST_F(GroupSketch, NothingForEmptyGroupsAndOtherKinds) {
    // One recorder serves all three cases. Nothing resets it, so an empty call at the end covers a
    // group without records, a record without lines and kind 13.
    SketchRecorder recorder;
    ZrdGroupRebar empty(7, ZrdGroupRebar::kTopBars, false);
    empty.DescribeShape(&recorder, 300, 80);
    empty.records.emplace_back();
    empty.DescribeShape(&recorder, 300, 80);
    Group(13, {3000}).DescribeShape(&recorder, 300, 80);
    EXPECT_TRUE(recorder.call.empty());
}

TEST_F(GroupSketch, HostileJointCountsStayInsideTheSketch) {
    ZrdGroupRebar group = Group(ZrdGroupRebar::kSideBars, {9000});
    // The joints are 5 mm apart and take up 1000 * 5 = 5000 of the 9000 mm, so the bar's length
    // does not end the list early; the limit on vertices has to.
    group.records[0].joints.assign(1000, RebarJoint(5, 2, 0));
    SketchRecorder recorder;
    group.DescribeShape(&recorder, 300, 80);
    EXPECT_LE(recorder.vertices.size(), 350u);
}

TEST_F(GroupSketch, BarBentInPlanGetsAPicture) {
    ZrdGroupRebar group(7, ZrdGroupRebar::kTopBars, false);
    RebarShapeEdit& item = group.records.emplace_back();
    RebarShapeLine line;
    line.drawn = {{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}};
    line.path = line.drawn;
    item.AddLine(std::move(line));
    SketchRecorder recorder;
    group.DescribeShape(&recorder, 300, 80);
    ASSERT_EQ(recorder.call, "free");
    ASSERT_EQ(recorder.vertices.size(), 3u);
    EXPECT_EQ(LengthOf(recorder.vertices[0]), 3000);
    EXPECT_EQ(LengthOf(recorder.vertices[1]), 2000);
    EXPECT_EQ(recorder.second, 2) << "drawn at twice its size";
    for (const RebarSketchVertex& v : recorder.vertices) {
        // The vertical bounds lie 80 either side of the cell's middle at 40, which is twice the
        // cell's height and fits the factor 2 above. Across, the picture has to stay within the
        // 300 of the cell. The coordinates pass through locals because the record is packed.
        const float x = v.x, y = v.y;
        EXPECT_TRUE(x >= 0 && x <= 300 && y >= -40 && y <= 120) << x << " " << y;
    }
}

TEST_F(GroupSketch, DiagonalAndBentLineBarsHaveFixedPictures) {
    ZrdGroupRebar diagonal = Group(ZrdGroupRebar::kDiagonalBars, {3000});
    SketchRecorder recorder;
    diagonal.DescribeShape(&recorder, 300, 80);
    ASSERT_EQ(recorder.call, "free");
    ASSERT_EQ(recorder.vertices.size(), 2u);
    EXPECT_EQ(LengthOf(recorder.vertices[0]), 3000);
    const float y = recorder.vertices[0].y;
    // 80 / 2 + 12 = 52, whatever the length of the bar.
    EXPECT_FLOAT_EQ(y, 52.0f) << "the middle of the cell, 12 lower";

    ZrdGroupRebar bent(7, ZrdGroupRebar::kBentLineBars, false);
    RebarShapeEdit& item = bent.records.emplace_back();
    RebarShapeLine line;
    line.drawn = {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 600}};
    line.path = line.drawn;
    item.AddLine(std::move(line));
    SketchRecorder bentRecorder;
    bent.DescribeShape(&bentRecorder, 300, 80);
    ASSERT_EQ(bentRecorder.call, "free");
    ASSERT_EQ(bentRecorder.vertices.size(), 3u);
    EXPECT_EQ(LengthOf(bentRecorder.vertices[0]), 1000);
    EXPECT_EQ(LengthOf(bentRecorder.vertices[1]), 600);
}

// A bent-line bar's picture gives its two body segments, read from the bar's own drawn
// polyline, whatever its end codes add at either end. Hand working for the bar drawn
// (0,0,0)-(1000,0,0)-(1000,0,600): |P1 - P0| = 1000 and |P2 - P1| = 600; a start or end code
// of one 300 mm (or 250 mm) leg turning +90 shows that leg's length on a vertex of its own.
TEST_F(GroupSketch, BentLineBarShowsItsBodySegmentsWhateverItsEnds) {
    const int startLeg[2] = {300, 0};
    const int endLeg[2] = {250, 0};
    const struct {
        bool start, end;
        // The 0 that ends each row is the closing vertex, from which no segment starts. A start
        // leg comes before the body and moves both body lengths one vertex on; an end leg comes
        // after them.
        std::vector<std::int64_t> lengths;
    } cases[] = {
        {false, false, {1000, 600, 0}},
        {true, false, {300, 1000, 600, 0}},
        {false, true, {1000, 600, 250, 0}},
        {true, true, {300, 1000, 600, 250, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << " end " << c.end);
        ZrdGroupRebar bent(7, ZrdGroupRebar::kBentLineBars, false);
        RebarShapeEdit& item = bent.records.emplace_back();
        // The bar lies in the xz plane, so the axis is perpendicular to it. A turn of +90 about
        // (0, -1, 0) takes +x to +z, the way the bar itself bends, and keeps the legs in the bar's
        // plane.
        item.startAxis = item.endAxis = {0, -1, 0};
        if (c.start) item.startShape.SetBend(startLeg, 1);
        if (c.end) item.endShape.SetBend(endLeg, 1);
        RebarShapeLine line;
        line.drawn = {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 600}};
        line.path = line.drawn;
        item.AddLine(std::move(line));
        SketchRecorder recorder;
        bent.DescribeShape(&recorder, 300, 80);
        ASSERT_EQ(recorder.call, "free");
        ASSERT_EQ(recorder.vertices.size(), c.lengths.size());
        for (std::size_t i = 0; i < c.lengths.size(); ++i) EXPECT_EQ(LengthOf(recorder.vertices[i]), c.lengths[i]) << i;
    }
}

TEST_F(GroupSketch, FiveDHooksFollowTheOwningBeam) {
    // Hooks 14 and 15 replace 1 and 2 when the setting for the owning beam's kind is on. The first
    // row turns both settings on and still expects 1 and 2. The last shows that torsion bars in
    // the span outweigh the secondary beam setting.
    const struct {
        int beamKind;
        bool torsionBars;
        bool foundationSetting, secondarySetting;
        int hook1, hook2;
    } cases[] = {
        {kBeamKindKL, false, true, true, 1, 2}, // a frame beam never
        {kBeamKindJL, false, true, false, 14, 15}, {kBeamKindJL, false, false, false, 1, 2},
        {kBeamKindL, false, false, true, 14, 15}, // a secondary beam without torsion bars
        {kBeamKindL, true, false, true, 1, 2},
    };
    // The settings are shared by the whole module, so a copy is taken here and assigned back after
    // the loop; otherwise the last row's values would reach later tests.
    const BeamSettings saved = ModuleBeamSettings();
    for (const auto& c : cases) {
        testing::QueryBeamFixture f;
        f.beam->notation.Kind = static_cast<std::uint8_t>(c.beamKind);
        BeamSpanModel& span = f.AddSpan();
        if (c.torsionBars) span.bottomNote.SideBars.SetCount(3, 12, 4, true);
        f.beam->SetHandle(77);
        // The beam's handle, its key in the database and the owner id given to the group below
        // have to agree, as the id is the group's only link to the beam.
        f.host.database.objects[77] = f.beam.get();
        ModuleBeamSettings().SetFoundationBeamHook5D(c.foundationSetting ? 1 : 0);
        ModuleBeamSettings().SetLLG5D(c.secondarySetting ? 1 : 0);

        ZrdGroupRebar group(77, ZrdGroupRebar::kStirrupLegs, false);
        RebarShapeEdit& item = group.records.emplace_back();
        item.tag = 0;
        RebarShapeLine line;
        line.drawn = {{0, 0, 0}, {500, 0, 0}};
        line.path = line.drawn;
        item.AddLine(std::move(line));
        SketchRecorder recorder;
        group.DescribeShape(&recorder, 300, 80);
        EXPECT_EQ(recorder.first, c.hook1) << c.beamKind << " " << c.torsionBars;
        EXPECT_EQ(recorder.second, c.hook2);
        // The beam belongs to the fixture, which ends with this pass of the loop, so its entry is
        // removed first.
        f.host.database.objects.erase(77);
    }
    ModuleBeamSettings() = saved;
}

} // namespace
} // namespace korvath
