// Joint-zone pieces of a span for the formwork collector: where a beam frames into a column
// of stronger concrete, the end of the beam next to it is cast (and counted) with the column.
#pragma once

#include <cstdint>
#include <vector>

namespace korvath {

class BeamSpanModel;
class BeamSupport;
class SpanEndColumns;
class ZrdFoucs;

// A column at a span end whose concrete the joint zone there takes: its entity id (0 none)
// and its concrete grade.
struct JointColumn {
    std::uint64_t id = 0;
    int grade = 0;
};

// Among the column supports of one span end, the one of the highest concrete grade above
// `grade`; grade becomes that grade. Its entity id, or 0 (grade unchanged) when none is above.
std::uint64_t StrongerColumnAt(const std::vector<const BeamSupport*>& endSupports, int& grade);

// The zone length at a column for a section of height h: max(500, h/2) + h/2.
double JointZoneLength(int height);

// Fills the span's formworkPieces for the beam drawing into the formwork collector, with the
// columns at the span's ends that the calculation found.
void BuildJointZoneSolids(BeamSpanModel& span, const ZrdFoucs* beam, const SpanEndColumns* ends, int spanIndex);

// The pieces once the columns at both ends are known (id 0: the beam's own concrete there).
void BuildJointZonePieces(BeamSpanModel& span, const ZrdFoucs* beam, const JointColumn& start,
                          const JointColumn& end);

} // namespace korvath
