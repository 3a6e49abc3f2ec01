// After a calculation batch, beams of the batch that have no rebar of their own are made to
// cite (引用) the one computed beam of the batch that is identical to them, so that they show
// and list its rebar without a calculation of their own.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class PartitionObj;
struct CalculationBatchRecord;
} // namespace sys

namespace korvath {

class ZrdFoucs;

// The distinct partitions that the outline points of the beam's spans lie in, in order of
// first appearance; empty without partitions.
void CollectBeamPartitions(ZrdFoucs& beam, const sys::PartitionObj* partitions,
                           std::vector<std::int32_t>& out);

// Whether the two beams' spans match one by one, in the same order or with Y's spans taken
// from its last one back: sections, tops, centre lines and the joints between spans.
bool SpansMatch(ZrdFoucs& x, ZrdFoucs& y, bool reversed);

// Nothing unless the beam setting "自动引用" is on. Locked beams take no part.
void AutoCiteIdenticalBeams(const sys::CalculationBatchRecord& batch);

} // namespace korvath
