// sys::ZrAxisGrid::AddLine: a new vertical or horizontal grid line, refused when it would
// lie on an existing one, with the lines across it extended to overhang it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tolvek/sys/builtin/zr_axis_grid.h"

namespace sys {

namespace {

constexpr double kOverhang = 500.0;    // how far lines run past the outermost crossing line
constexpr double kSameLineGap = 100.0; // lines of one kind closer than this may coincide

// A straight line's position across its kind: x of a vertical line, y of a horizontal one.
double Position(const AxisLine& line, bool vertical) {
    return vertical ? line.start.x : line.start.y;
}

// A coordinate along a line's own direction: y of a vertical line, x of a horizontal one.
double& Along(Point2d& p, bool vertical) {
    return vertical ? p.y : p.x;
}

} // namespace

int ZrAxisGrid::AddLine(const Point2d& start, const Point2d& end, double bulge, const wchar_t* label) {
    AxisLine added;
    added.start = ToLocal(start);
    added.end = ToLocal(end);
    added.bulge = static_cast<float>(std::clamp(bulge, -1e30, 1e30));
    added.label = label ? label : L"";
    const int kind = LineKind(added);
    if (kind != kVertical && kind != kHorizontal) return 0;
    const bool vertical = kind == kVertical;

    // Exactly axis-parallel: the start takes the end's cross coordinate.
    if (vertical)
        added.start.x = added.end.x;
    else
        added.start.y = added.end.y;
    const double length = (added.end - added.start).Length();
    const double position = Position(added, vertical);
    const Point2d direction = LineDirection(added);

    // Refuse a line lying on one of its kind over more than half its length.
    std::vector<AxisLine*> sameKind;
    for (AxisLine& line : lines_) {
        if (LineKind(line) != kind) continue;
        if (std::fabs(Position(line, vertical) - position) < kSameLineGap) {
            double t0 = (line.start - added.start).Dot(direction);
            double t1 = (line.end - added.start).Dot(direction);
            if (t0 > t1) std::swap(t0, t1);
            const double w = std::max(t0, 0.0);
            const double a = std::min(t1, length);
            if (w < a && a - w > length / 2) return 0;
        }
        sameKind.push_back(&line);
    }

    // Lines of the other kind whose position lies along the new line and that stop short
    // of it are candidates to be extended at that end.
    const double from = Along(added.start, vertical);
    const double to = Along(added.end, vertical);
    const int otherKind = vertical ? kHorizontal : kVertical;
    std::vector<AxisLine*> endCandidates;
    std::vector<AxisLine*> startCandidates;
    for (AxisLine& line : lines_) {
        if (LineKind(line) != otherKind) continue;
        const double p = Position(line, !vertical);
        // Either way round: a line drawn from its end to its start crosses the same lines.
        if (p < std::min(from, to) || p > std::max(from, to)) continue;
        if (Along(line.end, !vertical) < position + kOverhang)
            endCandidates.push_back(&line);
        else if (Along(line.start, !vertical) > position - kOverhang)
            startCandidates.push_back(&line);
    }

    // A candidate is extended only when the new line is the first of its kind (in storage
    // order, the new one last) that it would have to reach: lines already beyond a line of
    // the kind stay as they are.
    sameKind.push_back(&added);
    for (AxisLine* line : endCandidates) {
        const double reach = Along(line->end, !vertical);
        const auto first = std::find_if(sameKind.begin(), sameKind.end(), [&](const AxisLine* l) {
            return Position(*l, vertical) + kOverhang > reach;
        });
        if (first != sameKind.end() && *first == &added) Along(line->end, !vertical) = position + kOverhang;
    }
    for (AxisLine* line : startCandidates) {
        const double reach = Along(line->start, !vertical);
        const auto first = std::find_if(sameKind.begin(), sameKind.end(), [&](const AxisLine* l) {
            return Position(*l, vertical) - kOverhang < reach;
        });
        if (first != sameKind.end() && *first == &added) Along(line->start, !vertical) = position - kOverhang;
    }

    lines_.push_back(std::move(added));
    RebuildDimensions();
    return 1;
}

} // namespace sys
