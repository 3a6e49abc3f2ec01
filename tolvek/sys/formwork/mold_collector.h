// sys::MoldCollector: collects the formwork faces of the selected members (each draws
// itself into a sys::MoldWorldDraw3) and computes their volumes and formwork areas, with
// the areas where faces touch deducted, as rows of formula items.
//
// Index: collection (AddEntity, AddFace, AddCylinder) and Compute / ComputeMember are in
// mold_collector.cpp; the members around the chosen ones in mold_members_around.cpp; the face measures (FaceAreas, FaceMeasure, AddFaceArea,
// DeductContacts, ContactArea) in mold_collector_areas.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/formwork/mold_area_item.h"
#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/formwork/mold_face_index.h"
#include "tolvek/sys/formwork/mold_member.h"
#include "tolvek/sys/formwork/mold_piece.h"
#include "tolvek/sys/formwork/mold_result_row.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/solid/loop_face.h"

namespace sys {

class Database;
class Entity;
class Solid2;

// The negligible quantity, both in m^3 and in m^2: 5 cm cubed.
inline constexpr double kMoldNegligible = 0.05 * 0.05 * 0.05;

// Mode 0 computes formwork areas and volumes. Mode 1 computes volumes only, and lets a
// member's drawing file faces under another entity's handle (faces of a neighbour counted
// with it); faces filed under a member not collected yet wait as a pending member.
class MoldCollector {
public:
    using Regions = std::vector<std::vector<Point2d>>;

    explicit MoldCollector(int mode) : mode_(mode) {}
    MoldCollector(const MoldCollector&) = delete;
    MoldCollector& operator=(const MoldCollector&) = delete;

    int Mode() const { return mode_; }
    const std::vector<std::unique_ptr<MoldMember>>& Members() const { return members_; }
    const std::map<std::uint64_t, std::unique_ptr<MoldMember>>& PendingMembers() const { return pending_; }

    // Draws the entity into a formwork sink bound to a new member record (colour mode 0).
    // A record that received pieces takes the entity's display name and label, is appended
    // and absorbs the pieces pending under the entity's handle; one without is dropped.
    // What the drawing throws goes to the caller, and the record is dropped.
    void AddEntity(Entity* entity);
    // The members of one calculation: each is told (kEventBeforeMeasure, one stamp for all,
    // mold_measure_events.h) before any is drawn, so that what its faces derive from its neighbours is current
    // whatever order they were drawn in; then each is drawn (AddEntity), then each is told the
    // drawing is over (kEventAfterMeasure). Null entries are skipped.
    // With the database, the members around them (MembersAround) are told and drawn too, as
    // members of the surroundings (AddSurrounding), so that what a member shares with them is
    // given as when they are chosen as well.
    void AddEntities(const std::vector<Entity*>& entities, Database* database = nullptr);
    // The members of the floors of the ranked entities (sys::MoldOverlapRank) that are ranked
    // themselves, not among the entities, not erased, and whose plan box (property 2) meets
    // one of those entities' grown by the contact reach: one walk over each floor, a plan grid
    // of the entities' boxes.
    static std::vector<Entity*> MembersAround(const std::vector<Entity*>& entities, Database& database);
    // Draws the entity as a member of the surroundings: it takes part in the overlaps and the
    // contacts and gives no row; nothing it draws is filed under another handle. What its
    // drawing throws drops it.
    void AddSurrounding(Entity* entity);
    // Files a face or a cylinder piece under the collected member with that handle, else
    // under the pending member of that handle (made on first use).
    void AddFace(std::uint64_t handle, std::unique_ptr<MoldFace> face);
    void AddCylinder(std::uint64_t handle, std::unique_ptr<MoldPiece> piece);

    // The names of these operations as the face sink sees them.
    void CollectEntity(Entity* entity) { AddEntity(entity); }
    void FileFace(std::uint64_t handle, std::unique_ptr<MoldFace> face) { AddFace(handle, std::move(face)); }
    void FileCylinder(std::uint64_t handle, std::unique_ptr<MoldPiece> piece) {
        AddCylinder(handle, std::move(piece));
    }

    // ComputeMember for every collected member in order, those of the surroundings left out. With regions (null for none)
    // every member gets one row per region its bodies stand in. The solid Boolean's "err"
    // goes to the caller.
    // Overlapping bodies of ranked members are resolved first (ResolveOverlaps, once).
    void Compute(const Regions* regions, std::vector<MoldResultRow>& rows);
    // Every piece of a ranked member loses what the bodies of members of a lower rank share
    // with it (mold_overlaps.cpp).
    void ResolveOverlaps();
    void ComputeMember(const MoldMember& member, const Regions* regions, std::vector<MoldResultRow>& rows);

    // Measures the faces of a region's cut of a body that come from formwork faces
    // (mode 0 only).
    void FaceAreas(const Solid2& solid, MoldResultRow& row);
    // Square metres of a face: a plain rectangle (merge 0; one loop of 4 points, diagonals
    // and the vertex sums of a parallelogram within 200 mm^2) as its two sides in mm,
    // otherwise its area in thousandths; 0 and item (0, 0) below the negligible area.
    static double FaceMeasure(const LoopFace& face, int merge, MoldAreaItem& item);
    // Measures f (a face m or a cut of it) into the row, less what faces of the collected
    // members cover when m's contacts are deducted (flag 1).
    void AddFaceArea(const LoopFace& f, const MoldFace& m, MoldResultRow& row);
    // Lowers x by the contacts of f with every face except m, in collection order; stops once
    // x is negligible. Only the faces the face index finds facing f can touch it.
    void DeductContacts(const LoopFace& f, const MoldFace& m, double& x, std::vector<MoldAreaItem>& contacts);
    // The area where g covers f: faces facing each other in parallel planes at most 10 mm
    // apart, flattened onto f's coordinate plane and intersected. The overlap's item goes
    // to contacts. A failure of the outline Boolean prints "错误" and counts 0; faces whose
    // flattened boxes lie further apart than the Boolean snaps count 0 without running it.
    static double ContactArea(const LoopFace& f, const PlanarFace& g, std::vector<MoldAreaItem>& contacts);

private:
    MoldMember* FindMember(std::uint64_t handle);
    // ComputeMember less the neighbours of the overlaps.
    void ComputePieces(const MoldMember& member, const Regions* regions, std::vector<MoldResultRow>& rows);

    int mode_;
    bool overlapsResolved_ = false;
    std::vector<std::unique_ptr<MoldMember>> members_;
    std::map<std::uint64_t, std::unique_ptr<MoldMember>> pending_;
    // The first collected member of each entity handle.
    std::unordered_map<std::uint64_t, MoldMember*> byHandle_;
    // The faces of the members while Compute runs; a measure made outside it indexes them
    // for that call alone.
    const MoldFaceIndex* faceIndex_ = nullptr;
    // While Compute runs: the list that AddFaceArea has DeductContacts fill with the owners of
    // the faces that covered its face (the handles of their members, as the face index has them).
    std::vector<std::uint64_t>* touching_ = nullptr;
};

// The name under which the face sink sees the collector.
using MoldFaceCollector = MoldCollector;

} // namespace sys
