// sys::RegionSet over the island finder.
#include "tolvek/sys/planar/region_set.h"

namespace sys {

void RegionSet::AddOutline(const PolyVertex* points, int count, const Bound2d* extent) {
    island_.AddPolyline(points, count, extent);
}

void RegionSet::Build() {
    island_.Build();
}

// The corners are appended to outline, which is not emptied first, so a caller that reuses one
// list must clear it between calls.
bool RegionSet::FindRegion(const Point2d& point, std::vector<Point2d>& outline) {
    return island_.Trace(point, outline);
}

void RegionSet::Clear() {
    island_.Clear();
}

} // namespace sys
