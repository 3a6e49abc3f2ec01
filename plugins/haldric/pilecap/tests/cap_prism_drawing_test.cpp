// The hexagonal and the irregular cap drawn in plan, in 3D and in the pen's colour.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace haldric {
namespace {

TEST(CapPrismDrawing, TheHexagonInPlanAnd3D) {
    korvath::testing::HostFixture host;
    ForgetPileDisplay();
    CCTLBX_GouJian cap{CT_LBX_Data()};
    cap.number = L"CT2";
    cap.SetBlockHandle(10);
    drawtest::RecordingSink plan;
    cap.WorldDraw(&plan, 0);
    ASSERT_EQ(plan.CallsOf("FillPolygon2d").size(), 1u);
    EXPECT_EQ(plan.CallsOf("FillPolygon2d")[0].args, (std::vector<double>{6, 3, 200.0}));
    ASSERT_EQ(plan.texts.size(), 1u);
    EXPECT_EQ(plan.texts[0].text, L"CT2");
    cap.SetLocked(true);
    drawtest::RecordingSink locked;
    cap.WorldDraw(&locked, 0);
    EXPECT_TRUE(locked.CallsOf("FillPolygon2d").empty());
    EXPECT_EQ(locked.CallsOf("DrawVertexBuffer").size(), 1u);
    drawtest::RecordingSink solid;
    solid.mode = 1;
    cap.WorldDraw(&solid, 0);
    EXPECT_EQ(solid.CallsOf("DrawPolygon").size(), 8u);
    drawtest::RecordingSink edges;
    edges.mode = 3;
    cap.WorldDraw(&edges, 0);
    EXPECT_EQ(edges.lines.size(), 18u);
    EXPECT_DOUBLE_EQ(edges.lines[0].a.z, 3000);
    EXPECT_DOUBLE_EQ(edges.lines[1].a.z, 2500);
}

TEST(CapPrismDrawing, TheIrregularCapsBottomAndTopBarsInPen) {
    korvath::testing::HostFixture host;
    CCTYX_GouJian cap;
    cap.data.outline = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    CCT_GangJin bottom, top;
    bottom.points = {{0, 0}, {1, 0}};
    bottom.endLeg = 180;
    top.points = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    top.endLeg = -180;
    host.database.AddObject(&bottom);
    host.database.AddObject(&top);
    cap.rebarIds = {bottom.Handle(), top.Handle()};
    const struct {
        std::uint32_t flags;
        std::size_t polylines;
    } cases[] = {{0, 0}, {1, 1}, {3, 2}, {5, 3}, {7, 4}};
    for (const auto& c : cases) {
        const std::uint32_t options[2] = {0, c.flags};
        drawtest::RecordingSink sink;
        cap.DrawInPenColor(&sink, const_cast<std::uint32_t*>(options));
        EXPECT_EQ(sink.CallsOf("DrawPolyline").size(), c.polylines) << c.flags;
    }
    drawtest::RecordingSink plan;
    cap.WorldDraw(&plan, 0);
    EXPECT_EQ(plan.CallsOf("FillPolygon2d").size(), 1u);
    EXPECT_EQ(plan.CallsOf("FillPolygon2d")[0].args[0], 4);
    host.database.objects.clear();
}

} // namespace
} // namespace haldric
