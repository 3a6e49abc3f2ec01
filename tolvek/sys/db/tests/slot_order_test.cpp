// The binding slot order of the database interfaces that host and plug-ins share.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace {

// The slot a virtual member occupies. Under the Itanium C++ ABI (GCC on x86-64) a pointer to
// a virtual member function holds 1 + its byte offset in the table.
template <typename F> std::size_t SlotOf(F member) {
    static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t word;
    std::memcpy(&word, &member, sizeof word);
    EXPECT_EQ(word % sizeof(void*), 1u) << "not a virtual member";
    return (word - 1) / sizeof(void*);
}

void ExpectInOrder(const std::vector<std::size_t>& slots, std::size_t first) {
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], first + i) << "operation " << i;
}

TEST(SlotOrder, DatabaseHasItsEightOperationsInOrder) {
    using sys::Database;
    ExpectInOrder({SlotOf(&Database::BeginTransaction), SlotOf(&Database::CurrentFloorId),
                   SlotOf(&Database::GetObject), SlotOf(&Database::NextFloorId),
                   SlotOf(&Database::PreviousFloorId), SlotOf(&Database::GetCadEntityTable),
                   SlotOf(&Database::BuildingCount), SlotOf(&Database::GetBuilding)},
                  0);
}

TEST(SlotOrder, TransactionBuildingAndDrawingTables) {
    ExpectInOrder({SlotOf(&sys::Transaction::GetObject), SlotOf(&sys::Transaction::AddObject),
                   SlotOf(&sys::Transaction::Commit), SlotOf(&sys::Transaction::ReadObject)},
                  0);
    using sys::BuildingTable;
    ExpectInOrder({SlotOf(&BuildingTable::BuildingId), SlotOf(&BuildingTable::Name),
                   SlotOf(&BuildingTable::FloorCount), SlotOf(&BuildingTable::FloorIdAt),
                   SlotOf(&BuildingTable::GetTransform)},
                  0);
    ExpectInOrder({SlotOf(&sys::CadEntityTable::Count), SlotOf(&sys::CadEntityTable::At),
                   SlotOf(&sys::CadEntityTable::Offset)},
                  0);
}

TEST(SlotOrder, BlockTableContinuesTheObjectTableAtSlotEight) {
    using sys::BlockTable;
    // The binding order counts the destructor (slot 3) as one operation; this ABI gives it
    // two table entries, so slot n from the destructor on is entry n + 1.
    EXPECT_EQ(SlotOf(&sys::HandledObject::Read), 7u + 1u);
    ExpectInOrder({SlotOf(&BlockTable::EntityCount), SlotOf(&BlockTable::AppendEntity),
                   SlotOf(&BlockTable::EntityAt), SlotOf(&BlockTable::BuildingId)},
                  8 + 1);
}

} // namespace
