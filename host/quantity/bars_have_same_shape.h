// Whether two bars have the same bent shape, so that lists which merge like bars may count
// them together; and a bar's ranged flag, which keeps it out of merging.
#pragma once

namespace sys {
class PartitionObj;
class ZrRebarBase;
} // namespace sys

// Same kind and specification (and, when compareCounts, the same count in the partition), and
// shape records, in the partition (null: the whole bars), that match forwards or, failing
// that in one direction only, backwards.
bool BarsHaveSameShape(const sys::ZrRebarBase& bar1, const sys::ZrRebarBase& bar2, const sys::PartitionObj* partition,
                       bool compareCounts);
// The bar's shape record holds a range value.
bool BarHasRange(const sys::ZrRebarBase& bar);
