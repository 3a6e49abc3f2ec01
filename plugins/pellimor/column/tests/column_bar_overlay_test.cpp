// The column's bar detail overlay in plan (dots, diameters, top bends, the rows of bars and
// stirrup sets beside the column) and the bar-row sketch in its plan and export sizes.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_bar_row_sketch.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

using drawtest::Call;

class ColumnBarOverlay : public ::testing::Test {
protected:
    ColumnBarOverlay() : project(L"/tmp") {
        auto& database = project.document.database;
        database.Store(kFloor, &floor);
        database.buildings[0]->floors = {kFloor};
        database.currentFloor = kFloor;
        InitProjectColumnDefaults(CurrentColumnSettings());
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        column.section.name = L"KZ1";
        column.placement = sys::Matrix44::Translation(1000, 0, 0);
        column.SetBlockHandle(kFloor);
        database.Store(kColumn, &column);
        floor.entities.push_back(kColumn);

        bar.SetOwnerId(kColumn);
        bar.barSet.isDowel = false;
        bar.barSet.jointType = 2; // sleeve
        bar.barSet.topHook = 300;
        bar.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        const double bottoms[] = {1500, 1499, 750};
        const sys::Point2d at[] = {{50, 50}, {550, 50}, {550, 550}};
        for (int i = 0; i < 3; ++i) {
            ZhuJinRun run;
            run.position = at[i];
            run.bottom = bottoms[i];
            run.bendDirection = {1, 0};
            run.topBendPositive = i != 2;
            bar.runs.push_back(run);
        }
        database.Store(kBar, &bar);
        dowel.SetOwnerId(kColumn);
        dowel.barSet.isDowel = true;
        dowel.barSet.dowelBend = 150;
        dowel.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        dowel.runs = {bar.runs.front()};
        database.Store(kDowel, &dowel);
        column.barRebarIds = {kDowel, kBar, 0x5FF}; // a missing id is passed over

        above.SetOwnerId(kColumn);
        above.baseZone = 0;
        above.gradeDiameter = sys::GradeDiameter(3, 10);
        above.heights = {{100, 200, 300}, {400}};
        database.Store(kAboveSet, &above);
        inZone.SetOwnerId(kColumn);
        inZone.baseZone = 1;
        inZone.gradeDiameter = sys::GradeDiameter(3, 10);
        inZone.heights = {{-100, -300}};
        database.Store(kZoneSet, &inZone);
        column.stirrupRebarIds = {kZoneSet, kAboveSet};

        ConnectionFloorItem& item = GetOrAddFloorItem(FindSchematicForBar(bar.barSet.gradeDiameter), kFloor);
        item.lowHeight = 750;
        item.highHeight = 1500;
    }
    ~ColumnBarOverlay() override {
        ConnectionSchematics().clear();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }

    // As the plan drawing calls it: the sink's matrix at the column's placement.
    drawtest::RecordingSink Overlay() {
        drawtest::RecordingSink sink;
        sink.PushMatrix();
        sink.MultMatrix(column.placement);
        sink.calls.clear();
        column.DrawBarDetailOverlay(&sink);
        return sink;
    }

    static constexpr std::uint64_t kFloor = 0x201, kColumn = 0x401, kBar = 0x501, kDowel = 0x502,
                                   kAboveSet = 0x601, kZoneSet = 0x602;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZhuGouJian column;
    CZhuJin_GangJin bar, dowel;
    CGuJin_GangJin above, inZone;
};

// The colour set last before each call of the operation.
std::vector<std::vector<double>> ColoursBefore(const drawtest::RecordingSink& sink, const std::string& op) {
    std::vector<std::vector<double>> out;
    std::vector<double> colour;
    for (const Call& c : sink.calls) {
        if (c.op == "SetColor") colour = c.args;
        if (c.op == op) out.push_back(colour);
    }
    return out;
}

