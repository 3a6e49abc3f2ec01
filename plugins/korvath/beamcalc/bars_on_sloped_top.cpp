// BeamRebarCalculator: the bars of a span whose top follows sloped or folded slabs. Every bar
// is laid on the span's upper faces at its own depth below the top; top bars that stop
// inside the span lap with the support bars along the slope, and bottom bars that are not
// anchored into the supports are cut back by a tenth of the span at each end.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/lap_length_memo.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "plugins/korvath/roof/plane_face.h"
#include "tolvek/sys/geometry/plan_points.h"

namespace korvath {

namespace {

constexpr std::uint8_t kOnTopFaces = 0x02;
constexpr std::uint32_t kLappedAlongTop = 7;
// A line whose direction changes less than this at a point runs straight on through it.
constexpr double kStraightOn = 0.99999999;

sys::Point3d Along(const sys::Point3d& a, const sys::Point3d& b, double length) {
    const double n = b.Subtract(a).Length();
    if (n <= 0.0) return a;
    const double f = length / n;
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

bool HasHeight(const sys::Point3d& p) {
    return p.z < kNoHeight;
}

// Points the strips gave no height (beyond the span's ends, where the bar runs into the
// supports) stay level at the height of the strip the line last left, or, before the first
// strip, of the one it enters: the top is held level beyond its ends. False when no point
// has a height.
bool HoldLevelBeyondStrips(std::vector<sys::Point3d>& line) {
    const auto first = std::find_if(line.begin(), line.end(), HasHeight);
    if (first == line.end()) return false;
    double level = first->z;
    for (sys::Point3d& p : line) {
        if (HasHeight(p))
            level = p.z;
        else
            p.z = level;
    }
    return true;
}

// Drops the points the strips put in where the line does not fold (the edge between two
// strips of one slope, the span's end on a flat top), so that a bar on a flat top keeps its
// own points. `own` is the path the line was draped from: its points keep their plan place.
void DropStraightCrossings(std::vector<sys::Point3d>& line, const std::vector<sys::Point3d>& own) {
    std::vector<sys::Point3d> kept;
    std::size_t j = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const sys::Point3d& p = line[i];
        const bool isOwn = j < own.size() && own[j].x == p.x && own[j].y == p.y;
        if (isOwn) ++j;
        if (!isOwn && !kept.empty() && i + 1 < line.size()) {
            const sys::Point3d in = p.Subtract(kept.back()).Normalized();
            const sys::Point3d out = line[i + 1].Subtract(p).Normalized();
            if (in.Dot(out) > kStraightOn) continue;
        }
        kept.push_back(p);
    }
    line = std::move(kept);
}

// The drape truncates the heights it gives; a raised strip's round-off must not cost a
// whole millimetre where the top lies at a whole one.
constexpr double kRaiseRoundOff = 1e-6;

// The strip moved back up onto the top it lies `depth` below, square to it: straight up by
// the depth over the cosine of its slope, so that its plan outline stays.
PlaneFace RaisedOntoTop(const PlaneFace& strip, double depth) {
    const double up = std::abs(strip.normal.Normalized().z);
    if (depth == 0.0 || !(up > 1e-9)) return strip;
    std::vector<sys::Point3d> corners = strip.corners;
    for (sys::Point3d& p : corners)
        p.z += depth / up + kRaiseRoundOff;
    return PlaneFace(std::move(corners));
}

// The path laid on the span's top, then lowered, square to the top, to `depth` below it. The
// top is the upper face strips raised by their own depth: on the strips themselves the line
// would be held level beyond the span's ends at the strips' end height, which lies lower than
// the strips' depth under a sloped top. The strips put in the points where the path crosses
// their edges, which are where the top folds.
std::vector<sys::Point3d> DrapedAtDepth(const BeamRebarCalculator& c, const std::vector<sys::Point3d>& path,
                                        double depth) {
    if (c.topProfileA.empty() || path.empty()) return path;
    std::vector<sys::Point3d> own;
    for (const sys::Point3d& p : path) {
        // A repeated plan point would leave the offset a segment without direction.
        if (!own.empty() && std::abs(own.back().x - p.x) < 1 && std::abs(own.back().y - p.y) < 1) continue;
        own.emplace_back(p.x, p.y, kNoHeight);
    }
    std::vector<sys::Point3d> line = own;
    // Copies: the drape builds each strip's plan outline on first use.
    std::vector<PlaneFace> strips;
    strips.reserve(c.topProfileA.size());
    for (const PlaneFace& strip : c.topProfileA)
        strips.push_back(RaisedOntoTop(strip, c.topFaceDepth));
    for (PlaneFace& strip : strips)
        DrapeOverRoof(strip, line);
    if (!HoldLevelBeyondStrips(line)) return path;
    DropStraightCrossings(line, own);
    std::vector<sys::Point3d> out;
    OffsetProfile3d(line, depth, out);
    return out.size() == line.size() ? out : line;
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
            std::vector<sys::Point3d> path =
                DrapedAtDepth(*this, bar->vertices, topLevel - bar->vertices.front().z);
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
    std::vector<sys::Point3d> guide = DrapedAtDepth(*this, line, topLevel - rowLevel);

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
