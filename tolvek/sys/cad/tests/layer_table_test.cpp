// The database's layer table: its handle list, copying, comparing and its place.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tolvek/sys/db/handle.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_layer_table.h"
#include "tolvek/sys/db/transaction.h"

namespace {

using sys::InLayerTable;

// An object holding the given handle.
std::unique_ptr<sys::HandledObject> WithHandle(std::uint64_t handle) {
    auto o = std::make_unique<sys::HandledObject>();
    o->SetHandle(handle);
    return o;
}

TEST(LayerTable, AddKeepsHandlesInOrderAndRefusesObjectsWithoutOne) {
    InLayerTable table;
    const std::uint64_t a = sys::MakeHandle(1, 5, 77), b = sys::MakeHandle(300, 9, 1);
    // The temporary object is destroyed at the end of this statement, so the checks below hold
    // only if the table keeps the handle value and not the object.
    table.Add(WithHandle(a).get());
    table.Add(WithHandle(b).get());
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.At(0), a);
    EXPECT_EQ(table.At(1), b);
    // With two handles, index 2 is the first past the end. Add refuses a handle of 0, so a 0 from
    // At can't be mistaken for a stored one.
    EXPECT_EQ(table.At(2), 0u);
    EXPECT_EQ(table.At(-1), 0u);
    // Page number 0: no handle, even with a slot and a tag.
    EXPECT_THROW(table.Add(WithHandle(0).get()), const char*);
    EXPECT_THROW(table.Add(WithHandle(sys::MakeHandle(0, 5, 77)).get()), const char*);
    EXPECT_THROW(table.Add(nullptr), const char*);
    EXPECT_EQ(table.Count(), 2);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
}

TEST(LayerTable, CloneAndIsEqual) {
    InLayerTable table;
    table.Add(WithHandle(sys::MakeHandle(1, 2, 3)).get());
    table.Add(WithHandle(sys::MakeHandle(1, 4, 5)).get());

    std::unique_ptr<sys::HandledObject> made(table.Clone(nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->ClassName(), "InLayerTable");
    EXPECT_EQ(static_cast<InLayerTable*>(made.get())->Handles(), table.Handles());
    EXPECT_TRUE(table.IsEqual(made.get()));

    InLayerTable target;
    // The target starts with a handle of its own, so the comparison after the copy shows that
    // Clone replaces the list: appending would leave three handles.
    target.Add(WithHandle(sys::MakeHandle(9, 9, 9)).get());
    EXPECT_EQ(table.Clone(&target), &target);
    EXPECT_EQ(target.Handles(), table.Handles());
    EXPECT_EQ(table.Clone(&table), &table);
    // Copying onto itself must keep both handles; clearing the target before reading the source
    // would leave none.
    EXPECT_EQ(table.Count(), 2);

    sys::InBlockTable floor;
    EXPECT_THROW(table.Clone(&floor), const char*);

    EXPECT_TRUE(table.IsEqual(&table));
    EXPECT_FALSE(table.IsEqual(nullptr));
    EXPECT_FALSE(table.IsEqual(&floor));
    target.Add(WithHandle(sys::MakeHandle(1, 1, 1)).get());
    EXPECT_FALSE(table.IsEqual(&target)) << "another count";
    InLayerTable reversed;
    // Same handles and same count as the table, so only the order can make the comparison fail.
    reversed.Add(WithHandle(table.At(1)).get());
    reversed.Add(WithHandle(table.At(0)).get());
    EXPECT_FALSE(table.IsEqual(&reversed)) << "another order";
}

TEST(LayerTable, TheDatabaseKeepsItInPageOneSlotOne) {
    sys::InDatabase db(nullptr);
    InLayerTable& table = db.LayerTable();
    EXPECT_EQ(sys::HandlePageNumber(table.Handle()), 1u);
    EXPECT_EQ(sys::HandleSlot(table.Handle()), 1u);
    EXPECT_EQ(db.GetObject(table.Handle()), &table);
    table.Add(&db.DefaultBuilding());
    EXPECT_EQ(table.At(0), sys::kDefaultBuildingHandle);

    // It writes no record, so a transaction cannot copy it for writing.
    sys::Transaction* t = db.BeginTransaction();
    EXPECT_EQ(t->GetObject(table.Handle(), true), nullptr);
    EXPECT_EQ(t->GetObject(table.Handle(), false), &table);
    t->Commit();

    // Clearing empties the layer table but keeps the object itself: the reference taken earlier
    // stays usable and the handle still finds it.
    db.Clear(false);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(sys::HandleSlot(table.Handle()), 1u);
    EXPECT_EQ(db.GetObject(table.Handle()), &table);
}

// Reads a virtual method's slot out of its member pointer. The first of the two words holds the
// byte offset in the virtual table plus 1, so with 8-byte pointers a word of 73 gives 72 / 8 = 9.
template <typename F> std::size_t LayerSlotOf(F member) {
    static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t word;
    std::memcpy(&word, &member, sizeof word);
    return (word - 1) / sizeof(void*);
}

// Pins the binary layout: a virtual method inserted ahead of Count, or a new order of these
// methods, shifts the numbers.
TEST(LayerTable, ContinuesTheObjectTableAtSlotEight) {
    // Slot n from the destructor on is entry n + 1: this ABI gives the destructor two.
    EXPECT_EQ(LayerSlotOf(&sys::LayerTable::Count), 8u + 1u);
    EXPECT_EQ(LayerSlotOf(&sys::LayerTable::Add), 9u + 1u);
    EXPECT_EQ(LayerSlotOf(&sys::LayerTable::At), 10u + 1u);
}

} // namespace
