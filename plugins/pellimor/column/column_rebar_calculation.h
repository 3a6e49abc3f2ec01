// The column's bar calculation sits above the member: it hands itself over when the module
// loads (RegisterColumnCalculation), and until then a column's ComputeRebar changes nothing.
#pragma once

#include <vector>

namespace sys {
class PartitionObj;
class Transaction;
struct PartitionEdge;
} // namespace sys

namespace pellimor {

class CZhuGouJian;

// Erases the column's old rebar and computes it anew, as CZhuGouJian::ComputeRebar is asked to.
using ColumnRebarCalculation = void (*)(CZhuGouJian& column, sys::Transaction* transaction,
                                        const std::vector<sys::PartitionEdge>* edges,
                                        sys::PartitionObj* partitions, int startTick);
// The calculation handed over; null until then.
ColumnRebarCalculation& ColumnRebarCalculationOfModule();

} // namespace pellimor
