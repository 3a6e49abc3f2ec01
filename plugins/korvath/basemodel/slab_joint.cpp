/*
 * Finds where two slab outlines run along each other and sizes the step between the slabs.
 * Outlines become edges with unit directions, pairs of edges yield shared pieces lying on the
 * lower slab's edges, and the pieces are joined into polylines from which the joint's solids are
 * offset. The step is worked out separately, from levels, thicknesses and the bottom cover. No
 * state is kept between calls.
 */
#include "plugins/korvath/basemodel/slab_joint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace korvath {

namespace {

// Cosine of about 0.14 degrees, tested without its sign because the two slabs may run along their
// border in opposite directions.
constexpr double kParallel = 0.999997;
constexpr double kCollinear = 2.0;
// Shared pieces must be longer than this.
constexpr double kMinShared = 30.0;
constexpr double kChainTolerance = 1.0;
// Tops further apart than this make the transition as wide as the thicker slab.
constexpr int kTopTolerance = 10;

bool Same(const sys::Point2d& a, const sys::Point2d& b) {
    return std::abs(a.x - b.x) <= kChainTolerance && std::abs(a.y - b.y) <= kChainTolerance;
}

} // namespace

std::vector<SlabEdge> BuildOutlineEdges(const std::vector<sys::Point2d>& outline) {
    std::vector<SlabEdge> edges;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t p = i == 0 ? n - 1 : i - 1;
        const sys::Point2d d = outline[i] - outline[p];
        SlabEdge e;
        e.index = static_cast<int>(p);
        e.start = outline[p];
        e.direction = d.Normalized();
        e.length = d.Dot(e.direction);
        edges.push_back(e);
    }
    return edges;
}

std::vector<BorderSegment> FindSharedSegments(const std::vector<SlabEdge>& lower,
                                              const std::vector<SlabEdge>& upper) {
    std::vector<BorderSegment> segments;
    for (const SlabEdge& e : lower) {
        const sys::Point2d n = e.direction.Perpendicular();
        for (const SlabEdge& f : upper) {
            if (std::abs(e.direction.Dot(f.direction)) <= kParallel) continue;
            // Only f's start is measured; the parallel test limits how far the rest strays, to
            // about 2.4 mm per metre.
            if (std::abs((f.start - e.start).Dot(n)) >= kCollinear) continue;
            const sys::Point2d fEnd = f.start + f.direction * f.length;
            const double t1 = (f.start - e.start).Dot(e.direction);
            const double t2 = (fEnd - e.start).Dot(e.direction);
            // An opposite f gives t1 > t2, hence the sorting. With e 1000 long and f running from
            // 1200 back to 400, lo is 400 and hi 1000. Edges that miss each other give lo above hi
            // and drop out.
            const double lo = std::max(0.0, std::min(t1, t2));
            const double hi = std::min(std::max(t1, t2), e.length);
            if (lo + kMinShared < hi) segments.push_back({e.start + e.direction * lo, e.start + e.direction * hi});
        }
    }
    return segments;
}

std::vector<std::vector<sys::Point2d>> ChainSegments(const std::vector<BorderSegment>& segments) {
    std::vector<std::vector<sys::Point2d>> chains;
    std::vector<BorderSegment> work = segments;
    while (!work.empty()) {
        chains.push_back({work.front().start, work.front().end});
        work.erase(work.begin());
        bool joined = true;
        // A join moves a chain's end, so the scan restarts: a piece passed over before may fit
        // now. When nothing joins, the next piece starts a new chain.
        while (joined && !work.empty()) {
            joined = false;
            for (std::size_t k = 0; k < work.size() && !joined; ++k) {
                const BorderSegment& s = work[k];
                for (auto& chain : chains) {
                    if (Same(chain.front(), s.start)) {
                        chain.insert(chain.begin(), s.end);
                    } else if (Same(chain.front(), s.end)) {
                        chain.insert(chain.begin(), s.start);
                    } else if (Same(chain.back(), s.start)) {
                        chain.push_back(s.end);
                    } else if (Same(chain.back(), s.end)) {
                        chain.push_back(s.start);
                    } else {
                        continue;
                    }
                    joined = true;
                    break;
                }
                if (joined) work.erase(work.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
    }
    return chains;
}

SlabStep StepBetween(const SlabLevels& upper, const SlabLevels& lower, bool deductCovers, int bottomCover) {
    SlabStep step;
    step.K = std::abs(lower.bottom - upper.bottom);
    // Leaves before the covers are added, so equal bottoms give all zeros.
    if (step.K == 0) return step;
    if (std::abs(upper.Top() - lower.Top()) > kTopTolerance) step.X = std::max(upper.thickness, lower.thickness);
    if (deductCovers) {
        // The bottom cover seen across the 45-degree face.
        step.X += static_cast<int>(std::trunc(bottomCover * -0.70710678118654752));
        step.K += bottomCover;
    }
    // Bottoms 500 apart, equal tops and a cover of 40 give X = -28, K = 540 and Z = 512: X may be
    // negative, and Z - X = K makes the face 45 degrees.
    step.Z = static_cast<int>(std::trunc(step.X + step.K / std::tan(0.7853981633974483)));
    return step;
}

} // namespace korvath
