// sys::MoldCollector: collecting members' faces and computing their rows.
#include "tolvek/sys/formwork/mold_collector.h"

#include <string>
#include <utility>

#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/mold_measure_events.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/formwork/mold_overlap_rank.h"
#include "tolvek/sys/formwork/mold_world_draw3.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/solid/combine_solids.h"
#include "tolvek/sys/solid/csg_context.h"
#include "tolvek/sys/solid/solid2.h"

namespace sys {

void MoldCollector::AddEntity(Entity* entity) {
    if (!entity) return;
    auto member = std::make_unique<MoldMember>();
    {
        // The inner scope ends the sink's life before the record it draws into is examined.
        MoldWorldDraw3 sink(mode_ != 0 ? kDrawKindMoldNeighbour : kDrawKindMold);
        // The new record is not in byHandle_ yet. Whatever the drawing files through the collector
        // under this entity's own handle therefore lands in pending_, and is fetched from there
        // below.
        sink.Init(this, member.get());
        entity->WorldDraw(&sink, kColorModeNormal);
    }
    // Pieces pending under this entity's handle stay pending in that case.
    if (member->pieces.empty()) return;

    if (const wchar_t* name = entity->DisplayName()) member->name = name;
    // Kind tests go by class name: members come from plug-ins with their own copies of
    // the descriptors.
    if (entity->IsKindOf(&ZrRebarOwner::ClassDesc))
        static_cast<const ZrRebarOwner*>(entity)->GetLabel(&member->label);
    member->entity = entity;
    member->rank = MoldOverlapRank(*entity);

    // The reference is to the record, not to the vector's slot, so it and the pointer in byHandle_
    // survive growth of members_.
    MoldMember& kept = *members_.emplace_back(std::move(member));
    // emplace leaves an existing entry alone, so when an entity is added twice, later filings
    // still go to the first record.
    byHandle_.emplace(entity->Handle(), &kept);
    const auto pending = pending_.find(entity->Handle());
    if (pending != pending_.end()) {
        // Only the pieces are taken over; the rest of the pending record goes away with the erase.
        for (auto& piece : pending->second->pieces)
            kept.pieces.push_back(std::move(piece));
        pending_.erase(pending);
    }
}

void MoldCollector::AddEntities(const std::vector<Entity*>& entities, Database* database) {
    std::vector<Entity*> told;
    for (Entity* entity : entities)
        if (entity) told.push_back(entity);
    // Marks the border in told: entries below it were chosen and give rows, those from it on are
    // neighbours.
    const std::size_t chosen = told.size();
    if (database) {
        const std::vector<Entity*> around = MembersAround(told, *database);
        told.insert(told.end(), around.begin(), around.end());
    }
    // One stamp a calculation, never 0, distinct from the one before.
    static std::uint32_t lastStamp = 0;
    if (++lastStamp == 0) ++lastStamp;
    const std::uint32_t stamp = lastStamp;
    for (Entity* entity : told)
        entity->OnEditEvent(kEventBeforeMeasure, stamp);
    // Every member that was told of the start must also be told of the end, so the closing event
    // is sent on this path too before the exception goes on.
    try {
        for (std::size_t i = 0; i < told.size(); ++i) {
            if (i < chosen)
                AddEntity(told[i]);
            else
                AddSurrounding(told[i]);
        }
    } catch (...) {
        for (Entity* entity : told)
            entity->OnEditEvent(kEventAfterMeasure, stamp);
        throw;
    }
    for (Entity* entity : told)
        entity->OnEditEvent(kEventAfterMeasure, stamp);
}

void MoldCollector::AddSurrounding(Entity* entity) {
    if (!entity) return;
    auto member = std::make_unique<MoldMember>();
    try {
        MoldWorldDraw3 sink(kDrawKindMold);
        // Without a collector the sink has only this record to draw into.
        sink.Init(nullptr, member.get());
        entity->WorldDraw(&sink, kColorModeNormal);
    } catch (...) {
        // A neighbour that cannot draw itself leaves the chosen members measured without it.
        return;
    }
    if (member->pieces.empty()) return;
    member->entity = entity;
    member->rank = MoldOverlapRank(*entity);
    member->surrounding = true;
    // No entry is made in byHandle_, so faces filed under this handle do not reach this record but
    // a pending one.
    members_.push_back(std::move(member));
}

MoldMember* MoldCollector::FindMember(std::uint64_t handle) {
    const auto member = byHandle_.find(handle);
    if (member != byHandle_.end()) return member->second;
    // The subscript creates an empty slot for a new handle, which is filled right after; the
    // result is therefore never null.
    auto& pending = pending_[handle];
    if (!pending) pending = std::make_unique<MoldMember>();
    return pending.get();
}

void MoldCollector::AddFace(std::uint64_t handle, std::unique_ptr<MoldFace> face) {
    // The null test comes first, so that a missing face does not create an empty pending record.
    if (face) FindMember(handle)->AddFace(std::move(face));
}

void MoldCollector::AddCylinder(std::uint64_t handle, std::unique_ptr<MoldPiece> piece) {
    if (piece) FindMember(handle)->AddPiece(std::move(piece));
}

void MoldCollector::Compute(const Regions* regions, std::vector<MoldResultRow>& rows) {
    if (!overlapsResolved_) {
        // Set before the call, so the deduction is not started a second time, even after an
        // exception. Collect all members before the first Compute, because later ones are not
        // resolved against the others.
        overlapsResolved_ = true;
        ResolveOverlaps();
    }
    // Built after the overlaps are resolved, so that it indexes the bodies as they then stand, and
    // from all members, so that the surroundings count as contacts too.
    const MoldFaceIndex index(members_);
    // The index is a local object, so the pointer must be cleared on both ways out or it would
    // dangle.
    faceIndex_ = &index;
    try {
        for (const auto& member : members_)
            if (!member->surrounding) ComputeMember(*member, regions, rows);
    } catch (...) {
        faceIndex_ = nullptr;
        throw;
    }
    faceIndex_ = nullptr;
}

void MoldCollector::ComputeMember(const MoldMember& member, const Regions* regions,
                                  std::vector<MoldResultRow>& rows) {
    // rows may already hold the results of earlier members; the neighbours are added only to rows
    // appended from here on.
    const std::size_t first = rows.size();
    ComputePieces(member, regions, rows);
    if (member.overlapNeighbours.empty()) return;
    for (std::size_t i = first; i < rows.size(); ++i)
        if (rows[i].entity == member.entity)
            rows[i].neighbours.insert(rows[i].neighbours.end(), member.overlapNeighbours.begin(),
                                      member.overlapNeighbours.end());
}

void MoldCollector::ComputePieces(const MoldMember& member, const Regions* regions,
                                  std::vector<MoldResultRow>& rows) {
    for (const auto& piecePtr : member.pieces) {
        const MoldPiece& piece = *piecePtr;
        const Bound3d box = piece.BoundingBox();
        if (box.IsEmpty()) continue;

        if (!regions) {
            double v = piece.Volume();
            if (v < kMoldNegligible) v = 0.0;
            // Index 0 is the row for the whole member. All its pieces gather there, and the row
            // exists even when its volume is negligible.
            MoldResultRow& row = MoldResultRow::FindOrAdd(rows, member.entity, 0);
            if (v != 0.0) row.volumes.push_back(v);
            // Tested before the mode, so cylinder sides are listed in both modes, while flat faces
            // are measured in mode 0 only. A radius of 300 gives a circumference of about 1884.96
            // before the conversion to int.
            if (piece.cylinder) {
                const MoldCylinder& c = *piece.cylinder;
                row.areaItems.push_back(
                    {TruncToInt(2.0 * 3.14159265358979 * c.radius), TruncToInt(c.height)});
                row.contactItems.insert(row.contactItems.end(), piece.coveredSide.begin(), piece.coveredSide.end());
            } else if (mode_ == 0) {
                for (const auto& face : piece.faces) {
                    if (!face->IsFormwork()) continue;
                    // The measure takes a LoopFace, so loops and plane are copied into one; the
                    // original face goes along to supply its contact settings and identity.
                    LoopFace loops;
                    loops.loops = face->loops;
                    loops.plane = face->plane;
                    AddFaceArea(loops, *face, row);
                }
            }
            continue;
        }

        // Built at the first region that needs it and reused for the others, so pieces that touch
        // no region cost no solid.
        Solid2 body;
        bool bodyBuilt = false;
        for (std::size_t i = 0; i < regions->size(); ++i) {
            const std::vector<Point2d>& region = (*regions)[i];
            if (!piece.TouchesRegion(region)) continue;
            // Regions count from 1, because 0 stands for a calculation without regions.
            const int index = static_cast<int>(i) + 1;
            if (piece.cylinder) {
                const MoldCylinder& c = *piece.cylinder;
                MoldResultRow& row = MoldResultRow::FindOrAdd(rows, member.entity, index);
                // A cylinder is not cut by the region: its full volume and side go into the row.
                row.volumes.push_back(piece.Volume());
                row.areaItems.push_back(
                    {TruncToInt(2.0 * 3.14159265358979 * c.radius), TruncToInt(c.height)});
                row.contactItems.insert(row.contactItems.end(), piece.coveredSide.begin(), piece.coveredSide.end());
                continue;
            }
            if (!bodyBuilt) {
                piece.ToSolid(body);
                bodyBuilt = true;
            }
            Solid2 prism;
            // The prism reaches 50 beyond the box at both ends: a body from 0 to 3000 gets one
            // from -50 to 3050. Its caps thus never coincide with the body's top or bottom and cut
            // nothing off.
            prism.BuildPrism(region.data(), region.data(), static_cast<int>(region.size()), box.min.z - 50.0,
                             box.SizeZ() + 100.0, 0);
            Solid2 cut;
            CombineSolids(body, prism, kCsgIntersection, cut);
            // Touching the region does not guarantee a common body. Leaving before FindOrAdd keeps
            // an empty row from being made.
            if (cut.Faces().empty()) continue;
            double v = cut.Volume();
            if (v < kMoldNegligible) v = 0.0;
            MoldResultRow& row = MoldResultRow::FindOrAdd(rows, member.entity, index);
            // Unlike the branch without regions, a negligible volume is still entered here, as 0.
            // The row reference must not be kept past the next FindOrAdd, which may reallocate
            // rows.
            row.volumes.push_back(v);
            FaceAreas(cut, row);
        }
    }
}

} // namespace sys
