/*
 * Turns a floor's foundation members into solids and hands the resulting faces back to them.
 * RebuildFloorModel collects the floor's shapes, BuildRaftModel groups them, and BuildModelSolids
 * cuts and unites the solids of each group. Throughout, a face's tag holds the pointer of the
 * member that owns it, which is how faces find their way home after solids of several members were
 * united. Members must therefore outlive the build.
 */
#include "plugins/nostrel/calc/raft_model.h"

#include <cstring>

#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/compute_raft_quantities.h"
#include "plugins/nostrel/calc/pier_solid.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/calc/shape_alignment.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/raft_solids_file.h"
#include "plugins/nostrel/raft/slope_edge_solids.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/solid/loop_face.h"

namespace nostrel {

namespace {

bool RaftModelIsRaftMember(const char* name) {
    return name != nullptr && (std::strcmp(name, "ZrdRaft") == 0 || std::strcmp(name, "ZrdCatch") == 0 ||
                               std::strcmp(name, "ZrdZD") == 0 || std::strcmp(name, "ZrdDJ") == 0);
}

// Reads the first face only, so the solid must still belong to one member; a united solid has
// several owners.
ZrdBase* OwnerOf(const sys::Solid2& solid) {
    return solid.Faces().empty() ? nullptr : reinterpret_cast<ZrdBase*>(solid.Faces().front().tag);
}

void SetTag(sys::Solid2& solid, std::intptr_t tag) {
    for (sys::SolidFace& face : solid.Faces())
        face.tag = tag;
}

} // namespace

// The cavity carries the owner's tag during the cut, so the walls it leaves in the solid belong to
// the member being cut. Its former tag is put back afterwards because the same cavities cut many
// solids. That tag is read from the first face and written to all of them, so a cavity must be
// tagged uniformly. A null or empty solid, or an empty list, counts as success.
bool SubtractCutSolids(sys::Solid2* solid, const std::vector<std::unique_ptr<sys::Solid2>>& cavities,
                       std::wstring* error) {
    if (solid == nullptr || cavities.empty() || solid->Faces().empty()) return true;
    // Taken once before the loop: subtraction never enlarges the solid, so the box still covers it
    // after each cut.
    const sys::Bound2d box = solid->BoundingBox().ToBound2d();
    ZrdBase* const owner = OwnerOf(*solid);
    const auto own = reinterpret_cast<std::intptr_t>(owner);
    for (const auto& cavity : cavities) {
        if (cavity == nullptr || cavity->Faces().empty()) continue;
        if (!cavity->BoundingBox().ToBound2d().Intersects(box)) continue;
        const std::intptr_t kept = cavity->Faces().front().tag;
        SetTag(*cavity, own);
        try {
            CombineInto(*solid, *cavity, 2);
        } catch (...) {
            // The cavity gets its tag back on failure too; the exception ends here and the caller
            // sees only false.
            SetTag(*cavity, kept);
            if (owner != nullptr) owner->AppendModelError(error, 2);
            return false;
        }
        SetTag(*cavity, kept);
    }
    return true;
}

// Only appends, so a member's old faces must be emptied beforehand. Faces with tag 0 have no owner
// and are dropped.
void DistributeFaces(const sys::Solid2* solid) {
    if (solid == nullptr) return;
    for (const sys::SolidFace& face : solid->Faces()) {
        auto* owner = reinterpret_cast<ZrdBase*>(face.tag);
        if (owner == nullptr) continue;
        sys::LoopFace loops;
        face.BuildLoops(loops);
        RaftModelFace entry;
        entry.loops = std::move(loops.loops);
        entry.plane = loops.plane;
        owner->ModelFaces().push_back(std::move(entry));
    }
}

void RaftGroup::ResetMemberSolids() {
    for (const auto* list : {&rafts, &pits, &piers, &slopeEdges})
        for (FoundationShape* s : *list)
            s->member->ResetModelSolids(true);
}

// Everything read from the members is built first, then the rafts and slope edges are cut, and
// only then are old faces discarded and new ones handed out. Pits, rafts and slope edges are
// united each among their own kind, never across kinds.
void RaftGroup::BuildModelSolids(std::wstring* error) {
    const int floorElevation = FloorElevation(0);
    const std::vector<FoundationModelMember> hosts = RaftModelMembers();
    const CutSolidMap cutMap = CutMap();

    std::vector<std::unique_ptr<sys::Solid2>> pitSolids, cavities;
    for (PitSolidAndCavity& pit : BuildPitSolids(hosts, cutMap, floorElevation)) {
        if (pit.solid != nullptr && !pit.solid->Faces().empty()) pitSolids.push_back(std::move(pit.solid));
        if (pit.cavity != nullptr) cavities.push_back(std::move(pit.cavity));
    }
    std::vector<std::unique_ptr<sys::Solid2>> pierSolids = BuildPierSolids(hosts, cutMap, floorElevation);

    // A failure up to here leaves every member of the group with its previous faces.
    std::unique_ptr<sys::Solid2> united;
    for (FoundationShape* r : rafts) {
        std::unique_ptr<sys::Solid2> rs = BuildRaftCalcSolid(*r, *this);
        if (auto found = cutSolids.find(r); found != cutSolids.end())
            for (const auto& cut : found->second)
                CombineInto(*rs, *cut, 2);
        // The overlap prisms above keep their own tags, so those cut faces go to the raft that
        // clips; pit walls go to the raft being cut.
        if (!SubtractCutSolids(rs.get(), cavities, error)) return;
        if (!rs->Faces().empty()) UniteInto(united, std::move(rs));
    }
    // The raft loop was the last to need the prisms. A second build needs a newly formed group, or
    // the overlaps would stay uncut.
    cutSolids.clear();
    std::unique_ptr<sys::Solid2> edges;
    if (!slopeEdges.empty()) {
        std::vector<const ZrdDJ*> list;
        for (const FoundationShape* s : slopeEdges)
            list.push_back(static_cast<const ZrdDJ*>(s->member));
        for (auto& d : BuildSlopeEdgeSolids(list, floorElevation)) {
            if (!SubtractCutSolids(d.get(), cavities, error)) return;
            if (d != nullptr && !d->Faces().empty()) UniteInto(edges, std::move(d));
        }
    }

    // Must come before the first DistributeFaces call, or new faces would pile up on the old ones.
    ResetMemberSolids();
    // From here a failure leaves the group's members with the faces handed out before it.
    std::unique_ptr<sys::Solid2> pitsUnited;
    for (auto& p : pitSolids) {
        if (!SubtractCutSolids(p.get(), cavities, error)) return;
        if (!p->Faces().empty()) UniteInto(pitsUnited, std::move(p));
    }
    // Piers are not united: each keeps its own faces.
    for (auto& z : pierSolids) {
        if (!SubtractCutSolids(z.get(), cavities, error)) return;
        DistributeFaces(z.get());
    }
    DistributeFaces(pitsUnited.get());
    DistributeFaces(united.get());
    DistributeFaces(edges.get());
}

void BuildRaftModel(std::vector<FoundationShape>& shapes, std::wstring* error) {
    std::vector<RaftGroup> groups;
    BuildRaftGroups(false, shapes, groups);
    // A slope edge on no raft belongs to no group: it has no model, and is not outdated.
    for (FoundationShape& s : shapes)
        if (s.Kind() == 4 && s.claimed == 0) s.member->ResetModelSolids(true);
    for (RaftGroup& group : groups) {
        group.BuildModelSolids(error);
        // Tests the text and not a result, so error should be empty on entry: a message already in
        // it ends the loop after the first group.
        if (error != nullptr && !error->empty()) break;
    }
}

// False means there is nothing to build: no open database, no such floor, or no outdated member.
// In the last case out has been filled already, but with outlines neither aligned nor snapped.
bool CollectFloorShapes(std::uint64_t floorId, std::vector<FoundationShape>& out, int mode) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return false;
    if (floorId == 0) floorId = database->CurrentFloorId();
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(floorId));
    if (floor == nullptr) return false;
    bool changed = false;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        if (object == nullptr || object->IsErased() || !RaftModelIsRaftMember(object->ClassName())) continue;
        auto* member = dynamic_cast<ZrdBase*>(object);
        if (member == nullptr) continue;
        FoundationShape shape(member);
        // A member without a plan outline has no model.
        if (shape.outline.empty()) {
            member->ResetModelSolids(true);
            continue;
        }
        // One outdated member is enough. Later ones are no longer asked but are still collected,
        // since the whole floor is rebuilt.
        if (!changed) changed = member->NeedsModelRebuild();
        out.push_back(std::move(shape));
    }
    if (!changed && mode != -5) return false;
    AlignShapeEdges(out);
    SnapShapeVertices(out);
    TakeBackSlopeEdgeLines(out);
    return true;
}

// The stamp is passed on as the mode, so -5 forces a rebuild even when no member is outdated.
void RebuildFloorModel(std::wstring* errors, int stamp, std::uint64_t floorId) {
    std::vector<FoundationShape> shapes;
    if (!CollectFloorShapes(floorId, shapes, stamp)) return;
    BuildRaftModel(shapes, errors);
}

} // namespace nostrel
