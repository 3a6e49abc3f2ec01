// The cached models of the 3D display modes (every building, the current building, the
// floor-3D range with its linked floors), the neighbour-floor overlay, the class filter of
// the building views, and the display lists of entries.
//
// The building list and the neighbour list are one each for the whole program (the GL
// context keeps them); they are compiled once per mode entry or overlay and dropped at
// every change of mode, overlay or class filter. The floor-3D model is compiled in pieces
// (ModelListChunks): a change of the database compiles again only the pieces that draw
// differently.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/render/screen_draw_measure.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/gl/display_list_slots.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/model_list_chunks.h"
#include "tolvek/sys/gl/view_volume.h"
#include "tolvek/sys/pick/display_mode.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {

namespace {

const Point3d kModelZAxis(0.0, 0.0, 1.0);

// The members lie scattered in memory: the one a few places on is asked for while this one
// draws, so that a large floor does not wait for each in turn.
constexpr std::size_t kDrawLookAhead = 4;
// Pixels of the view to spare around the pieces it draws: a line's width, an antialiased edge.
constexpr double kModelSparePixels = 4.0;

// The box of what a piece of the model draws; false for one that may meet any view (also one
// whose drawing throws: it is compiled, and called, as before).
bool MeasurePiece(ScreenDrawMeasure& measure, const ModelListChunks::Piece& piece, Bound3d& box) {
    try {
        const ScreenDrawMeasure::Reach reach = measure.Measure(piece);
        box = reach.box;
        return !reach.everywhere;
    } catch (...) {
        return false;
    }
}

void DrawMembers(WorldDraw* draw, const std::vector<ZrRebarOwner*>& members, std::size_t start, std::size_t end) {
    DrawLookAhead blocks(draw->RenderMode());
    for (std::size_t m = start; m < end; ++m) {
        if (m + kDrawLookAhead < end) __builtin_prefetch(members[m + kDrawLookAhead]);
        const std::size_t near = m + DrawLookAhead::kDistance;
        blocks.Next(near < end ? members[near] : nullptr);
        members[m]->WorldDraw(draw, 0);
    }
}

ZrRebarOwner* AsMember(HandledObject* object) {
    return object && object->IsKindOf(&ZrRebarOwner::ClassDesc) ? static_cast<ZrRebarOwner*>(object)
                                                                : nullptr;
}

// Few enough members that changing one compiles a small part of the model, and that a view of a
// part of it calls few lists besides those it shows; enough that the pieces' lists stay long
// runs of vertices.
constexpr std::size_t kMembersPerPiece = 64;

InBlockTable* FloorOf(InDatabase& database, std::uint64_t handle) {
    HandledObject* object = handle ? database.GetObject(handle) : nullptr;
    return object && object->IsKindOf(&InBlockTable::ClassDesc) ? static_cast<InBlockTable*>(object)
                                                                : nullptr;
}

// The members of a floor that the class filter shows, in the floor's order, for the pieces
// of its repeats to share.
std::shared_ptr<std::vector<ZrRebarOwner*>> ShownMembers(InDatabase& database, InBlockTable& floor,
                                                         const ClassFilterMap& filter) {
    auto members = std::make_shared<std::vector<ZrRebarOwner*>>();
    for (const EntityTable& entry : floor.Entries()) {
        ZrRebarOwner* member = AsMember(database.GetObject(entry.handle));
        if (!member) continue;
        if (member->DisplayName()) {
            // A class missing from the filter (added after it was filled) is drawn.
            const auto it = filter.find(member->ClassName());
            if (it != filter.end() && !it->second.visible) continue;
        }
        members->push_back(member);
    }
    return members;
}

// One floor as the building views draw it: the hooks and the members of every repeat,
// stacked by the floor's height; members of classes the filter hides are left out. The
// height the repeats take up.
double DrawFloorMembers(WorldDraw* draw, InDatabase& database, std::uint64_t handle,
                        const ClassFilterMap& filter) {
    InBlockTable* floor = FloorOf(database, handle);
    if (!floor) return 0.0;
    const int repeats = floor->RepeatCount();
    if (repeats >= 2) draw->PushMatrix();
    for (int k = 0; k < repeats; ++k) {
        if (k >= 1) draw->Translate(0.0, 0.0, floor->Height());
        for (DrawHook hook : DrawHooks()) {
            if (hook) hook(draw, handle);
        }
        const std::vector<EntityTable>& entries = floor->Entries();
        DrawLookAhead blocks(draw->RenderMode());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::size_t near = i + DrawLookAhead::kDistance;
            blocks.Next(near < entries.size() ? database.GetObject(entries[near].handle) : nullptr);
            ZrRebarOwner* member = AsMember(database.GetObject(entries[i].handle));
            if (!member) continue;
            if (member->DisplayName()) {
                // A class missing from the filter (added after it was filled) is drawn.
                const auto it = filter.find(member->ClassName());
                if (it != filter.end() && !it->second.visible) continue;
            }
            member->WorldDraw(draw, 0);
        }
    }
    if (repeats >= 2) draw->PopMatrix();
    return static_cast<double>(repeats) * floor->Height();
}

} // namespace

