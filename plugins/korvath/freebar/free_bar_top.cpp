#include "plugins/korvath/freebar/free_bar_top.h"

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "plugins/korvath/supports/outline_geometry.h"

namespace korvath {

bool HighestSupportTopAt(const BeamSupportList& supports, const std::vector<sys::Point2d>& points, int* top) {
    bool found = false;
    int highest = 0;
    for (const std::unique_ptr<BeamSupport>& support : supports) {
        if (support == nullptr) continue;
        for (const SupportPart& part : support->parts) {
            if (part.top == kUnknownElevation || part.vertices.size() < 3) continue;
            bool under = false;
            for (const sys::Point2d& p : points)
                under = under || PointInOutline(p, part.vertices) != 0;
            if (!under) continue;
            if (!found || part.top > highest) highest = part.top;
            found = true;
        }
    }
    if (found && top != nullptr) *top = highest;
    return found;
}

void SetFreeBarTopFromSupports(ZrdAlone& bar, sys::Transaction* transaction) {
    // The member answers its plan box but reports the query as not answered, so the search
    // cannot be bounded by it: the whole floor is searched, and the end points pick the parts.
    BeamSupportList supports;
    CollectBeamSupports(nullptr, transaction, &supports,
                        kSupportsCurrentFloor | kSupportsCurrentFloorHeight | kSupportsSecondaryWalls);
    if (supports.empty()) return;
    std::vector<sys::Point2d> ends;
    bar.AppendEndPoints(ends);
    int top = 0;
    if (HighestSupportTopAt(supports, ends, &top)) bar.SetTopOffset(top - FloorElevation(0));
}

} // namespace korvath
