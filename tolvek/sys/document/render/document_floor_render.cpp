// The floor passes of a frame in the normal and rebar views: the floor's entities by their
// entry flags, the selection, the imported drawing, the grey neighbour and linked floors,
// the hidden set, the picked edges and the partitions; and the floor drawn into another
// sink for measuring.
//
// Entry flags read here: 0x1 selected (left to the selection pass except in the rebar
// view), 0x2 hidden (never drawn), 0x4 highlighted (red), 0x8 drawn through the entry's own
// display list outside plan, 0x10 a member whose bars the rebar view shows.
#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/render/floor_draw_boxes.h"
#include "tolvek/sys/document/render/frame_layout.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_get_entity_line.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/gl/display_list_slots.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/view_volume.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {

namespace {

const Point3d kZAxis(0.0, 0.0, 1.0);
constexpr std::uint32_t kGrey = 0xC0C0C0;
// Pixels of the view to spare around the entries it draws: a line's width, its ends'
// antialiasing.
constexpr double kCullSparePixels = 4.0;

DocumentA::DrawSettingsStamp g_drawSettingsStamp = nullptr;

Entity* AsEntity(HandledObject* object) {
    return object && object->IsKindOf(&Entity::ClassDesc) ? static_cast<Entity*>(object) : nullptr;
}

// Layers 1 to 19 show only on their own view layer; 0 and 20 and above on every one.
bool PassesLayerFilter(std::int64_t filter, int layer) {
    return filter == 0 || layer < 1 || layer > 19 || layer == filter;
}

// The pen of an entity: its own colour when one was chosen, else white.
void SetEntityPen(WorldDraw* draw, const Entity& entity) {
    const Color color = entity.GetColor();
    if (color.IsRgb())
        draw->SetColor(color.Red(), color.Green(), color.Blue());
    else
        draw->SetColor(255, 255, 255);
}

void SetCadPen(WorldDraw* draw, std::int32_t color) {
    const auto c = static_cast<std::uint32_t>(color);
    draw->SetColor(static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                   static_cast<std::uint8_t>((c >> 16) & 0xFF));
}

// What the grey floors show: live, shown entities on layer 0 that are not bars.
bool IsGreyFloorEntity(InDatabase& database, const EntityTable& entry, Entity** out) {
    if (entry.flags & kEntryHidden) return false;
    Entity* entity = AsEntity(database.GetObject(entry.handle));
    if (!entity || entity->Layer() != 0 || entity->IsKindOf(&ZrRebar::ClassDesc)) return false;
    *out = entity;
    return true;
}

} // namespace

void DocumentA::DrawFloor() {
    GLContext* const gl = glContext_;
    InBlockTable* const floor = CurrentFloor();
    if (!gl || !database_ || !floor) return;
    const std::uint64_t floorId = CurrentFloorId();
    const int renderMode = gl->renderMode;

    gl->SetLighting(false);
    gl->SetColor(200, 200, 244);
    if (renderState_ == 0)
        ReleaseReferenceFloorList(glContext_);
    else if (renderState_ == 1 && renderMode == 0)
        DrawNeighbourFloor(false);
    for (DrawHook hook : DrawHooks()) {
        if (hook) hook(gl, floorId);
    }
    DrawFloorEntities();
    DrawFloorDrawing(floor);

    gl->forcedColor = kGrey;
    for (std::uint64_t linked : floor->LinkedFloors())
        DrawLinkedFloor(gl, floor, linked);
    gl->forcedColor = 0;

    database_->DrawPendingEntities(gl);

    for (std::uint64_t handle : hidden_) {
        Entity* entity = AsEntity(database_->GetObject(handle));
        if (!entity) continue;
        const bool highlighted = highlightedPart_.key != 0 && highlightedPart_.key == handle;
        if (highlighted)
            gl->highlightEntity =
                reinterpret_cast<const void*>(static_cast<std::uintptr_t>(highlightedPart_.object));
        entity->WorldDraw(gl, 4);
        if (highlighted) gl->highlightEntity = nullptr;
    }

    if (renderState_ == 2 && renderMode == 0) DrawNeighbourFloor(true);

    if (currentTool_ && currentTool_->TypeTag() == &Tool_GetEntityLine::kTypeTag) {
        gl->SetColor(255, 0, 0);
        gl->SetLineWidth(3.0f);
        auto drawEdge = [gl](const Point3d& a, const Point3d& b) {
            const PolyVertex edge[2] = {PolyVertex(a.x, a.y), PolyVertex(b.x, b.y)};
            gl->DrawBulgePolyline(edge, 2, 1.0, false);
        };
        for (const SegmentRecord& edge : static_cast<Tool_GetEntityLine*>(currentTool_)->Edges())
            drawEdge(edge.segment.start, edge.segment.end);
        if (snap_.kind == 128) drawEdge(snap_.point, snap_.second);
        gl->SetLineWidth(1.0f);
    }

    if (renderMode == 0 && !floor->Partitions().Paths().empty()) {
        gl->SetColor(255, 255, 0);
        int number = 0;
        for (const PartitionTaskPath& path : floor->Partitions().Paths()) {
            ++number;
            gl->DrawPolyline(path.points.data(), static_cast<int>(path.points.size()), 1.5, true);
            for (const PartitionLabel& label :
                 PartitionLabels(path.points, PartitionLabelText(path.name, number)))
                gl->DrawText(label.position, label.text.c_str(), kPartitionLabelHeight,
                             static_cast<float>(label.angle), kPartitionLabelAlignment,
                             kPartitionLabelWidthFactor);
        }
    }
}

