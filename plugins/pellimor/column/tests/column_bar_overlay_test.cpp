// The column's bar detail overlay in plan (dots, diameters, top bends, the rows of bars and
// stirrup sets beside the column), the bar-row sketch in its plan and export sizes, and the
// layout drawing that records the section, the legend and the bar table with it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_bar_row_sketch.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/shx/text_type_interface.h"

namespace pellimor {
namespace {

using drawtest::Call;

// A column KZ1 of 600 x 600, moved 1000 along x on the plan, with one bar of three runs, one dowel
// and two stirrup sets. The database is handed the addresses of these members, so a test that
// changes bar or above after the constructor sees the change in the next drawing.
class ColumnBarOverlay : public ::testing::Test {
protected:
    ColumnBarOverlay() : project(L"/tmp") {
        auto& database = project.document.database;
        // The floor goes in first because the building, the current floor and the column's block
        // handle all refer to it by its id, and the schematic item below is keyed by the same id.
        database.Store(kFloor, &floor);
        database.buildings[0]->floors = {kFloor};
        database.currentFloor = kFloor;
        InitProjectColumnDefaults(CurrentColumnSettings());
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        column.section.name = L"KZ1";
        // Plan x is section x plus 1000. The expected values rely on it: a run at x = 50 is dotted
        // at 1050, and the right edge of the section lies at 1600.
        column.placement = sys::Matrix44::Translation(1000, 0, 0);
        column.SetBlockHandle(kFloor);
        database.Store(kColumn, &column);
        floor.entities.push_back(kColumn);

        bar.SetOwnerId(kColumn);
        bar.barSet.isDowel = false;
        bar.barSet.jointType = 2; // sleeve
        bar.barSet.topHook = 300;
        bar.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        // The starts straddle the stub heights set below: 1500 reaches the high stub exactly, 1499
        // misses it by one, and 750 equals the low stub.
        const double bottoms[] = {1500, 1499, 750};
        const sys::Point2d at[] = {{50, 50}, {550, 50}, {550, 550}};
        for (int i = 0; i < 3; ++i) {
            ZhuJinRun run;
            run.position = at[i];
            run.bottom = bottoms[i];
            run.bendDirection = {1, 0};
            // The first two runs bend along +x and the third against it, so one drawing covers
            // both senses of the top bend.
            run.topBendPositive = i != 2;
            bar.runs.push_back(run);
        }
        database.Store(kBar, &bar);
        dowel.SetOwnerId(kColumn);
        dowel.barSet.isDowel = true;
        dowel.barSet.dowelBend = 150;
        dowel.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        // The dowel copies the first run and so lies at (50, 50) like the bar. A dot drawn for it
        // would show up as a fourth circle.
        dowel.runs = {bar.runs.front()};
        database.Store(kDowel, &dowel);
        // The dowel is listed before the bar although its row comes second, so the tests also show
        // that the rows are grouped by kind and do not follow this list.
        column.barRebarIds = {kDowel, kBar, 0x5FF}; // a missing id is passed over

        above.SetOwnerId(kColumn);
        above.baseZone = 0;
        above.gradeDiameter = sys::GradeDiameter(3, 10);
        // Three heights and one more make the count 4 in the row of this set, while the base-zone
        // set below has two.
        above.heights = {{100, 200, 300}, {400}};
        database.Store(kAboveSet, &above);
        inZone.SetOwnerId(kColumn);
        inZone.baseZone = 1;
        inZone.gradeDiameter = sys::GradeDiameter(3, 10);
        inZone.heights = {{-100, -300}};
        database.Store(kZoneSet, &inZone);
        // The section strokes the sets in the order of this list, so the base-zone set yields the
        // first strokes.
        column.stirrupRebarIds = {kZoneSet, kAboveSet};

        // The dots need the stub lengths of the column's floor. Setting them here fixes the limit
        // between red and white at 1500 whatever storey height the floor has.
        ConnectionFloorItem& item = GetOrAddFloorItem(FindSchematicForBar(bar.barSet.gradeDiameter), kFloor);
        item.lowHeight = 750;
        item.highHeight = 1500;
    }
    ~ColumnBarOverlay() override {
        // The schematics and the column settings are reached through free functions and outlive
        // the fixture. Items added by one test, or layoutUpright left on, would otherwise carry
        // over into the next one.
        ConnectionSchematics().clear();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }

