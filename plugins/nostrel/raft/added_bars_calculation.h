// The added bars' calculation sits above the members: it hands itself over when the module
// loads (RegisterAddedBarsCalculation), and until then an added bar object's ComputeRebar
// changes nothing.
#pragma once

#include <vector>

namespace sys {
class PartitionObj;
struct PartitionEdge;
} // namespace sys

namespace nostrel {

class ZrdAddRebar;

// Lays the object's groups anew over the floor's rafts, as ZrdAddRebar::ComputeRebar is asked to.
using AddedBarsCalculation = void (*)(ZrdAddRebar& bars, const std::vector<sys::PartitionEdge>* edges,
                                      sys::PartitionObj* partitions, int startTick);
// The calculation handed over; null until then.
AddedBarsCalculation& AddedBarsCalculationOfModule();

} // namespace nostrel
