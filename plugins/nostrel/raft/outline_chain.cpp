/*
 * Chains loose segments into one outline: the constructor drops duplicates, starts from the first
 * segment and grows the point list at either end until nothing more connects. Segments that never
 * touch the chain are left out without notice. CounterClockwise then orients the stored points
 * themselves, so Points can return another order after it than before.
 */
#include "plugins/nostrel/raft/outline_chain.h"

#include <algorithm>
#include <cmath>

namespace nostrel {

namespace {

constexpr double kSamePoint = 1.0;

// The direction a segment was drawn in does not count: A-B and B-A are duplicates.
bool SameSegment(const OutlineSegment& a, const OutlineSegment& b) {
    return (PointsNear(a.first, b.first) && PointsNear(a.second, b.second)) ||
           (PointsNear(a.first, b.second) && PointsNear(a.second, b.first));
}

} // namespace

bool PointsNear(const sys::Point2d& a, const sys::Point2d& b) {
    return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint;
}

OutlineChain::OutlineChain(std::vector<OutlineSegment> segments) {
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::size_t j = i + 1; j < segments.size();) {
            if (SameSegment(segments[i], segments[j]))
                segments.erase(segments.begin() + static_cast<long>(j));
            else
                ++j;
        }
    if (segments.empty()) return;
    points_ = {segments.front().first, segments.front().second};
    segments.erase(segments.begin());
    // One pass in the picked order can leave a segment behind that connects only to one
    // added later in the pass: pass again until a pass connects nothing.
    for (bool connected = true; connected;) {
        connected = false;
        for (std::size_t i = 0; i < segments.size();) {
            const OutlineSegment& s = segments[i];
            // A segment shorter than the tolerance would add no usable vertex, so it is never
            // connected. The erase ends the life of s, so i stays where it is to reach the segment
            // that moved up.
            if (!PointsNear(s.first, s.second) && (PrependIfConnected(s) || AppendIfConnected(s))) {
                segments.erase(segments.begin() + static_cast<long>(i));
                connected = true;
            } else {
                ++i;
            }
        }
    }
    while (points_.size() > 1 && PointsNear(points_.front(), points_.back())) points_.erase(points_.begin());
}

bool OutlineChain::PrependIfConnected(const OutlineSegment& s) {
    const sys::Point2d& first = points_.front();
    const bool a = PointsNear(s.first, first), b = PointsNear(s.second, first);
    // Equal flags mean that neither end touches the chain here, or that both do and there is no
    // far end to add.
    if (a == b) return false;
    const sys::Point2d& other = a ? s.second : s.first;
    // A far end that meets the chain's other end closes the outline: the segment is used up but
    // adds no vertex. A-B, B-C, C-A thus gives three points, not four.
    if (!PointsNear(other, points_.back())) points_.insert(points_.begin(), other);
    return true;
}

bool OutlineChain::AppendIfConnected(const OutlineSegment& s) {
    const sys::Point2d& last = points_.back();
    const bool a = PointsNear(s.first, last), b = PointsNear(s.second, last);
    if (a == b) return false;
    const sys::Point2d other = a ? s.second : s.first;
    if (!PointsNear(other, points_.front())) points_.push_back(other);
    return true;
}

std::vector<sys::Point2d> OutlineChain::CounterClockwise() {
    if (points_.size() < 3) return {};
    double twice = 0;
    // The cross products sum to twice the signed area, which is negative for a clockwise outline.
    for (std::size_t i = 0; i < points_.size(); ++i) twice += points_[i].Cross(points_[(i + 1) % points_.size()]);
    if (twice < 0) std::reverse(points_.begin(), points_.end());
    return points_;
}

} // namespace nostrel
