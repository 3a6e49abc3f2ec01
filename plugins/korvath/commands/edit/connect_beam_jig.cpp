/*
 * Joins two picked spans, of one member or of two. Pick runs HitBeam over the current floor and
 * fills the first slot, then the second; the first hit also fixes the mode, so the second pick can
 * only land on the same class. Apply joins according to that mode and then clears the ids and the
 * mode for the next pair.
 */
#include "plugins/korvath/commands/edit/connect_beam_jig.h"

#include <vector>

#include "plugins/korvath/commands/edit/beam_rebar_clear.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/formwork_requests.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace korvath {

namespace {

// Margin of the box around the pick for the extents test. It only rules out distant members early;
// the exact test of the span follows.
constexpr double kPickReach = 50.0;
constexpr double kMarkRadius = 20.0;

bool IsLockedOwner(const sys::HandledObject& object)
{
    return object.IsKindOfName("ZrRebarOwner") && static_cast<const sys::ZrRebarOwner&>(object).IsLocked();
}

// Members that answer no extents are not ruled out here: their own hit test decides.
bool ExtentsMeet(const sys::HandledObject& object, const sys::Bound2d& box)
{
    sys::Bound2d extents;
    return !object.GetProperty(2, &extents) || extents.IsEmpty() || extents.Intersects(box);
}

} // namespace

std::uint64_t ConnectBeamJig::HitBeam(sys::Point2d& point, SpanHit* hit)
{
    sys::Database* database = CommandDatabase();
    if (database == nullptr) return 0;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()));
    if (floor == nullptr) return 0;
    const sys::Bound2d box = sys::Bound2d(point).Inflate(kPickReach, kPickReach);
    // Members are tried in floor order and the first hit wins, even where a later one also holds
    // the point.
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        if (object == nullptr || IsLockedOwner(*object)) continue;
        if ((mode == kUndecided || mode == kBeams) && IsClass(object, kBeamClass)) {
            if (!ExtentsMeet(*object, box)) continue;
            // The test works on a copy, so a miss leaves the caller's point as picked for the
            // members still to be tried.
            sys::Point2d p = point;
            sys::Point2d direction(1, 0);
            SpanHit found;
            if (static_cast<ZrdFoucs*>(object)->LocatePoint(&p, &direction, &found, true) != 1) continue;
            point = p;
            *hit = found;
            // Set only on a hit, so a first pick that misses leaves both classes open.
            if (mode == kUndecided) mode = kBeams;
            return object->Handle();
        }
        if ((mode == kUndecided || mode == kFormwork) && IsClass(object, kFormworkBeamClass)) {
            if (!ExtentsMeet(*object, box)) continue;
            std::vector<std::vector<sys::Point2d>> polygons;
            if (!object->GetProperty(kFormworkSpanPolygons, &polygons)) continue;
            for (std::size_t k = 0; k < polygons.size(); ++k) {
                if (sys::PointInPolygon2d(polygons[k], point) != 1) continue;
                *hit = SpanHit{};
                // A formwork hit carries the polygon's index alone, and the point stays where it
                // was picked.
                hit->span = static_cast<int>(k);
                if (mode == kUndecided) mode = kFormwork;
                return object->Handle();
            }
        }
    }
    return 0;
}

bool ConnectBeamJig::Pick(sys::Point2d& point)
{
    SpanHit hit;
    const std::uint64_t id = HitBeam(point, &hit);
    if (id == 0) return false;
    // Id 0 marks a free slot. Once the first is taken, a further hit overwrites the second until
    // Apply clears both.
    if (firstId == 0) {
        firstId = id;
        firstPoint = point;
        firstHit = hit;
    } else {
        secondId = id;
        secondPoint = point;
        secondHit = hit;
    }
    return true;
}

void ConnectBeamJig::Apply(sys::Transaction& transaction)
{
    if (mode == kBeams) {
        ZrdFoucs* first = AsBeam(transaction.GetObject(firstId, true));
        ZrdFoucs* second = secondId == firstId ? first : AsBeam(transaction.GetObject(secondId, true));
        if (first != nullptr && second != nullptr) {
            DropCitations(*first, transaction, false);
            if (second != first) DropCitations(*second, transaction, false);
            const bool joined = ZrdFoucs::JoinSpans(first, firstHit.span, second, secondHit.span);
            // With both picks on one beam, erasing would remove the very beam that holds the
            // joined span; a failed join keeps both beams.
            if (joined && second != first) second->SetErased();
            ClearBeamRebar(*first, &transaction);
        }
    } else if (mode == kFormwork) {
        sys::HandledObject* first = transaction.GetObject(firstId, true);
        sys::HandledObject* second = secondId == firstId ? first : transaction.GetObject(secondId, true);
        if (first != nullptr && second != nullptr) {
            FormworkJoinRequest request;
            request.other = second;
            request.first = firstHit.span;
            request.second = secondHit.span;
            first->GetProperty(kFormworkJoin, &request);
            // The request is read back after the call: the member erased is the one it names then,
            // and only if the callee set the flag.
            if (request.erase != 0 && request.other != nullptr) request.other->SetErased();
        }
    }
    firstId = 0;
    secondId = 0;
    // Without this the next pair would be held to the class of the one just joined.
    mode = kUndecided;
}

void ConnectBeamJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw)
{
    if (draw == nullptr) return;
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    if (firstId != 0) {
        draw->DrawCircle(firstPoint.ToPoint3d(), kMarkRadius);
        draw->DrawLine2d(firstPoint, c);
    }
    draw->DrawCircle(c.ToPoint3d(), kMarkRadius);
}

} // namespace korvath
