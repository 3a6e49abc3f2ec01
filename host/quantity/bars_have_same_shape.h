// Whether two bars have the same bent shape, so that lists which merge like bars may count
// them together; and a bar's ranged flag, which keeps it out of merging.
#pragma once

namespace sys {
class PartitionObj;
class ZrRebarBase;
} // namespace sys
class ShapeDraw2;

// Same kind and specification (and, when compareCounts, the same count in the partition), and
// shape records, in the partition (null: the whole bars), that match forwards or, failing
// that in one direction only, backwards.
bool BarsHaveSameShape(const sys::ZrRebarBase& bar1, const sys::ZrRebarBase& bar2, const sys::PartitionObj* partition,
                       bool compareCounts);
// The same with two records of the caller's to take the shapes into (emptied first): a record
// is made with all its items cleared, 9.5 kB, which a caller comparing bar after bar need not
// pay each time.
bool BarsHaveSameShape(const sys::ZrRebarBase& bar1, const sys::ZrRebarBase& bar2, const sys::PartitionObj* partition,
                       bool compareCounts, ShapeDraw2& record1, ShapeDraw2& record2);
// The bar's shape record holds a range value.
bool BarHasRange(const sys::ZrRebarBase& bar);