    // As the plan drawing calls it: the sink's matrix at the column's placement.
    drawtest::RecordingSink Overlay() {
        drawtest::RecordingSink sink;
        sink.PushMatrix();
        sink.MultMatrix(column.placement);
        // Forgets the push and the matrix set up here. Otherwise the record would hold one
        // PushMatrix more than PopMatrix, and the balance check would fail.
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
    // Gives one entry for each call of the operation, in drawing order. A colour stays in force
    // until the next SetColor, so several calls may share it; an entry is empty when no colour was
    // set before its call.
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
    // The arguments are x, y, z and the radius: 50 + 1000 = 1050. They are already plan
    // coordinates, so the overlay has to cancel the placement that the caller pushed, or the
    // column's offset would count twice.
    EXPECT_EQ(circles[0].args, (std::vector<double>{1050, 50, 0, 35})) << "placed in plan under the inverse";
    const std::vector<std::vector<double>> colours = ColoursBefore(sink, "DrawCircle");
    EXPECT_EQ(colours[0], (std::vector<double>{255, 0, 0})) << "starts at the high stub";
    EXPECT_EQ(colours[1], (std::vector<double>{255, 255, 255})) << "1 mm below it";
    EXPECT_EQ(colours[2], (std::vector<double>{255, 255, 255}));
    // At least three, since the rows beside the column are texts as well. The diameters at the
    // dots come first, which is why the indexes 0 to 2 can be used here.
    ASSERT_GE(sink.texts.size(), 3u);
    EXPECT_EQ(sink.texts[0].text, L"25");
    EXPECT_EQ(sink.texts[0].position.x, 1050) << "two digits are centred";
    EXPECT_EQ(sink.texts[0].height, 70);
    EXPECT_EQ(sink.texts[0].alignment, 5);
    // The top bend as a line of width 10, from the dot's edge to the bend's length, reversed
    // with the top sense.
    std::vector<Call> bends;
    // Argument 1 is the line width, and it separates the bends from the other polylines, such as
    // the bar sketches in the rows.
    for (const Call& c : sink.CallsOf("DrawPolyline"))
        if (c.args[1] == 10) bends.push_back(c);
    ASSERT_EQ(bends.size(), 3u);
    // The line starts at the dot's edge, 1050 + 35 = 1085, but the hook of 300 is measured from
    // its centre: 1050 + 300 = 1350.
    EXPECT_EQ(bends[0].args, (std::vector<double>{2, 10, 0, 1085, 50, 1350, 50}));
    // The third run bends the other way: 1550 - 35 = 1515 and 1550 - 300 = 1250.
    EXPECT_EQ(bends[2].args, (std::vector<double>{2, 10, 0, 1515, 550, 1250, 550}));
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), sink.CallsOf("PopMatrix").size());
    EXPECT_EQ(sink.calls.back().op, "PopMatrix");
    // The last colour set before the closing pop is white, so the red of a high stub does not leak
    // into what the caller draws next.
    EXPECT_EQ(ColoursBefore(sink, "PopMatrix").back(), (std::vector<double>{255, 255, 255}));
}

TEST_F(ColumnBarOverlay, ASingleDigitSitsSevenRightAndARunWithoutItsFloorsStubsGetsNoDot) {
    bar.barSet.gradeDiameter = sys::GradeDiameter(3, 8);
    // The changed size may fall under another schematic than the 25 of the fixture, so the floor's
    // item is made for it too. The lengths are left alone because only the text is checked here.
    GetOrAddFloorItem(FindSchematicForBar(bar.barSet.gradeDiameter), kFloor);
    drawtest::RecordingSink sink = Overlay();
    ASSERT_FALSE(sink.texts.empty());
    EXPECT_EQ(sink.texts[0].text, L"8");
    // The dot's centre at 1050 plus 7, where a text of two digits stays at 1050.
    EXPECT_EQ(sink.texts[0].position.x, 1057);

    // A floor that the schematics do not list has no stub lengths: no dots, the rows stay.
    column.SetBlockHandle(0x2FF);
    sink = Overlay();
    EXPECT_TRUE(sink.CallsOf("DrawCircle").empty());
    EXPECT_FALSE(sink.texts.empty());
}

// A schematic of the bar's grade and size that has no item for the column's floor yet gets
// the item the calculation would make (on a storey of 3000: low stub 750, high stub 1500), and
// the bars are dotted by it, red from the high stub.
TEST_F(ColumnBarOverlay, ASchematicWithoutTheFloorsItemGetsItAndTheBarsAreDotted) {
    // Both cases use the same three runs, so the change of colour comes from the stub heights
    // alone.
    const struct {
        std::int16_t storey;
        std::int32_t low, high;
        std::vector<std::vector<double>> colours; // of the runs starting at 1500, 1499 and 750
    } cases[] = {
        {3000, 750, 1500, {{255, 0, 0}, {255, 255, 255}, {255, 255, 255}}},
        // Below 1500 both stubs are half the storey: 700, and every run starts above it.
        {1400, 700, 700, {{255, 0, 0}, {255, 0, 0}, {255, 0, 0}}},
    };
    for (const auto& c : cases) {
        // Has to be set before the overlay is drawn, since the missing item is worked out from the
        // storey height during that call.
        floor.storeyHeight = c.storey;
        ConnectionSchematic c20;
        c20.gradeLetter = 'C';
        c20.minDiameter = 20;
        // Replaces the whole list in each pass. An item left by the 3000 storey would be found
        // again in the second pass, and its 1500 used in place of 700. The schematic starts at
        // diameter 20 and so takes in the bar of 25.
        GetCurrentBuildingSchematics().userSchematics = {c20};
        const drawtest::RecordingSink sink = Overlay();
        EXPECT_EQ(sink.CallsOf("DrawCircle").size(), 3u) << c.storey;
        EXPECT_EQ(ColoursBefore(sink, "DrawCircle"), c.colours) << c.storey;
        const ConnectionSchematic& made = GetCurrentBuildingSchematics().userSchematics.front();
        // Three runs ask for the same floor, yet one item is made: the first request stores it and
        // the others find it.
        ASSERT_EQ(made.items.size(), 1u) << c.storey;
        EXPECT_EQ(made.items[0].floorId, kFloor);
        EXPECT_EQ(made.items[0].lowHeight, c.low) << c.storey;
        EXPECT_EQ(made.items[0].highHeight, c.high) << c.storey;
    }
}

TEST_F(ColumnBarOverlay, WithoutComputedBarsTheOrdinaryEditionShowsTheSectionDots) {
    // Both lists are emptied, because the section's own dots stand in only where no bars are
    // computed, and the stirrup sets would still give rows.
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
        // Drawn before the tag is changed, so the same column and the same dots show that the
        // edition alone decides.
        EXPECT_TRUE(Overlay().CallsOf("DrawCircle").empty());
    }
    project.app.editionTag = 0x3130306E; // "n001"
    const drawtest::RecordingSink sink = Overlay();
    ASSERT_EQ(sink.CallsOf("DrawCircle").size(), 2u);
    const std::vector<std::vector<double>> colours = ColoursBefore(sink, "DrawCircle");
    // Here the colour comes from the dot's own high or low flag. No run start is compared with a
    // floor's stub heights.
    EXPECT_EQ(colours[0], (std::vector<double>{255, 0, 0})) << "high stub";
    EXPECT_EQ(colours[1], (std::vector<double>{255, 255, 255})) << "low stub";
    // Exactly two texts, the diameters of the two dots; a row of bars or stirrups would add to
    // them.
    ASSERT_EQ(sink.texts.size(), 2u) << "no rows without bars";
    EXPECT_EQ(sink.texts[1].text, L"8");
    // 1000 for the placement, 500 in the section and 7 for the single digit.
    EXPECT_EQ(sink.texts[1].position.x, 1507);
}

