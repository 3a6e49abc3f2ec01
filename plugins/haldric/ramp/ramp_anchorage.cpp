/*
 * Carries the ends of bar paths into the columns and walls around a ramp and works out the leg
 * each end then needs. One pass per side collects the outermost vertex and outward direction of
 * each path, finds the supports those ends run into, moves the ends and writes them back into the
 * paths. Vertex heights are relative to the floor's bottom while supports are asked in absolute
 * elevations, so heights are shifted on the way in and back on the way out. Ends, directions,
 * moved ends and legs run in parallel lists, so each end must yield exactly one entry.
 */
#include "plugins/haldric/ramp/ramp_anchorage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "plugins/haldric/common/bar_lengths.h"
#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/plugin/bulge_polygon.h"
#include "tolvek/sys/plugin/host_document.h"

namespace haldric {

namespace {

constexpr const char* kColumn = "CZhuGouJian";
constexpr const char* kWall = "CQiangGouJian";

// What the supports answer: key 1007 (the crossings of a line with the body), key 22 (a
// wall's bottom and top at a plan point).
struct LineCrossings {
    sys::Line3d line;
    std::vector<sys::Point3d>* points = nullptr;
};
struct LevelsAtPoint {
    double x = 0.0;
    double y = 0.0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
};

bool IsClass(const sys::HandledObject* object, const char* name) {
    return object != nullptr && std::strcmp(object->ClassName(), name) == 0;
}

struct Support {
    // Not owned. A support with several outlines can appear once for each of them.
    sys::HandledObject* entity = nullptr;
    std::vector<sys::PolyVertex> outline;
};

sys::Point2d Probe(const RampVertex& end, const sys::Point3d& d) {
    // Up to 10 mm ahead in plan, so an end that stops right at a support's face still falls inside
    // its outline.
    return sys::Point2d(end.vertex.point.x + 10.0 * d.x, end.vertex.point.y + 10.0 * d.y);
}

bool Inside(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p) {
    return sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), p) != 0;
}

// Whether the absolute elevation lies in the support's range at the end's plan point.
bool InRange(sys::HandledObject* support, const RampVertex& end, double absolute) {
    if (IsClass(support, kWall)) {
        LevelsAtPoint levels;
        levels.x = end.vertex.point.x;
        levels.y = end.vertex.point.y;
        support->GetProperty(22, &levels);
        if (levels.bottom == 0 && levels.top == 0) return false;
        return absolute >= levels.bottom && absolute <= levels.top;
    }
    std::int32_t range[2] = {}; // top, bottom
    support->GetProperty(1, range);
    return absolute >= range[1] && absolute <= range[0];
}

// Appends one moved end and one leg per entry of ends, without clearing the two lists first. The
// directions need at least one entry.
void Anchor(const std::vector<RampVertex>& ends, const std::vector<sys::Point3d>& directions, bool own,
            const std::vector<sys::HandledObject*>& supports, sys::GradeDiameter bar, std::vector<RampVertex>& newEnds,
            std::vector<int>& legs) {
    if (ends.empty()) return;
    sys::Database* database = sys::OpenDatabase();
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    const double zf = FloorBottomElevation(floorId);
    const int d = bar.diameter & 0x7F;
    // A single direction is shared by all ends, since the index is held at the last entry.
    auto direction = [&](std::size_t i) { return directions[std::min(i, directions.size() - 1)]; };
    // The outlines that some end enters within the support's levels: one such end makes the
    // outline take every end whose probe lies in it, its own level in range or not.
    std::vector<Support> qualifying;
    for (sys::HandledObject* support : supports) {
        if (support == nullptr) continue;
        std::vector<std::vector<sys::PolyVertex>> outlines;
        support->GetProperty(4, &outlines);
        for (const std::vector<sys::PolyVertex>& outline : outlines) {
            for (std::size_t i = 0; i < ends.size(); ++i) {
                if (!Inside(outline, Probe(ends[i], direction(i))) || !InRange(support, ends[i], ends[i].z + zf))
                    continue;
                qualifying.push_back(Support{support, outline});
                // One end is enough; leaving the loop here keeps the outline from being listed
                // twice.
                break;
            }
        }
    }
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const RampVertex& end = ends[i];
        const sys::Point3d D = direction(i);
        RampVertex moved = end;
        // Stays for an end that finds no support or no room to run straight: 180 for a diameter of
        // 12.
        int leg = 15 * d;
        // Where supports overlap, the first in the given order wins.
        const auto found = std::find_if(qualifying.begin(), qualifying.end(),
                                        [&](const Support& s) { return Inside(s.outline, Probe(end, D)); });
        if (found != qualifying.end()) {
            const sys::Point3d at(end.vertex.point.x, end.vertex.point.y, end.z + zf);
            std::vector<sys::Point3d> crossings;
            LineCrossings query;
            query.line = sys::Line3d(at - sys::Point3d(D.x, D.y, 0.0) * 1000.0, D);
            query.points = &crossings;
            found->entity->GetProperty(1007, &query);
            // Ordered along the bar in plan, so that entry 0 is the face the bar meets first and
            // entry 1 the next, whatever order the query answered in.
            std::stable_sort(crossings.begin(), crossings.end(), [&](const sys::Point3d& a, const sys::Point3d& b) {
                return a.x * D.x + a.y * D.y < b.x * D.x + b.y * D.y;
            });
            // For ends with their own directions, a single crossing is completed with the end
            // itself as the near face.
            if (own && crossings.size() == 1) crossings.insert(crossings.begin(), at);
            if (crossings.size() >= 2) {
                std::int32_t seismic = 0, concrete = 0;
                found->entity->GetProperty(1001, &seismic);
                found->entity->GetProperty(1002, &concrete);
                const int lae = QueryLae(seismic, concrete, bar.grade, d);
                const sys::Point3d& p0 = crossings[0];
                const sys::Point3d& p1 = crossings[1];
                sys::Point3d target;
                // With lae 400, a body 500 deep lets the end run 400 past the near face without a
                // leg. In one 300 deep the end stops 25 short of the far face, 275 in, and the leg
                // stays.
                if ((p1 - p0).LengthSquared() > static_cast<double>(25 + lae) * (25 + lae)) {
                    target = p0 + D * lae;
                    leg = 0;
                } else {
                    target = p1 - D * 25.0;
                }
                moved.vertex.point = sys::Point2d(target.x, target.y);
                moved.z = static_cast<std::int32_t>(target.z - zf);
            }
        }
        newEnds.push_back(moved);
        legs.push_back(leg);
    }
}

