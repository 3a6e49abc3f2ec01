/*
 * Cuts a bar's polyline at given joint lines into whole-millimetre pieces, or takes the joints
 * over from a matching bar. PlaceJointsOnBar calls FindJointCrossing again and again on each
 * segment, moving the start forward to the crossing just found. One used list serves the whole
 * bar, so a joint line cuts it at most once. A bar that already holds crossing records is left as
 * it is.
 */
#include "plugins/korvath/beamcalc/bar_joint_positions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/bulge_arc.h"

namespace korvath {

int FindJointCrossing(sys::Point2d* start, const sys::Point2d& end, const std::vector<sys::DirectedSegment2d>& lines,
                      std::vector<bool>& used, int* index)
{
    used.resize(lines.size(), false);
    const double dx = end.x - start->x;
    const double dy = end.y - start->y;
    const double length = std::hypot(dx, dy);
    sys::BulgeVertex2d from{*start, 0.0};
    // Stepping back lets a line through the start itself count as crossed. A zero-length chord has
    // no direction, so its start stays put.
    if (length > 0.0) {
        from.point = {start->x - dx / length, start->y - dy / length};
    }
    // Lines are tried in list order and the first hit wins, so where a segment crosses several,
    // their order in the list decides, not the distance.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (used[i]) {
            continue;
        }
        sys::Point2d at;
        const int result = sys::SegmentCrossing(lines[i], from, end, &at);
        if (result != 0) {
            used[i] = true;
            *index = static_cast<int>(i);
            *start = at;
            return result;
        }
    }
    return 0;
}

void PlaceJointsOnBar(BeamBar& bar, const std::vector<sys::DirectedSegment2d>& lines, int a, int b,
                      const JointFiling& file)
{
    if (lines.empty() || !bar.jointCrossings.empty()) {
        return;
    }
    std::vector<bool> used(lines.size(), false);
    int running = 0;
    for (std::size_t i = 0; i + 1 < bar.vertices.size(); ++i) {
        sys::Point3d p = bar.vertices[i];
        const sys::Point3d& q = bar.vertices[i + 1];
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        const double dz = q.z - p.z;
        const double length3d = std::sqrt(dx * dx + dy * dy + dz * dz);
        const sys::Point3d u = length3d > 0.0 ? sys::Point3d{dx / length3d, dy / length3d, dz / length3d} : sys::Point3d{};
        const float bulge = i < bar.bulges.size() ? static_cast<float>(bar.bulges[i]) : 0.0f;
        BulgeArc arc;
        const bool isArc = bulge != 0.0f && BulgeArc::From({p.x, p.y}, {q.x, q.y}, bulge, &arc);
        // The extra half turns the later truncation into rounding: a straight segment of 2999.7
        // leaves 3000, not 2999.
        double remaining = isArc ? arc.Length() : length3d + 0.5;
        const bool sloping = std::fabs(dz) > 10.0;
        const double plan = std::hypot(dx, dy);
        for (;;) {
            sys::Point2d at{p.x, p.y};
            int index = -1;
            const int result = FindJointCrossing(&at, {q.x, q.y}, lines, used, &index);
            if (result == 0) {
                break;
            }
            // The crossing on the bar's own line, so that a sloping segment is measured along
            // its slope.
            const double fraction =
                plan > 0.0 ? std::hypot(at.x - bar.vertices[i].x, at.y - bar.vertices[i].y) / plan : 0.0;
            const sys::Point3d c{at.x, at.y, bar.vertices[i].z + dz * fraction};
            double t = 0.0;
            // A sloping arc is measured like a straight segment, by projection on the 3D direction
            // u.
            if (isArc && !sloping) {
                t = arc.radius * std::fabs(arc.SweepTo(at) - arc.SweepTo({p.x, p.y}));
            } else {
                t = (c.x - p.x) * u.x + (c.y - p.y) * u.y + (c.z - p.z) * u.z;
            }
            // A crossing exactly at a whole millimetre may come back a hair short of it.
            const int piece = static_cast<int>(t + running + 1e-6);
            // A crossing at the very start of the bar gives piece 0: no record and no filing, but
            // its line stays used.
            if (piece > 0) {
                bar.jointCrossings.push_back({result, piece, index});
                if (file) {
                    file(bar, a, b, index);
                }
            }
            p = c;
            // The piece carried over from earlier segments ended here. With 1200 carried and a
            // crossing 2000 into a straight 5000 segment, the piece is 3200 and 3000 is carried
            // on.
            running = 0;
            remaining -= t;
        }
        running = static_cast<int>(running + remaining);
    }
    // The final piece has side 0 and index -1, since no joint line ends it; a rest of 0 is
    // recorded too.
    if (running >= 0) {
        bar.jointCrossings.push_back({0, running, -1});
    } else if (!bar.jointCrossings.empty()) {
        bar.jointCrossings.pop_back();
    }
}

bool CopyJointsFromLikeBar(const std::vector<BeamBar*>& bars, BeamBar& bar, int count)
{
    if (bar.vertices.size() < 2) {
        return false;
    }
    // Measures how far the last point lies along the first segment's plan direction: (0,0),
    // (3000,0), (3000,400) gives 3000. A first segment without plan length gives 0.
    auto reachOf = [](const BeamBar& b) {
        const double dx = b.vertices[1].x - b.vertices[0].x;
        const double dy = b.vertices[1].y - b.vertices[0].y;
        const double len = std::hypot(dx, dy);
        if (len <= 0.0) {
            return 0;
        }
        return static_cast<int>(((b.vertices.back().x - b.vertices[0].x) * dx + (b.vertices.back().y - b.vertices[0].y) * dy) / len);
    };
    auto shapeLength = [](const RebarShapeCode& code) {
        int length = 0;
        // Both bars' shapes are measured for the same diameter, 10, not for the bar's own.
        code.Length(10, &length);
        return length;
    };
    const int reach = reachOf(bar);
    const int startShape = shapeLength(bar.startShape);
    const int endShape = shapeLength(bar.endShape);
    std::vector<const BeamBar*> like;
    const int limit = std::min(count, static_cast<int>(bars.size()));
    for (int i = 0; i < limit; ++i) {
        const BeamBar* other = bars[i];
        if (other == nullptr || other->vertices.size() < 2 || other->kindSpec.spec != bar.kindSpec.spec) {
            continue;
        }
        // Whole millimetres are compared, so a difference of 5 still matches and 6 does not.
        if (std::abs(reachOf(*other) - reach) < 6 && std::abs(shapeLength(other->startShape) - startShape) < 6 &&
            std::abs(shapeLength(other->endShape) - endShape) < 6) {
            like.push_back(other);
        }
    }
    if (like.size() < 2) {
        return false;
    }
    // An odd number of like bars copies the second, an even number the first: 3 gives index 1, 4
    // gives index 0. Joints already on the bar are replaced.
    bar.joints = like[like.size() % 2 == 1 ? 1 : 0]->joints;
    return true;
}

} // namespace korvath
