// BarShapeKey: a number that two bars of the same shape (BarsHaveSameShape) share, so that a list
// which merges like bars can look at the bars of its key alone instead of comparing a bar with
// every other. Bars of different keys never have the same shape; bars of one key may still differ.
#pragma once

#include <cstdint>

class ShapeDraw2;

namespace sys {
class PartitionObj;
class ZrRebarBase;
} // namespace sys

// With the arguments BarsHaveSameShape is asked with: kind, specification, (with compareCounts)
// the count in the partition, and what the shape records hold that the comparison demands equal
// forwards or backwards.
std::uint64_t BarShapeKey(const sys::ZrRebarBase& bar, const sys::PartitionObj* partition, bool compareCounts);
// The same with a record of the caller's to take the shape into (its content is replaced).
std::uint64_t BarShapeKey(const sys::ZrRebarBase& bar, const sys::PartitionObj* partition, bool compareCounts,
                          ShapeDraw2& record);