ClassFilterMap& DocumentA::ClassFilter() {
    static ClassFilterMap filter;
    return filter;
}

void DocumentA::DropBuildingList() {
    ReleaseFloorList(glContext_);
    SharedModelChunks().Drop(glContext_);
}

void DocumentA::RefreshBuildingList() {
    ReleaseFloorList(glContext_);
}

void DocumentA::DeleteEntryList(std::int32_t& displayList) {
    // -1 marks a drawing that failed to compile: there is no list behind it.
    if (displayList > 0 && glContext_) {
        glContext_->MakeCurrent();
        glContext_->DeleteList(displayList);
    }
    displayList = 0;
}

void DocumentA::DrawBuildingCached(bool allBuildings) {
    GLContext* const gl = glContext_;
    if (!gl) return;
    gl->renderMode = 1;
    if (GLContext::sharedModelList == 0) {
        // In pieces, as the floor-3D model: a frame calls the lists of those that meet its view.
        ScreenDrawMeasure measure(gl->renderMode);
        GLContext::sharedModelList = SharedModelChunks().Compile(
            *gl, BuildingPieces(allBuildings),
            [&measure](const ModelListChunks::Piece& piece, Bound3d& box) { return MeasurePiece(measure, piece, box); });
    }
    if (GLContext::sharedModelList != 0) SharedModelChunks().Draw(*gl, ViewVolume(*gl, kModelSparePixels));
}

std::vector<std::function<void(WorldDraw*)>> DocumentA::BuildingPieces(bool allBuildings) {
    std::vector<std::function<void(WorldDraw*)>> pieces;
    if (!database_) return pieces;
    std::vector<InFloors*> buildings;
    if (allBuildings) {
        buildings.push_back(&database_->DefaultBuilding());
        for (InFloors* building : database_->AddedBuildings())
            if (building) buildings.push_back(building);
    } else {
        buildings.push_back(&database_->CurrentBuilding());
    }
    const ClassFilterMap& filter = ClassFilter();
    const std::vector<DrawHook> hooks = DrawHooks();
    const InFloors& home = database_->DefaultBuilding();
    for (InFloors* building : buildings) {
        const std::vector<std::uint64_t>& floors = building->Floors();
        if (floors.empty()) continue;
        // As the building draws itself stacked (sys::InFloors::DrawStacked): an added
        // building at its place and turn, the first floor's elevation over the home's, each
        // floor lifted by the height of every one below, a push around each floor's repeats.
        const bool placed = building != &home;
        Point3d offset;
        double turn = 0.0;
        if (placed) {
            const InBlockTable* first = FloorOf(*database_, floors.front());
            const InBlockTable* homeFirst = home.Floors().empty() ? nullptr : FloorOf(*database_, home.Floors().front());
            offset = Point3d(building->OffsetX(), building->OffsetY(),
                             (first ? first->ElevationField() : 0) - (homeFirst ? homeFirst->ElevationField() : 0));
            turn = building->Angle();
        }
        std::vector<double> lifts;
        double height = 0.0;
        for (std::size_t i = 0; i < floors.size(); ++i) {
            if (i > 0) lifts.push_back(height);
            const std::uint64_t id = floors[i];
            InBlockTable* floor = FloorOf(*database_, id);
            if (!floor) {
                height = 0.0;
                continue;
            }
            const auto members = ShownMembers(*database_, *floor, filter);
            const int repeats = floor->RepeatCount();
            const double storey = floor->Height();
            for (int k = 0; k < repeats; ++k) {
                for (std::size_t start = 0; start == 0 || start < members->size(); start += kMembersPerPiece) {
                    const std::size_t end = std::min(members->size(), start + kMembersPerPiece);
                    pieces.push_back([=](WorldDraw* draw) {
                        draw->PushMatrix();
                        if (placed) {
                            draw->Translate(offset.x, offset.y, offset.z);
                            draw->Rotate(turn, kModelZAxis);
                        }
                        for (double lift : lifts) draw->Translate(0.0, 0.0, lift);
                        if (repeats >= 2) draw->PushMatrix();
                        for (int j = 1; j <= k; ++j) draw->Translate(0.0, 0.0, storey);
                        if (start == 0) {
                            for (DrawHook hook : hooks) {
                                if (hook) hook(draw, id);
                            }
                        }
                        DrawMembers(draw, *members, start, end);
                        if (repeats >= 2) draw->PopMatrix();
                        draw->PopMatrix();
                    });
                }
            }
            height = static_cast<double>(repeats) * storey;
        }
    }
    return pieces;
}

