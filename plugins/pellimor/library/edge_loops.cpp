/*
 * Finds closed loops by a depth-first walk over segments whose ends coincide, in whichever
 * direction each was drawn. The two finders start ExtendEdgeChain from opposite ends of the first
 * segment and copy the segments named by the resulting index chain. The chain is both the current
 * path and the record of segments in use, and the first loop found is taken, so the order of the
 * segments decides between several.
 */
#include "plugins/pellimor/library/edge_loops.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plugins/pellimor/library/recognition_tolerances.h"

namespace pellimor {
namespace {

// A level starts only while the chain holds at most this many segments.
constexpr std::size_t kDeepestChain = 20;

bool InChain(const std::vector<int>& chain, int k) {
    return std::find(chain.begin(), chain.end(), k) != chain.end();
}

void RemoveFromChain(std::vector<int>& chain, int k) {
    const auto at = std::find(chain.begin(), chain.end(), k);
    if (at != chain.end()) chain.erase(at);
}

sys::Point2d Midpoint(const StrokeSegment& s) {
    return {(s.start.point.x + s.end.point.x) / 2, (s.start.point.y + s.end.point.y) / 2};
}

} // namespace

bool PointsCoincide(const sys::Point2d& a, const sys::Point2d& b) {
    const double t = CurrentRecognitionTolerances().PointTolerance;
    // This is not transitive: with a tolerance of 1, x values 0, 0.6 and 1.2 coincide in
    // neighbouring pairs, but the first and last do not.
    return std::abs(a.x - b.x) < t && std::abs(a.y - b.y) < t;
}

void EdgeLoopBounds(const std::vector<StrokeSegment>& segments, double& maxX, double& maxY, double& minX,
                    double& minY) {
    // The caller gives the starting values; with no segments they stay as they are.
    for (const StrokeSegment& s : segments)
        for (const sys::Point2d& p : {s.start.point, s.end.point}) {
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
        }
}

bool ExtendEdgeChain(const std::vector<StrokeSegment>& segments, const sys::Point2d& target, int k,
                     const sys::Point2d& current, std::vector<int>& chain) {
    if (chain.size() > kDeepestChain) return false;
    if (InChain(chain, k)) return false;
    // The segment is entered before its neighbours are tried, so that deeper levels cannot use it
    // again.
    chain.push_back(k);
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        if (i == k) continue;
        const StrokeSegment& s = segments[static_cast<std::size_t>(i)];
        sys::Point2d next;
        if (PointsCoincide(s.start.point, current))
            next = s.end.point;
        else if (PointsCoincide(s.end.point, current))
            next = s.start.point;
        else
            continue;
        // The loop closes as soon as a neighbour's far end reaches the target, so no further level
        // is needed for the closing segment.
        if (PointsCoincide(next, target)) {
            if (!InChain(chain, i)) {
                chain.push_back(i);
                return true;
            }
            // The target was reached only through a segment already on the path, so this level
            // gives up and takes its own segment off again.
            RemoveFromChain(chain, k);
            return false;
        }
        if (ExtendEdgeChain(segments, target, i, next, chain)) return true;
        // A chain of 21 segments after a failed step makes every level above return as well.
        // Reaching the limit thus ends the whole search, not just this branch, and leaves the
        // chain filled.
        if (chain.size() > kDeepestChain) return false;
    }
    RemoveFromChain(chain, k);
    return false;
}

bool FindEdgeLoop(const std::vector<StrokeSegment>& segments, int a, std::vector<StrokeSegment>& loop) {
    loop.clear();
    if (a < 0 || a >= static_cast<int>(segments.size())) return false;
    const StrokeSegment& first = segments[static_cast<std::size_t>(a)];
    std::vector<int> chain;
    if (!ExtendEdgeChain(segments, first.start.point, a, first.end.point, chain)) return false;
    for (int i : chain) loop.push_back(segments[static_cast<std::size_t>(i)]);
    return true;
}

bool FindOrientedEdgeLoop(const std::vector<StrokeSegment>& segments, int a, std::vector<StrokeSegment>& loop) {
    loop.clear();
    // The check also turns away an empty list, so nearest[0] exists below.
    if (a < 0 || a >= static_cast<int>(segments.size())) return false;
    const StrokeSegment first = segments[static_cast<std::size_t>(a)];
    const sys::Point2d m = Midpoint(first);
    // The sort works on a copy; chain indexes therefore refer to nearest, not to the caller's
    // list.
    std::vector<StrokeSegment> nearest = segments;
    // Segment a, at distance 0, goes first.
    std::swap(nearest[0], nearest[static_cast<std::size_t>(a)]);
    auto distance = [&](const StrokeSegment& s) {
        const sys::Point2d c = Midpoint(s);
        return (c.x - m.x) * (c.x - m.x) + (c.y - m.y) * (c.y - m.y);
    };
    std::stable_sort(nearest.begin() + 1, nearest.end(),
                     [&](const StrokeSegment& x, const StrokeSegment& y) { return distance(x) < distance(y); });
    std::vector<int> chain;
    // The walk leaves from the start of the first segment and looks for its end, the reverse of
    // FindEdgeLoop.
    if (!ExtendEdgeChain(nearest, first.end.point, 0, first.start.point, chain)) return false;
    for (int i : chain) loop.push_back(nearest[static_cast<std::size_t>(i)]);
    // The start of the segment before is always the open joint. If the first runs A to B and the
    // next is stored as A to C, it is turned to C to A, and C becomes the joint for the one after.
    for (std::size_t b = 1; b < loop.size(); ++b)
        if (PointsCoincide(loop[b].start.point, loop[b - 1].start.point)) std::swap(loop[b].start, loop[b].end);
    return true;
}

} // namespace pellimor
