// The foundation members' link to their generated model: attaching to the module's store,
// marking the floor's members outdated on edits, the display colour, the plan edges and boxes
// of the faces.
#include <cmath>
#include <cstring>
#include <memory>

#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/common/members_changed_notice.h"
#include "plugins/nostrel/raft/foundation_model_regeneration.h"
#include "plugins/nostrel/raft/model_closure.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace nostrel {

namespace {

// Connects each foundation member to its generated faces, then draws and measures the member from
// them. The module's store owns the faces under the member's handle; the member holds only a plain
// pointer, which may be null, so the drawing and box methods test it first. An edit drops that
// pointer and marks the raft members of the current floor outdated, and a later DrawModel outside
// plan mode has the faces built again. Faces are kept in floor coordinates, so ExtendByModelBounds
// adds the floor's base to get absolute heights.
constexpr double kPointInPlan = 2.0; // mm: an edge shorter than this in x and y is vertical

// The match is on the exact class name, so a stored ZrdBaseSolid on the same floor is passed over.
// A null name counts as no raft member.
bool IsRaftMember(const char* name) {
    return name != nullptr && (std::strcmp(name, "ZrdRaft") == 0 || std::strcmp(name, "ZrdCatch") == 0 ||
                               std::strcmp(name, "ZrdZD") == 0 || std::strcmp(name, "ZrdDJ") == 0);
}

// The difference of the floor's top and its storey height: faces are in floor coordinates.
int FloorBase(std::uint64_t floorId) { return FloorTopElevation(floorId) - FloorElevation(floorId); }

} // namespace

// The notice goes out before the event filter, so a property edit is announced even where its
// number is not among those that mark the floor. The marking then walks the entities of the
// database's current floor and invalidates each raft member found there, not just this one.
bool ZrdBase::OnEditEvent(int event, std::uint32_t) {
    if (event == kEventCreated || event == kEventErased || event == kEventPropertyEdited) NoticeMembersChanged();
    if (event != 1 && event != 2 && event != 4 && event != 6 && event != 8) return false;
    // AttachModel looks at the store's entry again only for a null link or a missing entry.
    // Dropping the link here makes the next attach take the entry of the handle the member has
    // then. It happens before the early returns below, so the link is gone even when no floor can
    // be reached.
    model = nullptr;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return false;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()));
    if (floor == nullptr) return false;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        if (object == nullptr || !IsRaftMember(object->ClassName())) continue;
        if (auto* member = dynamic_cast<ZrdBase*>(object)) member->InvalidateModel(true);
    }
    return false;
}

// On return the link is set and the face list is empty, whichever branch ran. An entry that exists
// but holds a null pointer is treated like a missing one and replaced.
void ZrdBase::AttachModel(bool resetOutdated) {
    RaftModelStore& store = ModuleRaftModelStore();
    auto entry = store.find(Handle());
    if (entry == store.end() || !entry->second) {
        auto faces = std::make_unique<RaftModelFaces>();
        // The raw pointer is taken before the move empties the unique_ptr. The list itself stays
        // at the same heap address, so the link remains good once the store owns it.
        model = faces.get();
        store[Handle()] = std::move(faces);
    } else if (model == nullptr) {
        model = entry->second.get();
    }
    model->clear();
    // The mark is cleared only after the list is attached and emptied. Without resetOutdated the
    // list is emptied all the same, but the mark stays as it was.
    if (resetOutdated) InvalidateModel(false);
}

// Tries the member's own colour first, then a fixed colour by kind, then the edition, and last the
// colour variables of the beam module. Each variable has a fallback for when it is not found:
// white for a raft, (128, 128, 64) for a pier.
sys::Color ZrdBase::DisplayColor() const {
    const sys::Color own = GetColor();
    // Values up to 10 do not count as an own colour. A pit whose Rgb() is 7 goes on to the kinds
    // and comes out as (64, 128, 128), while one with 5000 keeps its 5000.
    if (own.Rgb() > 10) return own;
    const int kind = MemberKind();
    if (kind == 2 || kind == 4) return sys::Color::FromRgb(64, 128, 128);
    if (IsFormworkEdition()) {
        if (kind == 1 && own.Rgb() < 10) return sys::Color(226756);
        if (kind == 3) return sys::Color(10526884);
        return sys::Color(0xFFFFFF);
    }
    if (kind == 1) {
        if (const sys::Variant* v = FindKorvathVariable(KorvathVariable::kRaftColor)) return sys::Color(v->ToUInt());
        return sys::Color(0xFFFFFF);
    }
    if (kind == 3) {
        if (const sys::Variant* v = FindKorvathVariable(KorvathVariable::kXzdColor)) return sys::Color(v->ToUInt());
        return sys::Color::FromRgb(128, 128, 64);
    }
    return sys::Color(0xFFFFFF);
}

