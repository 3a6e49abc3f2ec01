// The pile beam's bar calculation sits above the member: it hands itself over when the module loads
// (RegisterFootingCalculations), and until then the member's ComputeRebar changes nothing.
#pragma once

#include <vector>

namespace sys {
class PartitionObj;
class Transaction;
struct PartitionEdge;
} // namespace sys

namespace korvath {

class ZrdPileBeam;

// Erases the member's old bars and lays out new ones, as ZrdPileBeam::ComputeRebar is asked to.
using PileBeamRebarCalculation = void (*)(ZrdPileBeam& beam, sys::Transaction* transaction,
                                          const std::vector<sys::PartitionEdge>* edges,
                                          sys::PartitionObj* partitions, int startTick);
// The calculation handed over; null until then.
PileBeamRebarCalculation& PileBeamRebarCalculationOfModule();

} // namespace korvath
