// The solids of a member's chains of spans, drawn into the views and the formwork
// collector, and in the collector's second mode the zones near columns of a higher concrete
// grade, whose formwork is attributed to those columns.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class WorldDraw;
}

namespace zelmont {

class BeamFormSpan;

void BuildChainSolid(BeamFormSpan& span, int* index);
void BuildGradeZoneSolids(BeamFormSpan& span, int* index);
// Draws one chain and advances the index past it.
void DrawChainSolid(BeamFormSpan& span, sys::WorldDraw* draw, int* index);
// The grade of the strongest column that carries the span's end when it exceeds the
// member's own grade (its handle into *handle), else 0.
int FindGradeSupport(const BeamFormSpan& span, bool atStart, std::uint64_t* handle);
// Splits outline at the line across it through point (perpendicular to direction, half width
// r): *piece gets the part behind the point along direction, the outline keeps the rest.
// False (nothing cut) when a side finds no crossing.
bool CutOutlineAcross(const sys::Point2d& point, const sys::Point2d& direction, double r,
                      std::vector<sys::Point2d>* outline, std::vector<sys::Point2d>* piece);

} // namespace zelmont
