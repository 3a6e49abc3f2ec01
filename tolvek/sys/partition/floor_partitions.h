// sys::FloorPartitions: a floor's partition task, found by the floor's handle.
#pragma once

#include <cstdint>

namespace sys {

class Database;
class PartitionTask;

// The partition task of the floor under the handle when it is stored, not erased and a
// floor; null otherwise.
PartitionTask* FloorPartitions(Database& database, std::uint64_t floor);

} // namespace sys
