#include "plugins/korvath/beamcalc/slope_line_joints.h"

#include <cmath>

#include "plugins/korvath/beam/slope_line.h"
#include "plugins/korvath/beamcalc/bar_joint_positions.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

namespace {

// Lines' end points closer than this are the same place.
constexpr double kSamePlace = 1.0;

bool HasSideLines(const SlopeLine& line) {
    return !line.lines[1].empty() && !line.lines[2].empty();
}

bool Near(const sys::Point3d& a, const sys::Point3d& b) {
    return std::hypot(a.x - b.x, a.y - b.y) < kSamePlace;
}

// From the right side line to the left one, so that a bar running along the line meets it
// coming from the same side at every joint.
sys::DirectedSegment2d Across(const sys::Point3d& left, const sys::Point3d& right) {
    return sys::DirectedSegment2d::Through({right.x, right.y}, {left.x, left.y});
}

} // namespace

std::vector<sys::DirectedSegment2d> SlopeLineJointLines(const std::vector<SlopeLine>& lines) {
    std::vector<sys::DirectedSegment2d> out;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const SlopeLine& line = lines[i];
        const SlopeLine& next = lines[i + 1];
        if (!HasSideLines(line) || !HasSideLines(next)) continue;
        const sys::Point3d& left = line.lines[1].back();
        const sys::Point3d& right = line.lines[2].back();
        if (Near(left, right)) continue;
        out.push_back(Across(left, right));
        const sys::Point3d& nextLeft = next.lines[1].front();
        const sys::Point3d& nextRight = next.lines[2].front();
        if ((!Near(nextLeft, left) || !Near(nextRight, right)) && !Near(nextLeft, nextRight))
            out.push_back(Across(nextLeft, nextRight));
    }
    return out;
}

void FitGroupJointsToLines(BarGroup& group, const std::vector<sys::DirectedSegment2d>& lines) {
    if (lines.empty()) return;
    for (BarRun& run : group.runs) {
        for (BeamBar* bar : run.bars) {
            if (bar == nullptr || !bar->jointCrossings.empty()) continue;
            PlaceJointsOnBar(*bar, lines, group.kind, run.code, nullptr);
            // A single record only repeats the bar's length: the bar stays as it was, open to
            // the joint lines of the joint placement.
            if (bar->jointCrossings.size() < 2) bar->jointCrossings.clear();
        }
    }
}

} // namespace korvath
