// The editor's services of the view: forms, the view matrix and standard views, extents,
// hidden entities, running on the UI thread, hit tests, drawing layers and cached
// drawings.
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/pick/in_world_measure.h"

namespace sys {

// ---- slots 8, 9: forms ----

LRESULT InEditor::ShowDialog(ui::Control* form) {
    return document_->SendViewMessage(kViewShowDialog, reinterpret_cast<LPARAM>(form));
}

LRESULT InEditor::ShowPanel(ui::Control* form) {
    document_->SendViewMessage(kViewInstallTool, 0);
    return SendMessageW(document_->ViewWindow(), WM_USER, 2, reinterpret_cast<LPARAM>(form));
}

// ---- slots 10-12: the view ----

void InEditor::GetViewMatrix(Matrix44& out) {
    // The view record belongs to the UI thread, which may be panning it right now.
    Matrix44 matrix;
    OnUiThread([&] {
        if (const ViewState* view = document_->View()) matrix = view->matrix;
    });
    out = matrix;
}

void InEditor::SetStandardView(int number) {
    document_->SendViewMessage(kViewStandardView, number);
}

void InEditor::SetViewRotation(const Point2d& point) {
    document_->SendViewMessage(kViewPlanAt, reinterpret_cast<LPARAM>(&point));
}

// ---- slots 13, 14: extents ----

void InEditor::MeasureDrawable(Bound2d& out, CadEntity* item) {
    out = Bound2d();
    if (!item) return;
    double planRotation = 0.0;
    bool hasDrawing = false;
    Point3d offset;
    OnUiThread([&] {
        if (const ViewState* view = document_->View()) planRotation = view->planRotation;
        InDatabase* database = document_->GetInDatabase();
        HandledObject* floor = database ? database->GetObject(database->CurrentFloorId()) : nullptr;
        if (floor && floor->IsKindOf(&InBlockTable::ClassDesc)) {
            if (const FloorDrawing* drawing = static_cast<InBlockTable*>(floor)->Drawing()) {
                hasDrawing = true;
                offset = drawing->InsertionPoint();
            }
        }
    });
    InWorldMeasure sink;
    sink.Rotate(planRotation, Point3d(0.0, 0.0, 1.0));
    if (hasDrawing) sink.Translate(-offset.x, -offset.y, 0.0);
    item->Draw(&sink);
    Bound3d box;
    sink.TakeBound(box);
    if (!box.IsEmpty()) out = Bound2d(Point2d(box.min.x, box.min.y), Point2d(box.max.x, box.max.y));
}

void InEditor::MeasureEntity(Bound3d& out, Entity* entity) {
    out = Bound3d();
    if (!entity) return;
    InWorldMeasure sink;
    entity->WorldDraw(&sink, 0);
    sink.TakeBound(out);
}

// ---- slot 15 ----

void InEditor::SetHidden(const std::vector<Entity*>* entities) {
    // The hidden set and the floor's flags belong to the UI thread.
    OnUiThread([&] { document_->SetHiddenEntities(entities); });
}

// ---- slots 23-27 ----

double InEditor::MeasureText(const wchar_t* text, float height, float widthFactor) {
    if (!text) return 0.0;
    InWorldMeasure sink;
    sink.DrawText(Point3d(), text, height, 0.0f, 0, widthFactor);
    Bound3d box;
    sink.TakeBound(box);
    return box.IsEmpty() ? 0.0 : box.max.x - box.min.x;
}

LRESULT InEditor::RunOnUiThread(ViewThreadFunction function, LPARAM argument) {
    return document_->CallOnViewThread(function, argument);
}

int InEditor::PickInView(EntityDrawFunction draw, Entity* object, const Bound3d& area,
                         std::vector<DepthHit>& hits) {
    return document_->HitTestEntity(draw, object, area, &hits);
}

void InEditor::HideDrawingLayer(const wchar_t* layer) {
    document_->SendViewMessage(kViewHideDrawingLayer, reinterpret_cast<LPARAM>(layer));
}

void InEditor::DropCachedDrawing(Entity* entity) {
    if (entity) document_->SendViewMessage(kViewDropCachedDrawing, static_cast<LPARAM>(entity->Handle()));
}

} // namespace sys
