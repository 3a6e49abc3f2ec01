#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/roof/lay_roof_slab_top_bars.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_roof_ban.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

std::vector<sys::Point3d> ZrdRoofBanSquare(double size, double z = 3000) {
    return {{0, 0, z}, {size, 0, z}, {size, size, z}, {0, size, z}};
}

TEST(ZrdRoofBan, BarAngleFollowsTheLowestEdge) {
    EXPECT_EQ(RoofBarAngle({{0, 0, 3000}, {6000, 0, 3000}, {6000, 3000, 3300}, {0, 3000, 3300}}), 0);
    const double c = std::cos(150 * 3.14159265358979 / 180);
    const double s = std::sin(150 * 3.14159265358979 / 180);
    EXPECT_EQ(RoofBarAngle({{0, 0, 3000},
                            {6000 * c, 6000 * s, 3000},
                            {6000 * c - 3000 * s, 6000 * s + 3000 * c, 3300},
                            {-3000 * s, 3000 * c, 3300}}),
              150);
    // A flat square whose chosen edge runs along y.
    EXPECT_EQ(RoofBarAngle({{0, 0, 3000}, {0, 3000, 3000}, {-10, 3000, 3000}, {-10, 0, 3000}}), 0);
}

TEST(ZrdRoofBan, PropertyEditsAndLock) {
    testing::HostFixture host;
    ZrdRoofBan slab(RoofSlabBarSet{}, ZrdRoofBanSquare(3000));
    const auto set = [&](const wchar_t* name, const wchar_t* text) {
        sys::Variant v = sys::Variant::FromString(text);
        const bool applied = slab.SetProperty(name, &v);
        return std::pair<bool, std::wstring>(applied, v.GetString() != nullptr ? v.GetString() : L"");
    };
    // The whole part of the number at the front, held to 0..180, without a word.
    const struct {
        const wchar_t* typed;
        int angle;
    } angles[] = {{L"45.7", 45}, {L"200", 180}, {L"-5", 0}, {L"abc", 0}, {L"90度", 90}, {L"180", 180}};
    for (const auto& c : angles) {
        EXPECT_EQ(set(L"布筋角度", c.typed), std::make_pair(true, std::to_wstring(c.angle)))
            << ::testing::PrintToString(std::wstring(c.typed));
        EXPECT_EQ(slab.barAngle, c.angle);
    }
    EXPECT_TRUE(host.app.prompts.empty());
    EXPECT_EQ(set(L"X向", L"C10@150").second, L"C10@150");
    EXPECT_EQ(set(L"Y向", L"nonsense").second, L"");
    EXPECT_TRUE(slab.barSettings.yBars.IsEmpty());
    EXPECT_TRUE(set(L"锁定状态", L"锁定").first);
    EXPECT_FALSE(set(L"编号", L"B9").first);
    EXPECT_FALSE(set(L"X向", L"C8@100").first);
    EXPECT_TRUE(set(L"锁定状态", L"未锁定").first);
    EXPECT_EQ(slab.locked, 0);
}