void DocumentA::DrawFloorEntities() {
    GLContext* const gl = glContext_;
    InBlockTable* const floor = CurrentFloor();
    if (!gl || !database_ || !floor) return;
    const int renderMode = gl->renderMode;
    const std::int64_t layerFilter = database_->CurrentLayer();
    const bool filterLayers = renderMode == 0 || renderMode == 3;

    gl->SetColor(255, 255, 255);
    std::vector<EntityTable>& entries = floor->Entries();
    const auto draw = [&](EntityTable& entry) {
        Entity* entity = AsEntity(database_->GetObject(entry.handle));
        if (!entity || (entry.flags & kEntryHidden)) return;
        if (filterLayers && !PassesLayerFilter(layerFilter, entity->Layer())) return;
        if (entry.flags & kEntryHighlighted) {
            gl->SetColor(255, 0, 0);
            entity->WorldDraw(gl, 2);
            return;
        }
        const bool selected = (entry.flags & kEntrySelected) != 0;
        if (renderMode != 3 && selected) return;
        SetEntityPen(gl, *entity);
        if (selected) gl->SetStipple(true);
        const bool asBars = renderMode != 3 || (entry.flags & kEntryShowsBars);
        if (!asBars) gl->renderMode = 2;
        if ((entry.flags & kEntryCached) && renderMode != 0) {
            if (entry.displayList == 0) {
                const int list = gl->NewListName();
                if (list != 0) {
                    gl->BeginList(list, GL_COMPILE);
                    try {
                        entity->WorldDraw(gl, 0);
                        gl->EndList();
                        entry.displayList = list;
                    } catch (...) {
                        // Not drawn in cached form again until the entry is reset.
                        gl->EndList();
                        gl->DeleteList(list);
                        entry.displayList = -1;
                    }
                }
            }
            if (entry.displayList > 0) gl->CallList(entry.displayList);
        } else {
            entity->WorldDraw(gl, selected ? 1 : 0);
        }
        if (!asBars) gl->renderMode = 3;
        if (selected) gl->SetStipple(false);
    };
    // The members lie scattered in memory: the one a few entries on is asked for the blocks
    // its class says it will read while this one draws.
    DrawLookAhead blocks(renderMode);
    if (FrameCulls()) {
        // Only the entries whose drawing meets the view: a floor far larger than the view costs a
        // frame of what the view shows.
        const ViewVolume view(*gl, kCullSparePixels);
        // A text measured and then drawn is stroked once.
        drawBoxes_.StrokeThrough(&gl->TextStrokes());
        drawBoxes_.Meeting(*database_, *floor, DrawStamp(renderMode), view, drawnEntries_);
        drawBoxes_.StrokeThrough(nullptr);
        const std::size_t count = drawnEntries_.size();
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t near = k + DrawLookAhead::kDistance;
            blocks.Next(near < count ? database_->GetObject(entries[drawnEntries_[near]].handle) : nullptr);
            draw(entries[drawnEntries_[k]]);
        }
    } else {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::size_t near = i + DrawLookAhead::kDistance;
            blocks.Next(near < entries.size() ? database_->GetObject(entries[near].handle) : nullptr);
            draw(entries[i]);
        }
    }
    if (renderMode == 3) return;

    gl->SetStipple(true);
    if (selectionColor_ != 0) gl->forcedColor = static_cast<std::uint32_t>(selectionColor_);
    for (std::uint64_t handle : selection_) {
        Entity* entity = AsEntity(database_->GetObject(handle));
        if (!entity) continue;
        SetEntityPen(gl, *entity);
        entity->WorldDraw(gl, gripsShown_ ? 1 : 0);
    }
    gl->forcedColor = 0;
    gl->SetStipple(false);
}

void DocumentA::SetDrawSettingsStamp(DrawSettingsStamp stamp) {
    g_drawSettingsStamp = stamp;
}

FloorDrawBoxes::Stamp DocumentA::DrawStamp(int renderMode) const {
    FloorDrawBoxes::Stamp stamp;
    stamp.model = databaseChanges_.load(std::memory_order_relaxed);
    stamp.settings = g_drawSettingsStamp ? g_drawSettingsStamp() : 0;
    stamp.renderMode = renderMode;
    return stamp;
}

bool DocumentA::FrameCulls() const {
    // The plan and the floor turned out of it; the rebar view draws its members as their
    // entries' flags say, in two render modes. An open in-place editor draws its own text in
    // place of its entity's, keyed by what the entity before it left: every entry is drawn as
    // before while it is open.
    if (!glContext_ || glContext_->GetViewTransform() == nullptr || textEditor_) return false;
    return glContext_->renderMode == 0 || glContext_->renderMode == 2;
}

