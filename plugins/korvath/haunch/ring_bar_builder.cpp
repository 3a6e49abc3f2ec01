/*
 * Cuts across each supporting beam at the ring spacing and turns the cross-sections it finds into
 * ring records. Build takes the supports one by one; AlongSupport sets the axis and the cuts,
 * SliceDepths measures one cut, and AddRing merges a finished group into an existing record or
 * appends a new one. slices_ and steps_ carry the measurements of one support between these
 * methods, with steps_[k] the change from slice k to slice k + 1. Both must be empty before the
 * next support starts.
 */
#include "plugins/korvath/haunch/ring_bar_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include "plugins/korvath/haunch/haunch_whole_value.h"

namespace korvath {

namespace {

constexpr double kFirstCut = 50.0;
constexpr int kSameStep = 5;
constexpr double kOnEdge = 1.0;

struct CutCrossing {
    double distance = 0;
    bool onRingPath = false;
};

// Where the cut line (through `at` along `cut`) crosses the edge, as a distance along the cut;
// false when the edge is parallel to it or the crossing lies off the edge.
bool CrossEdge(const sys::Point2d& at, const sys::Point2d& cut, const HaunchEdge& edge, double* distance) {
    // Solves at + cut * t = edge.start + edge.direction * s with cross products; a cross near zero
    // means the two are parallel and would make the divisions blow up.
    const double cross = cut.x * edge.direction.y - cut.y * edge.direction.x;
    if (std::fabs(cross) < 1e-12) return false;
    const sys::Point2d w = edge.start - at;
    const double t = (w.x * edge.direction.y - w.y * edge.direction.x) / cross;
    const double s = (w.x * cut.y - w.y * cut.x) / cross;
    if (!std::isfinite(t) || !std::isfinite(s)) return false;
    // The tolerance of 1 applies only past the edge's far end.
    if (s < 0 || s > edge.length + kOnEdge) return false;
    *distance = t;
    return true;
}

// Compares changes between slices, not widths, so an evenly tapering haunch stays in one group.
bool StepsDiffer(const RingSlice& a, const RingSlice& b) {
    return std::abs(a.left - b.left) > kSameStep || std::abs(a.right - b.right) > kSameStep;
}

} // namespace

RingBarBuilder::RingBarBuilder(std::vector<HaunchSupport*>& supports, std::vector<std::vector<HaunchEdge>> ringPaths,
                               sys::RebarSpacingSpec spec, int cover, std::uint64_t owner, int top, int height,
                               std::vector<JYRingRebar>& rings)
    : supports_(supports), ringPaths_(std::move(ringPaths)), spec_(spec), cover_(cover), owner_(owner), top_(top),
      height_(height), rings_(rings) {}

void RingBarBuilder::Build() {
    // A spacing of zero would keep the cutting loop in AlongSupport from ever ending, since the
    // remaining length would not shrink.
    if (ringPaths_.empty() || spec_.Spacing() <= 0) return;
    for (HaunchSupport* support : supports_) {
        if (support == nullptr || support->kind == kHaunchOnColumn || support->outline.size() < 2) continue;
        AlongSupport(*support);
        slices_.clear();
        steps_.clear();
    }
}

void RingBarBuilder::AlongSupport(HaunchSupport& beam) {
    beam.BuildEdges();
    if (beam.edges.size() < 2 || beam.edges[1].length <= 0) return;
    // The axis: from the middle of the outline's closing side along its second side.
    const sys::Point2d origin = (beam.outline.front() + beam.outline.back()) * 0.5;
    const sys::Point2d n = beam.edges[1].direction;
    const double length = beam.edges[1].length;
    bool seen = false;
    double lo = 0, hi = 0;
    for (const std::vector<HaunchEdge>& path : ringPaths_) {
        for (const HaunchEdge& edge : path) {
            for (const sys::Point2d& p : {edge.start, edge.end}) {
                // Ring points are projected on the axis and held within the beam: on a beam of
                // 3000, points at -200 and 1200 limit the cuts to 0 to 1200.
                const double x = std::clamp((p - origin).Dot(n), 0.0, length);
                lo = seen ? std::min(lo, x) : x;
                hi = seen ? std::max(hi, x) : x;
                seen = true;
            }
        }
    }
    if (!seen) lo = 0;
    // With no ring point, or with all of them at or before the start, the whole beam is taken.
    if (hi == 0) hi = length;
    sys::Point2d start = origin + n * lo;
    sys::Point2d end = origin + n * hi;
    HaunchEdge axis(start, end);
    if (axis.length <= 0) return;
    // The cuts start from the end that lies nearer a column.
    double a = std::numeric_limits<double>::infinity();
    double b = a;
    for (HaunchSupport* other : supports_) {
        if (other == nullptr || other->kind == kHaunchOnBeam) continue;
        std::vector<int> distances;
        other->AxisCrossings(axis, &distances);
        for (const int d : distances) {
            a = std::min(a, std::fabs(static_cast<double>(d)));
            b = std::min(b, std::fabs(axis.length - static_cast<double>(d)));
        }
    }
    // a and b are the smallest distances from a column crossing to the start and to the end. On an
    // axis of 3000 with one crossing at 2800 they are 2800 and 200, so the ends are swapped.
    // Without columns both stay infinite and the direction is kept.
    if (a > b) {
        std::swap(start, end);
        axis = HaunchEdge(start, end);
    }
    const sys::Point2d o = axis.direction;
    const int spacing = spec_.Spacing();
    sys::Point2d at = start + o * kFirstCut;
    double remaining = axis.length - kFirstCut;
    double first = kFirstCut;
    for (;;) {
        // The cut comes before the length test, so even a short axis gets one. An axis of 1000 at
        // spacing 200 is cut at 50, 250, 450, 650 and 850.
        SliceDepths(at, o, beam.width);
        // Until a cut yields a slice, the start of the first ring moves on with the cuts.
        if (slices_.empty()) first += spacing;
        at = at + o * static_cast<double>(spacing);
        if (remaining < spacing - 1) break;
        remaining -= spacing;
    }
    sys::Point2d ring = start + o * first;
    std::vector<RingSlice> group;
    if (steps_.size() >= 2) {
        group.push_back(slices_[0]);
        for (std::size_t k = 1; k < steps_.size(); ++k) {
            // A differing step closes the group at slice k, and the next group opens at slice k +
            // 1. Left widths of 100, 100, 100, 200, 200, 200 have steps 0, 0, 100, 0, 0; the jump
            // at k = 2 ends the first group, giving two groups of three.
            if (StepsDiffer(steps_[k], steps_[k - 1])) {
                group.push_back(slices_[k]);
                // Must be worked out before AddRing, which empties the group.
                const sys::Point2d last = ring + o * (static_cast<double>(group.size() - 1) * spacing);
                AddRing(ring, last, o, group);
                if (k + 1 < slices_.size()) group.push_back(slices_[k + 1]);
                ++k;
                ring = last + o * static_cast<double>(spacing);
            } else {
                group.push_back(slices_[k]);
                if (k + 1 == steps_.size()) group.push_back(slices_.back());
            }
        }
        const double run = group.size() == 1 ? kFirstCut : static_cast<double>(group.size() - 1) * spacing;
        AddRing(ring, ring + o * run, o, group);
    } else {
        // With fewer than two steps there is nothing to compare, so the slices form one group.
        const double run = steps_.empty() ? kFirstCut : static_cast<double>(spacing) * static_cast<double>(steps_.size());
        group = slices_;
        AddRing(ring, ring + o * run, o, group);
    }
}

void RingBarBuilder::SliceDepths(const sys::Point2d& at, const sys::Point2d& axis, int width) {
    const sys::Point2d cut = axis.Perpendicular();
    std::vector<CutCrossing> crossings;
    // Any support that is not a column can bound the cut, not just the beam being followed.
    for (HaunchSupport* support : supports_) {
        if (support == nullptr || support->kind == kHaunchOnColumn) continue;
        support->BuildEdges();
        for (const HaunchEdge& side : support->edges) {
            double d = 0;
            if (!CrossEdge(at, cut, side, &d)) continue;
            // A support's face lies the cover beyond the ring.
            d = d <= 0 ? d + cover_ : d - cover_;
            crossings.push_back({d, false});
        }
    }
    for (const std::vector<HaunchEdge>& path : ringPaths_) {
        for (const HaunchEdge& edge : path) {
            double d = 0;
            if (CrossEdge(at, cut, edge, &d)) crossings.push_back({d, true});
        }
    }
    // Distances are signed, so after sorting the first ring crossing is the right side and the
    // last one the left.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const CutCrossing& x, const CutCrossing& y) { return x.distance < y.distance; });
    int firstRing = -1, lastRing = -1, ringCrossings = 0;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        if (!crossings[i].onRingPath) continue;
        if (firstRing < 0) firstRing = static_cast<int>(i);
        lastRing = static_cast<int>(i);
        ++ringCrossings;
    }
    if (ringCrossings == 0) return;
    int right = firstRing;
    int left = lastRing;
    if (ringCrossings == 1) {
        // The ring closes on the far side of the axis at the beam's face; a cut with nothing
        // there gives no slice.
        int other = -1;
        // The crossings are sorted, so each search finds the one nearest the axis on the other
        // side. With faces at -125 and 125 and the ring path at 400, the slice is 400 to the left
        // and 125 to the right.
        if (crossings[static_cast<std::size_t>(firstRing)].distance < 0) {
            for (std::size_t i = 0; i < crossings.size() && other < 0; ++i)
                if (crossings[i].distance > 0) other = static_cast<int>(i);
            if (other < 0) return;
            left = other;
        } else {
            for (std::size_t i = crossings.size(); i-- > 0 && other < 0;)
                if (crossings[i].distance < 0) other = static_cast<int>(i);
            if (other < 0) return;
            right = other;
        }
    }
    const RingSlice slice{HaunchWholeValue(std::fabs(crossings[static_cast<std::size_t>(left)].distance)),
                          HaunchWholeValue(std::fabs(crossings[static_cast<std::size_t>(right)].distance))};
    // A ring narrower than the beam is dropped and leaves neither a slice nor a step.
    if (slice.left + slice.right < width) return;
    if (!slices_.empty())
        steps_.push_back({slice.left - slices_.back().left, slice.right - slices_.back().right});
    slices_.push_back(slice);
}

void RingBarBuilder::AddRing(const sys::Point2d& start, const sys::Point2d& end, const sys::Point2d& direction,
                             std::vector<RingSlice>& slices) {
    if (slices.empty()) return;
    // The first record that accepts the run takes it. TryMerge compares only widths and run
    // length, not spec, top or height.
    for (JYRingRebar& ring : rings_)
        if (ring.TryMerge(start, end, slices)) return;
    // end serves only the merge test; a new record derives its own run from the slices.
    rings_.emplace_back(owner_, spec_, top_, height_, start, direction, slices);
    slices.clear();
}

} // namespace korvath
