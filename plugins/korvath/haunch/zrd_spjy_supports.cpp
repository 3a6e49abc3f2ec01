/*
 * Gathers the supports around the haunch's outline and has the outline cut by them.
 */
#include <algorithm>

#include "plugins/korvath/haunch/haunch_outline_cut.h"
#include "plugins/korvath/haunch/haunch_support_scan.h"
#include "plugins/korvath/haunch/zrd_spjy.h"

namespace korvath {

bool ZrdSPJY::FindSupports(std::vector<HaunchSupport*>* supports) {
    sys::Bound2d box;
    for (const sys::Point2d& p : outline)
        box.Extend(p);
    // Without outline points there is nothing to search around.
    if (box.IsEmpty()) return false;
    std::vector<HaunchSupport*> found;
    CollectHaunchSupports(*this, box.Inflate(50, 50), &found);
    // A haunch needs at least one column: without it nothing is cut and the caller's list is not
    // touched.
    if (std::none_of(found.begin(), found.end(),
                     [](const HaunchSupport* s) { return s->kind == kHaunchOnColumn; }))
        return false;
    return CutHaunchOutline(*this, outline, found, supports);
}

} // namespace korvath
