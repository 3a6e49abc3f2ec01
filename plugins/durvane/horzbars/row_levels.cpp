/*
 * Works out the heights of horizontal bars and splits a row line into lapped bars at partition
 * lines. Two functions produce heights; CutLineAtOpenings produces point pairs, one pair for each
 * bar, and hands curved rows to CutArcAtOpenings, which forms the same joints in swept angles
 * instead of lengths. Results are appended and nothing is cleared, so callers may gather several
 * calls in one vector.
 */
#include "plugins/durvane/horzbars/row_levels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/line2d.h"

namespace durvane {

// Bars start 50 above low and stop at least 50 below high; a range under 100 gives none. For 0 to
// 3000 at 200 the last regular bar is at 2850, and the remainder (2950 - 2850) / 200 = 0.5 decides
// whether one more goes in at 2930.
void RowHeightsByStep(int low, int high, int spacing, std::vector<int>& levels) {
    if (spacing <= 0) return;
    const std::size_t before = levels.size();
    int last = 0;
    for (long long level = low + 50LL; level <= high - 50LL; level += spacing) {
        levels.push_back(static_cast<int>(level));
        last = static_cast<int>(level);
    }
    if (levels.size() == before) return;
    const double remainder = static_cast<double>(high - 50 - last) / spacing;
    if (remainder > CountRoundingThreshold() * 0.09999) levels.push_back(high - 70);
}

// Divides the depth below the top offset into at least two equal spaces of at most 500. For 1200
// the step is 400 whether or not the rest of 200 rounds k up, because a step of 600 would be split
// once more. A depth smaller than the offset gives no spaced bars, only the positioning bars if
// asked for.
void FoundationBarHeights(int depth, int z, bool withPositioning, std::vector<int>& levels) {
    const QiangSetting& settings = ModuleWallSettings();
    const int bottom = z - depth;
    const int a = depth - settings.FoundationTopOffset;
    double step = 500.0;
    int count = 0;
    if (a >= 0) {
        int k = a / 500;
        if ((a - 500.0 * k) / 500.0 > CountRoundingThreshold() * 0.0999) ++k;
        if (k < 2) k = 2;
        step = static_cast<double>(a) / k;
        count = k + 1;
        if (step > 500.0) {
            step = static_cast<double>(a) / (k + 1);
            count = k + 2;
        }
    }
    if (withPositioning)
        for (int p = 0; p < settings.PositioningBarCount; ++p)
            levels.push_back(z + 2 + 10 * p);
    // Stops one short of count because the last division point is the foundation's bottom itself:
    // with 1200 and a step of 400, bars lie 0, 400 and 800 below the top offset.
    for (int j = 0; j < count - 1; ++j) {
        const double level = z - settings.FoundationTopOffset - j * step;
        if (level < settings.FoundationBottomCover + bottom) break;
        levels.push_back(static_cast<int>(level));
    }
}

namespace {

// The longer of the two sets' stubs: a crossing nearer an end than that would stub the bar
// out beyond the end, a lap longer than both projecting lengths included.
double LongerStub(int lap) {
    const QiangSetting& settings = ModuleWallSettings();
    return std::max({settings.ProjectingLength1, settings.ProjectingLength2, lap});
}

// The arc form of the cut: crossings, stubs and laps measured along the arc from A, so that
// every piece stays on the row's arc; each piece's first point carries the bulge of its part.
void CutArcAtOpenings(const sys::PolyVertex& a, const sys::Point2d& b, const std::vector<sys::PartitionEdge>& lines,
                      int lap, bool firstSet, std::vector<QiangBarVertex>& out, std::vector<double>* parameters) {
    const QiangSetting& settings = ModuleWallSettings();
    sys::Arc2d arc;
    // When no arc can be formed the row stays one uncut piece with its bulge, so the output still
    // holds a pair of points.
    if (!sys::Arc2d::FromBulge(a.point, b, a.bulge, arc) || arc.Radius() <= 0.0) {
        out.emplace_back(a.point.x, a.point.y, 0);
        out.back().bulge = a.bulge;
        out.emplace_back(b.x, b.y, 0);
        if (parameters != nullptr) {
            parameters->push_back(0.0);
            parameters->push_back(1.0);
        }
        return;
    }
    const sys::Point2d o = arc.Center();
    const double radius = arc.Radius();
    const double sweep = arc.Sweep();
    const double dir = a.bulge > 0.0f ? 1.0 : -1.0;
    const double from = (a.point - o).Angle();
    constexpr double kTurn = 2.0 * std::numbers::pi;
    // The angle swept from A along the row to p, and the point at a swept angle.
    const auto swept = [&](const sys::Point2d& p) {
        double t = std::fmod(dir * ((p - o).Angle() - from), kTurn);
        if (t < 0.0) t += kTurn;
        return t;
    };
    const auto at = [&](double t) { return arc.PointAt(from + dir * t); };
    const auto emit = [&](double t, double bulgeTo) {
        // Past either end the exact end point is used, so no rounding from the circle creeps into
        // the row's ends.
        const sys::Point2d p = t >= sweep ? b : (t <= 0.0 ? a.point : at(t));
        out.emplace_back(p.x, p.y, 0);
        // NaN marks the last point of a piece, which starts no arc and so gets no bulge.
        if (!std::isnan(bulgeTo)) out.back().bulge = static_cast<float>(dir * std::tan((bulgeTo - t) / 4.0));
        if (parameters != nullptr) parameters->push_back(sweep > 0.0 ? t / sweep : 0.0);
    };
    // Lengths become angles by dividing by the radius: a lap of 500 at radius 5000 is 0.1 rad.
    const double stub = std::max(firstSet ? settings.ProjectingLength1 : settings.ProjectingLength2, lap) / radius;
    const double overlap = lap / radius;
    struct Crossing {
        double t;
        int sense;
    };
    std::vector<Crossing> crossings;
    for (const sys::PartitionEdge& line : lines) {
        const sys::Point2d q = line.direction;
        if (q.LengthSquared() <= 0.0) continue;
        const sys::Point2d n(-q.y, q.x);
        const double reach = (line.end - line.start).Dot(q);
        sys::Point2d hits[2];
        const int found = arc.IntersectLine(sys::Line2d(line.start, q), hits);
        // The crossing nearest the line's start within its length.
        bool any = false;
        double best = 0.0;
        sys::Point2d x;
        for (int k = 0; k < found; ++k) {
            const double along = (hits[k] - line.start).Dot(q);
            if (along < 0.0 || along > reach) continue;
            if (!any || along < best) {
                any = true;
                best = along;
                x = hits[k];
            }
        }
        if (!any) continue;
        crossings.push_back({swept(x), (a.point - line.start).Dot(n) > 0.0 ? 1 : -1});
    }
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& p, const Crossing& r) { return p.t < r.t; });
    const double longest = LongerStub(lap) / radius;
    if (!crossings.empty() && crossings.front().sense == -1 && crossings.front().t < longest)
        crossings.erase(crossings.begin());
    if (!crossings.empty() && crossings.back().sense == 1 && sweep - crossings.back().t < longest)
        crossings.pop_back();
    double h = 0.0;
    for (const Crossing& x : crossings) {
        const double end = x.sense == 1 ? x.t + stub : x.t - stub + overlap;
        emit(h, end);
        emit(end, std::nan(""));
        h = x.sense == 1 ? x.t + stub - overlap : x.t - stub;
    }
    emit(h, sweep);
    emit(sweep, std::nan(""));
}

} // namespace

