// A footing's bar set: where its bars lie, its description, its record and its label, and
// the footing's grips on those labels.
#include "plugins/korvath/footing/zrd_rebar_foot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// The distances of the bars across the set from the first one.
std::vector<double> Across(const ZrdRebarFoot& set) {
    std::vector<sys::Point3d> positions;
    set.BarPositions(&positions);
    std::vector<double> out;
    for (const sys::Point3d& p : positions)
        out.push_back(p.y - set.start.y);
    return out;
}

ZrdRebarFoot Set(int count, double pitch, int extent, std::uint8_t flags, int spacing = 0, int tail = 0) {
    ZrdRebarFoot set(1, sys::Point3d(40, 25, 100), sys::Point2d(pitch, 0), count, RebarSpec{3, 12}, flags,
                     2920, extent, spacing, 40);
    set.tail = static_cast<std::uint16_t>(tail);
    return set;
}

TEST(ZrdRebarFoot, BarPositions) {
    std::vector<double> plain = Across(Set(21, 150, 2950, 0));
    ASSERT_EQ(plain.size(), 21u);
    EXPECT_DOUBLE_EQ(plain[19], 2850);
    EXPECT_DOUBLE_EQ(plain[20], 2950);

    const std::vector<double> half = Across(Set(12, 300, 2950, ZrdRebarFoot::kHalfFirstStep));
    ASSERT_EQ(half.size(), 12u);
    EXPECT_DOUBLE_EQ(half[1], 150);
    EXPECT_DOUBLE_EQ(half[2], 450);
    EXPECT_DOUBLE_EQ(half[10], 2850);
    EXPECT_DOUBLE_EQ(half[11], 2950);

    const std::vector<double> tailed = Across(Set(9, 300, 2000, ZrdRebarFoot::kHalfFirstStep, 150, 50));
    EXPECT_EQ(tailed, (std::vector<double>{0, 150, 450, 750, 1050, 1350, 1650, 2000, 1800}));
}

// Joints from the stock length: stock 9000, sleeves (joint type 1, 0-based) of no length.
// A plain set of 10000 bars: 10000 is not below 9000 and the first piece 9000 < 10000, one
// sleeve 9000 in. A staggered set places them on 0.9 x 10000 = 9000: the piece 9000 is not
// shorter than that, no joint. At 12000, staggered: 10800, one sleeve at 9000 (1800 after).
TEST(ZrdRebarFoot, JointsOfAStaggeredSetLieOnNineTenthsOfItsLength) {
    testing::HostFixture host;
    host.document.stockLength = 9000;
    host.document.jointType = 1;
    struct Case {
        std::uint8_t flags;
        std::uint32_t length;
        std::vector<int> gaps;
    };
    for (const Case& c : {Case{0, 10000, {9000}}, Case{ZrdRebarFoot::kStaggered, 10000, {}},
                          Case{ZrdRebarFoot::kStaggered, 12000, {9000}}}) {
        SCOPED_TRACE(c.length + c.flags);
        ZrdRebarFoot set(1, sys::Point3d(0, 0, 0), sys::Point2d(150, 0), 5, RebarSpec{3, 12}, c.flags, c.length,
                         600, 0, 40);
        set.PlaceJoints();
        std::vector<int> gaps;
        for (const RebarJoint& j : set.joints) {
            gaps.push_back(j.gap);
            EXPECT_EQ(j.Type(), RebarJoint::kSleeve);
        }
        EXPECT_EQ(gaps, c.gaps);
    }
}