TEST_F(ColumnBarOverlay, RowsOfOwnBarsAndStirrupsThenDowelsAndBaseZoneStirrupsNumberedAfresh) {
    const drawtest::RecordingSink sink = Overlay();
    // The rows are the texts at x = 1600 + 50, left on the base line.
    std::vector<drawtest::Text> rows;
    // The alignment is tested along with x, as the diameters at the dots use alignment 5 and the
    // labels of the rows use 0.
    for (const drawtest::Text& t : sink.texts)
        if (t.position.x == 1650 && t.alignment == 0) rows.push_back(t);
    ASSERT_EQ(rows.size(), 4u);
    const std::wstring c25 = BarSymbolText(sys::GradeDiameter(3, 25));
    const std::wstring c10 = BarSymbolText(sys::GradeDiameter(3, 10));
    // The bar's number, a colon, the count of its runs and the bar symbol.
    EXPECT_EQ(rows[0].text, L"1:3" + c25);
    // Compares the count, the symbol and the colon only. The text after the colon is left out, so
    // a change in how the heights are written does not break this test.
    EXPECT_EQ(rows[1].text.substr(0, 1 + c10.size() + 1), L"4" + c10 + L":") << "four stirrup positions";
    EXPECT_EQ(rows[2].text, L"1:1" + c25) << "the dowels numbered from 1 again";
    EXPECT_EQ(rows[3].text.substr(0, 1 + c10.size() + 1), L"2" + c10 + L":");
    // The first row lies one text height below the top of the section, 600 - 40 = 560. Rows of a
    // group are 60 apart, and the step from the first group to the second is 140.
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
    // The line is as long as its text needs: the digits of the cut length plus four characters,
    // each 40 x 0.7 = 28 wide. A length of four digits gives 8 x 28 = 224.
    const std::wstring length = std::to_wstring(bar.CutLength());
    const int b = static_cast<int>((length.size() + 4) * 40 * 0.7);
    {
        SCOPED_TRACE("own bend: a hook down, the value after the line");
        // The sketch starts at x = 100 on the base line y = 500, behind a label of five
        // characters. The bar line runs 40 above the base line, and the hook drops 30 to 510.
        const BarRowSketch s = PlanBarRowSketch(bar, 100, 500, label);
        ASSERT_FALSE(s.strokes.empty());
        const BarRowSketch::Stroke& line = s.strokes[0];
        // Three points: the start, the far end and the foot of the hook.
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
        // From here on the blocks reuse the same bar with a special value in topHook. The value
        // stands for a kind of end, so no number is written for it.
        bar.barSet.topHook = kTopMechanical;
        const BarRowSketch s = PlanBarRowSketch(bar, 100, 500, label);
        ASSERT_EQ(s.texts.size(), 2u);
        EXPECT_EQ(s.texts[1].text, L"机");
        ASSERT_FALSE(s.strokes.empty());
        // The tick comes first in this case, so strokes[0] is not the bar line here. It crosses
        // the end of the line at 540, reaching 10 to each side.
        EXPECT_TRUE(s.strokes[0].tick);
        EXPECT_EQ(s.strokes[0].points[0], sys::Point2d(100 + w1 + b, 530));
        EXPECT_EQ(s.strokes[0].points[1], sys::Point2d(100 + w1 + b, 550));
    }
    {
        SCOPED_TRACE("straight end: a plain line");
        bar.barSet.topHook = kTopStraight;
        const BarRowSketch s = PlanBarRowSketch(bar, 100, 500, label);
        // Only the cut length is left, since a straight end has no value to write.
        EXPECT_EQ(s.texts.size(), 1u);
        EXPECT_EQ(s.strokes[0].points.size(), 2u);
    }
    {
        SCOPED_TRACE("a dowel's bend: the value between the label and a hook down at the start");
        const BarRowSketch s = PlanBarRowSketch(dowel, 100, 500, label);
        // The three digits of 150 take 3 x 28 = 84 between the label and the line, which puts the
        // start at 100 + 140 + 84 = 324.
        const double start = 100 + w1 + static_cast<int>(3 * 40 * 0.7);
        ASSERT_EQ(s.strokes[0].points.size(), 3u) << "bend, line";
        EXPECT_EQ(s.strokes[0].points[0], sys::Point2d(start, 510));
        EXPECT_EQ(s.strokes[0].points[1], sys::Point2d(start, 540));
        EXPECT_EQ(s.texts[1].text, L"150");
        EXPECT_EQ(s.texts[1].alignment, 2);
        EXPECT_EQ(s.texts[1].x, start);
        EXPECT_EQ(s.strokes.size(), 1u) << "no joint mark on a dowel";
        // 0xFFFF stands for no bend: the point at the foot of the hook is dropped and the line
        // keeps its two ends.
        dowel.barSet.dowelBend = 0xFFFF;
        EXPECT_EQ(PlanBarRowSketch(dowel, 100, 500, label).strokes[0].points.size(), 2u);
    }
}

