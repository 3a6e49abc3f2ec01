/*
 * Gathers the members of the current floor that can carry a beam and turns each into a candidate
 * that tells where a ray meets it. FillOnce does this in one pass: it filters the floor's entities
 * by class, collects the support parts of each and wraps them in a test function. Records and
 * candidates grow together, since each test reads its record when it is called later.
 */
#include "plugins/korvath/commands/edit/support_edge_list.h"

#include <initializer_list>
#include <memory>

#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

// A crossing just behind the end (rounding) counts as the end itself.
constexpr double kBehindTolerance = 0.5;

// Members that carry beams, the secondary-structure walls included, or a class derived from
// one of them.
bool IsSupportClass(const sys::HandledObject& object)
{
    for (const ClassNameList names : {BeamSupportClassNames(), SecondaryWallClassNames()})
        for (const char* name : names)
            if (object.IsKindOfName(name)) return true;
    return false;
}

} // namespace

void SupportEdgeList::FillOnce(sys::Transaction& transaction)
{
    if (filled_) return;
    // Set before the lookups, so a call that finds no database or floor also counts as the one
    // filling and leaves the list empty.
    filled_ = true;
    sys::Database* database = CommandDatabase();
    if (database == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction.GetObject(database->CurrentFloorId(), false));
    if (floor == nullptr) return;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        auto* member = dynamic_cast<sys::Entity*>(transaction.GetObject(floor->EntityAt(i), false));
        if (member == nullptr || !IsSupportClass(*member)) continue;
        auto record = std::make_unique<BeamSupport>();
        GatherBeamSupports(record.get(), member, 0, true, false);
        if (record->parts.empty()) continue;
        // The raw pointer is taken before the record moves into supports_. The record itself stays
        // at its heap address when that vector grows, so the pointer captured below remains valid.
        BeamSupport* support = record.get();
        supports_.push_back(std::move(record));
        SpanEndCandidate candidate;
        candidate.kind = support->kind;
        candidate.id = member->Handle();
        candidate.meets = [support](const sys::Point2d& origin, const sys::Point2d& direction, const sys::Bound2d& box,
                                    std::vector<LineMeeting>* out) {
            std::vector<SupportHit> hits;
            support->CrossLine(sys::Line2d(origin, direction), &hits);
            for (const SupportHit& hit : hits) {
                const sys::Point2d p(hit.point.x, hit.point.y);
                // A hit at -0.3 passes and is reported at distance 0, while one at -0.8 lies
                // behind the beam end and is dropped, as is any hit outside the box.
                if (hit.along < -kBehindTolerance || !box.Contains(p)) continue;
                out->push_back(LineMeeting{p, hit.along < 0.0 ? 0.0 : hit.along});
            }
        };
        candidates_.push_back(std::move(candidate));
    }
}

} // namespace korvath
