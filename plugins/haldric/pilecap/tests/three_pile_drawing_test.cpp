// The three-pile cap drawn in plan with and without the beam module's pile settings, locked
// and unlocked, in 3D, and in black with its bars.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/variant.h"

namespace haldric {
namespace {

// Draws a cap into a sink that records calls, then counts those calls and checks their arguments.
// The pile settings travel from host.app.data through ReadPileDisplay into state outside the
// fixture, so they are forgotten before and after each test. PublishStandIn must run before a
// drawing that is to use them, while a test that skips it sees the defaults. Drawn picks the view
// by the sink's mode: 0 is plan, 1 solids, 2 edges. DrawInPenColor is a separate path, steered by
// an options array.
class ThreePileDrawing : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    sys::Variant fill = sys::Variant::FromInt(0);
    sys::Variant tran = sys::Variant::FromInt(30);
    std::uint8_t showName = 1;
    // The variant carries the address of showName, not its value, so a later change to the byte
    // reaches the next drawing.
    sys::Variant name = sys::Variant::FromUInt64(reinterpret_cast<std::uintptr_t>(&showName));

    void SetUp() override { ForgetPileDisplay(); }
    // The published name setting points into this fixture, so it must be dropped before the
    // fixture goes.
    void TearDown() override { ForgetPileDisplay(); }
    void PublishStandIn() {
        host.app.data["pilefilltype"] = &fill;
        host.app.data["piletran"] = &tran;
        host.app.data["pileshowname"] = &name;
        ReadPileDisplay(&host.app);
    }
    static drawtest::RecordingSink Drawn(CCTSZ_GouJian& cap, int mode = 0) {
        drawtest::RecordingSink sink;
        sink.mode = mode;
        cap.WorldDraw(&sink, 0);
        return sink;
    }
};

TEST_F(ThreePileDrawing, WithoutTheBeamModule) {
    ReadPileDisplay(&host.app);
    CCTSZ_GouJian cap{CT_SZ_Data()};
    cap.number = L"CT1";
    EXPECT_EQ(cap.GetColor().Red(), 196);
    EXPECT_EQ(cap.GetColor().Green(), 117);
    EXPECT_EQ(cap.GetColor().Blue(), 3);
    const auto sink = Drawn(cap);
    const auto fills = sink.CallsOf("FillPolygon2d");
    ASSERT_EQ(fills.size(), 1u);
    // Six outline corners, then the default fill 3; a published pilefilltype takes the place of
    // the 3.
    EXPECT_EQ(fills[0].args, (std::vector<double>{6, 3, 200.0}));
    EXPECT_EQ(sink.CallsOf("DrawCircle").size(), 3u);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].text, L"CT1");
    EXPECT_EQ(sink.CallsOf("DrawVertexBuffer").size(), 0u);
}

TEST_F(ThreePileDrawing, TheStandInsFillAndNameFlag) {
    PublishStandIn();
    CCTSZ_GouJian cap{CT_SZ_Data()};
    cap.number = L"CT1";
    auto sink = Drawn(cap);
    const auto fills = sink.CallsOf("FillPolygon2d");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args[1], 0);
    // piletran is a percentage here: 30 arrives as 0.3.
    EXPECT_DOUBLE_EQ(fills[0].args[2], 0.3);
    EXPECT_EQ(sink.texts.size(), 1u);
    showName = 0; // the beam module's flag byte, read at every drawing
    EXPECT_TRUE(Drawn(cap).texts.empty());
}

TEST_F(ThreePileDrawing, ALockedCapIsHatchedWhite) {
    CCTSZ_GouJian cap{CT_SZ_Data()};
    cap.SetLocked(true);
    const auto sink = Drawn(cap);
    EXPECT_TRUE(sink.CallsOf("FillPolygon2d").empty());
    EXPECT_EQ(sink.CallsOf("DrawVertexBuffer").size(), 1u);
    EXPECT_GT(cap.lockHatch.count, 0);
    EXPECT_EQ(cap.lockHatch.pattern, 2);
    for (const auto& c : sink.CallsOf("SetColor")) EXPECT_EQ(c.args, (std::vector<double>{255, 255, 255}));
}

TEST_F(ThreePileDrawing, SolidsAndEdgesIn3D) {
    CCTSZ_GouJian cap{CT_SZ_Data()};
    cap.SetBlockHandle(10);
    host.floor.storeyHeight = 3000;
    cap.topOffset = -100;
    const auto solid = Drawn(cap, 1);
    EXPECT_EQ(solid.CallsOf("DrawPolygon").size(), 8u); // six sides, bottom, top
    const auto edges = Drawn(cap, 2);
    // Six corners with three lines each make 18. The top is at 3000 - 100 = 2900 and the bottom
    // 500 lower, at 2400.
    ASSERT_EQ(edges.lines.size(), 18u);
    EXPECT_DOUBLE_EQ(edges.lines[0].a.z, 2900);
    EXPECT_DOUBLE_EQ(edges.lines[1].a.z, 2400);
    EXPECT_TRUE(Drawn(cap, 4).calls.empty());
}

TEST_F(ThreePileDrawing, InBlackWithTheBarsWhenAsked) {
    CCTSZ_GouJian cap{CT_SZ_Data()};
    CCT_GangJin set;
    // Points are taken in pairs, so these four make two bars; with the cap's outline that gives
    // the three polylines expected below.
    set.points = {{0, 0}, {1000, 0}, {0, 150}, {1000, 150}};
    set.SetHandle(77);
    host.database.objects[77] = &set;
    cap.bottomBarIds = {77, 78}; // 78 was erased
    // The second option decides: 0 draws nothing, 1 the outline, 3 the outline and the bars.
    // Handle 78 finds no object and is passed over.
    std::uint32_t options[2] = {0, 0};
    drawtest::RecordingSink none;
    cap.DrawInPenColor(&none, options);
    EXPECT_TRUE(none.calls.empty());
    options[1] = 1;
    drawtest::RecordingSink plain;
    cap.DrawInPenColor(&plain, options);
    EXPECT_EQ(plain.CallsOf("DrawPolyline").size(), 1u);
    options[1] = 3;
    drawtest::RecordingSink bars;
    cap.DrawInPenColor(&bars, options);
    EXPECT_EQ(bars.CallsOf("DrawPolyline").size(), 3u);
    // The set is a local that ends before the host does, so the database must not keep its
    // address.
    host.database.objects.erase(77);
}

} // namespace
} // namespace haldric
