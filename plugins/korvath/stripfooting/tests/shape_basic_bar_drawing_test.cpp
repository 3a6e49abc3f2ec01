// The 3D drawing of strip footing bar rows and the marks of their joints.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/stripfooting/joint_marks.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

// One drawn tube, with its points already moved by the translation and the colour in force when it
// was drawn; the colour is empty if none had been set.
struct Tube {
    double radius;
    std::vector<sys::Point3d> points;
    std::vector<double> colour;
};

// Keeps tubes and spheres in absolute coordinates, so the tests can compare positions however the
// drawing splits them between Translate and the points. Each drawing call also goes on to the base
// sink with its arguments unchanged.
class TubeSink final : public drawtest::RecordingSink {
public:
    std::vector<Tube> tubes;
    std::vector<std::pair<sys::Point3d, double>> spheres;
    // The last colour set. It starts empty, which is how a test can tell that a drawing set no
    // colour at all.
    std::vector<double> colour;
    sys::Point3d offset;

    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        colour = {double(r), double(g), double(b)};
        drawtest::RecordingSink::SetColor(r, g, b);
    }
    // A translation replaces the one before instead of adding to it, and PopMatrix returns to
    // zero, so the sink follows one level of translation and not nested ones.
    void Translate(double x, double y, double z) override { offset = sys::Point3d(x, y, z); }
    void PopMatrix() override { offset = sys::Point3d(0, 0, 0); }
    void DrawTube(double radius, double bend, const sys::Point3d* points, int count, int segments,
                  bool textured) override {
        Tube t{radius, {}, colour};
        for (int i = 0; i < count; ++i) t.points.push_back(points[i] + offset);
        tubes.push_back(t);
        drawtest::RecordingSink::DrawTube(radius, bend, points, count, segments, textured);
    }
    void DrawSphere(const sys::Point3d& centre, double radius, int segments) override {
        spheres.emplace_back(centre + offset, radius);
        drawtest::RecordingSink::DrawSphere(centre, radius, segments);
    }
};

// Bars 1000 long along x, repeated along y at 200.
ShapeBasicBarRow Row(int count, int kind, int span) {
    // The row starts at the origin and span is the distance from its first bar to its last, so
    // five bars at 200 go with a span of 800.
    RebarSpecN spec;
    spec.Set(3, 12, 200);
    return ShapeBasicBarRow({0, 0, 0}, {0, 1, 0}, {{1000, 0, 0}}, count, spec, kind, span);
}

TEST(ShapeBasicBarDrawing, StaggeredBarsShiftAlternatelyByANinthOfTheBar) {
    TubeSink sink;
    Row(5, kRowStaggered, 800).Draw3d(&sink, 0, {});
    ASSERT_EQ(sink.tubes.size(), 5u);
    // Every second bar moves along its own length by 1000 / 9, about 111.1. Both ends are checked
    // below, so the bar must shift without changing length.
    const double shift[] = {0, 1000.0 / 9, 0, 1000.0 / 9, 0};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(sink.tubes[i].points[0].y, 200.0 * i, 1e-9);
        EXPECT_NEAR(sink.tubes[i].points[0].x, shift[i], 1e-9);
        EXPECT_NEAR(sink.tubes[i].points[1].x, shift[i] + 1000, 1e-9);
        EXPECT_DOUBLE_EQ(sink.tubes[i].radius, 4.0);
    }
    EXPECT_TRUE(sink.colour.empty()) << "no colour of their own";
}