TEST(ZrdRoofBan, RecordAndOlderVersions) {
    ZrdRoofBan slab(RoofSlabBarSet{}, ZrdRoofBanSquare(3000));
    slab.SetLayer(3);
    slab.rebarIds = {7, 9};
    slab.locked = 1;
    sys::FileStream s;
    slab.Write(&s);
    s.Seek(0);
    ZrdRoofBan back;
    back.Read(&s);
    EXPECT_TRUE(back.IsEqual(&slab));
    // The record's opening as stored: version 5, layer, lock, angle, the id count and each id.
    s.Seek(0);
    EXPECT_EQ(s.ReadByte(), 5);
    EXPECT_EQ(s.ReadByte(), 3);
    EXPECT_EQ(s.ReadByte(), 1);
    EXPECT_EQ(s.ReadByte(), slab.barAngle);
    EXPECT_EQ(s.ReadVarUInt(), 2u);
    EXPECT_EQ(s.ReadUInt64(), 7u);
    EXPECT_EQ(s.ReadUInt64(), 9u);

    // Version 0: no layer and no lock byte, a colour dropped, the settings in the older form.
    sys::FileStream old;
    old.WriteByte(0);
    old.WriteByte(30);
    old.WriteUInt32(0x123456);
    old.WriteVarUInt(0);
    old.WriteWString(L"B2");
    old.WriteUInt16(120);
    RebarSpecN{RebarSpec{3, 10}, 180}.Write(old);
    RebarSpecN{RebarSpec{3, 10}, 180}.Write(old);
    old.WriteVarUInt(0);
    old.Seek(0);
    ZrdRoofBan zero;
    zero.Read(&old);
    EXPECT_EQ(zero.Layer(), 1);
    EXPECT_EQ(zero.locked, 0);
    EXPECT_EQ(zero.barAngle, 30);
    EXPECT_EQ(zero.barSettings.xBars.spacing, 180);

    std::unique_ptr<sys::HandledObject> copy(slab.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&slab));
    // Each field the members share takes part in the comparison.
    const std::function<void(ZrdRoofBan&)> changes[] = {
        [](ZrdRoofBan& b) { b.barSettings.number = L"B7"; },
        [](ZrdRoofBan& b) { b.barSettings.thickness = 120; },
        [](ZrdRoofBan& b) { b.rebarIds.push_back(11); },
        [](ZrdRoofBan& b) { b.outline[2].z += 1; },
    };
    for (const auto& change : changes) {
        ZrdRoofBan differing;
        slab.Clone(&differing);
        change(differing);
        EXPECT_FALSE(differing.IsEqual(&slab));
    }
    sys::Entity other;
    EXPECT_THROW(slab.Clone(&other), const char*);
}

TEST(ZrdRoofBan, KeyOneIsAbsolute) {
    testing::HostFixture host;
    host.floor.bottomElevation = 3000;
    ZrdRoofBan slab(RoofSlabBarSet{}, {{0, 0, 3000}, {3000, 0, 3000}, {3000, 3000, 3300}, {0, 3000, 3300}});
    slab.SetBlockHandle(10);
    std::int32_t levels[2] = {};
    ASSERT_TRUE(slab.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 6300);
    EXPECT_EQ(levels[1], 6000);
}

TEST(LayRoofSlabTopBars, FlatSlabGetsItsStationsAndSetBackEnds) {
    testing::HostFixture host;
    ZrdRoofBan slab(RoofSlabBarSet{}, ZrdRoofBanSquare(3000));
    const std::vector<RoofSlabRecord> slabs{MakeRoofSlabRecord(slab, 20)};
    const RoofLayerPlane& layer = slabs[0].top;
    ASSERT_EQ(layer.polygon.size(), 4u);
    EXPECT_DOUBLE_EQ(layer.polygon[0].z, 2980);
    EXPECT_DOUBLE_EQ(slabs[0].bottom.polygon[0].z, 2920) << "thickness 100 less the cover";
    const RoofSlabProjectSettings settings;
    const RoofBarList x = LayTopBarLines(slabs, 0, {1, 0}, 0, settings);
    ASSERT_EQ(x.lines.size(), 15u) << "C8@200 across 3000, S/2 from the edges";
    const RoofBarLine& first = *x.lines.front();
    EXPECT_NEAR(first.First().y, 100, 1e-6);
    EXPECT_NEAR(std::min(first.First().x, first.Last().x), 25, 1e-6) << "the end inset";
    EXPECT_NEAR(std::max(first.First().x, first.Last().x), 2975, 1e-6);
    EXPECT_EQ(first.startHook.z, -120) << "15 d of a C8 straight down";
    const RoofBarList y = LayTopBarLines(slabs, 0, {1, 0}, 1, settings);
    EXPECT_EQ(y.lines.size(), 20u) << "C8@150: avail 2850, 19 gaps";
}

