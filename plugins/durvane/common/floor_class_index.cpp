/*
 * Answers which members of a class on a floor meet a box by passing the question to the library's
 * indexes for the open database. Searches by outline go through one function that also yields the
 * loops, and the entity search reuses it for the members alone. Index queries and refiling get
 * outlines and box from the same helper, so a refiled entry is measured like the others.
 */
#include "plugins/durvane/common/floor_class_index.h"

#include <vector>

#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/floor_class_indexes.h"

namespace durvane {

namespace {

constexpr int kOutlinesKey = 4;

// A member's outlines and their box, as the index of members by their outlines keeps them.
void OutlinesAndBox(const sys::Entity& member, OutlineList& outlines, sys::Bound2d& box) {
    member.GetProperty(kOutlinesKey, &outlines);
    box = OutlinesBox(outlines);
}

} // namespace

sys::Bound2d OutlinesBox(const OutlineList& outlines) {
    sys::Bound2d box;
    for (const Outline& outline : outlines)
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const sys::PolyVertex& v = outline[i];
            box.Extend(v.point);
            sys::Arc2d arc;
            // The modulo closes the outline: the last vertex's arc ends at the first vertex. A
            // zero bulge is a straight edge, which its end points already cover.
            if (v.bulge != 0 && sys::Arc2d::FromBulge(v.point, outline[(i + 1) % outline.size()].point, v.bulge, arc)) {
                // An arc of radius 5 about (0, 0) extends the box to -5 and 5 both ways, however
                // short the arc is.
                box.Extend(arc.center.Subtract(sys::Point2d(arc.radius, arc.radius)));
                box.Extend(arc.center.Add(sys::Point2d(arc.radius, arc.radius)));
            }
        }
    return box;
}

void CollectFloorEntitiesMeeting(std::uint64_t floorId, const char* className, const sys::Bound2d& box,
                                 EntityList& out, MemberBox by) {
    if (by == MemberBox::kOutlines) {
        sys::FoundLoops found;
        CollectFloorOutlinesMeeting(floorId, className, box, found);
        // The query clears only the local `found`; entries the caller already had in `out` stay in
        // front.
        for (std::size_t i = 0; i < found.Size(); ++i) out.push_back(found.Member(i));
        return;
    }
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    std::vector<sys::Entity*> found;
    sys::CollectFloorClassMeeting(*database, floorId, className, box, found, static_cast<int>(by));
    out.insert(out.end(), found.begin(), found.end());
}

void CollectFloorOutlinesMeeting(std::uint64_t floorId, const char* className, const sys::Bound2d& box,
                                 sys::FoundLoops& out) {
    // Cleared ahead of the database check, so that without an open database no earlier result is
    // left standing.
    out.Clear();
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    sys::CollectFloorClassLoopsMeeting(*database, floorId, className, box, out, static_cast<int>(MemberBox::kOutlines),
                                       &OutlinesAndBox);
}

void RefileMemberOutlines(const sys::HandledObject& member) {
    const auto* entity = dynamic_cast<const sys::Entity*>(&member);
    sys::Database* database = OpenDatabase();
    if (entity == nullptr || database == nullptr) return;
    OutlineList outlines;
    sys::Bound2d box;
    OutlinesAndBox(*entity, outlines, box);
    sys::RefileFloorClassMember(*database, *entity, static_cast<int>(MemberBox::kOutlines), box, &outlines);
}

void ForgetFloorClassIndexes() {
    // The qualifier is needed: without it the name would resolve to this very function and
    // recurse.
    sys::ForgetFloorClassIndexes();
}

int FloorClassIndexBuilds() {
    return sys::FloorClassIndexBuilds();
}

} // namespace durvane