void DocumentA::DrawFloorInto(WorldDraw* sink) {
    if (!sink) return;
    VisitFloorEntities(sink->RenderMode(), [sink](Entity& entity) { entity.WorldDraw(sink, 0); });
}

void DocumentA::VisitFloorEntities(int renderMode, const std::function<void(Entity&)>& visit) {
    InBlockTable* const floor = CurrentFloor();
    if (!database_ || !floor) return;
    const bool filterLayers = renderMode == 0 || renderMode == 3;
    const std::int64_t layerFilter = database_->CurrentLayer();
    for (const EntityTable& entry : floor->Entries()) {
        if (entry.flags & kEntryHidden) continue;
        Entity* entity = AsEntity(database_->GetObject(entry.handle));
        if (!entity) continue;
        if (filterLayers && !PassesLayerFilter(layerFilter, entity->Layer())) continue;
        if (entity->IsKindOf(&ZrRebar::ClassDesc)) {
            // A bar whose member is gone measures nothing.
            if (!database_->GetObject(static_cast<ZrRebar*>(entity)->OwnerId())) continue;
        }
        visit(*entity);
    }
}

void DocumentA::DrawFloorDrawing(InBlockTable* floor) {
    GLContext* const gl = glContext_;
    FloorDrawing* const drawing = floor ? floor->Drawing() : nullptr;
    if (!gl || !drawing || !floor->IsDrawingShown() || drawing->Entries().empty()) return;
    gl->PushMatrix();
    const Point3d& at = drawing->InsertionPoint();
    gl->Translate(-at.x, -at.y, 0.0);
    gl->SetLineWidth(3.0f);
    for (const CadEntry& item : drawing->Entries()) {
        if ((item.flags & kCadEntrySelected) && item.entity) {
            SetCadPen(gl, item.entity->Color());
            item.entity->Draw(gl);
        }
    }
    gl->SetLineWidth(1.0f);
    if (drawing->DisplayList() == 0) {
        const int list = gl->NewListName();
        if (list != 0) {
            gl->BeginList(list, GL_COMPILE);
            for (const CadEntry& item : drawing->Entries()) {
                if (!item.entity || !item.IsVisible()) continue;
                SetCadPen(gl, item.entity->Color());
                item.entity->Draw(gl);
            }
            gl->EndList();
            drawing->SetDisplayList(list);
        }
    }
    if (drawing->DisplayList() > 0) gl->CallList(drawing->DisplayList());
    gl->PopMatrix();
}

void DocumentA::DrawNeighbourFloor(bool above) {
    GLContext* const gl = glContext_;
    if (!gl || !database_) return;
    if (GLContext::sharedNeighbourList == 0) {
        const std::uint64_t current = CurrentFloorId();
        const std::uint64_t id =
            above ? database_->NextFloorId(current) : database_->PreviousFloorId(current);
        HandledObject* object = id ? database_->GetObject(id) : nullptr;
        if (!object || !object->IsKindOf(&InBlockTable::ClassDesc)) return;
        auto* neighbour = static_cast<InBlockTable*>(object);
        if (neighbour->Entries().empty()) return;
        const int list = gl->NewListName();
        if (list == 0) return;
        gl->BeginList(list, GL_COMPILE);
        gl->forcedColor = kGrey;
        for (const EntityTable& entry : neighbour->Entries()) {
            Entity* entity = nullptr;
            if (IsGreyFloorEntity(*database_, entry, &entity)) entity->WorldDraw(gl, 0);
        }
        gl->forcedColor = 0;
        gl->EndList();
        GLContext::sharedNeighbourList = list;
    }
    gl->CallList(GLContext::sharedNeighbourList);
}

void DocumentA::DrawLinkedFloor(WorldDraw* context, InBlockTable* current, std::uint64_t linked) {
    if (!context || !current || !database_) return;
    HandledObject* object = database_->GetObject(linked);
    if (!object || !object->IsKindOf(&InBlockTable::ClassDesc)) return;
    auto* other = static_cast<InBlockTable*>(object);
    if (other->Entries().empty()) return;
    const InFloors* here = current->Building();
    const InFloors* there = other->Building();
    context->PushMatrix();
    if (here) {
        context->Rotate(-here->Angle(), kZAxis);
        context->Translate(-here->OffsetX(), -here->OffsetY(), 0.0);
    }
    if (there) {
        context->Translate(there->OffsetX(), there->OffsetY(), 0.0);
        context->Rotate(there->Angle(), kZAxis);
    }
    for (const EntityTable& entry : other->Entries()) {
        Entity* entity = nullptr;
        if (IsGreyFloorEntity(*database_, entry, &entity)) entity->WorldDraw(context, 0);
    }
    context->PopMatrix();
}

void DocumentA::HighlightEntity(std::uint64_t handle) {
    if (InBlockTable* floor = CurrentFloor()) {
        for (EntityTable& entry : floor->Entries()) {
            if (entry.handle == handle)
                entry.flags |= kEntryHighlighted;
            else
                entry.flags &= ~kEntryHighlighted;
        }
    }
    Redraw();
}

} // namespace sys