// The stations are stepped along the slope between the layer's two extreme points, taken on
// the layer plane as they are, not cut to the millimetre. A slab rising 3 in 4 across the X
// bars, 2488.96 wide in plan: the slope is 2488.96 x 1.25 = 3111.2 long (int 3111), less
// 2 x 100 (S/2 at each side) = 2911 = 14 x 200 + 111, and 111 > 0.55 x 200 = 110 gives a
// station of its own: 16 X bars. The layer lies 20 x 1.25 = 25 below the top, at 3000.1 and
// 4866.82; cut to 3000 and 4866, the slope would be 3110.77 long, 110 left and 15 bars.
TEST(LayRoofSlabTopBars, StationsAlongTheSlopeFromTheLayerPlaneUncut) {
    testing::HostFixture host;
    ZrdRoofBan slab(RoofSlabBarSet{},
                    {{0, 0, 3025.1}, {3000, 0, 3025.1}, {3000, 2488.96, 4891.82}, {0, 2488.96, 4891.82}});
    const std::vector<RoofSlabRecord> slabs{MakeRoofSlabRecord(slab, 20)};
    ASSERT_NEAR(slabs[0].top.polygon[0].z, 3000.1, 1e-6);
    const RoofSlabProjectSettings settings;
    const RoofBarList x = LayTopBarLines(slabs, 0, {1, 0}, 0, settings);
    EXPECT_EQ(x.lines.size(), 16u);
}

TEST(LayRoofSlabTopBars, EndsAtNeighbouringSlabs) {
    testing::HostFixture host;
    // Coplanar neighbours east and west of x 3000.
    ZrdRoofBan west(RoofSlabBarSet{}, ZrdRoofBanSquare(3000));
    ZrdRoofBan east(RoofSlabBarSet{},
                    {{3000, 0, 3000}, {6000, 0, 3000}, {6000, 3000, 3000}, {3000, 3000, 3000}});
    std::vector<RoofSlabRecord> flat{MakeRoofSlabRecord(west, 20), MakeRoofSlabRecord(east, 20)};
    LinkAdjacentSlabs(flat, 0, 1);
    ASSERT_EQ(flat[0].adjacency.size(), 1u);
    const RoofSlabProjectSettings settings;
    const RoofBarList runOn = LayTopBarLines(flat, 0, {1, 0}, 0, settings);
    ASSERT_FALSE(runOn.lines.empty());
    const RoofBarLine& bar = *runOn.lines.front();
    const RoofBarVertex& eastEnd = bar.First().x > bar.Last().x ? bar.vertices.front() : bar.vertices.back();
    EXPECT_NEAR(eastEnd.point.x, 3300, 1e-6) << "300 into the coplanar neighbour";
    EXPECT_EQ(eastEnd.endState, 0) << "left open for the trimming";

    // A ridge along x 3000: the west slab rises to it, the east one falls from it.
    ZrdRoofBan up(RoofSlabBarSet{}, {{0, 0, 3000}, {3000, 0, 4500}, {3000, 3000, 4500}, {0, 3000, 3000}});
    ZrdRoofBan down(RoofSlabBarSet{},
                    {{3000, 0, 4500}, {6000, 0, 3000}, {6000, 3000, 3000}, {3000, 3000, 4500}});
    std::vector<RoofSlabRecord> gable{MakeRoofSlabRecord(up, 20), MakeRoofSlabRecord(down, 20)};
    LinkAdjacentSlabs(gable, 0, 1);
    ASSERT_EQ(gable[0].adjacency.size(), 1u);
    const RoofBarList ridge = LayTopBarLines(gable, 0, {1, 0}, 0, settings);
    ASSERT_FALSE(ridge.lines.empty());
    const RoofBarLine& r = *ridge.lines.front();
    const bool eastLast = r.Last().x > r.First().x;
    const RoofBarVertex& atRidge = eastLast ? r.vertices.back() : r.vertices.front();
    const sys::Point3d& leg = eastLast ? r.endHook : r.startHook;
    EXPECT_EQ(atRidge.endState, 3);
    EXPECT_NEAR(atRidge.point.x, 3000, 1e-6);
    EXPECT_NEAR(leg.Length(), 80, 1e-6) << "阴角弯钩 10 d of a C8";
    EXPECT_GT(leg.x, 0) << "along the other slab, away from this one";
    EXPECT_LT(leg.z, 0);

    // A valley along x 3000: the bar ends at the east slab's bottom layer, its leg along it.
    ZrdRoofBan fall(RoofSlabBarSet{}, {{0, 0, 4500}, {3000, 0, 3000}, {3000, 3000, 3000}, {0, 3000, 4500}});
    ZrdRoofBan rise(RoofSlabBarSet{},
                    {{3000, 0, 3000}, {6000, 0, 4500}, {6000, 3000, 4500}, {3000, 3000, 3000}});
    std::vector<RoofSlabRecord> valley{MakeRoofSlabRecord(fall, 20), MakeRoofSlabRecord(rise, 20)};
    LinkAdjacentSlabs(valley, 0, 1);
    const RoofBarList inValley = LayTopBarLines(valley, 0, {1, 0}, 0, settings);
    ASSERT_FALSE(inValley.lines.empty());
    const RoofBarLine& w = *inValley.lines.front();
    const bool eastIsLast = w.Last().x > w.First().x;
    const RoofBarVertex& atValley = eastIsLast ? w.vertices.back() : w.vertices.front();
    const sys::Point3d& valleyLeg = eastIsLast ? w.endHook : w.startHook;
    EXPECT_EQ(atValley.endState, 3);
    EXPECT_GT(atValley.point.x, 3000) << "past the valley line, on the other slab's bottom layer";
    EXPECT_NEAR(valleyLeg.Length(), 80, 1e-6);
}