void DocumentA::DrawFloor3DCached() {
    GLContext* const gl = glContext_;
    if (!gl) return;
    gl->renderMode = 1;
    if (GLContext::sharedModelList == 0) {
        // In pieces: a change to a few members compiles only the pieces that hold them, and a
        // frame calls the lists of the pieces that meet its view.
        ScreenDrawMeasure measure(gl->renderMode);
        GLContext::sharedModelList =
            SharedModelChunks().Compile(*gl, Floor3DPieces(), [&measure](const ModelListChunks::Piece& piece, Bound3d& box) {
                return MeasurePiece(measure, piece, box);
            });
    }
    if (GLContext::sharedModelList != 0) SharedModelChunks().Draw(*gl, ViewVolume(*gl, kModelSparePixels));
}

void DocumentA::CompileModel(WorldDraw* context, int kind) {
    if (!context || !database_) return;
    const ClassFilterMap& filter = ClassFilter();
    const std::vector<DrawHook>& hooks = DrawHooks();
    if (kind == 1) {
        database_->CurrentBuilding().DrawStacked(context, hooks, &filter);
        return;
    }
    if (kind == 2) {
        database_->DefaultBuilding().DrawStacked(context, hooks, &filter);
        for (InFloors* building : database_->AddedBuildings()) {
            if (building) building->DrawStacked(context, hooks, &filter);
        }
        return;
    }

    const std::uint64_t current = CurrentFloorId();
    InBlockTable* floor = FloorOf(*database_, current);
    if (!floor) return;
    std::uint64_t first = current;
    std::uint64_t last = current;
    if (renderState_ == 1) {
        if (const std::uint64_t below = database_->PreviousFloorId(current)) first = below;
    } else if (renderState_ == 2) {
        if (const std::uint64_t above = database_->NextFloorId(current)) last = above;
    }
    double elevation = 0.0;
    for (std::uint64_t id = first; id != 0; id = database_->NextFloorId(id)) {
        context->PushMatrix();
        context->Translate(0.0, 0.0, elevation);
        elevation += DrawFloorMembers(context, *database_, id, filter);
        context->PopMatrix();
        if (id == last) break;
    }

    const InFloors* here = floor->Building();
    for (std::uint64_t linkedId : floor->LinkedFloors()) {
        InBlockTable* linked = FloorOf(*database_, linkedId);
        if (!linked) continue;
        const InFloors* there = linked->Building();
        context->PushMatrix();
        if (here) {
            context->Rotate(-here->Angle(), kModelZAxis);
            context->Translate(-here->OffsetX(), -here->OffsetY(), 0.0);
        }
        context->Translate(there ? there->OffsetX() : 0.0, there ? there->OffsetY() : 0.0,
                           static_cast<double>(linked->Elevation()) - floor->Elevation());
        if (there) context->Rotate(there->Angle(), kModelZAxis);
        for (const EntityTable& entry : linked->Entries()) {
            if (ZrRebarOwner* member = AsMember(database_->GetObject(entry.handle)))
                member->WorldDraw(context, 0);
        }
        context->PopMatrix();
    }
}