// Points from the second argument to the first; coincident vertices give a zero vector instead of
// a division by zero.
sys::Point3d Unit3(const RampVertex& to, const RampVertex& from) {
    const sys::Point3d v(to.vertex.point.x - from.vertex.point.x, to.vertex.point.y - from.vertex.point.y,
                         static_cast<double>(to.z) - from.z);
    const double l = v.Length();
    return l > 0.0 ? v * (1.0 / l) : sys::Point3d(0.0, 0.0, 0.0);
}

bool Unchanged(const RampVertex& a, const RampVertex& b) {
    // Plan distance alone, below about 3.2 mm; a change of height does not count.
    return (a.vertex.point - b.vertex.point).LengthSquared() < 10.0;
}

// Pulls the path's first (start) or last (end) vertex back along the bar by the cover.
void PullBack(std::vector<RampVertex>& path, bool start, const sys::Point3d& D, int cover) {
    const std::size_t n = path.size();
    RampVertex& end = start ? path[0] : path[n - 1];
    if (n >= 2) {
        // The bulge of an edge sits on its earlier vertex, so at the path's end it is read from
        // the last vertex but one.
        RampVertex& from = start ? path[0] : path[n - 2];
        const RampVertex& to = start ? path[1] : path[n - 1];
        sys::Arc2d arc;
        if (std::fabs(from.vertex.bulge) > 0.01 &&
            sys::Arc2d::FromBulge(from.vertex.point, to.vertex.point, from.vertex.bulge, arc) && arc.radius > 0.0) {
            // Taken before the angles are trimmed, because the share of the height lost is
            // measured against the whole arc.
            const double sweep = arc.Sweep();
            const double turn = cover / arc.radius;
            const bool ccw = from.vertex.bulge > 0;
            // The arc runs counter-clockwise; its start is the path's start of a positive bulge.
            const bool atArcStart = start == ccw;
            if (atArcStart)
                arc.startAngle += turn;
            else
                arc.endAngle -= turn;
            // The shortened arc needs a new bulge, the tangent of a quarter of its sweep, or the
            // edge would change its radius; the sign restores the direction of travel.
            const double bulge = std::tan(arc.Sweep() / 4) * (ccw ? 1.0 : -1.0);
            // With a cover of 25, a radius of 5000 and a sweep of 0.5, the turn is 0.005 and the
            // share 0.01, so an edge rising 800 loses 8 of height.
            const double f = sweep > 0.0 ? turn / sweep : 0.0;
            const sys::Point2d p = atArcStart ? arc.StartPoint() : arc.EndPoint();
            if (start) {
                end.z = static_cast<std::int32_t>(end.z - f * (end.z - to.z));
                end.vertex.point = p;
                end.vertex.bulge = static_cast<float>(bulge);
            } else {
                end.z = static_cast<std::int32_t>(end.z - f * (end.z - from.z));
                end.vertex.point = p;
                from.vertex.bulge = static_cast<float>(bulge);
            }
            return;
        }
    }
    // D points out of the bar, so subtracting moves the end inwards.
    end.vertex.point = sys::Point2d(end.vertex.point.x - cover * D.x, end.vertex.point.y - cover * D.y);
    end.z = static_cast<std::int32_t>(end.z - cover * D.z);
}

