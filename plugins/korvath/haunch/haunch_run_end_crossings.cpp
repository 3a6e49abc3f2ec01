// Where a haunch bar's line meets the sides of the supports it runs into, and the bar inset
// of each kind of support: the geometry behind anchoring the ends of the bar runs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/haunch/haunch_support.h"
#include "plugins/korvath/haunch/haunch_whole_value.h"

namespace korvath {

namespace {

// A cosine: lines less than about 4.4 degrees apart count as parallel and give no crossing.
constexpr double kParallelSides = 0.997;
constexpr int kDefaultInset = 25;
constexpr int kColumnInset = 50;
constexpr int kBeamInsetBeyondCover = 10;
constexpr int kBeyondEdge = 50;
constexpr int kBehindNearer = 20;

// The parameter along a's line where it meets b's line; false when parallel.
bool Meet(const sys::Point2d& a, const sys::Point2d& da, const sys::Point2d& b, const sys::Point2d& db, double* t) {
    // For unit directions this is the sine of the angle between the lines, so values near 0 would
    // make the division below meaningless.
    const double cross = da.x * db.y - da.y * db.x;
    if (std::fabs(cross) < 1e-12) return false;
    const sys::Point2d w = b - a;
    *t = (w.x * db.y - w.y * db.x) / cross;
    return std::isfinite(*t);
}

} // namespace

// The result is a byte, so a beam's cover may be at most 245 before the 10 is added. A cover of 0
// is taken as not given and replaced by 25, which makes the inset 35.
std::uint8_t HaunchSupport::BarInset() const {
    if (kind == kHaunchOnColumn) return kColumnInset;
    if (kind != kHaunchOnBeam) return kDefaultInset;
    int cover = 0;
    ProjectCoverText(&cover, IsFoundationBeam() ? kFamilyColumn : kFamilySlab, nullptr);
    if (cover == 0) cover = kDefaultInset;
    return static_cast<std::uint8_t>(cover + kBeamInsetBeyondCover);
}

void HaunchSupport::AxisCrossings(const HaunchEdge& line, std::vector<int>* out) {
    out->clear();
    BuildEdges();
    for (const HaunchEdge& side : edges) {
        if (std::fabs(side.direction.Dot(line.direction)) > kParallelSides) continue;
        // The perpendicular points to the left of the side, which is inwards for an outline that
        // runs counterclockwise.
        const sys::Point2d moved = side.start + side.direction.Perpendicular();
        double along = 0;
        if (!Meet(moved, side.direction, line.start, line.direction, &along)) continue;
        // Here along is measured on the side, not on the bar's line. A side of length 400 accepts
        // values above 0 and up to 399, so a hit on its very corners is ignored.
        if (along <= 0 || along > side.length - 1) continue;
        const sys::Point2d crossing = moved + side.direction * along;
        // Negative when the side is crossed behind the line's start; FindRunEndCrossings relies on
        // that sign.
        out->push_back(HaunchWholeValue((crossing - line.start).Dot(line.direction)));
    }
}

void HaunchSupport::SideCrossings(const HaunchEdge& edge, std::vector<SideCrossing>* out, int tag) {
    BuildEdges();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const HaunchEdge& side = edges[i];
        if (std::fabs(side.direction.Dot(edge.direction)) > kParallelSides) continue;
        double along = 0;
        if (!Meet(side.start, side.direction, edge.start, edge.direction, &along)) continue;
        if (along <= 0 || along > side.length - 1) continue;
        // The low 16 bits take the side's index and the tag must leave them free: support 2 and
        // side 3 give 0x20003.
        out->push_back({tag | static_cast<std::int32_t>(i & 0xFFFF), side.start + side.direction * along});
    }
}

// Both lines count as endless, so the point may lie beyond the ends of the side or of the edge. On
// false, out is not written.
bool InsetSideIntersection(const HaunchEdge& side, const HaunchEdge& edge, sys::Point2d* out, int inset) {
    const sys::Point2d moved = side.start + side.direction.Perpendicular() * inset;
    double along = 0;
    if (std::fabs(side.direction.Dot(edge.direction)) > 1.0 - 1e-12 ||
        !Meet(edge.start, edge.direction, moved, side.direction, &along))
        return false;
    *out = edge.start + edge.direction * along;
    return true;
}

// Works in two stages: AxisCrossings gives the distances by which supports are chosen and ordered,
// then SideCrossings reports the crossed sides of those that remain. The codes hold indices into
// supports, so they are valid only while that list keeps its order.
void FindRunEndCrossings(const HaunchEdge& edge, std::vector<HaunchSupport*>& supports,
                         std::vector<SideCrossing>* out) {
    out->clear();
    struct Group {
        std::size_t index;
        std::vector<int> distances;
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < supports.size(); ++i) {
        HaunchSupport* s = supports[i];
        if (s == nullptr || (s->kind != kHaunchOnBeam && s->kind != kHaunchOnColumn)) continue;
        std::vector<int> d;
        s->AxisCrossings(edge, &d);
        std::sort(d.begin(), d.end());
        // A support first crossed at or behind the start of the edge is not one that the bar runs
        // into, so it is dropped whole.
        if (d.empty() || d.front() <= 0) continue;
        if (d.front() < edge.length) {
            // With an edge of 500 and crossings at 200 and 900, the 900 is beyond 550 and goes.
            // The support then counts as ending at 200, so one starting at 300 is not taken to be
            // hidden behind it.
            const auto beyond = std::find_if(d.begin() + 1, d.end(), [&](int v) { return v > edge.length + kBeyondEdge; });
            d.erase(beyond, d.end());
        }
        groups.push_back({i, std::move(d)});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.distances.front() < b.distances.front(); });
    for (std::size_t g = 1; g < groups.size(); ++g) {
        const std::vector<int>& previous = groups[g - 1].distances;
        // The second crossing is the far side of the nearer support. With 200 and 500, a next
        // support starting at 470 is below 480 and ends the list there, while one starting at 485
        // stays.
        const int prev = previous.size() > 1 ? previous[1] : previous[0];
        if (groups[g].distances.front() < prev - kBehindNearer) {
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g), groups.end());
            break;
        }
    }
    // The index moves to the high 16 bits, so it must stay below 32768 for the code to remain
    // positive.
    for (const Group& group : groups)
        supports[group.index]->SideCrossings(edge, out, static_cast<int>(group.index << 16));
}

} // namespace korvath