TEST(ZrdRebarFoot, DescriptionAndRecord) {
    ZrdRebarFoot plain = Set(21, 150, 2950, 0);
    std::wstring text;
    plain.AppendDescription(&text);
    EXPECT_EQ(text, L"@150");

    ZrdRebarFoot wide = Set(12, 600, 2950, ZrdRebarFoot::kHalfFirstStep, 300);
    wide.labelPos = 0x1020;
    wide.SetColor(sys::Color(0x0000FF));
    sys::FileStream s;
    wide.Write(&s);
    s.Seek(0);
    ZrdRebarFoot read;
    read.Read(&s);
    text.clear();
    read.AppendDescription(&text);
    EXPECT_EQ(text, L"@300") << "not the low byte, 44";
    EXPECT_TRUE(read.IsEqual(&wide));
    EXPECT_EQ(read.labelPos, 0x1020);

    // A set whose spacing fits a byte keeps the usual record.
    sys::FileStream narrow;
    Set(12, 300, 2950, ZrdRebarFoot::kHalfFirstStep, 150).Write(&narrow);
    EXPECT_EQ(narrow.Data()[0], ZrdRebarFoot::kVersion);

    // A record cut short leaves the set as it was.
    ZrdRebarFoot kept = Set(3, 100, 200, 0);
    sys::FileStream cut;
    cut.Write(s.Data(), static_cast<int>(s.Size() - 4));
    cut.Seek(0);
    EXPECT_ANY_THROW(kept.Read(&cut));
    EXPECT_EQ(kept.barCount, 3);
}