TEST_F(ColumnBarOverlay, JointBarsAreDottedInPlanRedFromTheHighStubWithTheirTopBends) {
    const drawtest::RecordingSink sink = Overlay();
    const std::vector<Call> circles = sink.CallsOf("DrawCircle");
    ASSERT_EQ(circles.size(), 3u) << "the dowel is listed, never dotted";
    EXPECT_EQ(circles[0].args, (std::vector<double>{1050, 50, 0, 35})) << "placed in plan under the inverse";
    const std::vector<std::vector<double>> colours = ColoursBefore(sink, "DrawCircle");
    EXPECT_EQ(colours[0], (std::vector<double>{255, 0, 0})) << "starts at the high stub";
    EXPECT_EQ(colours[1], (std::vector<double>{255, 255, 255})) << "1 mm below it";
    EXPECT_EQ(colours[2], (std::vector<double>{255, 255, 255}));
    ASSERT_GE(sink.texts.size(), 3u);
    EXPECT_EQ(sink.texts[0].text, L"25");
    EXPECT_EQ(sink.texts[0].position.x, 1050) << "two digits are centred";
    EXPECT_EQ(sink.texts[0].height, 70);
    EXPECT_EQ(sink.texts[0].alignment, 5);
    // The top bend as a line of width 10, from the dot's edge to the bend's length, reversed
    // with the top sense.
    std::vector<Call> bends;
    for (const Call& c : sink.CallsOf("DrawPolyline"))
        if (c.args[1] == 10) bends.push_back(c);
    ASSERT_EQ(bends.size(), 3u);
    EXPECT_EQ(bends[0].args, (std::vector<double>{2, 10, 0, 1085, 50, 1350, 50}));
    EXPECT_EQ(bends[2].args, (std::vector<double>{2, 10, 0, 1515, 550, 1250, 550}));
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), sink.CallsOf("PopMatrix").size());
    EXPECT_EQ(sink.calls.back().op, "PopMatrix");
    EXPECT_EQ(ColoursBefore(sink, "PopMatrix").back(), (std::vector<double>{255, 255, 255}));
}

TEST_F(ColumnBarOverlay, ASingleDigitSitsSevenRightAndARunWithoutItsFloorsStubsGetsNoDot) {
    bar.barSet.gradeDiameter = sys::GradeDiameter(3, 8);
    GetOrAddFloorItem(FindSchematicForBar(bar.barSet.gradeDiameter), kFloor);
    drawtest::RecordingSink sink = Overlay();
    ASSERT_FALSE(sink.texts.empty());
    EXPECT_EQ(sink.texts[0].text, L"8");
    EXPECT_EQ(sink.texts[0].position.x, 1057);

    // A floor that the schematics do not list has no stub lengths: no dots, the rows stay.
    column.SetBlockHandle(0x2FF);
    sink = Overlay();
    EXPECT_TRUE(sink.CallsOf("DrawCircle").empty());
    EXPECT_FALSE(sink.texts.empty());
}

TEST_F(ColumnBarOverlay, WithoutComputedBarsTheOrdinaryEditionShowsTheSectionDots) {
    column.barRebarIds.clear();
    column.stirrupRebarIds.clear();
    DianJin_Base high, low;
    high.SetPosition({100, 100});
    high.SetSpec(sys::GradeDiameter(3, 20));
    high.SetHighStub(true);
    low.SetPosition({500, 100});
    low.SetSpec(sys::GradeDiameter(3, 8));
    low.SetHighStub(false);
    column.sectionBarDots = {high, low};
    {
        SCOPED_TRACE("formwork edition: no dots");
        EXPECT_TRUE(Overlay().CallsOf("DrawCircle").empty());
    }
    project.app.editionTag = 0x3130306E; // "n001"
    const drawtest::RecordingSink sink = Overlay();
    ASSERT_EQ(sink.CallsOf("DrawCircle").size(), 2u);
    const std::vector<std::vector<double>> colours = ColoursBefore(sink, "DrawCircle");
    EXPECT_EQ(colours[0], (std::vector<double>{255, 0, 0})) << "high stub";
    EXPECT_EQ(colours[1], (std::vector<double>{255, 255, 255})) << "low stub";
    ASSERT_EQ(sink.texts.size(), 2u) << "no rows without bars";
    EXPECT_EQ(sink.texts[1].text, L"8");
    EXPECT_EQ(sink.texts[1].position.x, 1507);
}

TEST_F(ColumnBarOverlay, RowsOfOwnBarsAndStirrupsThenDowelsAndBaseZoneStirrupsNumberedAfresh) {
    const drawtest::RecordingSink sink = Overlay();
    // The rows are the texts at x = 1600 + 50, left on the base line.
    std::vector<drawtest::Text> rows;
    for (const drawtest::Text& t : sink.texts)
        if (t.position.x == 1650 && t.alignment == 0) rows.push_back(t);
    ASSERT_EQ(rows.size(), 4u);
    const std::wstring c25 = BarSymbolText(sys::GradeDiameter(3, 25));
    const std::wstring c10 = BarSymbolText(sys::GradeDiameter(3, 10));
    EXPECT_EQ(rows[0].text, L"1:3" + c25);
    EXPECT_EQ(rows[1].text.substr(0, 1 + c10.size() + 1), L"4" + c10 + L":") << "four stirrup positions";
    EXPECT_EQ(rows[2].text, L"1:1" + c25) << "the dowels numbered from 1 again";
    EXPECT_EQ(rows[3].text.substr(0, 1 + c10.size() + 1), L"2" + c10 + L":");
    const double ys[] = {560, 500, 360, 300};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].position.y, ys[i]) << i;
        EXPECT_EQ(rows[i].height, 40);
        EXPECT_FLOAT_EQ(rows[i].widthFactor, 0.7f);
    }
}

