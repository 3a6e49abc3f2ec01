// sys::FloorPartitions: through the database interface and the floor's inline accessor, so
// that this library needs no link to the database's implementation.
#include "tolvek/sys/partition/floor_partitions.h"

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/in_block_table.h"

namespace sys {

PartitionTask* FloorPartitions(Database& database, std::uint64_t floor) {
    HandledObject* object = database.GetObject(floor);
    if (!object || !object->IsKindOfName("InBlockTable")) return nullptr;
    return &static_cast<InBlockTable*>(object)->Partitions();
}

} // namespace sys
