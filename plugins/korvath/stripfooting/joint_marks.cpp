/*
 * Walks the polyline once per joint, using up the distance to the mark's start segment by segment,
 * then lays the mark from there. Each joint adds one list to the output, so marks and joints share
 * their indices.
 */
#include "plugins/korvath/stripfooting/joint_marks.h"

#include <algorithm>

namespace korvath {

namespace {

// The shortest mark drawn, half of it each side of the joint.
constexpr double kLeastHalfMark = 25.0;

} // namespace

void JointMarks(const std::vector<sys::Point3d>& v, std::size_t first, std::size_t end,
                const std::vector<RebarJoint>& joints, std::vector<std::vector<sys::Point3d>>* marks) {
    marks->clear();
    end = std::min(end, v.size());
    double sum = 0.0;
    // A butt weld is a point: it keeps the half of the joint before it.
    double half = 0.0;
    for (const RebarJoint& joint : joints) {
        double target = sum + joint.gap;
        const bool butt = joint.Type() == RebarJoint::kButtWeld;
        if (!butt) {
            half = std::max(joint.length * 0.5, kLeastHalfMark);
            target -= half;
        }
        std::vector<sys::Point3d>& mark = marks->emplace_back();
        for (std::size_t j = first + 1; j < end; ++j) {
            const sys::Point3d segment = v[j] - v[j - 1];
            const double length = segment.Length();
            if (target > length) {
                target -= length;
                continue;
            }
            // A repeated vertex gives a segment of zero length, which must not be divided by.
            const sys::Point3d u = length > 0.0 ? segment * (1.0 / length) : sys::Point3d(0, 0, 0);
            mark.push_back(v[j - 1] + u * target);
            if (butt || mark.size() > 1) break;
            const double rest = length - target;
            if (rest > 2 * half) {
                mark.push_back(mark.back() + u * (2 * half));
                break;
            }
            mark.push_back(v[j]);
            // What is left of the mark goes on the next segment. With segments of 100 and 200, a
            // gap of 110 and a length of 60, the mark starts at 80, turns at 100 and ends 40 into
            // the second segment.
            target = 2 * half - rest;
            if (target <= 0.0) break;
        }
        sum += joint.gap;
    }
}

} // namespace korvath
