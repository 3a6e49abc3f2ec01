#include "plugins/korvath/roof/cover_bar_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

constexpr double kParallelDot = 0.9997;
// An edge must run this far under the line, and sides may be this far off their width or
// each other's line.
constexpr double kSlack = 5.0;

// The edge turned to run along the line, when it counts under it.
bool CountingEdge(const OutlineEdge& edge, const CoverLine& line, DirectedSegment* out) {
    if (edge.length <= 0.0) return false;
    const double dot = edge.direction.Dot(line.direction);
    if (std::fabs(dot) < line.tolerance) return false;
    DirectedSegment e(edge.start, edge.end);
    if (dot < 0) e.Reverse();
    const double a = e.start.Subtract(line.start).Dot(e.direction);
    const double b = e.end.Subtract(line.start).Dot(e.direction);
    if (!(std::max(a, 0.0) <= std::min(line.length, b) - kSlack)) return false;
    *out = e;
    return true;
}

// The piece starts on the side's line, running its way.
bool OnLineOf(const DirectedSegment& piece, const DirectedSegment& side) {
    if (std::fabs(piece.direction.Dot(side.direction)) < kParallelDot) return false;
    const double across = piece.start.Subtract(side.start).Dot(side.direction.Perpendicular());
    return std::fabs(across) <= kSlack;
}

bool Coincide(const CoverSupport& a, const CoverSupport& b, bool* crosswise) {
    if (a.width != b.width || a.sides[0].empty() || a.sides[1].empty() || b.sides[0].empty() ||
        b.sides[1].empty()) {
        return false;
    }
    const auto on = [](const DirectedSegment& x, const DirectedSegment& y) { return OnLineOf(x, y) || OnLineOf(y, x); };
    if (on(a.sides[0][0], b.sides[0][0]) && on(a.sides[1][0], b.sides[1][0])) {
        *crosswise = false;
        return true;
    }
    if (on(a.sides[0][0], b.sides[1][0]) && on(a.sides[1][0], b.sides[0][0])) {
        *crosswise = true;
        return true;
    }
    return false;
}

// The side's line cut to the projections of the line's two ends.
DirectedSegment CutToLine(const DirectedSegment& side, const CoverLine& line) {
    const sys::Point2d d = side.direction;
    const auto project = [&](const sys::Point2d& p) { return side.start.Add(d.Multiply(p.Subtract(side.start).Dot(d))); };
    DirectedSegment cut;
    cut.start = project(line.start);
    cut.end = project(line.end);
    cut.direction = d;
    cut.length = cut.end.Subtract(cut.start).Dot(d);
    return cut;
}

// Strictly between the two sides across the first one, in whole millimetres; any point when
// the sides coincide.
bool Between(const sys::Point2d& p, const CoverSupport& support) {
    const DirectedSegment& first = support.sides[0][0];
    const sys::Point2d n = first.direction.Perpendicular();
    const auto at = [&](const sys::Point2d& q) {
        return static_cast<long long>(std::clamp(q.Subtract(first.start).Dot(n), -4.0e18, 4.0e18));
    };
    const long long second = at(support.sides[1][0].start);
    if (second == 0) return true;
    const long long point = at(p);
    return second > 0 ? (point > 0 && point < second) : (point < 0 && point > second);
}

} // namespace

CoverLine MakeCoverLine(sys::Point2d s, sys::Point2d t, const DirectedSegment* reference) {
    CoverLine line;
    line.direction = t.Subtract(s).Normalized();
    if (reference != nullptr) {
        const sys::Point2d across = reference->direction.Perpendicular();
        if (across.Dot(line.direction) < 0) std::swap(s, t);
        line.direction = across;
        line.tolerance = kParallelDot;
        line.reference = reference;
    }
    line.start = s;
    line.end = t;
    line.length = std::fabs(t.Subtract(s).Dot(line.direction));
    return line;
}

int CoverSupportWidth(const BeamSupport& support, int index) {
    if (support.kind == kSupportWall) return support.wallThickness;
    if (support.kind != kSupportBeam || support.entity == nullptr) return 0;
    BeamSpanWidth query;
    query.index = index;
    if (!support.entity->GetProperty(kBeamSpanWidth, &query) || !std::isfinite(query.width)) return 0;
    return static_cast<int>(std::clamp(query.width, 0.0, 1.0e9));
}

void CollectCoverSupports(BeamSupport& support, const CoverLine& line, std::vector<CoverSupport>* supports,
                          std::vector<DirectedSegment>* loose) {
    const bool wallOrBeam = support.kind == kSupportWall || support.kind == kSupportBeam;
    for (SupportPart& part : support.parts) {
        part.BuildEdges();
        std::vector<DirectedSegment> counting;
        for (const OutlineEdge& edge : part.edges) {
            DirectedSegment e;
            if (CountingEdge(edge, line, &e)) counting.push_back(e);
        }
        if (!wallOrBeam) {
            if (counting.size() > 1 && loose != nullptr) loose->insert(loose->end(), counting.begin(), counting.end());
            continue;
        }
        if (counting.size() != 2) continue;
        const int width = CoverSupportWidth(support, part.index);
        const sys::Point2d across = counting[0].direction.Perpendicular();
        const double apart = std::fabs(counting[1].start.Subtract(counting[0].start).Dot(across));
        if (std::fabs(apart - width) > kSlack) continue;
        sys::Point2d base = line.start;
        sys::Point2d direction = across;
        double low = -width;
        double high = width;
        if (line.reference != nullptr) {
            base = line.reference->start;
            direction = line.reference->direction;
            low = 0.0;
            high = line.reference->length;
        }
        double at[2] = {counting[0].start.Subtract(base).Dot(direction), counting[1].start.Subtract(base).Dot(direction)};
        if (at[1] < at[0]) {
            std::swap(counting[0], counting[1]);
            std::swap(at[0], at[1]);
        }
        if ((at[0] < low && at[1] < low) || (at[0] > high && at[1] > high)) continue;
        CoverSupport found;
        found.kind = support.kind;
        found.width = width;
        found.sides[0].push_back(counting[0]);
        found.sides[1].push_back(counting[1]);
        if (supports != nullptr) supports->push_back(std::move(found));
    }
}

