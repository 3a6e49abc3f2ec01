// BeamRebarCalculator: the bars of a span whose top follows sloped or folded slabs. Every bar
// is laid on the span's upper faces at its own depth below the top; top bars that stop
// inside the span lap with the support bars along the slope, and bottom bars that are not
// anchored into the supports are cut back by a tenth of the span at each end.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/lap_length_memo.h"
#include "plugins/korvath/beamcalc/top_profile_height.h"

namespace korvath {

namespace {

constexpr std::uint8_t kOnTopFaces = 0x02;
constexpr std::uint32_t kLappedAlongTop = 7;

sys::Point3d Along(const sys::Point3d& a, const sys::Point3d& b, double length) {
    const double n = b.Subtract(a).Length();
    if (n <= 0.0) return a;
    const double f = length / n;
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

// The beam's top as one 3D polyline: the top profiles of its spans in span order.
std::vector<sys::Point3d> BeamTop(const BeamRebarCalculator& c) {
    std::vector<sys::Point3d> top;
    if (c.context == nullptr) return top;
    for (const auto& calculator : c.context->calculators) {
        if (calculator == nullptr || calculator->span == nullptr) continue;
        for (const sys::Point3d& p : calculator->span->topProfile) {
            if (!top.empty() && std::abs(top.back().x - p.x) < 1 && std::abs(top.back().y - p.y) < 1) continue;
            top.push_back(p);
        }
    }
    return top;
}

// The path laid on the span's upper faces, lowered by the depth of its first point below the
// span's top: every point takes the top's height there less that depth, and points are put
// in where the top folds between two points of the path.
std::vector<sys::Point3d> DrapedAtDepth(const BeamRebarCalculator& c, const std::vector<sys::Point3d>& path) {
    const std::vector<sys::Point3d> top = BeamTop(c);
    if (top.size() < 2 || path.empty()) return path;
    const double depth = c.topLevel - path.front().z;
    std::vector<sys::Point3d> out;
    const auto lay = [&](double x, double y) {
        const double z = std::trunc(TopHeightAt(top, x, y) - depth);
        if (!out.empty() && std::abs(out.back().x - x) < 1 && std::abs(out.back().y - y) < 1) return;
        out.emplace_back(x, y, z);
    };
    const double reach = std::max(1.0, c.section.width * 1.0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        lay(path[i].x, path[i].y);
        if (i + 1 == path.size()) break;
        // The folds of the top between this point and the next, in order along the path.
        std::vector<double> folds;
        for (std::size_t k = 1; k + 1 < top.size(); ++k) {
            double across = 0.0;
            const double t = AlongSegment(path[i], path[i + 1], top[k].x, top[k].y, &across);
            if (t > 0.0 && t < 1.0 && across <= reach) folds.push_back(t);
        }
        std::sort(folds.begin(), folds.end());
        for (double t : folds)
            lay(path[i].x + (path[i + 1].x - path[i].x) * t, path[i].y + (path[i + 1].y - path[i].y) * t);
    }
    return out;
}

// Cuts `length` off the start (or end) of the path, measured along it; segments used up
// whole are dropped.
void CutBack(std::vector<sys::Point3d>& path, int length, bool atStart) {
    double rest = length;
    while (path.size() >= 2 && rest > 0.0) {
        sys::Point3d& a = atStart ? path[0] : path[path.size() - 1];
        const sys::Point3d& b = atStart ? path[1] : path[path.size() - 2];
        const double d = std::trunc(b.Subtract(a).Length());
        if (d > rest) {
            a = Along(a, b, rest);
            return;
        }
        if (atStart)
            path.erase(path.begin());
        else
            path.pop_back();
        rest -= d;
    }
}

bool IsCantilever(const BeamRebarCalculator& c, SpanKind* kind) {
    if (c.span == nullptr) return false;
    *kind = c.span->GetSpanKind();
    return *kind == SpanKind::LeftCantilever || *kind == SpanKind::RightCantilever;
}

} // namespace

void BeamRebarCalculator::DrapeBarsOnTop(BarGroup& group) {
    SpanKind kind = SpanKind::Unclassified;
    const bool raiseTip = group.kind == 2 && variableHeight != 0 && IsCantilever(*this, &kind);
    for (BarRun& run : group.runs) {
        for (BeamBar* bar : run.bars) {
            if (bar == nullptr) continue;
            bar->bulges.resize(bar->vertices.size(), 0.0);
            // A bar laid already keeps its path when a group is recomputed; raising the
            // cantilever tip again would lift it once more each time.
            if ((bar->passFlags & kOnTopFaces) != 0 || bar->vertices.empty()) continue;
            std::vector<sys::Point3d> path = DrapedAtDepth(*this, bar->vertices);
            if (raiseTip) {
                const double rise = section.MaxHeight() - section.MinHeight() + 12;
                if (kind == SpanKind::LeftCantilever)
                    path.front().z += rise;
                else
                    path.back().z += rise;
            }
            bar->vertices = std::move(path);
            bar->bulges.resize(bar->vertices.size(), 0.0);
            bar->passFlags |= kOnTopFaces;
        }
    }
}

void BeamRebarCalculator::ExtendAlongTop(BeamBar& bar, int rowLevel, int length, bool atStart) {
    if (centreLine.size() < 2 || bar.vertices.size() < 2) return;
    const sys::Point2d& c0 = centreLine.front();
    const sys::Point2d& c1 = centreLine.back();
    const double n = std::hypot(c1.x - c0.x, c1.y - c0.y);
    if (n <= 0.0) return;
    const sys::Point2d u{(c1.x - c0.x) / n, (c1.y - c0.y) / n};
    const sys::Point3d& p = atStart ? bar.vertices.front() : bar.vertices.back();
    const sys::Point2d& s = atStart ? c0 : c1;
    const double t = u.x * (s.x - p.x) + u.y * (s.y - p.y);

    // The guide: from the bar end to the span end, on the top at the row's depth.
    std::vector<sys::Point3d> line{{p.x, p.y, static_cast<double>(rowLevel)},
                                   {p.x + u.x * t, p.y + u.y * t, static_cast<double>(rowLevel)}};
    std::vector<sys::Point3d> guide = DrapedAtDepth(*this, line);

    std::vector<sys::Point3d> ext{guide.front()};
    double rest = length;
    for (std::size_t i = 0; i + 1 < guide.size(); ++i) {
        const double seg = guide[i + 1].Subtract(guide[i]).Length();
        if (seg >= rest - 5) {
            ext.push_back(Along(guide[i], guide[i + 1], rest));
            break;
        }
        ext.push_back(guide[i + 1]);
        rest -= seg;
    }
    if (ext.size() <= 1) return;

    std::vector<sys::Point3d>& path = bar.vertices;
    const sys::Point3d& endA = atStart ? path[1] : path[path.size() - 2];
    const sys::Point3d& endB = atStart ? path[0] : path[path.size() - 1];
    const double le = endB.Subtract(endA).Length();
    const double lx = ext[1].Subtract(ext[0]).Length();
    if (le > 0.0 && lx > 0.0) {
        const double cosine =
            ((endB.x - endA.x) * (ext[1].x - ext[0].x) + (endB.y - endA.y) * (ext[1].y - ext[0].y) +
             (endB.z - endA.z) * (ext[1].z - ext[0].z)) /
            (le * lx);
        if (std::fabs(cosine) > 0.997) {
            if (atStart)
                path.erase(path.begin());
            else
                path.pop_back();
            ext.erase(ext.begin());
        }
    }
    if (atStart) {
        for (const sys::Point3d& q : ext)
            path.insert(path.begin(), q);
    } else {
        path.insert(path.end(), ext.begin(), ext.end());
    }
}

void BeamRebarCalculator::FitBarsToSlopedTop() {
    std::vector<int> rowLevels;
    for (const BarRun& run : topMidBars.runs) {
        const bool has =
            !run.bars.empty() && run.bars.front() != nullptr && !run.bars.front()->vertices.empty();
        rowLevels.push_back(has ? static_cast<int>(run.bars.front()->vertices.front().z) : 0);
    }
    DrapeBarsOnTop(topLeftBars);
    DrapeBarsOnTop(topMidBars);
    DrapeBarsOnTop(topRightBars);

    if (!IsFree(leftEnd) && !IsFree(GroupLast()->rightEnd)) {
        const int grade = beam != nullptr ? beam->ConcreteGrade() : 0;
        const BeamKind kind = beam != nullptr ? beam->Kind() : 0;
        LapLengthMemo memo;
        for (std::size_t r = 0; r < topMidBars.runs.size(); ++r) {
            for (BeamBar* bar : topMidBars.runs[r].bars) {
                if (bar == nullptr || bar->vertices.size() < 2) continue;
                if (bar->startCalc == this && bar->startKind == kBarCutInSpan) {
                    const int lap = memo.Get(r, true, bar->kindSpec.kind == KindSpec::kErection, kind, grade,
                                             topMidBars, topLeftBars);
                    if (lap > 1) ExtendAlongTop(*bar, rowLevels[r], lap, true);
                    bar->startKind = kLappedAlongTop;
                }
                if (bar->endCalc == this && bar->endKind == kBarCutInSpan) {
                    const int lap = memo.Get(r, false, bar->kindCopy == KindSpec::kErection, kind, grade,
                                             topMidBars, topRightBars);
                    if (lap > 1) ExtendAlongTop(*bar, rowLevels[r], lap, false);
                    bar->endKind = kLappedAlongTop;
                }
                bar->bulges.resize(bar->vertices.size(), 0.0);
            }
            memo.Clear();
        }

        const int cut = static_cast<int>(0.1 * GroupLength());
        const bool foundation = OnFoundationBeam();
        for (BarRun& run : bottomMidBars.runs) {
            for (BeamBar* bar : run.bars) {
                if (bar == nullptr || bar->vertices.size() < 2 || foundation) continue;
                if (bar->kindSpec.kind != KindSpec::kNotIntoSupport) continue;
                CutBack(bar->vertices, cut, true);
                CutBack(bar->vertices, cut, false);
                bar->bulges.resize(bar->vertices.size(), 0.0);
            }
        }
    }

    DrapeBarsOnTop(bottomLeftBars);
    DrapeBarsOnTop(bottomMidBars);
    DrapeBarsOnTop(bottomRightBars);
    DrapeBarsOnTop(sideBars);

    if (singleGroup != 0) return;
    if (BeamRebarCalculator* following = NextGroup()) following->FitBarsToSlopedTop();
}

} // namespace korvath
