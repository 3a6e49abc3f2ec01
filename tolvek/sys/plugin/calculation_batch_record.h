// The record the host hands a module with the calculation codes 10 and 11. The host reads and
// writes it as four pointers in this order, so the layout is binding; it lives for one batch
// and a module keeps no pointer into it.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {

class PartitionTask;
class Transaction;
struct PartitionEdge;

struct CalculationBatchRecord {
    // The batch's transaction; committed by the host after code 11.
    Transaction* transaction = nullptr;
    // The current floor's merged partition boundaries; null when the floor has none.
    const std::vector<PartitionEdge>* partitionEdges = nullptr;
    // The floor's partitions; null unless it has at least two.
    PartitionTask* partitions = nullptr;
    // The members of the batch in the order they are computed; a member whose id a module
    // sets to 0 is not computed by the host afterwards.
    std::vector<std::uint64_t>* members = nullptr;
};
static_assert(sizeof(CalculationBatchRecord) == 4 * sizeof(void*), "the host passes four pointers");

} // namespace sys