void AnchorSide(const std::vector<sys::HandledObject*>& supports, std::vector<std::vector<RampVertex>>& paths,
                sys::GradeDiameter bar, int cover, bool start, std::vector<int>& legs) {
    // Index of the path behind each gathered end; empty paths are skipped and get no leg.
    std::vector<std::size_t> used;
    std::vector<RampVertex> ends;
    std::vector<sys::Point3d> directions;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::vector<RampVertex>& p = paths[i];
        if (p.empty()) continue;
        used.push_back(i);
        ends.push_back(start ? p.front() : p.back());
        directions.push_back(p.size() < 2 ? sys::Point3d(0.0, 0.0, 0.0)
                             : start       ? Unit3(p[0], p[1])
                                           : Unit3(p[p.size() - 1], p[p.size() - 2]));
    }
    if (used.empty()) return;
    // One direction for all unless the compared path's differs: the middle path at the
    // start, the second path at the end.
    const std::size_t other = start ? used.size() / 2 : std::min<std::size_t>(1, used.size() - 1);
    const bool own = (directions[other] - directions[0]).LengthSquared() > 1e-6;
    std::vector<RampVertex> moved;
    if (own)
        AnchorEndsAlongOwnDirections(ends, directions, supports, bar, moved, legs);
    else
        AnchorEndsAlongDirection(ends, directions[0], supports, bar, moved, legs);
    for (std::size_t k = 0; k < used.size(); ++k) {
        std::vector<RampVertex>& path = paths[used[k]];
        const sys::Point3d D = own ? directions[k] : directions[0];
        // Refers into the path, so it must not be read after the insert or push_back below.
        const RampVertex& old = start ? path.front() : path.back();
        const std::size_t n = path.size();
        const bool arcEdge = n >= 2 && std::fabs((start ? path[0] : path[n - 2]).vertex.bulge) > 0.01;
        if (Unchanged(moved[k], old)) {
            PullBack(path, start, D, cover);
        } else if (arcEdge) {
            // An arc is kept whole and continued by a straight piece, since moving its end under
            // the same bulge would bend it differently.
            RampVertex straight = moved[k];
            straight.vertex.bulge = 0.0f;
            if (start)
                path.insert(path.begin(), straight);
            else {
                // This vertex now begins the new straight edge, so its bulge must go.
                path.back().vertex.bulge = 0.0f;
                path.push_back(straight);
            }
        } else {
            RampVertex& replaced = start ? path.front() : path.back();
            const float bulge = replaced.vertex.bulge;
            replaced = moved[k];
            replaced.vertex.bulge = bulge;
        }
    }
}

} // namespace

std::vector<sys::HandledObject*> CollectRampSupports(const std::vector<sys::PolyVertex>& outline) {
    std::vector<sys::HandledObject*> supports;
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr || outline.empty()) return supports;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()));
    if (floor == nullptr) return supports;
    sys::Bound2d box;
    sys::BulgePolygonBounds(box, outline.data(), static_cast<int>(outline.size()));
    // Grown by 10 on each side so that supports just touching the ramp's bounds are found too.
    const sys::Bound2d grown(sys::Point2d(box.min.x - 10.0, box.min.y - 10.0),
                             sys::Point2d(box.max.x + 10.0, box.max.y + 10.0));
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        if (object == nullptr || object->IsErased() || !(IsClass(object, kColumn) || IsClass(object, kWall))) continue;
        sys::Bound2d own;
        if (object->GetProperty(2, &own) && own.Intersects(grown)) supports.push_back(object);
    }
    return supports;
}

// Takes the whole floor with no test of position; without a database or a current floor the list
// is empty.
std::vector<sys::HandledObject*> CollectFloorRampSlabs() {
    std::vector<sys::HandledObject*> ramps;
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return ramps;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()));
    if (floor == nullptr) return ramps;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        if (object != nullptr && !object->IsErased() && IsClass(object, "CPaoDao_GouJian")) ramps.push_back(object);
    }
    return ramps;
}

void AnchorEndsAlongDirection(const std::vector<RampVertex>& ends, const sys::Point3d& direction,
                              const std::vector<sys::HandledObject*>& supports, sys::GradeDiameter bar,
                              std::vector<RampVertex>& newEnds, std::vector<int>& legs) {
    // The false keeps a lone crossing from being completed with the end, so such an end stays in
    // place.
    Anchor(ends, {direction}, false, supports, bar, newEnds, legs);
}

void AnchorEndsAlongOwnDirections(const std::vector<RampVertex>& ends, const std::vector<sys::Point3d>& directions,
                                  const std::vector<sys::HandledObject*>& supports, sys::GradeDiameter bar,
                                  std::vector<RampVertex>& newEnds, std::vector<int>& legs) {
    // Too few directions leave both output lists untouched; surplus ones are ignored.
    if (directions.size() < ends.size()) return;
    Anchor(ends, directions, true, supports, bar, newEnds, legs);
}

void AnchorBarEnds(const std::vector<sys::HandledObject*>& supports, std::vector<std::vector<RampVertex>>& paths,
                   sys::GradeDiameter bar, int cover, std::vector<int>& startLegs, std::vector<int>& endLegs) {
    // The start goes first, and the end side then works on the paths as that pass left them. Legs
    // are appended to the lists given.
    AnchorSide(supports, paths, bar, cover, true, startLegs);
    AnchorSide(supports, paths, bar, cover, false, endLegs);
}

} // namespace haldric
