/*
 * Pairs the vertical bars of a wall segment with those of walls on a neighbouring floor and
 * derives stub lengths, offsets and anchorage from the result. Control starts with finding the
 * wall segments whose level and outline meet ours; they come back as two parallel lists, which the
 * linking functions take. Those functions collect the bars inside the segments' cell outlines,
 * match both sides by plan distance and write the outcome into the caller's bar records. Positions
 * keep the order of the records they come from, so a matched index can be used on the records
 * directly.
 */
#include "plugins/durvane/vertbars/floor_continuity.h"

#include <climits>
#include <cmath>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/common/wall_segment_polygon.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"

namespace durvane {

namespace {

// The first point strictly nearer than the running integer minimum (starting at r2), or -1.
int Nearest(const sys::Point2d& to, const std::vector<sys::Point2d>& among, std::int64_t r2) {
    int best = -1;
    double minimum = static_cast<double>(r2);
    for (std::size_t k = 0; k < among.size(); ++k) {
        const double d = among[k].Subtract(to).LengthSquared();
        if (d < minimum) {
            // The minimum loses its fraction, so near ties go to the earlier point: squared
            // distances of 100.7 and then 100.3 leave 100 as the bound, and the second is not
            // below it.
            minimum = std::trunc(d);
            best = static_cast<int>(k);
        }
    }
    return best;
}

bool FloorContinuitySameParity(const VerticalBarRecord& b) {
    // Equal parity takes the high stub, so neighbouring rows are shifted by one: in row 0 bar 0 is
    // high and bar 1 low, in row 1 it is the other way round.
    return b.row % 2 == b.index % 2;
}

void CollectRecords(const std::vector<const CQiangGouJian*>& walls, const std::vector<int>& segments,
                    std::vector<BarMatchRecord>& records) {
    for (std::size_t w = 0; w < walls.size() && w < segments.size(); ++w)
        if (walls[w] != nullptr)
            CollectWallBarsInOutline(*walls[w], SegmentCellsOutline(*walls[w], segments[w]), records);
}

// The bars of the other floor's walls a wall's bars are matched against, and the plan places
// of both sides.
struct FloorBarMatch {
    std::vector<BarMatchRecord> records;
    std::vector<sys::Point2d> own, other;
};

FloorBarMatch FloorBarMatchOf(const std::vector<const CQiangGouJian*>& walls, const std::vector<int>& segments,
                              const VerticalBarRecords& bars) {
    FloorBarMatch match;
    CollectRecords(walls, segments, match.records);
    // own keeps the order of bars, and other that of records; the linking functions index by this.
    for (const auto& b : bars)
        match.own.push_back(b->position);
    for (const BarMatchRecord& m : match.records)
        match.other.push_back(m.position);
    return match;
}

} // namespace

std::vector<sys::PolyVertex> SegmentOutline(const CQiangGouJian& wall, int segment) {
    return WallSegmentPolygon(wall, segment, kWallSegmentBand);
}

std::vector<sys::PolyVertex> SegmentCellsOutline(const CQiangGouJian& wall, int segment) {
    std::vector<sys::PolyVertex> outline;
    // An index out of range gives an empty outline, which OutlinesOverlap takes as meeting
    // nothing.
    if (segment >= 0 && static_cast<std::size_t>(segment) < wall.segments.size())
        wall.segments[static_cast<std::size_t>(segment)].Corners(outline);
    return outline;
}

bool EdgeTouchesOutline(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p,
                        const sys::Point2d& q) {
    if (outline.empty()) return false;
    // An edge lying wholly inside crosses no side, so its ends are tested before the crossings.
    if (PointInOutline(outline, p) != 0 || PointInOutline(outline, q) != 0) return true;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (SegmentsIntersect(p, q, outline[i].point, outline[(i + 1) % outline.size()].point)) return true;
    return false;
}

bool EdgeTouchesOutline(const std::vector<sys::PolyVertex>& outline, const sys::PolyVertex& from,
                        const sys::Point2d& q) {
    std::vector<sys::Point2d> chain;
    // A nearly flat bulge, or an arc that yields no chain of at least two points, is handled as
    // the straight edge.
    if (std::fabs(from.bulge) <= 0.001f || !TessellateBulgeEdge2d(from, q, chain) || chain.size() < 2)
        return EdgeTouchesOutline(outline, from.point, q);
    for (std::size_t k = 0; k + 1 < chain.size(); ++k)
        if (EdgeTouchesOutline(outline, chain[k], chain[k + 1])) return true;
    return false;
}

bool OutlinesOverlap(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    if (a.empty() || b.empty()) return false;
    // One outline may lie wholly in the other, hence the vertex tests in both directions.
    for (const sys::PolyVertex& v : a)
        if (PointInOutline(b, v.point) != 0) return true;
    for (const sys::PolyVertex& v : b)
        if (PointInOutline(a, v.point) != 0) return true;
    // Two outlines can cross like a plus sign with no vertex of either inside the other; only
    // their edges show it.
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t k = 0; k < b.size(); ++k)
            if (SegmentsIntersect(a[i].point, a[(i + 1) % a.size()].point, b[k].point,
                                  b[(k + 1) % b.size()].point))
                return true;
    return false;
}

