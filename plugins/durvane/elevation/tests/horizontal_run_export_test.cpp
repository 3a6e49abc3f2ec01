// A horizontal bar's run in the layout drawing on a wall that begins and ends with an arc: the
// straight end pieces before and after the run's arc edge count in its length and show its bends.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/elevation/qiang_gj_shapes.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/quick/vector_image.h"

namespace durvane {
namespace {

using testing::WallHost;

const float kQuarter = static_cast<float>(std::tan(std::numbers::pi / 8));

// A wall of one quarter arc of radius 4000 about the origin, from (4000, 0) to (0, 4000).
struct ArcWall {
    WallHost host;
    CQiangGouJian* wall = nullptr;
    std::uint64_t wallId = 0;
    ArcWall() {
        auto made = std::make_unique<CQiangGouJian>();
        made->thickness = 200;
        made->rowCount = 2;
        made->path = {WallPathVertex(sys::PolyVertex(sys::Point2d(4000, 0), kQuarter), 0, 0),
                      WallPathVertex(sys::PolyVertex(sys::Point2d(0, 4000), 0), 0, 0)};
        made->RebuildSegments(false, false);
        wall = made.get();
        wallId = host.database.Put(std::move(made), WallHost::kFloor);
    }
};

// A bar bent in at both wall ends: a 200 straight piece, the arc at radius 3925, 200 straight.
CQiang_SPGangJin EndBentBar(std::uint64_t wallId, float arcBulge) {
    CQiang_SPGangJin bar(wallId, 200);
    bar.spec.Set(sys::GradeDiameter(3, 12), 200);
    QiangBarPath path = {QiangBarVertex(3925, -200, 0), QiangBarVertex(3925, 0, 0), QiangBarVertex(0, 3925, 0),
                         QiangBarVertex(-200, 3925, 0)};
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

TEST(HorizontalRunExport, ARunBetweenTheEndPiecesOfAnArcWallCountsThemAndShowsItsBends) {
    ArcWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    const CQiang_SPGangJin bar = EndBentBar(w.wallId, kQuarter);
    const double xs = form.elevationView.PositionAlongRow(sys::Point2d(3925, 0));
    const double xe = form.elevationView.PositionAlongRow(sys::Point2d(0, 3925));
    ASSERT_GT(std::abs(xe - xs), 6000) << "along the arc";
    const double forward = xe >= xs ? 1 : -1;
    sys::VectorImage image;
    ExportHorizontalRun(bar, 1, 500, form.elevationView, image);
    const float a = static_cast<float>(xs - forward * 200), b = static_cast<float>(xe + forward * 200);
    EXPECT_EQ(FirstBarLine(image), (std::vector<float>{a, 350, a, 500, b, 500, b, 400}));
}

TEST(HorizontalRunExport, AStraightMiddleEdgeKeepsItsOwnExtentAndNoBends) {
    ArcWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    const CQiang_SPGangJin bar = EndBentBar(w.wallId, 0);
    const auto xs = static_cast<float>(form.elevationView.PositionAlongRow(sys::Point2d(3925, 0)));
    const auto xe = static_cast<float>(form.elevationView.PositionAlongRow(sys::Point2d(0, 3925)));
    sys::VectorImage image;
    ExportHorizontalRun(bar, 1, 500, form.elevationView, image);
    EXPECT_EQ(FirstBarLine(image), (std::vector<float>{xs, 500, xe, 500}));
}

TEST(HorizontalRunExport, ALapJointIsMarkedByACrossAndAWeldedOneByADot) {
    ArcWall w;
    Form_QGangJin form(w.wall);
    form.elevationView.Build();
    CQiang_SPGangJin bar = EndBentBar(w.wallId, 0);
    bar.joints = {QiangBarJoint{1, 1000, 0, 0}, QiangBarJoint{1, 3000, 0, 1}};
    const double xs = form.elevationView.PositionAlongRow(sys::Point2d(3925, 0));
    const double xe = form.elevationView.PositionAlongRow(sys::Point2d(0, 3925));
    const double d = xe >= xs ? 1 : -1;
    sys::VectorImage image;
    ExportHorizontalRun(bar, 1, 500, form.elevationView, image);
    std::vector<const sys::VectorImage::Item*> marks;
    for (const auto& item : image.items)
        if (item.layer == L"水平筋_接头") marks.push_back(&item);
    ASSERT_EQ(marks.size(), 3u);
    // The cross: two strokes of 48 × 48 through the joint, drawn with the bar's line width.
    const auto cx = static_cast<float>(xs + d * 1000);
    for (const sys::VectorImage::Item* stroke : {marks[0], marks[1]}) {
        EXPECT_EQ(stroke->kind, sys::VectorImage::kLine);
        EXPECT_FLOAT_EQ(stroke->values[0], cx - 24);
        EXPECT_FLOAT_EQ(stroke->values[3], cx + 24);
        EXPECT_FLOAT_EQ(std::abs(stroke->values[4] - stroke->values[1]), 48);
        EXPECT_FLOAT_EQ(stroke->lineWidth, 12);
    }
    EXPECT_FLOAT_EQ(marks[0]->values[1], marks[1]->values[4]);
    EXPECT_EQ(marks[2]->kind, sys::VectorImage::kFilledCircle);
    EXPECT_FLOAT_EQ(marks[2]->values[0], static_cast<float>(xs + d * 3000));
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

} // namespace
} // namespace durvane