// The export sketch has its own sizes: the line runs 15 above the given y and the hook is 20 long.
// From (200, 100) with length 120 it goes to (320, 115), then to 95 for a hook down or 135 for a
// hook up.
TEST_F(ColumnBarOverlay, TheExportSketchTurnsItsHookUpWhenTheTopBendPointsAgainstTheBottomBend) {
    sys::VectorImage image;
    RecordBarRowSketch(ExportBarRowSketch(bar, 200, 100, 120), image);
    // Returns the first polyline, which is the bar line, or null. The pointer leads into the image
    // passed in, so that image has to outlive its use.
    const auto polyline = [](const sys::VectorImage& im) -> const sys::VectorImage::Item* {
        for (const auto& item : im.items)
            if (item.kind == sys::VectorImage::kPolyline) return &item;
        return nullptr;
    };
    const sys::VectorImage::Item* line = polyline(image);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->lineWidth, 2);
    EXPECT_EQ(line->points, (std::vector<float>{200, 115, 320, 115, 320, 95}));
    // The first run speaks for the whole bar. Its top sense is set from its bottom sense, so the
    // two oppose each other whatever the bottom sense is.
    bar.runs[0].topBendPositive = !bar.runs[0].bottomBendPositive;
    sys::VectorImage against;
    RecordBarRowSketch(ExportBarRowSketch(bar, 200, 100, 120), against);
    line = polyline(against);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points, (std::vector<float>{200, 115, 320, 115, 320, 135}));
    bool raised = false;
    // The value 300 goes up along with the hook, from 104 to 122, and so stays clear of it.
    for (const auto& item : against.items)
        raised =
            raised || (item.kind == sys::VectorImage::kText && item.text == L"300" && item.values[1] == 122);
    EXPECT_TRUE(raised) << "the value raised by 18";
}

TEST_F(ColumnBarOverlay, ABarRunningOnWithoutAJointEndsInTheBendOfTheBarAboveTurnedByItsSense) {
    CZhuJin_GangJin upper;
    upper.SetOwnerId(kColumn);
    // Joint type 0 means the upper bar has no joint, which is the condition for its bend to be
    // shown on the bar below.
    upper.barSet.jointType = 0;
    upper.barSet.topHook = 250;
    upper.barSet.gradeDiameter = bar.barSet.gradeDiameter;
    upper.runs = {bar.runs.front()};
    constexpr std::uint64_t kUpper = 0x520;
    project.document.database.Store(kUpper, &upper);
    // The bar carries no bend value of its own now. The sketch has to follow upperBarId through
    // the database to find one, and 250 differs from the 300 used elsewhere, so the source of the
    // value is plain.
    bar.barSet.topHook = kTopContinues;
    bar.runs[0].upperBarId = kUpper;
    // Records the sketch afresh on each call, because the upper bar is changed between calls. It
    // returns the first polyline and the height of the text 250, or 0 when that text is not
    // written.
    const auto sketchLine = [&]() {
        sys::VectorImage image;
        RecordBarRowSketch(ExportBarRowSketch(bar, 200, 100, 120), image);
        std::pair<std::vector<float>, float> out{{}, 0};
        for (const auto& item : image.items) {
            if (item.kind == sys::VectorImage::kPolyline && out.first.empty()) out.first = item.points;
            if (item.kind == sys::VectorImage::kText && item.text == L"250") out.second = item.values[1];
        }
        return out;
    };
    // Only the upper bar's top sense against this bar's bottom sense counts, so both are set
    // explicitly before each reading.
    upper.runs[0].topBendPositive = bar.runs[0].bottomBendPositive;
    auto [line, textY] = sketchLine();
    EXPECT_EQ(line, (std::vector<float>{200, 115, 320, 115, 320, 95}));
    EXPECT_EQ(textY, 104);
    // The upper bar's bend pointing against this bar's bottom bend turns the hook up.
    upper.runs[0].topBendPositive = !bar.runs[0].bottomBendPositive;
    std::tie(line, textY) = sketchLine();
    EXPECT_EQ(line, (std::vector<float>{200, 115, 320, 115, 320, 135}));
    EXPECT_EQ(textY, 122);
    // A bar above behind a joint lends no bend: the line ends straight.
    upper.barSet.jointType = 2;
    std::tie(line, textY) = sketchLine();
    EXPECT_EQ(line, (std::vector<float>{200, 115, 320, 115}));
    EXPECT_EQ(textY, 0);
    // The database holds the address of a local object. The entry has to go before that object is
    // destroyed, while the database itself lives on until the fixture ends.
    project.document.database.objects.erase(kUpper);
}