TEST(ShapeBasicBarDrawing, AnEdgePairIsTwoBarsAndPlainRowsEndOnTheirSpan) {
    TubeSink pair;
    // The count of 7 is not what gets drawn: an edge pair gives one bar at each end of the span,
    // at 0 and 1200.
    Row(7, kRowEdgePair, 1200).Draw3d(&pair, 0, {});
    ASSERT_EQ(pair.tubes.size(), 2u);
    EXPECT_DOUBLE_EQ(pair.tubes[1].points[0].y, 1200);

    TubeSink one;
    Row(1, kRowPlain, 0).Draw3d(&one, 0, {});
    ASSERT_EQ(one.tubes.size(), 1u);
    EXPECT_DOUBLE_EQ(one.tubes[0].points[0].y, 0);

    TubeSink two;
    // The last bar lands on the span, 350, and not one spacing of 200 after the first.
    Row(2, kRowPlain, 350).Draw3d(&two, 2, {});
    ASSERT_EQ(two.tubes.size(), 2u);
    EXPECT_DOUBLE_EQ(two.tubes[1].points[0].y, 350);
    EXPECT_EQ(two.tubes[1].colour, (std::vector<double>{255, 0, 0})) << "colour mode 2";

    TubeSink legs;
    ShapeBasicBarRow withLegs = Row(1, kRowPlain, 0);
    withLegs.startLeg = {0, 0, 150};
    withLegs.endLeg = {0, 0, 150};
    withLegs.Draw3d(&legs, 0, {});
    ASSERT_EQ(legs.tubes.size(), 1u);
    // Four points make one bent tube: the free end of the start leg, the two ends of the bar and
    // the free end of the end leg.
    EXPECT_EQ(legs.tubes[0].points.size(), 4u);
    EXPECT_EQ(legs.tubes[0].colour, (std::vector<double>{255, 255, 255}));
}

TEST(ShapeBasicBarDrawing, AButtWeldIsASphereAndALapOfNoLengthAFiftyMillimetreMark) {
    // A bar 1000 long with a start leg: the joints are measured along the straight part only.
    ShapeBasicBarRow row = Row(1, kRowPlain, 0);
    // If the leg of 150 were counted, the joint at 400 would land at x 250; the checks below
    // expect 400.
    row.startLeg = {0, 0, 150};
    TubeSink weld;
    row.Draw3d(&weld, 0, {RebarJoint(400, RebarJoint::kButtWeld, 0)});
    ASSERT_EQ(weld.spheres.size(), 1u);
    EXPECT_DOUBLE_EQ(weld.spheres[0].first.x, 400);
    // Twice the radius of 4 that bars of this spec are drawn with; the lap mark below has one and
    // a half times it, 6.
    EXPECT_DOUBLE_EQ(weld.spheres[0].second, 8.0);
    // Spheres keep no colour of their own here, so the last colour set stands for the weld's.
    EXPECT_EQ(weld.colour, (std::vector<double>{0, 255, 255}));

    TubeSink lap;
    row.Draw3d(&lap, 0, {RebarJoint(400, RebarJoint::kLap | RebarJoint::kMark, 0)});
    // The bar itself is the first tube and the mark the second.
    ASSERT_EQ(lap.tubes.size(), 2u);
    const Tube& mark = lap.tubes[1];
    EXPECT_DOUBLE_EQ(mark.radius, 6.0);
    ASSERT_EQ(mark.points.size(), 2u);
    // The mark of 50 is centred on the joint: 400 - 25 and 400 + 25.
    EXPECT_DOUBLE_EQ(mark.points[0].x, 375);
    EXPECT_DOUBLE_EQ(mark.points[1].x, 425);
    EXPECT_EQ(mark.colour, (std::vector<double>{255, 128, 64})) << "a marked joint";
}

TEST(JointMarks, AMarkCentredOnItsJointTurnsOneVertexAndPositionsCountFromTheJointBefore) {
    // Bent bar: 1000 along x, then 1000 up. A lap of 400 at 900: 700 .. 1000 and up to 100.
    const std::vector<sys::Point3d> v{{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}};
    std::vector<std::vector<sys::Point3d>> marks;
    JointMarks(v, 0, v.size(), {RebarJoint(900, RebarJoint::kLap, 400), RebarJoint(600, RebarJoint::kLap, 400)},
               &marks);
    ASSERT_EQ(marks.size(), 2u);
    // Half the lap lies on each side of the joint, so this mark runs from 700 to 1100 along the
    // bar and needs the vertex at 1000 as a middle point. The second runs from 1300 to 1700,
    // wholly past the vertex, and has two points.
    ASSERT_EQ(marks[0].size(), 3u);
    EXPECT_EQ(marks[0][0], sys::Point3d(700, 0, 0));
    EXPECT_EQ(marks[0][1], sys::Point3d(1000, 0, 0));
    EXPECT_EQ(marks[0][2], sys::Point3d(1000, 0, 100));
    // The second joint lies 900 + 600 = 1500 along: 500 up, its mark 300 .. 700.
    ASSERT_EQ(marks[1].size(), 2u);
    EXPECT_EQ(marks[1][0], sys::Point3d(1000, 0, 300));
    EXPECT_EQ(marks[1][1], sys::Point3d(1000, 0, 700));
}