bool PlaceCoverBar(const CoverLine& line, std::vector<CoverSupport> supports,
                   const std::vector<DirectedSegment>& loose, const RoofSlabProjectSettings& settings,
                   RoofCoverBarSet* data, CoverBarPlacement* out) {
    if (supports.empty() || data == nullptr || out == nullptr) return false;
    // Coinciding supports (one member's outline seen twice, two members on one line) are one.
    for (std::size_t i = 0; i < supports.size(); ++i)
        for (std::size_t j = i + 1; j < supports.size();) {
            bool crosswise = false;
            if (!Coincide(supports[i], supports[j], &crosswise)) {
                ++j;
                continue;
            }
            for (int k = 0; k < 2; ++k) {
                std::vector<DirectedSegment>& from = supports[j].sides[crosswise ? 1 - k : k];
                supports[i].sides[k].insert(supports[i].sides[k].end(), from.begin(), from.end());
            }
            supports.erase(supports.begin() + static_cast<std::ptrdiff_t>(j));
        }
    for (const DirectedSegment& edge : loose) {
        bool placed = false;
        for (CoverSupport& support : supports) {
            for (int k = 0; k < 2 && !placed; ++k)
                if (OnLineOf(edge, support.sides[k][0])) {
                    support.sides[k].push_back(edge);
                    placed = true;
                }
            if (placed) break;
        }
    }
    const sys::Point2d across =
        line.reference != nullptr ? line.reference->direction : supports[0].sides[0][0].direction.Perpendicular();
    for (CoverSupport& support : supports) {
        for (std::vector<DirectedSegment>& side : support.sides)
            side = {CutToLine(side[0], line)};
        const auto at = [&](const DirectedSegment& side) { return side.start.Subtract(line.start).Dot(across); };
        if (at(support.sides[1][0]) < at(support.sides[0][0])) std::swap(support.sides[0], support.sides[1]);
    }
    std::stable_sort(supports.begin(), supports.end(), [&](const CoverSupport& a, const CoverSupport& b) {
        return a.sides[0][0].start.Subtract(line.start).Dot(across) < b.sides[0][0].start.Subtract(line.start).Dot(across);
    });
    const CoverSupport& first = supports.front();
    const CoverSupport& last = supports.back();
    const bool single = supports.size() == 1;
    const int edgeMode = settings.LabelMode(false);
    const bool toMiddle = settings.LabelMode(true) == 1;
    const auto endOffset = [&](const CoverSupport& support) {
        if (edgeMode != 0) return support.width / 2.0;
        const int deduction = settings.coverSupportDeduction;
        return deduction >= first.width ? 50.0 : static_cast<double>(deduction);
    };
    const int midHook = settings.HookLength(data->bars.spec, 3);
    const int supportHook = settings.HookLength(data->bars.spec, 4);
    out->leftHook = midHook;
    out->rightHook = midHook;
    sys::Point2d& p1 = out->leftPoint;
    sys::Point2d& p2 = out->rightPoint;
    if (line.reference != nullptr) {
        const sys::Point2d r = line.reference->direction;
        p1 = first.sides[0][0].start;
        p2 = last.sides[1][0].start;
        if (Between(line.reference->start, first)) {
            if (data->rightLength == 0) data->rightLength = data->leftLength;
            data->leftLength = 0;
            p1 = p1.Add(r.Multiply(endOffset(first)));
            if (single) p2 = p1;
            out->leftHook = supportHook;
        } else if (toMiddle) {
            p1 = p1.Add(r.Multiply(first.width / 2.0));
        }
        if (Between(line.reference->end, last)) {
            data->rightLength = 0;
            p2 = p2.Subtract(r.Multiply(endOffset(last)));
            if (single) p1 = p2;
            out->rightHook = supportHook;
        } else if (toMiddle) {
            p2 = p2.Subtract(r.Multiply(first.width / 2.0));
        }
    } else {
        p2 = first.sides[0][0].start;
        p1 = last.sides[1][0].start;
        const sys::Point2d a = p2.Subtract(p1).Normalized();
        if (data->leftLength == 0) {
            p1 = p1.Add(a.Multiply(endOffset(first)));
            p2 = p1;
            out->leftHook = supportHook;
        } else if (toMiddle) {
            p1 = p1.Add(a.Multiply(first.width / 2.0));
        }
        if (data->rightLength == 0) {
            p2 = p2.Subtract(a.Multiply(endOffset(last)));
            p1 = p2;
            out->rightHook = supportHook;
        } else if (toMiddle) {
            p2 = p2.Subtract(a.Multiply(first.width / 2.0));
        }
    }
    const DirectedSegment& side = first.sides[1][0];
    out->lineMid = p1.Add(p2).Multiply(0.5);
    out->lineFar = out->lineMid.Add(side.direction.Multiply(side.length));
    return true;
}

} // namespace korvath