// The items of the target that are circles of the radius, as (x, y).
std::vector<std::pair<float, float>> Circles(const sys::VectorImage& image, float radius) {
    // The radius tells the kinds of circle apart: 25 for a numbered bar, 16 for a dot without a
    // bar, and 15 x 0.7 for a number in the scaled table. The tolerance absorbs the rounding of
    // scaled values.
    std::vector<std::pair<float, float>> out;
    for (const auto& item : image.items)
        if (item.kind == sys::VectorImage::kCircle && std::abs(item.values[2] - radius) < 1e-3f)
            out.emplace_back(item.values[0], item.values[1]);
    return out;
}

// Returns null when the image has no item of the kind. The pointer is valid only while the image
// lives and its items are not changed.
const sys::VectorImage::Item* FirstOf(const sys::VectorImage& image, int kind) {
    for (const auto& item : image.items)
        if (item.kind == kind) return &item;
    return nullptr;
}

TEST_F(ColumnBarOverlay, TheLayoutDrawingIsOfferedForItsTwoCategoriesOnly) {
    // With no target the call only answers whether the category has a drawing, and nothing is
    // recorded.
    EXPECT_TRUE(column.ExportLayout(L"上接", nullptr));
    EXPECT_TRUE(column.ExportLayout(L"插筋", nullptr));
    EXPECT_FALSE(column.ExportLayout(L"箍筋", nullptr));
    EXPECT_FALSE(column.ExportLayout(nullptr, nullptr));
    sys::VectorImage target;
    // A colour of its own lets the test see that a refused category leaves even the drawing state
    // of the target alone, not just its items.
    target.SetColor(0x123456);
    EXPECT_FALSE(column.ExportLayout(L"核心箍", &target));
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(target.color, 0x123456u) << "left untouched";
    EXPECT_TRUE(column.ExportLayout(L"上接", &target));
    EXPECT_FALSE(target.IsEmpty());
}

TEST_F(ColumnBarOverlay, TheSectionNumbersTheBarsOfTheKindAndCirclesTheDotsNoBarMarks) {
    column.placement = sys::Matrix44();
    // The accepted distance lies between the two dots: sqrt(2 x 2 + 1 x 1) = 2.24 counts as marked
    // by the bar at (550, 50), while 4 from the bar at (550, 550) does not.
    DianJin_Base marked, near, apart;
    marked.SetPosition({50, 50});
    near.SetPosition({552, 51});   // sqrt(5) from a bar point
    apart.SetPosition({554, 550}); // 4 away
    column.sectionBarDots = {marked, near, apart};
    sys::VectorImage own;
    column.LayoutSectionImage(0, own);
    EXPECT_EQ(Circles(own, 25).size(), 3u) << "the three positions of bar 1";
    const auto dots = Circles(own, 16);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0], (std::pair<float, float>(554, 550)));
    sys::VectorImage dowels;
    column.LayoutSectionImage(1, dowels);
    EXPECT_EQ(Circles(dowels, 25).size(), 1u) << "the dowel kind shows the dowel";
    // The dowel marks only the dot at (50, 50). The dot near (550, 50) now has no bar of this kind
    // beside it and gets its circle too.
    EXPECT_EQ(Circles(dowels, 16).size(), 2u);

    // From the tenth bar on, the number is written narrower.
    std::vector<std::unique_ptr<CZhuJin_GangJin>> more;
    // Nine ids, 0x510 to 0x518, which together with the fixture's bar make ten.
    for (std::uint64_t id = 0x510; id < 0x519; ++id) {
        more.push_back(std::make_unique<CZhuJin_GangJin>());
        CZhuJin_GangJin& b = *more.back();
        b.SetOwnerId(kColumn);
        b.barSet = bar.barSet;
        b.runs = {bar.runs.front()};
        project.document.database.Store(id, &b);
        column.barRebarIds.push_back(id);
    }
    sys::VectorImage many;
    column.LayoutSectionImage(0, many);
    std::vector<float> factors;
    for (const auto& item : many.items)
        if (item.kind == sys::VectorImage::kText && (item.text == L"9" || item.text == L"10"))
            factors.push_back(item.widthFactor);
    // The number 9 keeps its full width and 10 is written at half width, so both digits fit into
    // the same circle of radius 25.
    EXPECT_EQ(factors, (std::vector<float>{1.0f, 0.5f}));
}

