/*
 * Wraps the numbered property query of a stored object in typed helpers, so that a refused query
 * gives an empty or zero result instead of whatever the buffer held.
 */
#include "plugins/pellimor/common/member_properties.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {

bool Named(const sys::HandledObject& object, const char* name) {
    const char* own = object.ClassName();
    return own != nullptr && std::strcmp(own, name) == 0;
}

OutlineList Outlines(const sys::HandledObject& object) {
    OutlineList outlines;
    if (!object.GetProperty(4, &outlines)) outlines.clear();
    return outlines;
}

sys::Bound2d PlanBox(const sys::HandledObject& object) {
    sys::Bound2d box;
    if (!object.GetProperty(2, &box)) box = sys::Bound2d();
    return box;
}

bool OutlineHolds(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p) {
    return !outline.empty() && sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), p) != 0;
}

double RoofLevelAt(const sys::HandledObject& roof, const sys::Point2d& p) {
    const double offsets[5][2] = {{0, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    for (const auto& o : offsets) {
        // The point goes in through x and y and the level comes back in z. Each try starts from a
        // fresh answer, since the query writes into it.
        sys::Point3d answer(p.x + o[0], p.y + o[1], 0);
        if (roof.GetProperty(9, &answer)) return answer.z;
    }
    return 0;
}

int Whole(double value) {
    // NaN is unequal to itself and becomes 0. The clamp must come before the cast, because
    // converting a double outside the int range is undefined; 2999.7 gives 2999.
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

} // namespace pellimor
