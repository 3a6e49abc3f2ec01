// How a horizontal bar is drawn: the lengths of its single bars in the plan sketch, the bends
// as a reversed run draws them, the stirrup style's legs, the colours of the model views, and
// the arc and hook geometry the drawings share.
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/horizontal_bar_drawing.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/horzbars/wall_row_table.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace durvane {
namespace {

using testing::WallHost;

// A bar holds the wall's id, not the wall, so the host that owns the wall has to live as long as
// bars are drawn.
struct Fixture {
    WallHost host;
    std::uint64_t wall = 0;

    Fixture() { wall = host.database.Put(std::make_unique<CQiangGouJian>(), WallHost::kFloor); }

    // One straight run along +x from 0 to length, at y = 0, with heights 50, 250, 450 and so on. A
    // test that needs another shape overwrites the path afterwards.
    CQiang_SPGangJin Bar(double length, int levels = 3) const {
        CQiang_SPGangJin bar(wall, 200);
        bar.spec.Set(sys::GradeDiameter(3, 12), 200);
        std::vector<std::int32_t> heights;
        for (int i = 0; i < levels; ++i)
            heights.push_back(50 + 200 * i);
        bar.runs.emplace_back(QiangBarPath{QiangBarVertex(0, 0, 0), QiangBarVertex(length, 0, 0)}, heights, kRunSame);
        return bar;
    }
};

// The result points into sink.texts, so it holds while the sink lives and records nothing more.
// The text must match as a whole: "5200" does not find "搭5200".
std::vector<const drawtest::Text*> TextsOf(const drawtest::RecordingSink& sink, const std::wstring& text) {
    std::vector<const drawtest::Text*> found;
    for (const drawtest::Text& t : sink.texts)
        if (t.text == text) found.push_back(&t);
    return found;
}

TEST(HorizontalBarDrawing, AnArcBarsSketchLabelsItsLengthAlongTheArc) {
    Fixture f;
    CQiang_SPGangJin bar = f.Bar(0);
    QiangBarPath& path = bar.runs[0].path;
    path[0].point = sys::Point2d(4000, 0);
    // A bulge is the tangent of a quarter of the arc's angle: 90 degrees give tan(22.5°) = 0.414.
    path[0].bulge = static_cast<float>(std::tan(std::numbers::pi / 8));
    path[1].point = sys::Point2d(0, 4000);
    drawtest::RecordingSink sink;
    DrawRunSketch(bar, 0, 0, 0, &sink, 0.25, false);
    // A quarter circle of radius 4000: 6283 along the arc, where its chord is 5657.
    std::vector<int> lengths;
    for (const drawtest::Text& t : sink.texts) {
        // Texts that do not start with a number make stoi throw and are passed over, which leaves
        // the length labels.
        try {
            lengths.push_back(std::stoi(t.text));
        } catch (const std::exception&) {
        }
    }
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_NEAR(lengths[0], 2000.0 * std::numbers::pi, 10.0);
}

TEST(HorizontalBarDrawing, ALapSplitsTheSegmentsLengthIntoTwoLabelsAtTheirPiecesMiddles) {
    Fixture f;
    CQiang_SPGangJin bar = f.Bar(9000);
    drawtest::RecordingSink plain;
    DrawRunSketch(bar, 0, 0, 0, &plain, 0.25, false);
    ASSERT_EQ(TextsOf(plain, L"9000").size(), 1u);
    EXPECT_DOUBLE_EQ(TextsOf(plain, L"9000")[0]->position.x, 2250.0) << "the wall's fraction without joints";
    EXPECT_TRUE(plain.CallsOf("SetTextKey").empty()) << "one piece needs no key";

    // The lap covers 4000 to 5200 and belongs to both pieces: the first is 5200 long, the second
    // 9000 - 4000 = 5000. The labels stand at the middles of 0 to 4000 and of 4000 to 9000, so at
    // 2000 and 6500, and the fraction 0.25 plays no part.
    bar.joints = {{0, 4000, 1200, 3}};
    drawtest::RecordingSink sink;
    DrawRunSketch(bar, 0, 5, 0, &sink, 0.25, false);
    const auto first = TextsOf(sink, L"5200");
    const auto second = TextsOf(sink, L"5000");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_DOUBLE_EQ(first[0]->position.x, 2000.0);
    EXPECT_DOUBLE_EQ(second[0]->position.x, 6500.0);
    EXPECT_DOUBLE_EQ(first[0]->position.y, -10.0) << "10 beside the bar line";
    EXPECT_EQ(first[0]->alignment, 9);
    ASSERT_EQ(sink.CallsOf("SetTextKey").size(), 2u);
    // The key packs its parts by bits: 1 at bit 56, the 5 given to DrawRunSketch at bit 40 and the
    // piece's index 1 at bit 16. The recorder keeps arguments as doubles; the set bits span 41
    // places, which a double's 53 hold exactly, so the comparison loses nothing.
    const double key = (double(std::uint64_t{1} << 56)) + double(std::uint64_t{5} << 40) + double(std::uint64_t{1} << 16);
    EXPECT_DOUBLE_EQ(sink.CallsOf("SetTextKey")[1].args[0], key);
    EXPECT_EQ(TextsOf(sink, L"搭1200").size(), 1u);

    // A joint whose far end meets the segment's end splits nothing.
    bar.joints = {{0, 7800, 1200, 3}};
    drawtest::RecordingSink whole;
    DrawRunSketch(bar, 0, 0, 0, &whole, 0.25, false);
    EXPECT_EQ(TextsOf(whole, L"9000").size(), 1u);
}

TEST(HorizontalBarDrawing, ANegativeLapsTriangleStandsAwayFromItsText) {
    // A lap of 1200 at 4000 on a 9000 bar, m = 600. Along +x the "搭1200" text sits 10 below the
    // bar (the offset is the left normal, the text at the point minus it), so the triangle goes
    // above: apex (4000 + 600, 25), base (4640, 94.2) and (4560, 94.2). Along -x the text turns
    // upright and still sits below, the band starts at 9000 - 4000 = 5000 and runs to -x: apex
    // (4400, 25), base (4360, 94.2) and (4440, 94.2).
    Fixture f;
    const struct {
        bool reversed;
        double apexX, baseX1, baseX2;
    } cases[] = {{false, 4600, 4640, 4560}, {true, 4400, 4360, 4440}};
    for (const auto& c : cases) {
        CQiang_SPGangJin bar = f.Bar(9000);
        if (c.reversed) bar.runs[0].path = {QiangBarVertex(9000, 0, 0), QiangBarVertex(0, 0, 0)};
        // The minus sign affects the triangle, while the mark still reads as kind 3, a lap: the
        // text is the same "搭1200".
        bar.joints = {{0, 4000, 1200, -3}};
        drawtest::RecordingSink sink;
        DrawRunSketch(bar, 0, 0, 0, &sink, 0.25, false);
        const auto lap = TextsOf(sink, L"搭1200");
        ASSERT_EQ(lap.size(), 1u) << c.reversed;
        EXPECT_NEAR(lap[0]->position.y, -10.0, 1e-9) << c.reversed;
        const std::vector<drawtest::Call> polylines = sink.CallsOf("DrawPolyline");
        const drawtest::Call* triangle = nullptr;
        for (const drawtest::Call& call : polylines)
            if (call.args[0] == 3 && call.args[2] == 1.0) triangle = &call;
        ASSERT_NE(triangle, nullptr) << c.reversed;
        // Point count, two further arguments, then x and y of each corner, apex first. The sizes
        // are compared before the loop, which indexes both lists.
        const std::vector<double> expected{3, 5, 1, c.apexX, 25, c.baseX1, 94.2, c.baseX2, 94.2};
        ASSERT_EQ(triangle->args.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(triangle->args[i], expected[i], 1e-9) << c.reversed << " " << i;
    }
}

TEST(HorizontalBarDrawing, RunsOfDifferentLastLengthsShowTheRange) {
    Fixture f;
    CQiang_SPGangJin bar = f.Bar(3000);
    // The difference of 15 counts as a range; 3010 against 3000 below does not, so the limit lies
    // between these two. The expected text is built from the lengths the function returns, last
    // before first.
    bar.runs.push_back(f.Bar(3015).runs[0]);
    int last = 0, first = 0;
    EXPECT_TRUE(FirstLastLengthsDiffer(bar, &last, &first));
    drawtest::RecordingSink sink;
    DrawRunSketch(bar, 0, 0, 0, &sink, 0.5, false);
    EXPECT_EQ(TextsOf(sink, std::to_wstring(last) + L"～" + std::to_wstring(first)).size(), 1u);
    bar.runs[1] = f.Bar(3010).runs[0];
    EXPECT_FALSE(FirstLastLengthsDiffer(bar, nullptr, nullptr));
}

TEST(HorizontalBarDrawing, AReversedRunDrawsTheEndBendsAtItsStart) {
    Fixture f;
    CQiang_SPGangJin bar = f.Bar(3000);
    bar.startBends = {{90, 150}};
    bar.endBends = {{90, 300}};
    // The path stays as given and the bends change places: the end bend of 300 now leaves the
    // vertex at x = 0, the start bend of 150 the one at x = 3000. Two path points plus one point
    // per bend make four.
    bar.runs[0].kind = kRunReversed;
    const RunVertexList list = BuildRunVertexList(bar, 0, true, 0, false);
    ASSERT_EQ(list.points.size(), 4u);
    EXPECT_NEAR(list.points[0].point.x, 0.0, 1e-9);
    EXPECT_NEAR(list.points[0].point.y, 300.0, 1e-9);
    EXPECT_NEAR(list.points[3].point.y, 150.0, 1e-9);

    drawtest::RecordingSink sink;
    DrawRunSketch(bar, 0, 0, 0, &sink, 0.5, false);
    EXPECT_EQ(TextsOf(sink, L"300").size(), 1u);
    EXPECT_EQ(TextsOf(sink, L"150").size(), 1u);
}

TEST(HorizontalBarDrawing, TheStirrupStyleLabelsNoStartBendAndAtMostThreeEndBends) {
    Fixture f;
    CQiang_SPGangJin bar = f.Bar(3000);
    bar.startBends = {{90, 170}};
    bar.endBends = {{90, 210}, {90, 2960}, {90, 220}};
    // Style 2 replaces the given start bend of 170 by a leg of 50 and a hook of 100, and puts
    // another hook of 100 after the three end bends.
    const RunVertexList list = BuildRunVertexList(bar, 0, true, 2, false);
    ASSERT_EQ(list.startBends.size(), 2u);
    EXPECT_EQ(list.startBends.front(), (QiangBarBend{90, 50}));
    EXPECT_EQ(list.startBends.back(), (QiangBarBend{-45, 100}));
    ASSERT_EQ(list.endBends.size(), 4u);
    EXPECT_EQ(list.endBends[2], (QiangBarBend{90, 220}));
    EXPECT_EQ(list.endBends[3], (QiangBarBend{45, 100}));
    drawtest::RecordingSink sink;
    DrawRunSketch(bar, 2, 0, 0, &sink, 0.5, false);
    EXPECT_TRUE(TextsOf(sink, L"50").empty());
    EXPECT_EQ(TextsOf(sink, L"210").size(), 1u);
    EXPECT_EQ(TextsOf(sink, L"220").size(), 1u);
    EXPECT_TRUE(TextsOf(sink, L"100").empty()) << "the fourth end bend is not labelled";
}

TEST(HorizontalBarDrawing, ModelViewColoursAndNothingWithoutTheWall) {
    Fixture f;
    CQiang_SPGangJin bar = f.Bar(3000, 2);
    bar.endJoint = 10;
    drawtest::RecordingSink red;
    bar.WorldDraw(&red, 2);
    ASSERT_FALSE(red.CallsOf("SetColor").empty());
    EXPECT_EQ(red.CallsOf("SetColor")[0].args, (std::vector<double>{255, 0, 0}));
    EXPECT_EQ(red.CallsOf("DrawTube").size(), 2u) << "one body per level";
    EXPECT_EQ(red.CallsOf("DrawSphere").size(), 2u) << "the butt weld at the end of each";
    drawtest::RecordingSink cyan;
    bar.WorldDraw(&cyan, 0);
    EXPECT_EQ(cyan.CallsOf("SetColor")[0].args, (std::vector<double>{126, 216, 216}));

    // No member has id 999. The runs are copied in so that the empty drawing comes from the
    // missing wall and not from a bar without runs; the sketch needs no wall for its line, yet
    // writes no labels.
    CQiang_SPGangJin orphan(999, 200);
    orphan.runs = bar.runs;
    drawtest::RecordingSink none;
    orphan.WorldDraw(&none, 0);
    EXPECT_TRUE(none.calls.empty());
    drawtest::RecordingSink line;
    DrawRunSketch(orphan, 0, 0, 0, &line, 0.5, false);
    EXPECT_EQ(line.CallsOf("DrawStrokedPolyline").size(), 1u) << "only the bar line";
    EXPECT_TRUE(line.texts.empty());
}

// Keeps the points of every tube drawn.
class TubeSink final : public drawtest::RecordingSink {
public:
    std::vector<std::vector<sys::Point3d>> tubes;
    void DrawTube(double a, double b, const sys::Point3d* points, int count, int facets, bool textured) override {
        // The points are copied, as the array belongs to the caller. A bent tube, passed with
        // count -1, is not kept here but still reaches the recorder below.
        if (points != nullptr && count > 0) tubes.emplace_back(points, points + count);
        drawtest::RecordingSink::DrawTube(a, b, points, count, facets, textured);
    }
};

TEST(HorizontalBarDrawing, BentEndsOnTheOutermostRowsStepEightUpOrDown) {
    WallHost host;
    auto made = std::make_unique<CQiangGouJian>();
    made->thickness = 300;
    made->rowCount = 3;
    made->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    made->path.emplace_back(sys::PolyVertex(sys::Point2d(4000, 0)), 0, 0);
    made->RebuildSegments(false, false);
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    const auto& wall = *static_cast<const CQiangGouJian*>(host.database.GetObject(id));
    for (int r = 0; r < 3; ++r) {
        const double y = WallRowOffset(wall.thickness, wall.RowCount(), r, wall);
        CQiang_SPGangJin bar(id, 200);
        bar.spec.Set(sys::GradeDiameter(3, 10), 200);
        bar.runs.emplace_back(QiangBarPath{QiangBarVertex(50, y, 0), QiangBarVertex(3950, y, 0)},
                              std::vector<std::int32_t>{450}, kRunSame);
        bar.startBends.push_back({-90, 100});
        bar.endBends.push_back({90, 100});
        TubeSink sink;
        // The temporary array lives until the call returns, so data() stays valid.
        DrawRuns(bar, &sink, std::array<std::uint8_t, 3>{0, 0, 0}.data());
        ASSERT_EQ(sink.tubes.size(), 1u) << r;
        const std::vector<sys::Point3d>& tube = sink.tubes[0];
        ASSERT_EQ(tube.size(), 4u) << r;
        // The row is looked up from the bar's position instead of taken from r, so the test holds
        // whichever side the rows are counted from. The legs go to 458 on row 0 and 442 on row 2,
        // and stay at 450 on the middle one.
        const int row = QiangRowOffsetIndex(sys::Point2d(50, y), wall, 0);
        const double lift = row == 0 ? 8 : (row == 2 ? -8 : 0);
        EXPECT_DOUBLE_EQ(tube[0].z, 450 + lift) << "the start leg, row " << row;
        EXPECT_DOUBLE_EQ(tube[1].z, 450) << "the path stays at its level";
        EXPECT_DOUBLE_EQ(tube[2].z, 450);
        EXPECT_DOUBLE_EQ(tube[3].z, 450 + lift) << "the end leg, row " << row;
    }
}

// Keeps every tube as drawn: its second parameter, its point count and its points (for a bent
// tube the origin it is drawn about) in the base frame.
class PlacedTubeSink final : public drawtest::RecordingSink {
public:
    struct Tube {
        double bend = 0;
        int count = 0;
        std::vector<sys::Point3d> points;
        sys::Point3d angles;
    };
    std::vector<Tube> tubes;
    void DrawTube(double a, double b, const sys::Point3d* points, int count, int facets, bool textured) override {
        Tube t;
        t.bend = b;
        t.count = count;
        // For count -1 points[0] is no position: its x and y are the start and end angles, and b
        // is the radius. The arc's centre is the origin of the current frame, so its transform
        // gives where the tube stands.
        if (count == -1) {
            t.angles = points[0];
            t.points.push_back(current.TransformPoint3d(sys::Point3d(0, 0, 0)));
        } else {
            // Straight tubes may be drawn under a transform too; moving them into the base frame
            // makes the z values comparable between levels.
            for (int i = 0; i < count; ++i) t.points.push_back(current.TransformPoint3d(points[i]));
        }
        tubes.push_back(t);
        drawtest::RecordingSink::DrawTube(a, b, points, count, facets, textured);
    }
};

TEST(HorizontalBarDrawing, AnArcEdgeIsABentTubeAboutItsCentreAtEveryLevel) {
    Fixture f;
    CQiang_SPGangJin bar = f.Bar(0, 2); // levels 50 and 250
    QiangBarPath& path = bar.runs[0].path;
    // A quarter circle of radius 4000 about the origin, then a straight edge raised by its marks.
    path[0].point = sys::Point2d(4000, 0);
    path[0].bulge = static_cast<float>(std::tan(std::numbers::pi / 8));
    path[1].point = sys::Point2d(0, 4000);
    path[1].mark = 30;
    path.push_back(QiangBarVertex(-1000, 4000, 0));
    path.back().mark = 30;
    bar.startBends.push_back({90, 150});
    PlacedTubeSink sink;
    bar.WorldDraw(&sink, 0);
    std::vector<PlacedTubeSink::Tube> bent, straight, parts;
    // Sorting by shape: count -1 is the arc; two points, second parameter 8 and a start at (0,
    // 4000) is the straight edge; what remains is the hooked part, which ends at (4000, 0). The
    // 0.5 and 3999 leave room for the error of the float bulge.
    for (const PlacedTubeSink::Tube& t : sink.tubes) {
        if (t.count == -1) bent.push_back(t);
        else if (t.count == 2 && t.bend == 8 && t.points[0].x < 0.5 && t.points[0].y > 3999) straight.push_back(t);
        else parts.push_back(t);
    }
    ASSERT_EQ(bent.size(), 2u) << "one bent tube per level";
    for (std::size_t i = 0; i < bent.size(); ++i) {
        // The bulge is a float: the centre and radius hold to a hundredth of a millimetre.
        EXPECT_NEAR(bent[i].bend, 4000, 0.01) << "the arc's radius";
        EXPECT_NEAR(bent[i].points[0].x, 0, 0.01) << "drawn about the centre";
        EXPECT_NEAR(bent[i].points[0].y, 0, 0.01);
        EXPECT_NEAR(bent[i].points[0].z, 50 + 200.0 * i, 1e-9);
        // The arc runs from (4000, 0) to (0, 4000), which seen from the centre is 0 to 90 degrees.
        EXPECT_NEAR(bent[i].angles.x, 0, 1e-5) << "from the start angle";
        EXPECT_NEAR(bent[i].angles.y, std::numbers::pi / 2, 1e-5) << "to the end angle";
    }
    ASSERT_EQ(straight.size(), 2u) << "the straight edge on its own at each level";
    EXPECT_NEAR(straight[0].points[0].z, 80, 1e-9) << "level 50 and mark 30";
    EXPECT_NEAR(straight[1].points[1].z, 280, 1e-9);
    ASSERT_EQ(parts.size(), 2u) << "the hooked start part at each level; no end part without bends";
    EXPECT_NEAR(parts[0].points.back().x, 4000, 1e-6) << "up to the run's first vertex";
    EXPECT_NEAR(parts[1].points.back().z, 250, 1e-9);
}

TEST(HorizontalBarDrawing, ArcStepsAndHookEnds) {
    QiangBarVertex start(1000, 0, 0);
    start.bulge = static_cast<float>(std::tan(std::numbers::pi / 8));
    std::vector<sys::Point2d> points;
    TessellateArc(start, sys::Point2d(0, 1000), 16, points);
    // 16 steps to a full circle are 22.5 degrees each, so a quarter takes 4 steps and 5 points,
    // both ends included.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points.back().x, 0.0, 1e-3);
    EXPECT_NEAR(points.back().y, 1000.0, 1e-3);
    QiangBarVertex flat(0, 0, 0);
    // A bulge of 0.01 is an arc of about 2.3 degrees, much less than one step, and no points are
    // made.
    flat.bulge = 0.01f;
    std::vector<sys::Point2d> none;
    TessellateArc(flat, sys::Point2d(1000, 0), 16, none);
    EXPECT_TRUE(none.empty());

    sys::Point2d out(7, 7);
    // Kind 0 means no hook: false is returned and out keeps its 7.
    EXPECT_FALSE(QiangHookEndPoint2d(out, sys::Point2d(0, 0), sys::Point2d(-100, 0), 0));
    EXPECT_DOUBLE_EQ(out.x, 7.0);
    // The leg is 120 long and turns back at 45 degrees: 120 * 0.7071 = 84.85, hence (-84.85,
    // 84.85).
    ASSERT_TRUE(QiangHookEndPoint2d(out, sys::Point2d(0, 0), sys::Point2d(-100, 0), 2));
    EXPECT_NEAR(out.x, -120.0 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(out.y, 120.0 * std::sqrt(0.5), 1e-9);
    sys::Point3d out3;
    // With -2 the hook lies on the other side, and its leg starts 50 beyond the bar's end: x = 50
    // - 84.85 = -34.85, y = -84.85, with z untouched.
    ASSERT_TRUE(QiangHookEndPoint3d(out3, sys::Point3d(0, 0, 5), sys::Point3d(-100, 0, 5), -2));
    EXPECT_NEAR(out3.x, 50.0 - 120.0 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(out3.y, -120.0 * std::sqrt(0.5), 1e-9);
    EXPECT_DOUBLE_EQ(out3.z, 5.0);
}

} // namespace
} // namespace durvane
