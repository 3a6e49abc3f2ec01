// The beam's bar calculation sits above the member: it hands itself over when the module
// loads (RegisterBeamCalculation), and until then a beam's ComputeRebar changes nothing.
#pragma once

#include <vector>

namespace sys {
class PartitionObj;
class Transaction;
struct PartitionEdge;
} // namespace sys

namespace korvath {

class ZrdFoucs;

// Computes the beam's bars and stores them with it, as ZrdFoucs::ComputeRebar is asked to.
using BeamRebarCalculation = void (*)(ZrdFoucs& beam, sys::Transaction* transaction,
                                      const std::vector<sys::PartitionEdge>* edges,
                                      sys::PartitionObj* partitions, int startTick);
// The calculation handed over; null until then.
BeamRebarCalculation& BeamRebarCalculationOfModule();

} // namespace korvath