// The walls and segments lists are appended to, not cleared, so the results of several calls can
// be gathered.
void FindWallsMeetingSegment(const std::vector<sys::PolyVertex>& outline, std::uint64_t floor, bool below,
                             std::int32_t offset, const std::vector<BarRecordHead*>* bars,
                             std::vector<const CQiangGouJian*>& walls, std::vector<int>& segments) {
    if (floor == 0) return;
    EntityList entities;
    CollectFloorEntities(floor, kWallClass, entities);
    for (sys::HandledObject* object : entities) {
        const auto* wall = dynamic_cast<const CQiangGouJian*>(object);
        if (wall == nullptr) continue;
        // The last path vertex starts no segment. The offset compared is that of the vertex where
        // the segment starts, and it must be exactly equal.
        for (std::size_t k = 0; k + 1 < wall->path.size(); ++k) {
            const WallPathVertex& v = wall->path[k];
            if ((below ? v.topOffset : v.bottomOffset) != offset) continue;
            // The segment's own cells: its key-21 band reaches half a thickness past both ends,
            // into the walls and segments it meets there.
            const std::vector<sys::PolyVertex> other = SegmentCellsOutline(*wall, static_cast<int>(k));
            if (!OutlinesOverlap(other, outline)) continue;
            walls.push_back(wall);
            segments.push_back(static_cast<int>(k));
            if (bars != nullptr) AssignSupportToBarFeet(*bars, other, *wall, 3);
        }
    }
}

void CollectWallBarsInOutline(const CQiangGouJian& wall, const std::vector<sys::PolyVertex>& outline,
                              std::vector<BarMatchRecord>& out) {
    if (wall.path.empty()) return;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    const int concrete = wall.ConcreteGrade();
    for (std::uint64_t id : wall.verticalBars) {
        const sys::HandledObject* object = database->GetObject(id);
        if (object == nullptr || !object->IsKindOf(&CQiang_LiJin::ClassDesc)) continue;
        const auto& bar = *static_cast<const CQiang_LiJin*>(object);
        if (bar.IsDowel() || bar.EndsBelowWallItem()) continue;
        // Each piece is judged by its bottom point alone, so one bar can give several records or
        // none.
        for (const QiangBarPoint& p : bar.points) {
            const sys::Point2d start(p.bottom.x, p.bottom.y);
            if (PointInOutline(outline, start) == 0) continue;
            BarMatchRecord record;
            record.position = start;
            record.diameter = bar.spec.DiameterInt();
            record.kind = bar.jointKind;
            record.startLevel = static_cast<std::int32_t>(std::trunc(p.bottom.z));
            record.endLevel = static_cast<std::int32_t>(std::trunc(p.top.z));
            record.ownerTopOffset = wall.topOffset;
            record.bentFoot = IsBendLeg(bar.bottomLeg) ? 1 : 0;
            record.bentTop = IsBendLeg(bar.topLeg) ? 1 : 0;
            record.ownerConcreteGrade = concrete;
            out.push_back(record);
        }
    }
}