TEST(ZrdRebarFoot, LabelMoves) {
    ZrdRebarFoot pair = Set(2, 2950, 2950, 0, 150);
    pair.MoveLabel(sys::Point2d(40 + 1460, 25 + 2000));
    EXPECT_EQ(pair.LabelPercent(0), 50) << "a pair keeps its place across";
    EXPECT_EQ(pair.LabelPercent(1), 50);
    ZrdRebarFoot many = Set(21, 150, 2950, 0);
    many.MoveLabel(sys::Point2d(-500, 25 + 5900));
    EXPECT_EQ(many.LabelPercent(0), 100);
    EXPECT_EQ(many.LabelPercent(1), 0);
    sys::HandledObject* copy = many.Clone(nullptr);
    EXPECT_TRUE(many.IsEqual(copy));
    delete copy;
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

struct CollectedGrip {
    sys::Point3d at;
    int index;
};

class GripCollector final : public sys::GripArray {
public:
    std::vector<CollectedGrip> grips;
    sys::GripRecord* AddGrip(const sys::Point3d& position, int index) override {
        grips.push_back({position, index});
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        std::unique_ptr<sys::Grip> owned(grip);
        return nullptr;
    }
};

class LayoutShown {
public:
    LayoutShown() { ModuleDisplayToggles().footingLayout = 1; }
    ~LayoutShown() { ModuleDisplayToggles().footingLayout = 0; }
};

// The footing offers the label of each of its bar sets as a grip while the layout drawing is
// shown, and a dragged grip moves that set's label.
TEST(ZrdFootGrips, LabelsOfTheBarSets) {
    testing::HostFixture host;
    ZrdRebarFoot first = Set(21, 150, 2950, 0);
    first.SetLabelPercent(0, 50);
    first.SetLabelPercent(1, 25);
    ZrdRebarFoot second = Set(2, 2950, 2950, 0, 150);
    ZrdFoot foot;
    foot.rebarIds = {host.database.AddObject(&first), 99999, host.database.AddObject(&second)};

    GripCollector hidden;
    foot.GetGrips(&hidden);
    EXPECT_TRUE(hidden.grips.empty()) << "the layout drawing is off when the module loads";

    LayoutShown shown;
    GripCollector grips;
    foot.GetGrips(&grips);
    ASSERT_EQ(grips.grips.size(), 2u) << "a missing set has no grip";
    EXPECT_EQ(grips.grips[0].index, 1);
    EXPECT_EQ(grips.grips[1].index, 3);
    EXPECT_DOUBLE_EQ(grips.grips[0].at.x, 40 + 730);
    EXPECT_DOUBLE_EQ(grips.grips[0].at.y, 25 + 1475);

    sys::Grip grip(grips.grips[0].at, 1);
    sys::GripDragData drag;
    drag.offset = sys::Point3d(730, -1475, 0);
    foot.MoveGrip(&grip, drag, false, false);
    EXPECT_EQ(first.LabelPercent(0), 0);
    EXPECT_EQ(first.LabelPercent(1), 50);

    sys::Grip outside(grips.grips[0].at, 7);
    foot.MoveGrip(&outside, drag, false, true);
    foot.SetLocked(true);
    GripCollector locked;
    foot.GetGrips(&locked);
    EXPECT_TRUE(locked.grips.empty());
}

// The CAD layers a drawing selects, an empty name where it resets the layer.
class LayerSink final : public drawtest::RecordingSink {
public:
    std::vector<std::wstring> layers;
    void SetTextKey(std::uint64_t key) override {
        const wchar_t* name = sys::CadLayerKeyText(key);
        layers.push_back(name != nullptr ? name : L"");
    }
};

class TubeSink final : public drawtest::RecordingSink {
public:
    std::vector<std::pair<sys::Point3d, sys::Point3d>> tubes;
    void DrawTube(double, double, const sys::Point3d* points, int count, int, bool) override {
        if (count == 2) tubes.emplace_back(points[0], points[1]);
    }
};

// In 3D each bar is a tube and each joint a sleeve around it; a staggered set made by the
// calculation shifts its odd bars along.
TEST(ZrdFootGrips, BarsAsTubes) {
    testing::HostFixture host;
    ZrdRebarFoot set = Set(3, 150, 300, ZrdRebarFoot::kStaggered);
    set.barLength = 2700;
    set.joints = {RebarJoint(1000, RebarJoint::kSleeve, 0)};
    TubeSink sink;
    set.WorldDraw(&sink, 1);
    ASSERT_EQ(sink.tubes.size(), 6u) << "three bars, each with one sleeve";
    ASSERT_EQ(sink.CallsOf("SetColor").size(), 1u);
    EXPECT_EQ(sink.CallsOf("SetColor")[0].args[0], 255) << "red in colour mode 1";
    // Bars run along x from x 40; the second is shifted by int(2700 x 1.1111 x 0.1 + 0.5) - 2 x 40.
    EXPECT_DOUBLE_EQ(sink.tubes[0].first.x, 40);
    EXPECT_DOUBLE_EQ(sink.tubes[2].first.x, 40 + 220);
    EXPECT_DOUBLE_EQ(sink.tubes[2].second.x, 40 + 220 + 2700);
    EXPECT_DOUBLE_EQ(sink.tubes[3].first.x, 40 + 220 + 1000 - 25) << "a sleeve of at least 50";
    EXPECT_DOUBLE_EQ(sink.tubes[4].first.x, 40);
}

// The layout drawing: the footing's outlines, then each set's labelled bar with its count
// and grade on the left and its length on the right; in the CAD export on their layers.
TEST(ZrdFootGrips, LayoutDrawing) {
    testing::HostFixture host;
    ZrdRebarFoot set = Set(21, 150, 2950, 0);
    ZrdFoot foot;
    drawtest::RecordingSink none;
    foot.DrawLayout(&none, 15);
    EXPECT_TRUE(none.calls.empty()) << "a footing without bars draws no layout";
    foot.rebarIds = {host.database.AddObject(&set)};

    drawtest::RecordingSink outlinesOnly;
    foot.DrawLayout(&outlinesOnly, 1);
    EXPECT_EQ(outlinesOnly.CallsOf("DrawPolyline").size(), 1u);
    EXPECT_TRUE(outlinesOnly.texts.empty());

    drawtest::RecordingSink sink;
    foot.DrawLayout(&sink, 15);
    const auto lines = sink.CallsOf("DrawPolyline");
    ASSERT_EQ(lines.size(), 2u) << "the outline and the labelled bar";
    ASSERT_EQ(sink.texts.size(), 2u);
    EXPECT_EQ(sink.texts[0].text.substr(0, 2), L"21");
    EXPECT_EQ(sink.texts[1].text, L"2920");
    EXPECT_EQ(sink.texts[0].alignment, 1);
    EXPECT_EQ(sink.texts[1].alignment, 9);
    EXPECT_GT(sink.texts[0].position.y, sink.texts[1].position.y) << "count on the left of a bar along x";

    std::uint32_t options[2] = {1, 15};
    drawtest::RecordingSink export_;
    foot.DrawInPenColor(&export_, options);
    EXPECT_EQ(export_.CallsOf("DrawPolyline").size(), 2u) << "the export's record asks for both";

    LayerSink cad;
    cad.kind = sys::kDrawKindCad;
    foot.DrawLayout(&cad, 15);
    EXPECT_EQ(cad.layers, (std::vector<std::wstring>{L"Layer:独立基础", L"", L"Layer:独立基础钢筋", L""}));

    LayoutShown shown;
    drawtest::RecordingSink plan;
    foot.WorldDraw(&plan, 0);
    EXPECT_EQ(plan.texts.size(), 3u) << "the layout's two labels and the name";
}

class SketchRecorder final : public sys::ZrRebarBase::Perform {
public:
    std::vector<sys::RebarShapeVertex> records;
    int polylines = 0;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* vertices, int count, int end1, int end2) override {
        ++polylines;
        records.assign(vertices, vertices + count);
        EXPECT_EQ(end1, 0);
        EXPECT_EQ(end2, 0);
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int*, int) override {}
};

