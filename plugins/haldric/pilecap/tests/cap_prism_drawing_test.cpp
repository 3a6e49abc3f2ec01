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
    // A bottom set of one bar and a top set of two, each with both legs as the calculation gives
    // them; then the same sets with the far leg taken off in the rebar list (0), which leaves
    // each on its face: the start leg tells them apart.
    CCT_GangJin bottom, top, bottomEdited, topEdited;
    bottom.points = {{0, 0}, {1, 0}};
    bottom.startLeg = bottom.endLeg = 180;
    top.points = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    top.startLeg = top.endLeg = -180;
    bottomEdited.points = {{0, 2}, {1, 2}};
    bottomEdited.startLeg = 180;
    topEdited.points = {{0, 3}, {1, 3}, {0, 4}, {1, 4}, {0, 5}, {1, 5}};
    topEdited.startLeg = -180;
    for (CCT_GangJin* set : {&bottom, &top, &bottomEdited, &topEdited}) host.database.AddObject(set);
    cap.rebarIds = {bottom.Handle(), top.Handle(), bottomEdited.Handle(), topEdited.Handle()};
    // flags: bit 0 the outline (one polyline), bit 1 the bottom bars (1 + 1), bit 2 the top bars
    // (2 + 3).
    const struct {
        std::uint32_t flags;
        std::size_t polylines;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 6}, {7, 8}};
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