// Texts come in the order they were drawn, which the tests rely on when they pick one by index.
std::vector<std::wstring> TextsOf(const drawtest::RecordingSink& sink) {
    std::vector<std::wstring> out;
    for (const auto& t : sink.texts) out.push_back(t.text);
    return out;
}

TEST(ShapeBasicBarPlan, ADistributionBarLiesAtFortyFivePercentOfItsSpanAMainBarAtHalf) {
    // Five C12 bars 1000 long at 200 (span 800): the spec text "5" + the bar, the length 1000.
    drawtest::RecordingSink distribution;
    Row(5, kRowPlain, 800).DrawPlan(&distribution, {}, false);
    ASSERT_EQ(distribution.texts.size(), 2u);
    // 45 percent of 800 is 360 and the text stands 20 above the bar, at 380; the main bar below
    // has its text at 420.
    EXPECT_DOUBLE_EQ(distribution.texts[0].position.y, 0.45 * 800 + 20);
    EXPECT_EQ(distribution.texts[1].text, L"1000");
    EXPECT_DOUBLE_EQ(distribution.texts[1].position.x, 500);
    EXPECT_EQ(distribution.texts[0].text.substr(0, 1), L"5");
    // A single bar is drawn in plan to stand for all five of the row.
    EXPECT_EQ(distribution.CallsOf("DrawStrokedPolyline").size(), 1u);

    drawtest::RecordingSink main;
    Row(5, kRowPlain, 800).DrawPlan(&main, {}, true);
    ASSERT_FALSE(main.texts.empty());
    EXPECT_DOUBLE_EQ(main.texts[0].position.y, 0.5 * 800 + 20);
}

TEST(ShapeBasicBarPlan, ALappedBarIsLabelledPieceByPieceWithOneLapEach) {
    // Hand working (22G101-3 strip footing distribution bar, C12 run 20000, stock 9000 with
    // one lap joint of 420 at 9000):
    //   first piece 9000 + 420 = 9420 (it runs the lap past the joint);
    //   second piece 20000 - 9000 = 11000;
    //   9420 + 11000 = 20420 = 20000 + one lap of 420.
    RebarSpecN spec;
    spec.Set(3, 12, 200);
    ShapeBasicBarRow row({0, 0, 0}, {0, 1, 0}, {{20000, 0, 0}}, 5, spec, kRowPlain, 800);
    drawtest::RecordingSink sink;
    row.DrawPlan(&sink, {RebarJoint(9000, RebarJoint::kLap, 420)}, false);
    const std::vector<std::wstring> texts = TextsOf(sink);
    // The order is the row's spec, the first piece's length, the joint's label and the second
    // piece's length.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], L"9420");
    EXPECT_EQ(texts[3], L"11000");
    wchar_t label[RebarJoint::kLabelCapacity] = {};
    // The expected label comes from FormatLabel itself, so this checks that the label is shown
    // unaltered and not how it is worded.
    RebarJoint(9000, RebarJoint::kLap, 420).FormatLabel(label, nullptr);
    EXPECT_EQ(texts[2], std::wstring(label));
    // The mark is as long as the lap.
    const auto marks = sink.CallsOf("DrawPolyline");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(marks[0].args[5] - marks[0].args[3], 420);
    EXPECT_DOUBLE_EQ(marks[0].args[1], 70);
}

TEST(ShapeBasicBarPlan, AStaggeredRowShowsItsCountAndSpacingAndTheBarLength) {
    drawtest::RecordingSink sink;
    Row(5, kRowStaggered, 800).DrawPlan(&sink, {}, true);
    const std::vector<std::wstring> texts = TextsOf(sink);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].substr(0, 1), L"5");
    EXPECT_NE(texts[0].find(L"200"), std::wstring::npos);
    EXPECT_EQ(texts[1], L"1000");
    EXPECT_FLOAT_EQ(sink.texts[0].height, 200.0F);
}

} // namespace
} // namespace korvath
