// The record the host hands the modules with the calculation codes 10 and 11: four pointers
// in this order (the host reads and writes them by position). It lives for one batch.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class PartitionTask;
class Transaction;
struct PartitionEdge;
} // namespace sys

namespace nostrel {

struct RaftBatchRecord {
    sys::Transaction* transaction = nullptr;
    const std::vector<sys::PartitionEdge>* partitionEdges = nullptr;
    sys::PartitionTask* partitions = nullptr;
    // An id set to 0 is not computed by the host afterwards.
    std::vector<std::uint64_t>* members = nullptr;
};
static_assert(sizeof(RaftBatchRecord) == 4 * sizeof(void*), "the host passes four pointers");

} // namespace nostrel