// The stirrups' outlines: lines and arcs of width 4, as {kind, values...}.
std::vector<std::vector<float>> StirrupStrokes(const sys::VectorImage& image) {
    std::vector<std::vector<float>> out;
    for (const auto& item : image.items) {
        // Width 4 marks the stirrups; the section outline and the leader lines are passed over by
        // it.
        if (item.lineWidth != 4) continue;
        if (item.kind == sys::VectorImage::kLine)
            out.push_back({0, item.values[0], item.values[1], item.values[3], item.values[4]});
        else if (item.kind == sys::VectorImage::kArc)
            out.push_back({1, item.values[0], item.values[1], item.values[2], item.values[3], item.values[4]});
        EXPECT_EQ(item.color, 0);
    }
    return out;
}

TEST_F(ColumnBarOverlay, TheSectionStrokesEveryStirrupRoundItsBarsAndLengthensTies) {
    column.placement = sys::Matrix44();
    // A hoop round the four corners, and a tie whose 90° start is drawn as 135°.
    above.paths = {{{{50, 50}, 0}, {{550, 50}, 0}, {{550, 550}, 0}, {{50, 550}, 0}, {{50, 50}, 0}}};
    above.startHook = above.endHook = 0;
    inZone.paths = {{{{50, 50}, 0}, {{550, 50}, 0}}};
    inZone.startHook = 2;
    inZone.endHook = 0;
    const float kHalfPi = std::numbers::pi_v<float> / 2;
    // Unlike the bars, the stirrups do not depend on the kind: both drawings show the base-zone
    // set and the other one.
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        sys::VectorImage image;
        column.LayoutSectionImage(kind, image);
        const auto strokes = StirrupStrokes(image);
        // The tie (listed first) reaches 10 past its bars, offset 25 to its left.
        ASSERT_EQ(strokes.size(), 3u + 7u);
        const float h = std::sqrt(0.5f);
        // The bend turns about (40, 50) with radius 25. From (40, 75) back through 135° it reaches
        // (40 - 25h, 50 - 25h), about (22.3, 32.3), and the leg of 30 ends at about (43.5, 11.1).
        // The stroke runs from that free end to the bend.
        const std::vector<float> leg{0, 40 - 25 * h + 30 * h, 50 - 25 * h - 30 * h, 40 - 25 * h, 50 - 25 * h};
        ASSERT_EQ(strokes[0].size(), leg.size());
        for (std::size_t i = 0; i < leg.size(); ++i)
            EXPECT_NEAR(strokes[0][i], leg[i], 1e-3)
            << "a leg of 30 after a 135° bend";
        ASSERT_EQ(strokes[1].size(), 6u);
        // The last value is the sweep. It is negative because the bend turns clockwise from the
        // leg into the tie.
        EXPECT_NEAR(strokes[1][5], -3 * kHalfPi / 2, 1e-5);
        // Ends at 50 - 10 = 40 and 550 + 10 = 560, on the line y = 50 + 25 = 75.
        EXPECT_EQ(strokes[2], (std::vector<float>{0, 40, 75, 560, 75}));
        // The hoop: outside its bars, a quarter arc of 25 round each inner corner.
        EXPECT_EQ(strokes[3], (std::vector<float>{0, 50, 25, 550, 25}));
        EXPECT_EQ(strokes[4], (std::vector<float>{1, 550, 50, 25, -kHalfPi, kHalfPi}));
        // The seventh stroke of the hoop is its left side, 25 outside the bars at x = 50, running
        // down to the starting corner.
        EXPECT_EQ(strokes[9], (std::vector<float>{0, 25, 550, 25, 50}));
    }
    // A ring is drawn without hooks.
    inZone.paths = {{{{50, 300}, 1}, {{550, 300}, 1}, {{50, 300}, 0}}};
    inZone.legLengths = {2};
    inZone.startHook = inZone.endHook = 3;
    ASSERT_TRUE(inZone.IsCircular());
    // Without the hoop the ring's two arcs are the only strokes, so any hook drawn would change
    // the count.
    above.paths.clear();
    sys::VectorImage ring;
    column.LayoutSectionImage(0, ring);
    const auto strokes = StirrupStrokes(ring);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0][0], 1);
    // The bars lie on a circle of radius 500 / 2 = 250, and the stroke runs 25 outside it.
    EXPECT_FLOAT_EQ(strokes[0][3], 275);
}

