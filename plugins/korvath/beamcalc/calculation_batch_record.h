// The record the host hands the module with the calculation codes 10 and 11. The host reads
// and writes it as four pointers in this order, so the layout is binding; it lives for one
// batch and the module keeps no pointer into it.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class PartitionTask;
class Transaction;
struct PartitionEdge;
} // namespace sys

namespace korvath {

struct CalculationBatchRecord {
    // The batch's transaction; committed by the host after code 11.
    sys::Transaction* transaction = nullptr;
    // The current floor's merged partition boundaries; null when the floor has none.
    const std::vector<sys::PartitionEdge>* partitionEdges = nullptr;
    // The floor's partitions; null unless it has at least two.
    sys::PartitionTask* partitions = nullptr;
    // The members of the batch in the order they were computed.
    std::vector<std::uint64_t>* members = nullptr;
};
static_assert(sizeof(CalculationBatchRecord) == 4 * sizeof(void*), "the host passes four pointers");

} // namespace korvath
