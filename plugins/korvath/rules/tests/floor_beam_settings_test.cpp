#include "plugins/korvath/rules/floor_beam_settings.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(FloorBeamSettingsRecord, NewRecordValues)
{
    const FloorBeamSettings record;
    EXPECT_EQ(record.denseZone, L"1.5*H");
    EXPECT_FALSE(record.useTieBars);
    EXPECT_TRUE(record.useProject);
    EXPECT_EQ(record.llStirrupCover, 30);
    EXPECT_EQ(record.stirrupCoverTopBottom, 25);
    EXPECT_EQ(record.stirrupCoverSides, 25);
    EXPECT_EQ(record.beamEndCover, 300);
    EXPECT_EQ(record.coverSmall, L"30");
    EXPECT_EQ(record.coverLarge, L"50");
    EXPECT_EQ(record.hangerBars.attr, 8);
    EXPECT_EQ(record.hangerBars.bars, L"1");
    EXPECT_TRUE(record.stirrupTable.rows.empty());
    EXPECT_FALSE(record.stirrupTable.enabled);
    EXPECT_EQ(record.stirrupTable.layout, 0);
    EXPECT_TRUE(record.sideBarTable.rows.empty());
    EXPECT_FALSE(record.sideBarTable.enabled);
    EXPECT_FALSE(record.llTable.enabled);
}

TEST(FloorBeamSettingsStoreTest, MadeOnFirstUseAndCopiedDeeply)
{
    FloorBeamSettingsStore store;
    FloorBeamSettings& first = store.Get(7);
    first.sideBarTable.ResetDefaults();
    first.beamEndCover = 40;
    EXPECT_EQ(&store.Get(7), &first);
    EXPECT_EQ(store.Get(7).beamEndCover, 40);
    EXPECT_EQ(store.Get(8).beamEndCover, 300);
    EXPECT_EQ(store.Records().size(), 2u);

    FloorBeamSettings copy = store.Get(7);
    copy.sideBarTable.rows[0].specs[0].number = 99;
    EXPECT_EQ(store.Get(7).sideBarTable.rows[0].specs[0].number, 2);

    store.Clear();
    EXPECT_EQ(store.Get(7).beamEndCover, 300);
}

TEST(FloorBeamSettingsStoreTest, ModuleStoreIsShared)
{
    GetFloorBeamSettings(42).coverSmall = L"35";
    EXPECT_EQ(FloorBeamSettingsOfModule().Get(42).coverSmall, L"35");
    FloorBeamSettingsOfModule().Clear();
}

} // namespace
} // namespace korvath
