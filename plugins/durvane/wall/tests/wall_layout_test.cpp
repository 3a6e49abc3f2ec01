// The wall's layout drawing: each row's elevations are placed 500 beyond what the drawing holds,
// from its minimum corner, so that the first row lands at (0, 500).
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/quick/vector_image.h"

namespace durvane {
namespace {

using testing::WallHost;

// A stored straight wall of two rows, 3000 long, with one horizontal bar at two levels.
CQiangGouJian* WallWithABar(WallHost& host) {
    auto made = std::make_unique<CQiangGouJian>();
    made->thickness = 200;
    made->rowCount = 2;
    made->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    made->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 0)), 0, 0);
    made->RebuildSegments(false, false);
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    auto* wall = static_cast<CQiangGouJian*>(host.database.GetObject(id));
    auto bar = std::make_unique<CQiang_SPGangJin>(id, 200);
    bar->spec.Set(sys::GradeDiameter(3, 12), 200);
    bar->runs.emplace_back(QiangBarPath{QiangBarVertex(0, -75, 0), QiangBarVertex(3000, -75, 0)},
                           std::vector<std::int32_t>{100, 300}, kRunSame);
    HorizontalBarEntry entry;
    entry.barId = host.database.Put(std::move(bar), WallHost::kFloor);
    wall->horizontalBars.push_back(entry);
    return wall;
}

TEST(WallLayout, RowsStack500ApartFromTheImagesCornerAndTheFirstLandsAt0And500) {
    WallHost host;
    CQiangGouJian* wall = WallWithABar(host);

    sys::VectorImage one;
    wall->DrawLayout(one);
    ASSERT_FALSE(one.IsEmpty());
    float x0 = -1, y0 = -1;
    one.GetOrigin(&x0, &y0);
    EXPECT_FLOAT_EQ(x0, 0);
    EXPECT_FLOAT_EQ(y0, 500);
    std::vector<float> outlineBottoms;
    for (const auto& item : one.items)
        if (item.kind == sys::VectorImage::kPolyline && item.closed != 0 && item.layer == L"墙轮廓")
            outlineBottoms.push_back(std::min(item.points[1], item.points[5]));
    ASSERT_EQ(outlineBottoms.size(), 2u) << "one elevation per row";
    EXPECT_GT(outlineBottoms[1], outlineBottoms[0] + 3000 + 500 - 1) << "the second row above the first";
}

// The formwork edition ("m001") shows no bars, so the wall adds no layout drawing there.
TEST(WallLayout, TheFormworkEditionDrawsNoLayout) {
    WallHost host;
    host.app.editionTag = 0x3130306D; // "m001"
    CQiangGouJian* wall = WallWithABar(host);
    ASSERT_TRUE(wall->HasBars());

    sys::VectorImage image;
    wall->DrawLayout(image);
    EXPECT_TRUE(image.IsEmpty());
}

} // namespace
} // namespace durvane