// Packed records: their fields are read by value.
std::int64_t LengthOf(const sys::RebarShapeVertex& record) {
    return record.length;
}
int FlagsOf(const sys::RebarShapeVertex& record) {
    return record.flags;
}

std::u16string LabelOf(const sys::RebarShapeVertex& record) {
    char16_t units[7] = {};
    std::memcpy(units, reinterpret_cast<const unsigned char*>(&record) + 23, sizeof units);
    std::u16string out(units, 7);
    return out.substr(0, out.find(u'\0'));
}

// The rebar list's sketch: a bar without joints is one length; a jointed bar shows its first
// piece with the joint's length, equal middle pieces once with their number, and the rest.
TEST(ZrdRebarFoot, ListSketch) {
    ZrdRebarFoot plain = Set(21, 150, 2950, 0);
    SketchRecorder whole;
    plain.DescribeShape(&whole, 300, 80);
    ASSERT_EQ(whole.records.size(), 2u);
    EXPECT_EQ(LengthOf(whole.records[0]), 2920);

    ZrdRebarFoot lapped = Set(21, 150, 2950, 0);
    lapped.barLength = 12000;
    lapped.joints = {RebarJoint(8500, RebarJoint::kLap, 500)};
    SketchRecorder lap;
    lapped.DescribeShape(&lap, 300, 80);
    ASSERT_EQ(lap.records.size(), 3u);
    EXPECT_EQ(LengthOf(lap.records[0]), 9000);
    EXPECT_EQ(FlagsOf(lap.records[1]) & 0x0001, 1);
    EXPECT_EQ(LengthOf(lap.records[1]), 4000);
    EXPECT_EQ(FlagsOf(lap.records[1]) >> 12, RebarJoint::kLap - 1);
    EXPECT_FALSE(LabelOf(lap.records[1]).empty());
    EXPECT_EQ(LengthOf(lap.records[2]), 0) << "the last record is empty";

    ZrdRebarFoot sleeved = Set(21, 150, 2950, 0);
    sleeved.barLength = 40000;
    sleeved.joints = {RebarJoint(9000, RebarJoint::kSleeve, 0), RebarJoint(9000, RebarJoint::kSleeve, 0),
                      RebarJoint(9000, RebarJoint::kSleeve, 0), RebarJoint(9000, RebarJoint::kSleeve, 0)};
    SketchRecorder sleeve;
    sleeved.DescribeShape(&sleeve, 300, 80);
    ASSERT_EQ(sleeve.records.size(), 4u) << "the first piece alone, the three others counted";
    EXPECT_EQ(LengthOf(sleeve.records[0]), 9000);
    EXPECT_EQ(FlagsOf(sleeve.records[1]) & 0x0006, 0x0004);
    EXPECT_EQ(LengthOf(sleeve.records[1]), (std::int64_t{3} << 32) | 9000);
    EXPECT_EQ(LengthOf(sleeve.records[2]), 40000 - 36000);
    EXPECT_EQ(sleeve.polylines, 1);

    // Middle pieces carry a lap at both ends.
    lapped.barLength = 30000;
    lapped.joints = {RebarJoint(8500, RebarJoint::kLap, 500), RebarJoint(8000, RebarJoint::kLap, 500),
                     RebarJoint(8000, RebarJoint::kLap, 500)};
    SketchRecorder laps;
    lapped.DescribeShape(&laps, 300, 80);
    ASSERT_EQ(laps.records.size(), 4u);
    EXPECT_EQ(LengthOf(laps.records[1]), (std::int64_t{2} << 32) | 9000);
    EXPECT_EQ(LengthOf(laps.records[2]), 30000 - 24500 + 500);
}

} // namespace
} // namespace korvath