TEST_F(ColumnBarOverlay, PlanSketchesEndInTheirBendTheAnchorageOrAPlainLine) {
    const std::size_t label = 5;
    const double w1 = static_cast<int>(label * 40 * 0.7); // 140
    const std::wstring length = std::to_wstring(bar.CutLength());
    const int b = static_cast<int>((length.size() + 4) * 40 * 0.7);
    {
        SCOPED_TRACE("own bend: a hook down, the value after the line");
        const BarRowSketch s = PlanBarRowSketch(bar, 100, 500, label);
        ASSERT_FALSE(s.strokes.empty());
        const BarRowSketch::Stroke& line = s.strokes[0];
        ASSERT_EQ(line.points.size(), 3u);
        EXPECT_EQ(line.points[0], sys::Point2d(100 + w1, 540));
        EXPECT_EQ(line.points[2], sys::Point2d(100 + w1 + b, 510));
        EXPECT_EQ(s.texts[0].text, length);
        EXPECT_EQ(s.texts[0].alignment, 1);
        EXPECT_EQ(s.texts[1].text, L"300");
        // The sleeve joint's stroke at the start.
        ASSERT_GE(s.strokes.size(), 2u);
        EXPECT_EQ(s.strokes[1].width, 6);
    }
    {
        SCOPED_TRACE("mechanical anchorage: 机 and a tick");
        bar.barSet.topHook = kTopMechanical;
        const BarRowSketch s = PlanBarRowSketch(bar, 100, 500, label);
        ASSERT_EQ(s.texts.size(), 2u);
        EXPECT_EQ(s.texts[1].text, L"机");
        ASSERT_FALSE(s.strokes.empty());
        EXPECT_TRUE(s.strokes[0].tick);
        EXPECT_EQ(s.strokes[0].points[0], sys::Point2d(100 + w1 + b, 530));
        EXPECT_EQ(s.strokes[0].points[1], sys::Point2d(100 + w1 + b, 550));
    }
    {
        SCOPED_TRACE("straight end: a plain line");
        bar.barSet.topHook = kTopStraight;
        const BarRowSketch s = PlanBarRowSketch(bar, 100, 500, label);
        EXPECT_EQ(s.texts.size(), 1u);
        EXPECT_EQ(s.strokes[0].points.size(), 2u);
    }
    {
        SCOPED_TRACE("a dowel's bend: the value between the label and a hook down at the start");
        const BarRowSketch s = PlanBarRowSketch(dowel, 100, 500, label);
        const double start = 100 + w1 + static_cast<int>(3 * 40 * 0.7);
        ASSERT_EQ(s.strokes[0].points.size(), 3u) << "bend, line";
        EXPECT_EQ(s.strokes[0].points[0], sys::Point2d(start, 510));
        EXPECT_EQ(s.strokes[0].points[1], sys::Point2d(start, 540));
        EXPECT_EQ(s.texts[1].text, L"150");
        EXPECT_EQ(s.texts[1].alignment, 2);
        EXPECT_EQ(s.texts[1].x, start);
        EXPECT_EQ(s.strokes.size(), 1u) << "no joint mark on a dowel";
        dowel.barSet.dowelBend = 0xFFFF;
        EXPECT_EQ(PlanBarRowSketch(dowel, 100, 500, label).strokes[0].points.size(), 2u);
    }
}

TEST_F(ColumnBarOverlay, TheExportSketchTurnsItsHookUpWhenTheTopBendPointsAgainstTheBottomBend) {
    sys::VectorImage image;
    RecordBarRowSketch(ExportBarRowSketch(bar, 200, 100, 120), image);
    const auto polyline = [](const sys::VectorImage& im) -> const sys::VectorImage::Item* {
        for (const auto& item : im.items)
            if (item.kind == sys::VectorImage::kPolyline) return &item;
        return nullptr;
    };
    const sys::VectorImage::Item* line = polyline(image);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->lineWidth, 2);
    EXPECT_EQ(line->points, (std::vector<float>{200, 115, 320, 115, 320, 95}));
    bar.runs[0].topBendPositive = !bar.runs[0].bottomBendPositive;
    sys::VectorImage against;
    RecordBarRowSketch(ExportBarRowSketch(bar, 200, 100, 120), against);
    line = polyline(against);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points, (std::vector<float>{200, 115, 320, 115, 320, 135}));
    bool raised = false;
    for (const auto& item : against.items)
        raised = raised || (item.kind == sys::VectorImage::kText && item.text == L"300" && item.values[1] == 122);
    EXPECT_TRUE(raised) << "the value raised by 18";
}

} // namespace
} // namespace pellimor
