// The door bars in 3D: a straight bar's tube runs through its legs, which hang by the bar's
// slope (down on a level bar, up for a negative leg, the end leg on along the plan of a
// rising bar, no start leg at a rise of exactly 10), pairs of points only; the stirrups stand
// in their member's section at each station, the stations adding up, and draw nothing
// without their member; red in colour mode 2.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace pellimor {
namespace {

class TubeSink final : public drawtest::RecordingSink {
public:
    void DrawTube(double radius, double bend, const sys::Point3d* p, int count, int sides, bool textured) override {
        calls.push_back({"DrawTube", {radius, bend, double(sides), textured ? 1.0 : 0.0}});
        tubes.emplace_back(p, p + count);
    }
    void DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                         float width) override {
        calls.push_back({"DrawBandOutline", {double(count), double(startCode), double(endCode), radius, width}});
        // Where the path's first vertex stands.
        origins.push_back(current.TransformPoint3d({xyBulge[0], xyBulge[1], 0}));
    }
    std::vector<std::vector<sys::Point3d>> tubes;
    std::vector<sys::Point3d> origins;
};

TEST(DoorBarDrawing, AStraightBarsLegsFollowItsSlope) {
    const struct {
        const char* what;
        double rise;
        int startLeg, endLeg;
        std::vector<sys::Point3d> tube;
    } cases[] = {
        {"level", 0, 300, 200, {{0, 0, -300}, {0, 0, 0}, {1000, 0, 0}, {1000, 0, -200}}},
        {"level, negative leg", 5, -300, 0, {{0, 0, 300}, {0, 0, 0}, {1000, 0, 5}}},
        {"rising", 400, 300, 200, {{0, 0, -300}, {0, 0, 0}, {1000, 0, 400}, {1200, 0, 400}}},
        {"falling", -400, 300, 0, {{0, 0, 300}, {0, 0, 0}, {1000, 0, -400}}},
        {"rising exactly 10", 10, 300, 0, {{0, 0, 0}, {0, 0, 0}, {1000, 0, 10}}},
        {"no legs", 0, 0, 0, {{0, 0, 0}, {1000, 0, 0}}},
    };
    for (const auto& c : cases) {
        CMenKan_SpGJ bar;
        bar.points = {{0, 0, 0}, {1000, 0, c.rise}};
        bar.startLeg = c.startLeg;
        bar.endLeg = c.endLeg;
        TubeSink sink;
        bar.WorldDraw(&sink, 0);
        ASSERT_EQ(sink.tubes.size(), 1u) << c.what;
        ASSERT_EQ(sink.tubes[0].size(), c.tube.size()) << c.what;
        for (std::size_t i = 0; i < c.tube.size(); ++i) {
            EXPECT_NEAR(sink.tubes[0][i].x, c.tube[i].x, 1e-9) << c.what << " " << i;
            EXPECT_NEAR(sink.tubes[0][i].z, c.tube[i].z, 1e-9) << c.what << " " << i;
        }
        EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{0, 255, 255}));
        EXPECT_EQ(sink.CallsOf("DrawTube")[0].args, (std::vector<double>{10, 15, 10, 0}));
    }
}

TEST(DoorBarDrawing, FivePointsDrawTwoBarsInRedWhenHighlighted) {
    CMenKan_SpGJ bar;
    bar.points = {{0, 0, 0}, {1000, 0, 0}, {0, 100, 0}, {1000, 100, 0}, {5, 5, 5}};
    TubeSink sink;
    bar.WorldDraw(&sink, 2);
    EXPECT_EQ(sink.tubes.size(), 2u);
    EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{255, 0, 0}));
    EXPECT_EQ(sink.depth, 0);
}

TEST(DoorBarDrawing, StirrupsStandInTheirMembersSectionAtEachStationAndNeedTheirMember) {
    testing::OpenProject project(L"/tmp");
    CMenKanGouJian sill;
    const sys::PolyVertex section[] = {{0, 0}, {400, 0}, {400, 500}, {0, 500}};
    sill.fields.outline = BianKuang_Base(section, 4);
    sill.fields.start = {0, 0};
    sill.fields.end = {2000, 0};
    constexpr std::uint64_t kSill = 0x700;
    project.document.database.Store(kSill, &sill);

    CMenKan_GuJin stirrups(kSill);
    stirrups.paths = {{{40, 40}, {360, 40}, {360, 460}, {40, 460}}};
    stirrups.stationGroups = {{50, 250, 450}};
    stirrups.startHook = 4;
    stirrups.endHook = 5;
    TubeSink sink;
    stirrups.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.origins.size(), 3u);
    EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{0, 255, 0}));
    EXPECT_EQ(sink.CallsOf("DrawBandOutline")[0].args, (std::vector<double>{4, 4, 5, 8, 12}));
    // The first vertex, 40 in from the section's edge and 40 up, at each station along x.
    const sys::Matrix44 placement = sill.PlacementMatrix();
    const double stations[] = {50, 250, 450};
    for (int i = 0; i < 3; ++i) {
        const sys::Point3d expected = placement.TransformPoint3d({40, 40, stations[i]});
        EXPECT_NEAR(sink.origins[i].x, expected.x, 1e-6) << i;
        EXPECT_NEAR(sink.origins[i].y, expected.y, 1e-6) << i;
        EXPECT_NEAR(sink.origins[i].z, expected.z, 1e-6) << i;
        EXPECT_NEAR(sink.origins[i].x, stations[i], 1e-6) << "along the member " << i;
        EXPECT_NEAR(sink.origins[i].z, 40, 1e-6) << "40 above the base " << i;
    }
    EXPECT_EQ(sink.depth, 0);

    CMenKan_GuJin orphan(0x701);
    orphan.paths = stirrups.paths;
    orphan.stationGroups = stirrups.stationGroups;
    TubeSink none;
    orphan.WorldDraw(&none, 0);
    EXPECT_TRUE(none.calls.empty());
}

} // namespace
} // namespace pellimor