TEST(LayRoofSlabTopBars, NotchedOutlinesAlternatingDiametersAndANarrowNeighbour) {
    testing::HostFixture host;
    const RoofSlabProjectSettings settings;

    // A U-shaped flat slab 6000 x 6000 with a notch 2000 wide from y 2000 up. C8@200 X bars, the
    // start distance S/2 = 100: avail 6000 - 200 = 5800, q = 29, rem 0, 30 stations at y 100 ..
    // 5900. The 10 stations below y 2000 give one bar each, the 20 above it cross both arms and
    // give two: 10 + 2 x 20 = 50 bar lines. An arm's bar ends 25 (端部缩进) inside the free edges
    // x 0 and x 2000: 25 .. 1975.
    ZrdRoofBan notched(RoofSlabBarSet{}, {{0, 0, 3000},
                                          {6000, 0, 3000},
                                          {6000, 6000, 3000},
                                          {4000, 6000, 3000},
                                          {4000, 2000, 3000},
                                          {2000, 2000, 3000},
                                          {2000, 6000, 3000},
                                          {0, 6000, 3000}});
    const std::vector<RoofSlabRecord> u{MakeRoofSlabRecord(notched, 20)};
    const RoofBarList arms = LayTopBarLines(u, 0, {1, 0}, 0, settings);
    ASSERT_EQ(arms.lines.size(), 50u);
    int inLeftArm = 0;
    for (const std::unique_ptr<RoofBarLine>& line : arms.lines) {
        const double low = std::min(line->First().x, line->Last().x);
        const double high = std::max(line->First().x, line->Last().x);
        if (high < 3000) {
            ++inLeftArm;
            EXPECT_NEAR(low, 25, 1e-6);
            EXPECT_NEAR(high, 1975, 1e-6);
        }
    }
    EXPECT_EQ(inLeftArm, 20);

    // C8/10@200 across 3000: 15 stations, even ones C8, odd ones C10; both legs are measured
    // with the first bar's diameter: 15 x 8 = 120 down, also on the C10 bars.
    RoofSlabBarSet alternating;
    alternating.xBars = AltBarSpec{8, 10, 200, 3};
    ZrdRoofBan square(alternating, ZrdRoofBanSquare(3000));
    const std::vector<RoofSlabRecord> one{MakeRoofSlabRecord(square, 20)};
    const RoofBarList bars = LayTopBarLines(one, 0, {1, 0}, 0, settings);
    ASSERT_EQ(bars.lines.size(), 15u);
    for (std::size_t i = 0; i < bars.lines.size(); ++i) {
        EXPECT_EQ(bars.lines[i]->spec.DiameterMm(), i % 2 == 0 ? 8 : 10) << i;
        EXPECT_EQ(bars.lines[i]->startHook.z, -120) << i;
    }

    // A ridge at x 3000 against a neighbour only 50 wide whose far edge is free. It falls 25 over
    // those 50, so its top layer is sqrt(50^2 + 25^2) = 55.9 long along the bar: the leg of 10 d
    // = 80 is shortened to 55 (whole mm).
    ZrdRoofBan up(RoofSlabBarSet{}, {{0, 0, 3000}, {3000, 0, 4500}, {3000, 3000, 4500}, {0, 3000, 3000}});
    ZrdRoofBan narrow(RoofSlabBarSet{},
                      {{3000, 0, 4500}, {3050, 0, 4475}, {3050, 3000, 4475}, {3000, 3000, 4500}});
    std::vector<RoofSlabRecord> gable{MakeRoofSlabRecord(up, 20), MakeRoofSlabRecord(narrow, 20)};
    LinkAdjacentSlabs(gable, 0, 1);
    ASSERT_EQ(gable[0].adjacency.size(), 1u);
    const RoofBarList ridge = LayTopBarLines(gable, 0, {1, 0}, 0, settings);
    ASSERT_FALSE(ridge.lines.empty());
    const RoofBarLine& r = *ridge.lines.front();
    const sys::Point3d& leg = r.Last().x > r.First().x ? r.endHook : r.startHook;
    EXPECT_NEAR(leg.Length(), 55, 1e-6);
    EXPECT_GT(leg.x, 0);
}

} // namespace
} // namespace korvath

