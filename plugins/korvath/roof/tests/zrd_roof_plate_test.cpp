#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/roof/lay_roof_plate_bars.h"
#include "plugins/korvath/roof/zrd_roof_plate.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

std::vector<sys::Point3d> Flat(double x0, double y0, double x1, double y1, double z = 3000) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

std::pair<bool, std::wstring> ZrdRoofPlateSet(ZrdRoofPlate& plate, const wchar_t* name, const wchar_t* text) {
    sys::Variant v = sys::Variant::FromString(text);
    const bool applied = plate.SetProperty(name, &v);
    return {applied, v.GetString() != nullptr ? v.GetString() : L""};
}

TEST(ZrdRoofPlate, BarAngleReadsFromTheLeft) {
    testing::HostFixture host;
    struct Case {
        sys::Point2d direction;
        int angle;
    };
    const double h = std::sqrt(0.5);
    // Almost straight up is kept whichever way it leans; almost straight down is turned up:
    // atan2(0.99995, -0.01) = 90.57 degrees, kept whole as 90.
    const double up = std::sqrt(1 - 0.01 * 0.01);
    for (const Case& c : {Case{{-1, 0}, 0}, Case{{0, -1}, 90}, Case{{h, -h}, -45}, Case{{1, 0}, 0},
                          Case{{-0.01, up}, 90}, Case{{0.01, -up}, 90}, Case{{0.01, up}, 89}}) {
        const ZrdRoofPlate plate(RoofSlabBarSet{}, {Flat(0, 0, 6000, 3000)}, c.direction);
        EXPECT_EQ(plate.barAngle, c.angle) << c.direction.x << "," << c.direction.y;
    }
}

TEST(ZrdRoofPlate, KeyOneGivesTheAbsoluteElevationsOfItsFaces) {
    testing::HostFixture host;
    host.floor.bottomElevation = 3000;
    ZrdRoofPlate plate(RoofSlabBarSet{},
                       {Flat(0, 0, 6000, 1500), {{0, 1500, 3000}, {6000, 1500, 3000}, {6000, 3000, 3450.7}, {0, 3000, 3450.7}}},
                       {1, 0});
    plate.SetBlockHandle(10);
    std::int32_t levels[2] = {};
    ASSERT_TRUE(plate.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 6450);
    EXPECT_EQ(levels[1], 6000);

    ZrdRoofPlate empty;
    std::int32_t untouched[2] = {7, 7};
    EXPECT_FALSE(empty.GetProperty(1, untouched));
    EXPECT_EQ(untouched[0], 7);
}

TEST(ZrdRoofPlate, BandsOfARectangularPlate) {
    testing::HostFixture host;
    const ZrdRoofPlate plate(RoofSlabBarSet{}, {Flat(0, 0, 6000, 3000)}, {1, 0});
    EXPECT_NEAR(plate.xBand.origin.x, 3000, 1e-6);
    EXPECT_NEAR(plate.xBand.origin.y, 0, 1e-6);
    EXPECT_EQ(plate.xBand.length, 3000);
    EXPECT_NEAR(plate.yBand.origin.x, 0, 1e-6);
    EXPECT_NEAR(plate.yBand.origin.y, 1500, 1e-6);
    EXPECT_EQ(plate.yBand.length, 6000);
    // One zone of 200 across the 3000: stations at 100 + 200 k.
    ASSERT_EQ(plate.xBand.zones.size(), 1u);
    const PlateBarZone& zone = plate.xBand.zones[0];
    EXPECT_EQ(zone.spacing, 200);
    ASSERT_EQ(zone.barLines.size(), 15u);
    for (std::size_t k = 0; k < zone.barLines.size(); ++k)
        EXPECT_NEAR(zone.barLines[k].First().y, 100 + 200.0 * static_cast<double>(k), 1e-6);
    EXPECT_EQ(zone.length, 2900) << "from the band origin to the last station";
}

TEST(ZrdRoofPlate, FacesOfDifferentSlopeGiveTwoZones) {
    testing::HostFixture host;
    // Flat for y 0..1500, then rising 30 degrees across the X bars.
    const double rise = std::tan(30 * 3.14159265358979 / 180) * 1500;
    const ZrdRoofPlate plate(RoofSlabBarSet{},
                             {Flat(0, 0, 6000, 1500), {{0, 1500, 3000}, {6000, 1500, 3000}, {6000, 3000, 3000 + rise},
                                                       {0, 3000, 3000 + rise}}},
                             {1, 0});
    ASSERT_GE(plate.xBand.zones.size(), 2u);
    EXPECT_EQ(plate.xBand.zones[0].spacing, 200);
    EXPECT_NEAR(plate.xBand.zones.back().spacing, 173, 1);

    // Read back from its record and laid again, every zone holds the lines it was built with:
    // the station where the spacing changes stays with the zone it ends, the last one with
    // the band.
    sys::FileStream s;
    plate.Write(&s);
    s.Seek(0);
    ZrdRoofPlate back;
    back.Read(&s);
    back.EnsureBandLines();
    ASSERT_EQ(back.xBand.zones.size(), plate.xBand.zones.size());
    for (std::size_t j = 0; j < plate.xBand.zones.size(); ++j) {
        const std::vector<RoofBarLine>& built = plate.xBand.zones[j].barLines;
        const std::vector<RoofBarLine>& laid = back.xBand.zones[j].barLines;
        ASSERT_EQ(laid.size(), built.size()) << "zone " << j;
        // The stored spacing is whole millimetres: each station laid again may fall up to a
        // millimetre further behind.
        for (std::size_t k = 0; k < built.size(); ++k)
            EXPECT_NEAR(laid[k].First().y, built[k].First().y, 1.0 + static_cast<double>(k))
                << "zone " << j << " line " << k;
    }
}

