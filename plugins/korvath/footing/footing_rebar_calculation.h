// The footing's bar calculation sits above the member: it hands itself over when the module loads
// (RegisterFootingCalculations), and until then the member's ComputeRebar changes nothing.
#pragma once

#include <vector>

namespace sys {
class PartitionObj;
class Transaction;
struct PartitionEdge;
} // namespace sys

namespace korvath {

class ZrdFoot;

// Erases the member's old bars and lays out new ones, as ZrdFoot::ComputeRebar is asked to.
using FootingRebarCalculation = void (*)(ZrdFoot& foot, sys::Transaction* transaction,
                                         const std::vector<sys::PartitionEdge>* edges,
                                         sys::PartitionObj* partitions, int startTick);
// The calculation handed over; null until then.
FootingRebarCalculation& FootingRebarCalculationOfModule();

} // namespace korvath