TEST_F(ColumnBarOverlay, TheSectionIsDrawnInPlanOrUprightAndAMirrorTurnsItsArcs) {
    // The first edge is a half circle from (0, 0) to (600, 0) about (300, 0), so in section axes
    // it starts at the angle pi. No stirrup has a path in this test, so the first arc found
    // belongs to the outline.
    const sys::PolyVertex v[] = {{{0, 0}, 1}, {{600, 0}, 0}, {{600, 600}, 0}, {{0, 600}, 0}};
    column.sectionOutlines = {BianKuang_Base(v, 4)};
    const auto arcStart = [&]() {
        sys::VectorImage image;
        column.LayoutSectionImage(0, image);
        const sys::VectorImage::Item* arc = FirstOf(image, sys::VectorImage::kArc);
        // -99 is no angle the drawing could give, so a missing arc fails the comparison instead of
        // passing for 0.
        return arc != nullptr ? arc->values[3] : -99.0f;
    };
    const auto firstBar = [&]() {
        sys::VectorImage image;
        column.LayoutSectionImage(0, image);
        const auto c = Circles(image, 25);
        return c.empty() ? std::pair<float, float>(-1, -1) : c.front();
    };
    column.placement = sys::Matrix44::Rotation({0, 0, 1}, std::numbers::pi / 2);
    // A quarter turn takes (50, 50) to (-50, 50). The arc's start goes from pi to 3 pi / 2,
    // recorded as -pi / 2.
    EXPECT_NEAR(firstBar().first, -50, 1e-3) << "turned into plan";
    EXPECT_NEAR(firstBar().second, 50, 1e-3);
    EXPECT_NEAR(arcStart(), -std::numbers::pi_v<float> / 2, 1e-5)
        << "the start, left of the centre, turned below it";
    // Upright leaves the placement out of the drawing, though the column is still turned.
    CurrentColumnSettings().layoutUpright = true;
    EXPECT_NEAR(firstBar().first, 50, 1e-3) << "upright: section coordinates";
    EXPECT_NEAR(arcStart(), std::numbers::pi_v<float>, 1e-5);
    CurrentColumnSettings().layoutUpright = false;
    sys::Matrix44 mirror;
    // Flips y. The half circle would then run clockwise, so its ends are swapped to keep the sweep
    // counter-clockwise, and the start moves from pi to 0.
    mirror.m[1][1] = -1;
    column.placement = mirror;
    // The arc below the chord (0,0)-(600,0) lies above it in the mirror: recorded from (600, 0).
    EXPECT_NEAR(arcStart(), 0, 1e-5);
}

