/*
 * Checks the per-floor beam settings: the values of a new record, the floor id kept in its XML
 * element, and the store that hands out records by floor id. The store makes a record the first
 * time an id is asked for and returns that same record afterwards. GetFloorBeamSettings and
 * FloorBeamSettingsOfModule reach one shared store, so a test that writes to it has to clear it.
 */
#include "plugins/korvath/rules/floor_beam_settings.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "tolvek/sys/xml/xml_node.h"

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
    // This is the value of a fresh record; an element read without the attribute gives 25 instead.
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

// Floor ids are written unsigned; one past 2^63 used to read back saturated, so the
// floor's record moved to another id on every save.
TEST(FloorBeamSettingsRecord, EveryFloorIdReadsBackAsWritten)
{
    // The ids include 0, the first value past the signed 64-bit range and the largest unsigned
    // one, where signed parsing would go wrong.
    for (const std::uint64_t id : {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{1} << 63,
                                   std::uint64_t{18446662598732836550u}, ~std::uint64_t{0}}) {
        sys::XmlNode root(L"root");
        FloorBeamSettings().Write(&root, id, L"楼层");
        FloorBeamSettings read;
        EXPECT_EQ(read.Read(*root.Child(0)), id);
    }
    sys::XmlNode root(L"root");
    FloorBeamSettings().Write(&root, 1, L"楼层");
    sys::XmlNode& element = *root.Child(0);
    element.SetAttribute(L"ID", L"-2");
    EXPECT_EQ(FloorBeamSettings().Read(element), ~std::uint64_t{1}) << "a signed id keeps its 64-bit pattern";
    // A number too large for 64 bits is read as the largest id, not wrapped round.
    element.SetAttribute(L"ID", L"99999999999999999999999");
    EXPECT_EQ(FloorBeamSettings().Read(element), ~std::uint64_t{0});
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

    // The copy must own its rows: writing 99 into it leaves the stored record at its default of 2.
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
    // The module's store outlives this test, so floor 42 would otherwise keep its 35 for later
    // tests.
    FloorBeamSettingsOfModule().Clear();
}

} // namespace
} // namespace korvath