#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

TEST(ZrdRoofBan, ComputesItsBarsIntoEntitiesOfTheFloor) {
    drawtest::DrawHost host;
    ZrdRoofBan slab(RoofSlabBarSet{}, ZrdRoofBanSquare(3000));
    host.database.Place(&slab, host.database.floor);
    ClearRoofMemberCache();
    slab.ComputeRebar(&host.database, nullptr, nullptr, 5);
    ASSERT_EQ(slab.rebarIds.size(), 2u) << "one entity a direction";
    const auto bars = host.database.Stored<ZrdRoofRebar>();
    ASSERT_EQ(bars.size(), 2u);
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bars[0]->GetCount(&multiplier, 0), 15);
    EXPECT_EQ(bars[1]->GetCount(&multiplier, 0), 20);
    EXPECT_EQ(bars[0]->OwnerId(), slab.Handle());
    std::wstring text;
    bars[1]->AppendDescription(&text);
    EXPECT_EQ(text, L"1#Y向");
    // The layout drawing: refused for the record {1, 0xF}, drawn for 0x1000 with 0x4000, and
    // shown in plan by the toggle "屋面板面筋/排布图".
    const auto texts = [&](std::uint32_t flags) {
        ::drawtest::RecordingSink sink;
        std::uint32_t record[2] = {1, flags};
        slab.DrawInPenColor(&sink, record);
        return sink.CallsOf("DrawText").size();
    };
    EXPECT_EQ(texts(0xF), 0u);
    EXPECT_EQ(texts(0x1000), 0u);
    // Per entity: one segment length, two leg lengths and the label.
    EXPECT_EQ(texts(0x5000), 8u);
    ModuleDisplayToggles().roofTopLayout = 1;
    ::drawtest::RecordingSink plan;
    slab.WorldDraw(&plan, 0);
    ModuleDisplayToggles().roofTopLayout = 0;
    EXPECT_EQ(plan.CallsOf("DrawText").size(), 8u);
    // A second calculation replaces the bars; a locked member keeps them.
    slab.ComputeRebar(&host.database, nullptr, nullptr, 6);
    EXPECT_EQ(slab.rebarIds.size(), 2u);
    const std::vector<std::uint64_t> kept = slab.rebarIds;
    slab.SetLocked(true);
    slab.ComputeRebar(&host.database, nullptr, nullptr, 7);
    EXPECT_EQ(slab.rebarIds, kept);
    ClearRoofMemberCache();
}

} // namespace
} // namespace korvath