void ZrdBase::DrawModel(sys::WorldDraw* draw, int colorMode) const {
    if (draw == nullptr) return;
    // Plan drawing (mode 0) never starts a rebuild, and neither does an empty model that is not
    // marked outdated. The rebuild can change the link, so the null test comes after it.
    if (draw->RenderMode() != 0 && (model == nullptr || model->empty()) && ModelOutdated())
        RegenerateFoundationModel(nullptr, -1000, 0);
    if (colorMode & 1) {
        draw->SetColor(255, 0, 0);
    } else {
        const sys::Color c = GetColor();
        draw->SetColor(c.Red(), c.Green(), c.Blue());
    }
    if (model == nullptr) return;
    const int mode = draw->RenderMode();
    // The formwork collector takes the member's concrete from the body its faces enclose.
    const int kind = draw->Kind();
    // The closing triangles are worked out only for mode 1 and the two mold kinds. Elsewhere the
    // list is empty and the last loop of this method does nothing.
    const std::vector<ClosureTriangle> closure =
        mode == 1 && (kind == sys::kDrawKindMold || kind == sys::kDrawKindMoldNeighbour)
            ? ModelClosureTriangles(*model)
            : std::vector<ClosureTriangle>();
    for (std::size_t f = 0; f < model->size(); ++f) {
        const RaftModelFace& face = (*model)[f];
        if (mode == 1) {
            // Upward faces carry no formwork; the others do, less what lies against them: a
            // raft's underside rests on the top of a pier or a pit's slab below it as their
            // tops lie against it, and that contact is no formwork of either.
            std::uint64_t faceFlags = face.plane.normal.z > 0 ? 0 : sys::kMoldFaceFormwork;
            // 0x80 goes on the last piece drawn for the member. With 12 faces and no closure that
            // is the twelfth face; with 4 closing triangles no face gets it and the fourth
            // triangle does.
            if (f + 1 == model->size() && closure.empty()) faceFlags |= 0x80;
            DrawRaftModelFace(*draw, face, faceFlags);
            continue;
        }
        for (const auto& loop : face.loops) {
            if (loop.empty()) continue;
            // A loop does not repeat its first point, so the edge from last to first is drawn
            // separately.
            draw->DrawLine3d(loop.back(), loop.front());
            for (std::size_t i = 1; i < loop.size(); ++i) draw->DrawLine3d(loop[i - 1], loop[i]);
        }
    }
    for (std::size_t t = 0; t < closure.size(); ++t) {
        const ClosureTriangle& c = closure[t];
        const sys::Point3d normal = c[1].Subtract(c[0]).Cross(c[2].Subtract(c[0]));
        // A triangle without area has a zero cross product, which cannot be normalised, so no
        // normal is set for it. For (0,0,0), (1,0,0), (0,1,0) the product is (0,0,1).
        if (normal.Length() > 0) draw->SetNormal(normal.Normalized());
        draw->SetFaceFlags(t + 1 == closure.size() ? 0x80 : 0);
        draw->DrawTriangle(c[0], c[1], c[2]);
    }
}

// Does nothing except for a depth pick in plan with at least three points. The matrix is pushed
// and popped around the fill so that the lift of 1 does not carry over to what is drawn next.
void ZrdBase::OfferPlanFootprint(sys::WorldDraw* draw, const sys::Point2d* points, int count) {
    if (draw == nullptr || points == nullptr || count < 3) return;
    if (draw->Kind() != sys::kDrawKindDepthPick || draw->RenderMode() != 0) return;
    draw->PushMatrix();
    draw->MultMatrix(sys::Matrix44::Translation(0, 0, 1));
    draw->FillPolygon2d(points, count, 0, 1.0);
    draw->PopMatrix();
}

// The caller must pass at least 8 readable bytes, as the flag word is copied from offset 4. A word
// of 5 has bit 0 set and gives true; 6 gives false.
bool ZrdBase::OutlinesAsked(const void* options) {
    if (options == nullptr) return false;
    std::uint32_t flags = 0;
    std::memcpy(&flags, static_cast<const char*>(options) + 4, sizeof flags);
    return (flags & 1) != 0;
}

// Faces marked outdated are not drawn even if they are still there. True means that a current
// model was found, even if every edge in it was skipped as vertical.
bool ZrdBase::DrawModelPlanEdges(sys::WorldDraw* draw) const {
    if (draw == nullptr || model == nullptr || model->empty() || ModelOutdated()) return false;
    for (const RaftModelFace& face : *model)
        for (const auto& loop : face.loops)
            for (std::size_t i = 1; i < loop.size(); ++i) {
                const sys::Point3d& a = loop[i - 1];
                const sys::Point3d& b = loop[i];
                // Both differences must be below the limit. An edge from (1000, 500, 0) to (1000,
                // 500, -1200) is skipped, while one that moves 1 in x and 300 in y is drawn.
                if (std::fabs(a.x - b.x) < kPointInPlan && std::fabs(a.y - b.y) < kPointInPlan) continue;
                draw->DrawLine2d(sys::Point2d(a.x, a.y), sys::Point2d(b.x, b.y));
            }
    return true;
}

void ZrdBase::ExtendByModelBounds(sys::Bound3d* box) const {
    if (box == nullptr || model == nullptr) return;
    // The faces are gathered in a box of their own, so the shift to absolute height does not touch
    // what the caller's box already held. With floor values of 6000 and 3000 the base is 3000, and
    // a face point at z 200 ends at 3200.
    sys::Bound3d faces;
    for (const RaftModelFace& face : *model)
        for (const auto& loop : face.loops)
            for (const sys::Point3d& p : loop) faces.Extend(p);
    // With no points there is nothing to shift or add, and the caller's box stays as it was.
    if (faces.IsEmpty()) return;
    const double base = FloorBase(BlockId());
    faces.min.z += base;
    faces.max.z += base;
    box->ExtendBox(faces);
}

// Needs no floor base, since only x and y are used. A null link or an empty model leaves the box
// unchanged.
void ZrdBase::ExtendByModelPlanBounds(sys::Bound2d* box) const {
    if (box == nullptr || model == nullptr) return;
    for (const RaftModelFace& face : *model)
        for (const auto& loop : face.loops)
            for (const sys::Point3d& p : loop) box->Extend(sys::Point2d(p.x, p.y));
}

} // namespace nostrel
