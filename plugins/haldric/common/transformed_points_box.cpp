/*
 * Grows a box around the points as the matrix places them, starting from an inside-out box that
 * the first point replaces.
 */
#include "plugins/haldric/common/transformed_points_box.h"

#include <cfloat>

namespace haldric {

void TransformedPointsBox(const std::vector<sys::Point2d>& points, double box[4], const sys::Matrix44& matrix) {
    box[0] = -DBL_MAX;
    box[1] = -DBL_MAX;
    box[2] = DBL_MAX;
    box[3] = DBL_MAX;
    for (const sys::Point2d& p : points) {
        const sys::Point2d single(static_cast<float>(p.x), static_cast<float>(p.y));
        const sys::Point2d q = matrix.TransformPoint2d(single);
        // Four separate tests without else: the first point has to set both a maximum and a
        // minimum on each axis.
        if (q.x > box[0]) box[0] = q.x;
        if (q.y > box[1]) box[1] = q.y;
        if (q.x < box[2]) box[2] = q.x;
        if (q.y < box[3]) box[3] = q.y;
    }
}

} // namespace haldric
