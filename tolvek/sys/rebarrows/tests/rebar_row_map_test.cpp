// The database's manual rows: adding, finding by name in any letter case, removing, and
// clearing with the database.
#include <gtest/gtest.h>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"

namespace {

using sys::GradeDiameter;
using sys::RebarRow;
using sys::RebarRowMap;

// An arbitrary key: the map never looks the handle up, so no object has to exist for it. kMember +
// 1 serves as a member without rows, or as a second one.
constexpr std::uint64_t kMember = 0x1234;

GradeDiameter C8() {
    GradeDiameter gd;
    gd.grade = 3;
    gd.diameter = 8;
    return gd;
}

TEST(RebarRowMapTest, TheFirstRowMakesTheListTheTableAndAStraightBar) {
    RebarRowMap map;
    // Looking up must not create an entry, so this is null until the first add.
    EXPECT_EQ(map.FindRowTables(kMember), nullptr);
    RebarRow* row = map.AddRebarRow(kMember, L"*", C8(), 1, nullptr);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(map.FindRowTables(kMember), nullptr);
    ASSERT_EQ(map.FindRowTables(kMember)->size(), 1u);
    sys::RebarRowTable* table = map.FindRowTable(kMember, L"*");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->name, L"*");
    ASSERT_EQ(table->rows.size(), 1u);
    // The pointer handed back is the stored row itself, so edits through it reach the table.
    EXPECT_EQ(table->rows[0].get(), row);

    EXPECT_EQ(row->gradeDiameter.grade, 3);
    EXPECT_EQ(row->gradeDiameter.diameter, 8);
    EXPECT_EQ(row->count, 1);
    EXPECT_EQ(row->name, L"");
    ASSERT_EQ(row->shape.size(), 2u);
    // The unary plus makes a temporary of the value, so the macro's reference parameters bind to
    // that and not to the field.
    EXPECT_EQ(+row->shape[0].length, 1000);
    EXPECT_EQ(+row->shape[0].x, 0.0f);
    EXPECT_EQ(+row->shape[1].x, 100.0f);
    EXPECT_EQ(+row->shape[1].length, 0);
    EXPECT_EQ(+row->shape[1].flags, 0);
}

// Traced through the adds: a gives [a]; b, with a null `after`, goes to the front, [b, a]; c
// follows b, [b, c, a]; d names a row outside the table, which counts as no position, so it goes
// to the front, [d, b, c, a].
TEST(RebarRowMapTest, NewRowsGoToTheFrontOrAfterTheGivenRow) {
    RebarRowMap map;
    RebarRow* a = map.AddRebarRow(kMember, L"*", C8(), 1, nullptr);
    RebarRow* b = map.AddRebarRow(kMember, L"*", C8(), 2, nullptr);
    RebarRow* c = map.AddRebarRow(kMember, L"*", C8(), 3, b);
    RebarRow stranger;
    RebarRow* d = map.AddRebarRow(kMember, L"*", C8(), 4, &stranger);
    const auto& rows = map.FindRowTable(kMember, L"*")->rows;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].get(), d);
    EXPECT_EQ(rows[1].get(), b);
    EXPECT_EQ(rows[2].get(), c);
    EXPECT_EQ(rows[3].get(), a);
}

TEST(RebarRowMapTest, TablesAreFoundWithoutRegardToCase) {
    RebarRowMap map;
    map.AddRebarRow(kMember, L"Beam-L", C8(), 1, nullptr);
    map.AddRebarRow(kMember, L"beam-l", C8(), 1, nullptr); // the same table
    map.AddRebarRow(kMember, L"*", C8(), 1, nullptr);
    // Three adds but two tables, since the first two names differ only in case.
    ASSERT_EQ(map.FindRowTables(kMember)->size(), 2u);
    ASSERT_NE(map.FindRowTable(kMember, L"BEAM-L"), nullptr);
    EXPECT_EQ(map.FindRowTable(kMember, L"BEAM-L")->rows.size(), 2u);
    // Compares addresses: both spellings must lead to one table, not to two with equal contents.
    EXPECT_EQ(map.FindRowTable(kMember, L"BEAM-L"), map.FindRowTable(kMember, L"beam-l"));
    EXPECT_NE(map.FindRowTable(kMember, L"*"), nullptr);
    EXPECT_EQ(map.FindRowTable(kMember, L"other"), nullptr);
    EXPECT_EQ(map.FindRowTable(kMember, nullptr), nullptr);
    EXPECT_EQ(map.FindRowTable(kMember + 1, L"*"), nullptr);
}

TEST(RebarRowMapTest, RemovingWhatIsNotThereThrowsAndAnEmptiedTableStays) {
    RebarRowMap map;
    // The code throws a string literal, which arrives as const char*. The lookup after it shows
    // that the refused add left no empty list behind.
    EXPECT_THROW(map.AddRebarRow(kMember, nullptr, C8(), 1, nullptr), const char*);
    EXPECT_EQ(map.FindRowTables(kMember), nullptr);

    RebarRow* row = map.AddRebarRow(kMember, L"*", C8(), 1, nullptr);
    RebarRow stranger;
    // The four calls reach the four reasons to refuse in turn: null name, member without tables,
    // unknown table, row not in the table. The real row must survive them all, hence the size
    // check.
    EXPECT_THROW(map.RemoveRebarRow(kMember, nullptr, row), const char*);
    EXPECT_THROW(map.RemoveRebarRow(kMember + 1, L"*", row), const char*);
    EXPECT_THROW(map.RemoveRebarRow(kMember, L"other", row), const char*);
    EXPECT_THROW(map.RemoveRebarRow(kMember, L"*", &stranger), const char*);
    EXPECT_EQ(map.FindRowTable(kMember, L"*")->rows.size(), 1u);

    // row dangles after this, so the checks below go through the table only.
    map.RemoveRebarRow(kMember, L"*", row);
    ASSERT_NE(map.FindRowTable(kMember, L"*"), nullptr);
    EXPECT_TRUE(map.FindRowTable(kMember, L"*")->rows.empty());
}

TEST(RebarRowMapTest, TheDatabaseKeepsTheRowsUntilItIsCleared) {
    sys::InDatabase db(nullptr);
    db.RebarRows().AddRebarRow(kMember, L"*", C8(), 1, nullptr);
    db.RebarRows().AddRebarRow(kMember + 1, L"*", C8(), 1, nullptr);
    EXPECT_EQ(db.RebarRows().Members().size(), 2u);
    db.Clear(false);
    EXPECT_TRUE(db.RebarRows().Members().empty());
    // Shows that the map can be used again after Clear, and leaves a row for the database's
    // destructor to delete.
    db.RebarRows().AddRebarRow(kMember, L"*", C8(), 1, nullptr);
    // The database's end deletes what is left (ASan reports a leak otherwise).
}

} // namespace