// A null `lines` adds nothing, while an empty list gives one whole bar from A to b.
void CutLineAtOpenings(const sys::PolyVertex& a, const sys::Point2d& b,
                       const std::vector<sys::PartitionEdge>* lines, int lap, bool firstSet,
                       std::vector<QiangBarVertex>& out, std::vector<double>* parameters) {
    if (lines == nullptr) return;
    const QiangSetting& settings = ModuleWallSettings();
    const sys::Point2d A = a.point;
    const sys::Point2d span = b - A;
    const double length2 = span.LengthSquared();
    const auto emit = [&](const sys::Point2d& p) {
        out.emplace_back(p.x, p.y, 0);
        if (parameters != nullptr) parameters->push_back(length2 > 0.0 ? (p - A).Dot(span) / length2 : 0.0);
    };
    if (length2 == 0.0) {
        emit(A);
        emit(b);
        return;
    }
    if (std::fabs(a.bulge) > 0.001) {
        CutArcAtOpenings(a, b, *lines, lap, firstSet, out, parameters);
        return;
    }
    const double stub = std::max(firstSet ? settings.ProjectingLength1 : settings.ProjectingLength2, lap);
    const sys::Point2d u = span.Normalized();
    const sys::Point2d sigma = u * stub;
    const sys::Point2d lambda = u * static_cast<double>(lap);
    struct Crossing {
        sys::Point2d at;
        int sense;
    };
    std::vector<Crossing> crossings;
    for (const sys::PartitionEdge& line : *lines) {
        const sys::Point2d q = line.direction;
        const sys::Point2d n(-q.y, q.x);
        const double dA = (A - line.start).Dot(n);
        const double dB = (b - line.start).Dot(n);
        // The strict test also skips lines with a zero direction and keeps the divisor dA - dB
        // from being zero. With dA = 300 and dB = -100 the crossing lies 300 / 400 = 0.75 of the
        // way to b.
        if (!(dA * dB < 0.0)) continue; // both ends must lie strictly on opposite sides
        const sys::Point2d x = A + span * (dA / (dA - dB));
        const double along = (x - line.start).Dot(q);
        if (along < 50.0 || along > (line.end - line.start).Dot(q) - 50.0) continue;
        crossings.push_back({x, dA > 0.0 ? 1 : -1});
    }
    std::stable_sort(crossings.begin(), crossings.end(), [&](const Crossing& p, const Crossing& r) {
        return (p.at - A).Dot(u) < (r.at - A).Dot(u);
    });
    // The longer stub is used whichever set is being cut, so both sets drop the same crossings and
    // keep the same number of bars. Without this, a bar could start before A or end beyond b.
    const double longest = LongerStub(lap);
    if (!crossings.empty() && crossings.front().sense == -1 && (crossings.front().at - A).Length() < longest)
        crossings.erase(crossings.begin());
    if (!crossings.empty() && crossings.back().sense == 1 && (crossings.back().at - b).Length() < longest)
        crossings.pop_back();
    sys::Point2d h = A;
    for (const Crossing& x : crossings) {
        emit(h);
        // With a crossing at 3000, stub 500 and lap 300, sense 1 ends one bar at 3500 and starts
        // the next at 3200; sense -1 ends at 2800 and starts at 2500. As the stub is never shorter
        // than the lap, the whole lap lies on the side of the partition line away from n,
        // whichever way the row runs.
        if (x.sense == 1) {
            emit(x.at + sigma);
            h = x.at + sigma - lambda;
        } else {
            emit(x.at - sigma + lambda);
            h = x.at - sigma;
        }
    }
    emit(h);
    emit(b);
}

} // namespace durvane
