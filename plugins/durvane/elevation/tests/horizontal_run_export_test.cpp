// A horizontal bar's run in the layout drawing on a wall that begins and ends with an arc: the
// straight end pieces before and after the run's arc edge count in its length and show its bends.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/elevation/qiang_gj_group_texts.h"
#include "plugins/durvane/elevation/qiang_gj_shapes.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/quick/vector_image.h"

namespace durvane {
namespace {

using testing::WallHost;

const float kQuarter = static_cast<float>(std::tan(std::numbers::pi / 8));

// A wall of one quarter arc of radius 4000 about the origin, from (4000, 0) to (0, 4000). Its
// first row lies 200 / 2 - 20 (the inner cover) = 80 outside the axis, on radius 4080. The
// elevation reads from the arc's end (the segment runs to -x), so the row's origin is (0, 4080).
struct ArcWall {
    WallHost host;
    CQiangGouJian* wall = nullptr;
    std::uint64_t wallId = 0;
    ArcWall() {
        auto made = std::make_unique<CQiangGouJian>();
        made->thickness = 200;
        made->rowCount = 2;
        made->innerCover = 20;
        made->path = {WallPathVertex(sys::PolyVertex(sys::Point2d(4000, 0), kQuarter), 0, 0),
                      WallPathVertex(sys::PolyVertex(sys::Point2d(0, 4000), 0), 0, 0)};
        made->RebuildSegments(false, false);
        wall = made.get();
        wallId = host.database.Put(std::move(made), WallHost::kFloor);
    }
};

constexpr double kRowRadius = 4080;

// A bar on the row bent in at both wall ends: a 200 straight piece, the quarter arc of radius
// 4080, 200 straight.
CQiang_SPGangJin EndBentBar(std::uint64_t wallId, float arcBulge) {
    CQiang_SPGangJin bar(wallId, 200);
    bar.spec.Set(sys::GradeDiameter(3, 12), 200);
    QiangBarPath path = {QiangBarVertex(kRowRadius, -200, 0), QiangBarVertex(kRowRadius, 0, 0),
                         QiangBarVertex(0, kRowRadius, 0), QiangBarVertex(-200, kRowRadius, 0)};
    path[1].bulge = arcBulge;
    bar.runs.emplace_back(path, std::vector<std::int32_t>{500}, kRunSame);
    bar.startBends = {{90, 150}};
    bar.endBends = {{-90, 100}};
    return bar;
}

std::vector<float> FirstBarLine(const sys::VectorImage& image) {
    for (const auto& item : image.items)
        if (item.layer == L"水平筋" && item.kind == sys::VectorImage::kPolyline) return item.points;
    return {};
}

// The polyline's coordinates within a hundredth of a millimetre (the arc's origin comes out of
// the wall's outline to about 1e-6).
void ExpectLine(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01) << i;
}

TEST(HorizontalRunExport, ARunBetweenTheEndPiecesOfAnArcWallCountsThemAndShowsItsBends) {
    ArcWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    ASSERT_NEAR(form.elevationView.origin.Subtract(sys::Point2d(0, kRowRadius)).Length(), 0, 1e-6);
    const CQiang_SPGangJin bar = EndBentBar(w.wallId, kQuarter);
    sys::VectorImage image;
    ExportHorizontalRun(bar, 1, 500, form.elevationView, image);
    // The arc's start (4080, 0) lies far from the origin, so the arc is measured back from its
    // end at the origin: xe = 0, xs = 0 + 4080 * pi / 2 = 6408.849. The straight end pieces add
    // 200 on each side, away from the arc: xs 6608.849, xe -200; the bends 150 and 100 hang
    // down from them.
    const auto a = static_cast<float>(kRowRadius * std::numbers::pi / 2 + 200);
    ExpectLine(FirstBarLine(image), {a, 350, a, 500, -200, 500, -200, 400});
}

TEST(HorizontalRunExport, AnArcRunStartingAtTheOriginRunsOnByItsArcLength) {
    ArcWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    // The same arc laid the other way, from the origin (0, 4080) to (4080, 0): xs = 0,
    // xe = 0 + 4080 * pi / 2 = 6408.849.
    CQiang_SPGangJin bar(w.wallId, 200);
    bar.spec.Set(sys::GradeDiameter(3, 12), 200);
    QiangBarPath path = {QiangBarVertex(0, kRowRadius, 0), QiangBarVertex(kRowRadius, 0, 0)};
    path[0].bulge = -kQuarter;
    bar.runs.emplace_back(path, std::vector<std::int32_t>{500}, kRunSame);
    sys::VectorImage image;
    ExportHorizontalRun(bar, 0, 500, form.elevationView, image);
    const auto e = static_cast<float>(kRowRadius * std::numbers::pi / 2);
    ExpectLine(FirstBarLine(image), {0, 500, e, 500});
}

TEST(HorizontalRunExport, AStraightMiddleEdgeKeepsItsOwnExtentAndNoBends) {
    ArcWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    const CQiang_SPGangJin bar = EndBentBar(w.wallId, 0);
    sys::VectorImage image;
    ExportHorizontalRun(bar, 1, 500, form.elevationView, image);
    // A straight edge runs between its ends' distances from the origin (0, 4080): (4080, 0) lies
    // 4080 * sqrt(2) = 5769.991 away, ahead in reading direction; (0, 4080) at 0.
    const auto xs = static_cast<float>(kRowRadius * std::sqrt(2.0));
    ExpectLine(FirstBarLine(image), {xs, 500, 0, 500});
}

TEST(HorizontalRunExport, ALapJointIsMarkedByACrossAndAWeldedOneByADot) {
    ArcWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    CQiang_SPGangJin bar = EndBentBar(w.wallId, 0);
    bar.joints = {QiangBarJoint{1, 1000, 0, 0}, QiangBarJoint{1, 3000, 0, 1}};
    // The edge runs from 5769.991 back towards the origin: its joints lie at 5769.991 - 1000
    // and 5769.991 - 3000.
    const double xs = kRowRadius * std::sqrt(2.0);
    sys::VectorImage image;
    ExportHorizontalRun(bar, 1, 500, form.elevationView, image);
    std::vector<const sys::VectorImage::Item*> marks;
    for (const auto& item : image.items)
        if (item.layer == L"水平筋_接头") marks.push_back(&item);
    ASSERT_EQ(marks.size(), 3u);
    // The cross: two strokes of 48 × 48 through the joint, drawn with the bar's line width.
    const auto cx = static_cast<float>(xs - 1000);
    for (const sys::VectorImage::Item* stroke : {marks[0], marks[1]}) {
        EXPECT_EQ(stroke->kind, sys::VectorImage::kLine);
        EXPECT_FLOAT_EQ(stroke->values[0], cx - 24);
        EXPECT_FLOAT_EQ(stroke->values[3], cx + 24);
        EXPECT_FLOAT_EQ(std::abs(stroke->values[4] - stroke->values[1]), 48);
        EXPECT_FLOAT_EQ(stroke->lineWidth, 12);
    }
    EXPECT_FLOAT_EQ(marks[0]->values[1], marks[1]->values[4]);
    EXPECT_EQ(marks[2]->kind, sys::VectorImage::kFilledCircle);
    EXPECT_FLOAT_EQ(marks[2]->values[0], static_cast<float>(xs - 3000));
    EXPECT_FLOAT_EQ(marks[2]->values[2], 15);
}

// A straight wall of 6000 along x, drawn left to right.
struct StraightWall {
    WallHost host;
    CQiangGouJian* wall = nullptr;
    std::uint64_t wallId = 0;
    StraightWall() {
        auto made = std::make_unique<CQiangGouJian>();
        made->thickness = 200;
        made->rowCount = 2;
        made->path = {WallPathVertex(sys::PolyVertex(sys::Point2d(0, 0), 0), 0, 0),
                      WallPathVertex(sys::PolyVertex(sys::Point2d(6000, 0), 0), 0, 0)};
        made->RebuildSegments(false, false);
        wall = made.get();
        wallId = host.database.Put(std::move(made), WallHost::kFloor);
    }
};

TEST(HorizontalRunExport, ARunReachingPastTheRowsStartIntoACornerStartsLeftOfTheOrigin) {
    StraightWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    const sys::Point2d o = form.elevationView.origin;
    // The bar on the row's line from 150 before the origin (into the corner) to 5850 after it:
    // xs = -150, xe = +5850.
    CQiang_SPGangJin bar(w.wallId, 200);
    bar.spec.Set(sys::GradeDiameter(3, 12), 200);
    QiangBarPath path = {QiangBarVertex(o.x - 150, o.y, 0), QiangBarVertex(o.x + 5850, o.y, 0)};
    bar.runs.emplace_back(path, std::vector<std::int32_t>{500}, kRunSame);
    sys::VectorImage image;
    ExportHorizontalRun(bar, 0, 500, form.elevationView, image);
    EXPECT_EQ(FirstBarLine(image), (std::vector<float>{-150, 500, 5850, 500}));
}

// The texts and strokes a horizontal group hands the elevation's renderer.
class RunRecorder final : public sys::QuickDraw::IRender {
public:
    struct Text {
        std::wstring text;
        sys::Point2d at;
        std::intptr_t tag;
        int alignment;
    };
    std::intptr_t tag = 0;
    std::vector<Text> texts;
    std::vector<std::pair<sys::Point2d, sys::Point2d>> strokes;

    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    void SetItem(const void*) override {}
    void DrawLine(const sys::Point2d&, const sys::Point2d&) override {}
    void DrawBulgePolyline(const sys::PolyVertex* v, int n, double, bool) override {
        if (n == 2) strokes.emplace_back(sys::Point2d(v[0].point.x, v[0].point.y), sys::Point2d(v[1].point.x, v[1].point.y));
    }
    void DrawPolyline(const sys::Point2d*, int, double, bool) override {}
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override {}
    void DrawArc(const sys::Point2d&, double, double, double, double) override {}
    void DrawCircle(const sys::Point2d&, double) override {}
    void FillCircle(const sys::Point2d&, double) override {}
    void SetTextKey(std::uint64_t t) override { tag = t; }
    IRender* DrawText(const wchar_t* text, int n, const sys::Point2d& at, double, double, int alignment,
                      double) override {
        texts.push_back({std::wstring(text, n), at, tag, alignment});
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0.0; }
};

// A bar on the row's line of the straight wall between two x measured from the origin, with a
// lap joint 1000 from its start.
std::unique_ptr<CQiang_SPGangJin> LappedBar(std::uint64_t wallId, const sys::Point2d& o, double from, double to) {
    auto bar = std::make_unique<CQiang_SPGangJin>(wallId, 200);
    bar->spec.Set(sys::GradeDiameter(3, 12), 200);
    QiangBarPath path = {QiangBarVertex(o.x + from, o.y, 0), QiangBarVertex(o.x + to, o.y, 0)};
    bar->runs.emplace_back(path, std::vector<std::int32_t>{500}, kRunSame);
    bar->joints = {QiangBarJoint{0, 1000, 600, 3}};
    return bar;
}

TEST(HorizontalRunDrawing, JointsLieFromTheRunsStartInItsDirectionAndTheLabelEndsAtItsStartWhenReadingOn) {
    StraightWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    CQiangGouJian_CS_Zu& canvas = form.elevationView;
    ASSERT_TRUE(canvas.IsLeftToRight());
    const sys::Point2d o = canvas.origin;
    struct Case {
        double from, to;
        double joint;   // the joint's x: from + d * 1000
        double lapEnd;  // its lap line's far end: joint + d * 600
        double labelAt; // the spec label ends at the run's start (the elevation reads left to right)
    } cases[] = {
        {-150, 5850, 850, 1450, -150}, // into the corner: d = +1 from -150
        {5850, 150, 4850, 4250, 5850}, // laid back towards the origin: d = -1
    };
    for (const Case& c : cases) {
        auto* shape = new Qiang_SpJin_Zu_Shape(&canvas);
        auto item = std::make_unique<SpJinGroupItem>();
        item->canvas = &canvas;
        item->bar = LappedBar(w.wallId, o, c.from, c.to);
        shape->items.push_back(std::move(item));
        canvas.AddShape(shape);
        EXPECT_EQ(canvas.JointPositions(*shape->items.front()), std::vector<double>{c.joint}) << c.from;
        RunRecorder drawn;
        shape->Draw(&drawn, false);
        bool lap = false;
        for (const auto& [a, b] : drawn.strokes)
            lap = lap || (std::abs(a.x - c.joint) < 1e-6 && std::abs(b.x - c.lapEnd) < 1e-6 && a.y == 506);
        EXPECT_TRUE(lap) << "the lap line 6 above the run from the joint, " << c.from;
        const RunRecorder::Text* label = nullptr;
        const RunRecorder::Text* lapText = nullptr;
        for (const RunRecorder::Text& t : drawn.texts) {
            if (t.tag == static_cast<std::intptr_t>(GroupTextKey(0, kSpecLabelCode))) label = &t;
            if (t.text == L"600") lapText = &t;
        }
        ASSERT_NE(label, nullptr) << c.from;
        EXPECT_EQ(label->text, L"C12");
        EXPECT_NEAR(label->at.x, c.labelAt, 1e-6) << c.from;
        EXPECT_EQ(label->alignment, 2) << "right-aligned";
        ASSERT_NE(lapText, nullptr) << c.from;
        EXPECT_NEAR(lapText->at.x, (c.joint + c.lapEnd) / 2, 1e-6) << "the lap's middle, " << c.from;
    }
}

TEST(HorizontalRunExport, EachJointKindHasItsOwnMarkAndOnlyThoseTheElevationKnows) {
    StraightWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    const sys::Point2d o = form.elevationView.origin;
    struct Case {
        std::int32_t kind;
        int lines, circles, texts;
    } cases[] = {
        {0, 2, 0, 0},  // the cross
        {1, 0, 1, 0},  // the dot
        {-1, 0, 0, 0}, // no such kind: nothing
        {2, 1, 0, 0},  // one short thick stroke
        {-2, 1, 0, 0},
        {3, 0, 0, 1},  // the lap's length (the staggered pieces show the lap itself)
        {-3, 0, 0, 1},
        {6, 2, 0, 0},  // the slanted stroke and the thick one
        {4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto bar = LappedBar(w.wallId, o, 100, 5900);
        bar->joints = {QiangBarJoint{0, 3000, 600, c.kind}};
        sys::VectorImage image;
        ExportHorizontalRun(*bar, 0, 500, form.elevationView, image);
        int lines = 0, circles = 0, texts = 0;
        for (const auto& item : image.items) {
            if (item.layer != L"水平筋_接头") continue;
            lines += item.kind == sys::VectorImage::kLine ? 1 : 0;
            circles += item.kind == sys::VectorImage::kFilledCircle ? 1 : 0;
            texts += item.kind == sys::VectorImage::kText ? 1 : 0;
        }
        EXPECT_EQ(lines, c.lines) << c.kind;
        EXPECT_EQ(circles, c.circles) << c.kind;
        EXPECT_EQ(texts, c.texts) << c.kind;
    }
}

} // namespace
} // namespace durvane
