// The document's operations on the current floor's entity list and on its imported drawing
// that are not rendering proper: the reaction to a change of floor, showing and hiding
// entries by class, the rebar view's entry flags, the drawing's layer filter, the release of
// a drawing before it is reloaded, and printing a floor into a device context.
//
// The partition queries and the layer filter (document slots 9 to 11) are in
// document_a.cpp; the drawing's layer switch and the drop of one cached drawing (view
// messages 11 and 12) in floor_view_messages.cpp.
#include <algorithm>

#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/gl/display_list_slots.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/view_transform.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {

namespace {

Entity* LiveEntity(InDatabase& database, std::uint64_t handle) {
    HandledObject* object = database.GetObject(handle);
    return object && object->IsKindOf(&Entity::ClassDesc) ? static_cast<Entity*>(object) : nullptr;
}

bool PassesLayerFilter(std::int64_t filter, int layer) {
    return filter == 0 || layer == 0 || layer >= 20 || layer == filter;
}

} // namespace

void DocumentA::OnFloorChanged() {
    grips_.SetLocked(false);
    SetTool(nullptr);
    ClearSelection(false);
    SetDisplayMode(0);
    ShowClassEntities(&ZrRebar::ClassDesc, false);
    ReleaseReferenceFloorList(glContext_);
    if (database_) {
        database_->SetCurrentLayer(1);
        database_->ClearUndo();
    }
    AutoBackup();
}

void DocumentA::ShowClassEntities(const ClassDescriptor* desc, bool show) {
    InBlockTable* floor = CurrentFloor();
    if (!floor || !desc) return;
    for (EntityTable& entry : floor->Entries()) {
        HandledObject* object = database_->GetObject(entry.handle);
        if (!object || !object->IsKindOf(desc)) continue;
        if (show) {
            entry.flags &= ~kEntryHidden;
        } else {
            entry.flags = (entry.flags & kEntryCached) | kEntryHidden;
            DeleteEntryList(entry.displayList);
        }
    }
}

void DocumentA::ResetRebarHidden() {
    InBlockTable* floor = CurrentFloor();
    if (!floor) return;
    for (EntityTable& entry : floor->Entries()) {
        if (!(entry.flags & (kEntryCached | kEntryShowsBars))) continue;
        HandledObject* object = database_->GetObject(entry.handle);
        if (!object) continue;
        entry.flags = object->IsKindOf(&ZrRebar::ClassDesc) ? kEntryHidden : 0;
        DeleteEntryList(entry.displayList);
    }
}

void DocumentA::ShowMemberBars(std::uint64_t id) {
    InBlockTable* floor = CurrentFloor();
    if (!floor) return;
    for (EntityTable& entry : floor->Entries()) {
        if (entry.handle == id) {
            entry.flags = kEntryCached | kEntryShowsBars;
            return;
        }
    }
}

bool DocumentA::NameListHas(const std::vector<std::wstring>& layers, const CadEntry& entry) {
    return FloorDrawing::LayerListHas(layers, entry);
}

void DocumentA::FilterDrawingLayers(const std::vector<std::wstring>& layers, int mode) {
    InBlockTable* floor = CurrentFloor();
    FloorDrawing* drawing = floor ? floor->Drawing() : nullptr;
    if (!drawing || !drawing->FilterLayers(layers, mode)) return;
    std::int32_t list = drawing->DisplayList();
    DeleteEntryList(list);
    drawing->SetDisplayList(0);
}

void DocumentA::ClearFloorDrawing(FloorDrawing* drawing) {
    if (!drawing) return;
    std::int32_t list = drawing->DisplayList();
    DeleteEntryList(list);
    drawing->SetDisplayList(0);
    drawing->Clear();
}

void DocumentA::PrintFloor(HDC dc, const Bound2d& box, int x, int y, int width, int height, double scale,
                           float lineWidth, std::uint32_t forcedColor, void* hookArgument) {
    InBlockTable* floor = CurrentFloor();
    if (!floor || !database_ || !dc || width <= 0 || height <= 0) return;
    if (scale == 0.0) scale = std::max(box.Width() / width, box.Height() / height);
    // A printed floor is flat: the depth range only has to hold z = 0.
    ViewTransform view;
    view.pixelSize = scale;
    view.depthFar = 1.0;
    view.depthNear = -1.0;
    const Point2d centre = box.Center();
    view.matrix = Matrix44::Translation(-centre.x, -centre.y, 0.0);

    std::unique_ptr<GLContext> gl = GLContext::CreateOnBitmapDC(dc);
    if (!gl) return;
    gl->SetBackground(255, 255, 255);
    gl->BeginFrame(&view, x, y, width, height);
    gl->forcedColor = forcedColor;
    gl->SetLineWidth(lineWidth);

    const std::int64_t layerFilter = database_->CurrentLayer();
    for (const EntityTable& entry : floor->Entries()) {
        if (entry.flags & kEntryHidden) continue;
        Entity* entity = LiveEntity(*database_, entry.handle);
        if (!entity || !PassesLayerFilter(layerFilter, entity->Layer())) continue;
        const Color color = entity->GetColor();
        if (color.IsRgb())
            gl->SetColor(color.Red(), color.Green(), color.Blue());
        else
            gl->SetColor(0, 0, 0); // the inverse of the white paper
        entity->DrawInPenColor(gl.get(), hookArgument);
    }
    for (const PartitionTaskPath& path : floor->Partitions().Paths()) {
        gl->SetColor(255, 255, 0);
        gl->DrawPolyline(path.points.data(), static_cast<int>(path.points.size()), 1.0, true);
    }
    gl->EndFrame();
}

} // namespace sys