// Both ways of returning a partner demand that own bar i is that partner's nearest, so no two own
// bars get the same one. Example on a line with r 60: own bars at 0 and 50, others at 40 and -45.
// The bar at 0 has 40 as its nearest, but 40 is closer to 50, so the remaining candidates are
// tried and -45 is returned, since the bar at 0 is the only one within its reach.
int MatchBarAcrossFloors(std::int32_t r, const std::vector<sys::Point2d>& own, std::size_t i,
                         const std::vector<sys::Point2d>& other) {
    if (i >= own.size()) return -1;
    // Widened before multiplying, as an r of 50000 already squares to more than an int32 holds.
    const std::int64_t r2 = static_cast<std::int64_t>(r) * r;
    std::vector<int> candidates;
    // A distance of exactly r is out, and an r of 0 pairs nothing.
    for (std::size_t k = 0; k < other.size(); ++k)
        if (static_cast<double>(r2) > other[k].Subtract(own[i]).LengthSquared())
            candidates.push_back(static_cast<int>(k));
    if (candidates.empty()) return -1;
    const int n = Nearest(own[i], other, r2);
    if (n >= 0 && Nearest(other[static_cast<std::size_t>(n)], own, r2) == static_cast<int>(i)) return n;
    // The other candidates are tried in list order, not by distance.
    for (int k : candidates) {
        if (k == n) continue;
        if (Nearest(other[static_cast<std::size_t>(k)], own, r2) == static_cast<int>(i)) return k;
    }
    return -1;
}

void LinkBarsToWallsBelow(const CQiangGouJian& wall, const std::vector<const CQiangGouJian*>& walls,
                          const std::vector<int>& segments, std::int32_t r, VerticalBarRecords& bars) {
    const FloorBarMatch match = FloorBarMatchOf(walls, segments, bars);
    const std::vector<BarMatchRecord>& records = match.records;
    const std::uint64_t floor = wall.BlockId();
    const WallFloorRecord& F = FindWallFloorRecord(floor);
    const int C = wall.ConcreteGrade();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        VerticalBarRecord& b = *bars[i];
        const int m = MatchBarAcrossFloors(r, match.own, i, match.other);
        const BarMatchRecord* partner = m >= 0 ? &records[static_cast<std::size_t>(m)] : nullptr;
        // A partner with a bent top counts as none here: the bar needs anchorage and gets its stub
        // by parity, though the partner's end level is still recorded afterwards.
        if (partner == nullptr || partner->bentTop != 0) {
            b.needsAnchorage = 1;
            const sys::GradeDiameter spec = b.spec.Spec();
            const std::int32_t low = F.LowStubLength(floor, spec.grade, spec.DiameterInt(), C);
            const std::int32_t high = F.HighStubLength(floor, spec.grade, spec.DiameterInt(), C);
            b.bottomStub = FloorContinuitySameParity(b) ? high : low;
        } else {
            b.partnerOffset = partner->position.Subtract(b.position);
            b.partnerDiameter = static_cast<std::uint8_t>(partner->diameter);
            // How far the lower bar ends above its wall's top offset: an end at 3600 over an
            // offset of 3000 gives 600.
            b.bottomStub = partner->endLevel - partner->ownerTopOffset;
        }
        if (partner != nullptr && partner->bentTop != 0) b.bentPartnerEndLevel = partner->endLevel;
    }
}

bool LinkBarsToWallsAbove(const CQiangGouJian& wall, const std::vector<const CQiangGouJian*>& walls,
                          const std::vector<int>& segments, std::int32_t r, VerticalBarRecords& bars) {
    const FloorBarMatch match = FloorBarMatchOf(walls, segments, bars);
    const std::vector<BarMatchRecord>& records = match.records;
    sys::Database* database = OpenDatabase();
    const std::uint64_t next = database != nullptr ? database->NextFloorId(wall.BlockId()) : 0;
    // Without a next floor or a database, the wall's own floor supplies the stub lengths.
    const std::uint64_t U = next != 0 ? next : wall.BlockId();
    const WallFloorRecord& F = FindWallFloorRecord(U);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        VerticalBarRecord& b = *bars[i];
        const int m = MatchBarAcrossFloors(r, match.own, i, match.other);
        // Stays 0 for a bar without a partner, whose stub is still worked out; the pass for the
        // walls below uses this wall's own grade instead.
        int concrete = 0;
        if (m >= 0) {
            const BarMatchRecord& partner = records[static_cast<std::size_t>(m)];
            b.partnerAboveKind = static_cast<std::uint8_t>(partner.kind);
            concrete = partner.ownerConcreteGrade;
        }
        const sys::GradeDiameter spec = b.spec.Spec();
        const std::int32_t low = F.LowStubLength(U, spec.grade, spec.DiameterInt(), concrete);
        const std::int32_t high = F.HighStubLength(U, spec.grade, spec.DiameterInt(), concrete);
        b.topStub = FloorContinuitySameParity(b) ? high : low;
    }
    // Tells whether any bar was found above, not whether one was paired.
    return !records.empty();
}

} // namespace durvane
