// sys::ZrAxisGrid::RebuildDimensions: the chain of dimensions along the outline of the
// grid, from the crossings of its vertical and horizontal lines.
//
// A node is a crossing of a vertical and a horizontal line (a line ending on the other
// counts). Along each line the nodes are sorted, which gives every node up to four
// neighbours. A node that lacks a neighbour lies on the outline and gives the segments to
// its neighbours, each segment once:
//
//     left and right neighbours  -> bottom or top edge: segments left and right
//     lower and upper neighbours -> left or right edge: segments down and up
//     otherwise (corners, ends)  -> one segment to each neighbour it has
//
// The segments are oriented clockwise round the grid (right to left below it, upward on
// its left side), so that each one's left normal points out of the grid.
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

#include "tolvek/sys/builtin/zr_axis_grid.h"

namespace sys {

namespace {

enum Side { kLeft, kRight, kDown, kUp };

struct Node {
    Point2d point;
    std::size_t vertical = 0;   // index of the vertical line
    std::size_t horizontal = 0; // index of the horizontal line
    std::array<int, 4> neighbour{-1, -1, -1, -1};
    std::array<bool, 4> done{};

    bool Has(Side s) const { return neighbour[s] >= 0; }
};

// Where a coordinate lies against a line's position: -1 below, +1 above, 0 on it (within 1).
int Classify(double value, double position) {
    if (value < position - 1.0) return -1;
    if (value > position + 1.0) return 1;
    return 0;
}

Side Opposite(Side s) {
    switch (s) {
    case kLeft:
        return kRight;
    case kRight:
        return kLeft;
    case kDown:
        return kUp;
    default:
        return kDown;
    }
}

// Links consecutive nodes of one line, sorted along it by the given coordinate.
void LinkAlong(std::vector<Node>& nodes, std::vector<int>& members, bool byY) {
    std::stable_sort(members.begin(), members.end(), [&](int a, int b) {
        return byY ? nodes[a].point.y < nodes[b].point.y : nodes[a].point.x < nodes[b].point.x;
    });
    const Side before = byY ? kDown : kLeft;
    const Side after = byY ? kUp : kRight;
    for (std::size_t k = 1; k < members.size(); ++k) {
        nodes[members[k]].neighbour[before] = members[k - 1];
        nodes[members[k - 1]].neighbour[after] = members[k];
    }
}

} // namespace

void ZrAxisGrid::RebuildDimensions() {
    BuildDimensions();
}

const std::vector<Segment2d>& ZrAxisGrid::Dimensions() const {
    static std::mutex pending;
    std::lock_guard<std::mutex> lock(pending);
    if (dimensionsPending_) BuildDimensions();
    return dimensions_;
}

void ZrAxisGrid::BuildDimensions() const {
    dimensionsPending_ = false;
    dimensions_.clear();

    std::vector<Node> nodes;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const int ki = LineKind(lines_[i]);
        if (ki != kVertical && ki != kHorizontal) continue;
        for (std::size_t j = i + 1; j < lines_.size(); ++j) {
            const int kj = LineKind(lines_[j]);
            if (kj == ki || (kj != kVertical && kj != kHorizontal)) continue;
            const std::size_t v = ki == kVertical ? i : j;
            const std::size_t h = ki == kVertical ? j : i;
            const AxisLine& vl = lines_[v];
            const AxisLine& hl = lines_[h];
            const double x = vl.start.x;
            const double y = hl.start.y;
            if (Classify(hl.start.x, x) == Classify(hl.end.x, x)) continue;
            if (Classify(vl.start.y, y) == Classify(vl.end.y, y)) continue;
            Node node;
            node.point = {x, y};
            node.vertical = v;
            node.horizontal = h;
            nodes.push_back(node);
        }
    }

    std::vector<std::vector<int>> byLine(lines_.size());
    for (std::size_t n = 0; n < nodes.size(); ++n)
        byLine[nodes[n].vertical].push_back(static_cast<int>(n));
    for (std::size_t l = 0; l < lines_.size(); ++l)
        if (!byLine[l].empty()) LinkAlong(nodes, byLine[l], true);
    for (auto& members : byLine)
        members.clear();
    for (std::size_t n = 0; n < nodes.size(); ++n)
        byLine[nodes[n].horizontal].push_back(static_cast<int>(n));
    for (std::size_t l = 0; l < lines_.size(); ++l)
        if (!byLine[l].empty()) LinkAlong(nodes, byLine[l], false);

    for (Node& node : nodes) {
        if (node.Has(kLeft) && node.Has(kRight) && node.Has(kDown) && node.Has(kUp)) continue;
        auto emit = [&](Side side) {
            if (!node.Has(side) || node.done[side]) return;
            node.done[side] = true;
            Node& other = nodes[node.neighbour[side]];
            other.done[Opposite(side)] = true;
            Segment2d segment;
            if (side == kLeft || side == kRight) {
                const Point2d& left = side == kLeft ? other.point : node.point;
                const Point2d& right = side == kLeft ? node.point : other.point;
                segment = node.Has(kUp) ? Segment2d(right, left) : Segment2d(left, right);
            } else {
                const Point2d& lower = side == kDown ? other.point : node.point;
                const Point2d& upper = side == kDown ? node.point : other.point;
                segment = node.Has(kLeft) ? Segment2d(upper, lower) : Segment2d(lower, upper);
            }
            dimensions_.push_back(segment);
        };
        if (node.Has(kLeft) && node.Has(kRight)) {
            emit(kLeft);
            emit(kRight);
        } else if (node.Has(kDown) && node.Has(kUp)) {
            emit(kDown);
            emit(kUp);
        } else {
            emit(kLeft);
            emit(kRight);
            emit(kDown);
            emit(kUp);
        }
    }
}

} // namespace sys
