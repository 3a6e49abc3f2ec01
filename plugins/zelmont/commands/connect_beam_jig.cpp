/*
 * Finds the span under each of two picks and joins them through ZrdMBFouces::Connect. A
 * firstMember of 0 means that no pick is pending: PickSpan uses it to choose the slot to fill, and
 * Draw to decide whether to show the line from the first pick. Connect uses up both picks and
 * zeroes the ids, which readies the jig for the next pair.
 */
#include "plugins/zelmont/commands/connect_beam_jig.h"

#include <string_view>
#include <vector>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/beam_form_requests.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/polygon.h"

namespace zelmont {

// Where beams overlap, the first in the floor's order wins. *span is written only when a member is
// found.
std::uint64_t ConnectBeamJig::FindSpanAt(const sys::Point2d& point, int* span) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return 0;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()));
    if (floor == nullptr) return 0;
    // The box, 50 to each side of the point, only filters out distant beams before their outlines
    // are built; the polygon test decides.
    const sys::Bound2d box = sys::Bound2d(point).Inflate(50, 50);
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const auto* beam = dynamic_cast<const ZrdMBFouces*>(database->GetObject(floor->EntityAt(i)));
        // The name is compared as well because the cast also accepts derived classes, and those
        // reporting another name are left out.
        if (beam == nullptr || std::string_view(beam->ClassName()) != "ZrdMBFouces" || beam->IsLocked())
            continue;
        sys::Bound2d plan;
        std::vector<std::vector<sys::Point2d>> outlines;
        if (!beam->GetProperty(2, &plan) || !plan.Intersects(box) || !beam->GetProperty(4006, &outlines))
            continue;
        for (std::size_t k = 0; k < outlines.size(); ++k) {
            if (sys::PointInPolygon2d(outlines[k], point) == 1) {
                *span = static_cast<int>(k);
                return beam->Handle();
            }
        }
    }
    return 0;
}

// A miss changes nothing, so the user can pick again. Once the first slot is filled, each further
// hit overwrites the second until Connect runs.
bool ConnectBeamJig::PickSpan(const sys::Point2d& point) {
    const bool first = firstMember == 0;
    int span = 0;
    const std::uint64_t id = FindSpanAt(point, &span);
    if (id == 0) return false;
    (first ? firstMember : secondMember) = id;
    (first ? firstSpan : secondSpan) = span;
    (first ? firstPoint : secondPoint) = point;
    return true;
}

void ConnectBeamJig::Connect(sys::Transaction& transaction) {
    auto* first = dynamic_cast<ZrdMBFouces*>(transaction.GetObject(firstMember, true));
    // When both picks lie on one member the same pointer serves twice, so the object is not
    // fetched a second time.
    auto* second = secondMember == firstMember
                       ? first
                       : dynamic_cast<ZrdMBFouces*>(transaction.GetObject(secondMember, true));
    if (first != nullptr && second != nullptr) {
        BeamFormConnectRequest request{second, firstSpan, secondSpan, 0};
        const int result = first->Connect(&request);
        // Result 2 keeps the first member and erases the second, 3 the reverse. Any other result
        // erases and rebuilds nothing here.
        if (result == 2 || result == 3) {
            (result == 2 ? second : first)->SetErased();
            ZrdMBFouces* kept = result == 2 ? first : second;
            // Cleared after the erase and before the rebuild, so that the kept member is not
            // rebuilt against neighbours gathered while the erased one still stood.
            ClearBeamFormNeighbours();
            kept->Rebuild(true);
        }
    }
    // The ids are reset even if nothing was connected, otherwise the next pick would land in the
    // second slot. Committing is left to the caller.
    firstMember = 0;
    secondMember = 0;
}

void ConnectBeamJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    if (firstMember != 0) {
        draw->DrawCircle(firstPoint.ToPoint3d(), 20);
        draw->DrawLine2d(firstPoint, c);
    }
    draw->DrawCircle(c.ToPoint3d(), 20);
}

} // namespace zelmont