std::vector<std::function<void(WorldDraw*)>> DocumentA::Floor3DPieces() {
    std::vector<std::function<void(WorldDraw*)>> pieces;
    if (!database_) return pieces;
    const std::uint64_t current = CurrentFloorId();
    InBlockTable* floor = FloorOf(*database_, current);
    if (!floor) return pieces;
    std::uint64_t first = current;
    std::uint64_t last = current;
    if (renderState_ == 1) {
        if (const std::uint64_t below = database_->PreviousFloorId(current)) first = below;
    } else if (renderState_ == 2) {
        if (const std::uint64_t above = database_->NextFloorId(current)) last = above;
    }
    const ClassFilterMap& filter = ClassFilter();
    const std::vector<DrawHook> hooks = DrawHooks();
    double elevation = 0.0;
    for (std::uint64_t id = first; id != 0; id = database_->NextFloorId(id)) {
        if (InBlockTable* stacked = FloorOf(*database_, id)) {
            const auto members = ShownMembers(*database_, *stacked, filter);
            const int repeats = stacked->RepeatCount();
            const double height = stacked->Height();
            // As the floor is drawn whole: its elevation, a push around the repeats, and
            // one more storey height for each repeat; the hooks first in each repeat.
            for (int k = 0; k < repeats; ++k) {
                for (std::size_t start = 0; start == 0 || start < members->size(); start += kMembersPerPiece) {
                    const std::size_t end = std::min(members->size(), start + kMembersPerPiece);
                    pieces.push_back([=](WorldDraw* draw) {
                        draw->PushMatrix();
                        draw->Translate(0.0, 0.0, elevation);
                        if (repeats >= 2) draw->PushMatrix();
                        for (int j = 1; j <= k; ++j) draw->Translate(0.0, 0.0, height);
                        if (start == 0) {
                            for (DrawHook hook : hooks) {
                                if (hook) hook(draw, id);
                            }
                        }
                        DrawMembers(draw, *members, start, end);
                        if (repeats >= 2) draw->PopMatrix();
                        draw->PopMatrix();
                    });
                }
            }
            elevation += static_cast<double>(repeats) * height;
        }
        if (id == last) break;
    }

    const InFloors* here = floor->Building();
    const double floorElevation = floor->Elevation();
    for (std::uint64_t linkedId : floor->LinkedFloors()) {
        InBlockTable* linked = FloorOf(*database_, linkedId);
        if (!linked) continue;
        auto members = std::make_shared<std::vector<ZrRebarOwner*>>();
        for (const EntityTable& entry : linked->Entries()) {
            if (ZrRebarOwner* member = AsMember(database_->GetObject(entry.handle))) members->push_back(member);
        }
        const InFloors* there = linked->Building();
        const double rise = static_cast<double>(linked->Elevation()) - floorElevation;
        for (std::size_t start = 0; start < members->size(); start += kMembersPerPiece) {
            const std::size_t end = std::min(members->size(), start + kMembersPerPiece);
            pieces.push_back([=](WorldDraw* draw) {
                draw->PushMatrix();
                if (here) {
                    draw->Rotate(-here->Angle(), kModelZAxis);
                    draw->Translate(-here->OffsetX(), -here->OffsetY(), 0.0);
                }
                draw->Translate(there ? there->OffsetX() : 0.0, there ? there->OffsetY() : 0.0, rise);
                if (there) draw->Rotate(there->Angle(), kModelZAxis);
                DrawMembers(draw, *members, start, end);
                draw->PopMatrix();
            });
        }
    }
    return pieces;
}

void DocumentA::SetNeighbourFloor(int overlay) {
    if (overlay != 1 && overlay != 2) overlay = 0;
    if (overlay == renderState_) return;
    DropBuildingList();
    ReleaseReferenceFloorList(glContext_);
    renderState_ = overlay;
    Redraw();
}

bool DocumentA::NameInList(const char* list, const char* name) {
    if (!list || !name) return false;
    const std::size_t length = std::strlen(name);
    for (const char* item = list;; ++item) {
        const char* end = std::strchr(item, '|');
        const std::size_t size = end ? static_cast<std::size_t>(end - item) : std::strlen(item);
        if (size == length && std::strncmp(item, name, length) == 0) return true;
        if (!end) return false;
        item = end;
    }
}

void DocumentA::ShowClasses(const char* list, bool show, bool redraw) {
    const int mode = DisplayMode();
    if (mode == kDisplayBuilding || mode == kDisplayFloor3d || mode == kDisplayAllBuildings) {
        for (auto& [name, entry] : ClassFilter()) {
            if (NameInList(list, name.c_str())) entry.visible = show;
        }
        DropBuildingList();
        if (mode != kDisplayFloor3d) {
            if (redraw) Redraw();
            return;
        }
    }
    if (mode != kDisplayFloor && mode != kDisplayFloor3d) return;
    if (InBlockTable* floor = CurrentFloor()) {
        for (EntityTable& entry : floor->Entries()) {
            HandledObject* object = database_->GetObject(entry.handle);
            if (!object || !object->IsKindOf(&Entity::ClassDesc) || !NameInList(list, object->ClassName()))
                continue;
            if (show)
                entry.flags &= ~kEntryHidden;
            else
                entry.flags |= kEntryHidden;
        }
    }
    if (redraw) Redraw();
}

} // namespace sys
