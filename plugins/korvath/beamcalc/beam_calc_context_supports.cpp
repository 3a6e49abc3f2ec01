// BeamCalcContext: the support pieces found at a span end, and the slab thickness over a span.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/supports/support_hit.h"
#include "plugins/korvath/supports/support_part.h"
#include "plugins/korvath/supports/support_plan_index.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/polygon.h"

namespace korvath {

namespace {

// The probe starts this far back inside the beam and reaches this far beyond it.
constexpr double kProbeBack = 200.0;
constexpr double kProbeBehind = 50.0;
constexpr double kProbeAhead = 1500.0;
// Half the probe band across the beam, in section widths.
constexpr double kBandHalf = 0.6;
// A record whose bounds come this close to the probe box is looked at.
constexpr double kBoxTolerance = 5.0;
// An end level this little above a support's bottom does not rest on it.
constexpr int kAboveBottom = 15;
// An end level below this lies below the floor's base.
constexpr int kBelowFloor = -1;
// A crossed beam edge within 45 degrees of the probe may lie this share of the beam's width
// behind the probe's start.
constexpr double kNearlyAlong = 0.707107;
constexpr double kAlongShare = 0.45;

// The records of the list that may meet the box grown by tol, in list order: those the index
// finds when it serves the list, else all of them.
std::vector<BeamSupport*> RecordsNear(const BeamSupportList& list, const SupportPlanIndex* index,
                                      const sys::Bound2d& box, double tol) {
    std::vector<BeamSupport*> near;
    if (index == nullptr || !index->Serves(list)) {
        near.reserve(list.size());
        for (const auto& record : list)
            near.push_back(record.get());
        return near;
    }
    std::vector<std::uint32_t> found;
    index->Find(box, tol, found);
    near.reserve(found.size());
    for (std::uint32_t i : found)
        near.push_back(list[i].get());
    return near;
}

double Across(const sys::Point2d& origin, const sys::Point2d& direction, const sys::Point2d& p) {
    const sys::Point2d v = p.Subtract(origin);
    return direction.x * v.y - direction.y * v.x;
}

} // namespace

void BeamCalcContext::FindSupports(bool useProfile, const std::vector<sys::Point2d>& line,
                                   const notation::BeamSection& section, std::vector<SupportPart*>* startList,
                                   std::vector<SupportPart*>* endList, const int levels[2]) {
    if (line.size() < 2) return;
    if (startList != nullptr) {
        const sys::Point2d outward = line[0].Subtract(line[1]).Normalized();
        CollectCrossingSupports(line[0], outward, section, levels[0], useProfile, startList);
    }
    if (endList != nullptr) {
        const std::size_t n = line.size();
        const sys::Point2d outward = line[n - 1].Subtract(line[n - 2]).Normalized();
        CollectCrossingSupports(line[n - 1], outward, section, levels[1], useProfile, endList);
    }
}

bool IsBelowCrossingLimit(const sys::Point2d& direction, const SupportHit& crossing, double size) {
    double limit = 0.0;
    if (crossing.part != nullptr && crossing.edge >= 0 &&
        static_cast<std::size_t>(crossing.edge) < crossing.part->edges.size()) {
        const sys::Point2d& edge = crossing.part->edges[static_cast<std::size_t>(crossing.edge)].direction;
        if (std::abs(edge.Dot(direction)) > kNearlyAlong) limit = -kAlongShare * size;
    }
    return crossing.along < limit;
}

namespace {

// The width of span `index` of a beam member; 0 when it does not answer.
double SpanWidthOf(const sys::Entity& member, int index) {
    BeamSpanWidth query;
    query.index = index;
    return member.GetProperty(kBeamSpanWidth, &query) ? query.width : 0.0;
}

// Whether the span of the other beam at the point lies below the end's level, so that the
// end can rest on it.
bool SpanTakesEnd(const sys::Entity& member, int index, const sys::Point2d& at, double level) {
    SpanPointLevels query;
    query.point = sys::Point3d(at.x, at.y, level);
    query.spanIndex = index;
    return member.GetProperty(kBeamSpanPointLevels, &query);
}

} // namespace

void BeamCalcContext::CollectCrossingSupports(const sys::Point2d& endPoint, const sys::Point2d& outward,
                                              const notation::BeamSection& section, int level,
                                              bool followsProfile, std::vector<SupportPart*>* out) {
    if (out == nullptr || supports == nullptr) return;
    if (outward.LengthSquared() == 0.0) return;
    const double half = kBandHalf * section.width;
    const sys::Point2d probe = endPoint.Subtract(outward.Multiply(kProbeBack));
    const sys::Point2d side = outward.Perpendicular();
    sys::Bound2d box(probe.Subtract(outward.Multiply(kProbeBehind)).Add(side.Multiply(half)),
                     probe.Subtract(outward.Multiply(kProbeBehind)).Subtract(side.Multiply(half)));
    box.Extend(probe.Add(outward.Multiply(kProbeAhead)).Add(side.Multiply(half)));
    box.Extend(probe.Add(outward.Multiply(kProbeAhead)).Subtract(side.Multiply(half)));
    const int height = section.MaxHeight();
    const bool specialEnds = beam != nullptr && beam->SpecialEndMode();
    for (BeamSupport* record : RecordsNear(*supports, supportIndex, box, kBoxTolerance)) {
        if (record == nullptr || record->kind == kSupportSlab) continue;
        if (beam != nullptr && record->entity == beam) continue;
        if (!record->box2d.IntersectsWithin(box, kBoxTolerance)) continue;
        const int bottom = static_cast<int>(record->box3d.min.z);
        const int top = static_cast<int>(record->box3d.max.z);
        if (record->box3d.IsEmpty()) continue;
        if (followsProfile) {
            // An end that follows its span's top profile takes its level from there: only a
            // beam it would sit below is passed over.
            if (record->kind == kSupportBeam && level < bottom + kAboveBottom) continue;
        } else if ((record->kind == kSupportBeam || (!isFoundationBeam && !specialEnds)) &&
                   (top <= level - height || level < bottom + kAboveBottom)) {
            // Beams are always held to the end's level; other members only for a beam that
            // is neither a foundation beam nor in the special end mode.
            continue;
        } else if (!followsProfile && specialEnds && !record->upperMember && level < kBelowFloor) {
            // In the special end mode the floor's own members carry no end below the floor
            // (levels and supports are measured from the floor's base here).
            continue;
        }
        for (SupportPart& part : record->parts) {
            if (!part.box.IntersectsWithin(box, 0.0)) continue;
            part.BuildEdges();
            if (record->kind == kSupportBeam && record->entity != nullptr) {
                // A beam whose outline the probe meets well behind its start is one this end
                // runs alongside, not into; and the beam must lie low enough to carry it.
                std::vector<SupportHit> hits;
                part.CrossLine(sys::Line2d(probe, outward), &hits, 1.0);
                const double size = SpanWidthOf(*record->entity, part.index);
                if (std::any_of(hits.begin(), hits.end(),
                                [&](const SupportHit& h) { return IsBelowCrossingLimit(outward, h, size); }))
                    continue;
                SortHitsByAlong(hits);
                const sys::Point2d at =
                    hits.empty() ? probe : sys::Point2d(hits.front().point.x, hits.front().point.y);
                if (!SpanTakesEnd(*record->entity, part.index, at,
                                  static_cast<double>(level) + floorElevation))
                    continue;
            }
            const bool inBand = std::any_of(part.edges.begin(), part.edges.end(), [&](const OutlineEdge& e) {
                if (e.start.Subtract(probe).Dot(outward) <= 0.0) return false;
                const double a = Across(probe, outward, e.start);
                const double b = Across(probe, outward, e.end);
                return std::min(a, b) <= half && std::max(a, b) >= -half;
            });
            if (inBand && std::find(out->begin(), out->end(), &part) == out->end()) out->push_back(&part);
        }
    }
}

void BeamCalcContext::SlabThicknessOver(int* thickness, const std::vector<sys::Point2d>& band,
                                        int level) const {
    if (thickness == nullptr || supports == nullptr || band.empty()) return;
    sys::Bound2d box(band.front());
    for (const sys::Point2d& p : band)
        box.Extend(p);
    for (const BeamSupport* record : RecordsNear(*supports, supportIndex, box, 0.0)) {
        if (record == nullptr || record->kind != kSupportSlab || record->box3d.IsEmpty()) continue;
        if (!record->box2d.IntersectsWithin(box, 0.0)) continue;
        const int top = static_cast<int>(record->box3d.max.z);
        if (std::abs(top - level) > 5) continue;
        const int t = static_cast<int>(record->box3d.max.z - record->box3d.min.z);
        if (t > *thickness) *thickness = t;
    }
}

int LevelGap(const SupportPart& part) {
    if (part.top == kUnknownElevation || part.bottom == kUnknownElevation) return 0;
    return std::abs(part.top - part.bottom);
}

void BeamCalcContext::MaxLevelGap(int* max, const std::vector<sys::Point2d>& outline, int level) const {
    if (max == nullptr || supports == nullptr || outline.empty()) return;
    sys::Bound2d box(outline.front());
    for (const sys::Point2d& p : outline)
        box.Extend(p);
    auto allInside = [](const std::vector<sys::Point2d>& points, const std::vector<sys::Point2d>& polygon) {
        return std::all_of(points.begin(), points.end(),
                           [&](const sys::Point2d& p) { return sys::PointInPolygon2d(polygon, p) == 1; });
    };
    for (const BeamSupport* record : RecordsNear(*supports, supportIndex, box, 0.0)) {
        if (record == nullptr || record->kind != kSupportSlab || record->parts.empty()) continue;
        if (record->box3d.IsEmpty() || !record->box2d.IntersectsWithin(box, 0.0)) continue;
        if (std::abs(static_cast<int>(record->box3d.max.z) - level) > 5) continue;
        const SupportPart& first = record->parts.front();
        if (allInside(outline, first.vertices) || allInside(first.vertices, outline))
            *max = std::max(*max, LevelGap(first));
    }
}

} // namespace korvath