TEST(ZrdRoofPlate, SpacingTypedOnTheDrawing) {
    testing::HostFixture host;
    ZrdRoofPlate plate(RoofSlabBarSet{}, {Flat(0, 0, 6000, 3000)}, {1, 0});
    plate.SetTextField(2, L"X向@150", 6);
    ASSERT_EQ(plate.xBand.zones.size(), 1u);
    EXPECT_EQ(plate.xBand.zones[0].spacing, 150);
    // Relaid from 100 while the zone's 2900 less the start distance is not used up: 100 .. 2800.
    EXPECT_EQ(plate.xBand.zones[0].barLines.size(), 19u);
    EXPECT_NEAR(plate.xBand.zones[0].barLines.back().First().y, 2800, 1e-6);
    plate.SetTextField(2, L"40", 2);
    plate.SetTextField(2, L"1200", 4);
    EXPECT_EQ(plate.xBand.zones[0].spacing, 150);
    plate.SetTextField(6, L"300", 3); // no such zone
    EXPECT_EQ(plate.xBand.zones.size(), 1u);
}

TEST(ZrdRoofPlate, PropertyEditsAndLock) {
    testing::HostFixture host;
    ZrdRoofPlate plate(RoofSlabBarSet{}, {Flat(0, 0, 6000, 3000)}, {1, 0});
    // The whole part of the number at the front, the angle held to 0..180 and the thickness
    // through the settings' setter (below 50 it is 50, above 800 500), without a word.
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        int angle, thickness;
    } cases[] = {
        {L"布筋角度", L"120", 120, 100}, {L"布筋角度", L"200", 180, 100}, {L"布筋角度", L"-10", 0, 100},
        {L"布筋角度", L"30.9", 30, 100}, {L"板厚", L"250", 0, 250},       {L"板厚", L"900", 0, 500},
        {L"板厚", L"20", 0, 50},         {L"板厚", L"300.7mm", 0, 300},  {L"板厚", L"abc", 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.row) + L" " + c.typed));
        plate.barAngle = 0;
        plate.barSettings.thickness = 100;
        const auto [applied, shown] = ZrdRoofPlateSet(plate, c.row, c.typed);
        EXPECT_TRUE(applied);
        EXPECT_EQ(plate.barAngle, c.angle);
        EXPECT_EQ(plate.barSettings.thickness, c.thickness);
        EXPECT_EQ(shown, std::to_wstring(std::wstring(c.row) == L"板厚" ? c.thickness : c.angle));
    }
    EXPECT_TRUE(host.app.prompts.empty());
    EXPECT_EQ(ZrdRoofPlateSet(plate, L"X向面筋", L"nonsense").second, L"");
    EXPECT_TRUE(plate.xBand.zones.empty()) << "an unparsable spec removes the band's zones";
    EXPECT_EQ(ZrdRoofPlateSet(plate, L"X向面筋", L"C10@250").second, L"C10@250");
    ASSERT_EQ(plate.xBand.zones.size(), 1u);
    EXPECT_EQ(plate.xBand.zones[0].spacing, 250);
    EXPECT_TRUE(ZrdRoofPlateSet(plate, L"锁定状态", L"锁定").first);
    EXPECT_FALSE(ZrdRoofPlateSet(plate, L"编号", L"P2").first);
    EXPECT_TRUE(ZrdRoofPlateSet(plate, L"锁定状态", L"未锁定").first);
    EXPECT_TRUE(ZrdRoofPlateSet(plate, L"编号", L"P2").first);
    std::wstring label;
    plate.GetLabel(&label);
    EXPECT_EQ(label, L"面筋P2");
    EXPECT_EQ(plate.Layer(), 2);
    RoofSlabBarSet bars;
    EXPECT_FALSE(plate.GetProperty(4, &bars));
}

TEST(ZrdRoofPlate, RecordCloneAndBands) {
    testing::HostFixture host;
    ZrdRoofPlate plate(RoofSlabBarSet{}, {Flat(0, 0, 6000, 3000)}, {1, 0});
    plate.rebarIds = {4, 5};
    plate.SetLayer(3);
    sys::FileStream s;
    plate.Write(&s);
    s.Seek(0);
    ZrdRoofPlate back;
    back.Read(&s);
    EXPECT_TRUE(back.IsEqual(&plate));
    ASSERT_EQ(back.xBand.zones.size(), 1u);
    EXPECT_TRUE(back.xBand.zones[0].barLines.empty()) << "laid again when needed";
    back.EnsureBandLines();
    // Laid again from the stored zone, the band has the bar lines it was built with: across
    // the 3000 band at S = 200 with the start distance S/2 = 100 on both sides,
    // (3000 - 2 x 100) / 200 + 1 = 15 lines, the last at 2900.
    ASSERT_EQ(back.xBand.zones[0].barLines.size(), 15u);
    EXPECT_NEAR(back.xBand.zones[0].barLines.back().First().y, 2900, 1e-6);

    ZrdRoofPlate copy;
    plate.Clone(&copy);
    EXPECT_TRUE(copy.IsEqual(&plate));
    sys::HandledObject* other = ZrdRoofRebar::Create();
    EXPECT_THROW(plate.Clone(other), const char*);
    delete other;

    // Bands without zones are not stored: flags 0.
    ZrdRoofPlate bare;
    sys::FileStream b;
    bare.Write(&b);
    b.Seek(0);
    EXPECT_EQ(b.ReadByte(), 6);
    b.ReadByte();
    b.ReadByte();
    b.ReadUInt16();
    EXPECT_EQ(b.ReadVarUInt(), 0u);
    RoofSlabBarSet settings;
    settings.Read(b, 4);
    EXPECT_EQ(b.ReadByte(), 0);
}

} // namespace
} // namespace korvath