TEST_F(ColumnBarOverlay, ATallSectionStandsLeftOfItsTablesAndAWideOneAboveThem) {
    column.placement = sys::Matrix44();
    {
        SCOPED_TRACE("square: the section already fits and keeps the scale 0.4");
        sys::VectorImage target;
        ASSERT_TRUE(column.ExportLayout(L"上接", &target));
        const sys::VectorImage::Item* outline = FirstOf(target, sys::VectorImage::kPolyline);
        ASSERT_NE(outline, nullptr);
        const auto [lo, hi] = std::minmax_element(outline->points.begin(), outline->points.end());
        // 600 x 0.4 = 240.
        EXPECT_FLOAT_EQ(*hi - *lo, 240);
    }
    {
        SCOPED_TRACE("tall and narrow: section on the left, scaled to the height");
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 6000}, {0, 6000}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        sys::VectorImage target;
        ASSERT_TRUE(column.ExportLayout(L"上接", &target));
        const sys::VectorImage::Item* outline = FirstOf(target, sys::VectorImage::kPolyline);
        ASSERT_NE(outline, nullptr);
        float maxX = 0, maxY = 0;
        for (std::size_t i = 0; i + 1 < outline->points.size(); i += 2) {
            maxX = std::max(maxX, outline->points[i]);
            maxY = std::max(maxY, outline->points[i + 1]);
        }
        // 6000 x 0.4 = 2400 is over the limit of 400, so the section shrinks by a further 6 and
        // its width becomes 240 / 6 = 40.
        EXPECT_NEAR(maxX, 40, 1e-3) << "2400 high fitted to 400";
        EXPECT_NEAR(maxY, 400, 1e-3);
        const auto table = Circles(target, 15 * 0.7f);
        // The table draws one circle for each bar of the kind. The own bar is the only one, the
        // dowel being left out.
        ASSERT_EQ(table.size(), 1u);
        // The centre less the radius gives the left edge of the circle, which is where the table
        // begins: 60.
        EXPECT_NEAR(table[0].first - 15 * 0.7f, 40 + 20, 1e-3) << "the table 20 right of the section";
    }
    {
        SCOPED_TRACE("wide and flat: section above, the tables below 0");
        const sys::PolyVertex v[] = {{0, 0}, {6000, 0}, {6000, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        sys::VectorImage target;
        ASSERT_TRUE(column.ExportLayout(L"上接", &target));
        const sys::VectorImage::Item* outline = FirstOf(target, sys::VectorImage::kPolyline);
        ASSERT_NE(outline, nullptr);
        // Looks at the y values only, as the points are stored as x, y in turn.
        for (std::size_t i = 1; i < outline->points.size(); i += 2)
            EXPECT_GE(outline->points[i], 0);
        const auto table = Circles(target, 15 * 0.7f);
        ASSERT_EQ(table.size(), 1u);
        EXPECT_LT(table[0].second, 0);
    }
}

TEST_F(ColumnBarOverlay, ASmallSectionStandsInARowWithTheLegendAndTheTable) {
    column.placement = sys::Matrix44();
    // One run and no dowel keep the table small enough for the three parts to stand side by side.
    bar.runs.resize(1);
    column.barRebarIds = {kBar};
    const sys::PolyVertex v[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    column.sectionOutlines = {BianKuang_Base(v, 4)};
    sys::VectorImage legend, target;
    // Recorded on its own, unscaled, just to learn its width; in the layout it stands at 0.7 of
    // that size.
    column.LayoutStirrupLegend(0, legend);
    ASSERT_TRUE(column.ExportLayout(L"上接", &target));
    const sys::VectorImage::Item* outline = FirstOf(target, sys::VectorImage::kPolyline);
    ASSERT_NE(outline, nullptr);
    EXPECT_FLOAT_EQ(*std::max_element(outline->points.begin(), outline->points.end()), 40) << "scale 0.4 kept";
    bool labelled = false;
    for (const auto& item : target.items)
        labelled = labelled || (item.kind == sys::VectorImage::kText && item.text == L"KZ1" && item.values[0] == 60);
    EXPECT_TRUE(labelled) << "the legend 20 right of the section";
    const auto table = Circles(target, 15 * 0.7f);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_NEAR(table[0].first - 15 * 0.7f, 40 + 20 + legend.Width() * 0.7f + 20, 1e-3) << "the table 20 right of the legend";
    // In a row the table stays at or above 0, unlike the wide section, whose table goes below.
    EXPECT_GE(table[0].second, 0);
}

// The host's text style as the layout measures it: every character half its height wide.
class HalfWidthStyle final : public TextTypeInterface {
public:
    // Nothing is drawn through this style here; the layout only needs the advance of the
    // characters to find the width of a text.
    void DrawText(ShxDraw*, const wchar_t*, float, unsigned, float, bool) override {}
    double CharAdvance(const wchar_t*, float height) override { return 0.5 * height; }
};

LRESULT CALLBACK StyleHostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Static, because its address is handed out as the result of the message and used after this
    // procedure has returned.
    static HalfWidthStyle style;
    if (message == 0x414 && wParam == 1 && lParam == 2) return reinterpret_cast<LRESULT>(&style);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(ColumnBarOverlay, LeaderLinesStopAtTheirTextsBox) {
    WNDCLASSW wc{};
    // A window class stays registered for the whole process, so when the tests are repeated in one
    // run the second registration is skipped.
    if (!GetClassInfoW(nullptr, L"LayoutStyleHost", &wc)) {
        wc.lpfnWndProc = &StyleHostProc;
        wc.lpszClassName = L"LayoutStyleHost";
        RegisterClassW(&wc);
    }
    project.app.mainWindow = CreateWindowExW(0, L"LayoutStyleHost", L"host", WS_POPUP, 0, 0, 10, 10, nullptr,
                                             nullptr, nullptr, nullptr);
    ASSERT_NE(project.app.mainWindow, nullptr);
    // The image keeps the text style it has once found. It is dropped here so that the style is
    // asked for again, this time from the new window.
    sys::VectorImage::ForgetTextStyle();
    column.placement = sys::Matrix44();
    BiaoZhu_Base note;
    note.SetAnchor({300, 300});
    note.SetText(L"KZ"); // 2 characters, 40 high at width factor 0.7: 28 wide
    note.SetVertices({{0, 300}, {300, 0}, {600, 600}});
    column.sectionAnnotations = {note};
    sys::VectorImage image;
    column.LayoutSectionImage(0, image);
    std::vector<std::vector<float>> leaders;
    // The outline is a polyline and the stirrups have no paths here, so the leader lines are the
    // only plain lines in the image.
    for (const auto& item : image.items)
        if (item.kind == sys::VectorImage::kLine)
            leaders.push_back({item.values[0], item.values[1], item.values[3], item.values[4]});
    ASSERT_EQ(leaders.size(), 3u);
    // The box is centred on the anchor: x from 300 - 14 = 286 to 314, y from 300 - 20 = 280 to
    // 320. Each leader heads for the anchor and stops where it meets the box.
    EXPECT_EQ(leaders[0], (std::vector<float>{0, 300, 286, 300})) << "at the left side";
    EXPECT_EQ(leaders[1], (std::vector<float>{300, 0, 300, 280})) << "at the bottom";
    // Along the diagonal the right side is met at (314, 314), before the top at 320.
    EXPECT_EQ(leaders[2], (std::vector<float>{600, 600, 314, 314})) << "at the right side";
    // The cached style belongs to the window procedure of this test, so it is dropped before the
    // window goes. Later tests then measure without it.
    sys::VectorImage::ForgetTextStyle();
    DestroyWindow(project.app.mainWindow);
    project.app.mainWindow = nullptr;
}

} // namespace
} // namespace pellimor
