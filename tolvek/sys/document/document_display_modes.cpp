// The display modes of the view and the control of its view record: switching modes with the
// view saved and restored around the special ones, the fixed standard views, and the two
// zoom-to-fit operations.
//
// Display modes (process-wide): 0 the floor, 1 the rebar view, 2 the whole building, 3 the
// floor in 3D, 4 every building. The first special mode entered from 0 pushes the view;
// switching between special modes does not push again, and closing pops once:
//
//   0 --request 2/3/4/5: PushView--> 1..4 --request 2..5--> 1..4 --request 0: PopView--> 0
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/standard_view.h"
#include "tolvek/sys/document/tool/tool_3d_look.h"
#include "tolvek/sys/document/view_state_transform.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/gl/view_fit_box.h"
#include "tolvek/sys/pick/display_mode.h"
#include "tolvek/sys/pick/in_world_measure.h"

namespace sys {

namespace {

const Point3d kZAxis(0.0, 0.0, 1.0);

Matrix44 RotationX(double degrees) {
    return Matrix44::Rotation(1.0, 0.0, 0.0, degrees * kPi / 180.0);
}
Matrix44 RotationZ(double degrees) {
    return Matrix44::Rotation(0.0, 0.0, 1.0, degrees * kPi / 180.0);
}

bool ClientSize(HWND view, int* width, int* height) {
    RECT client{};
    if (!view || !GetClientRect(view, &client)) return false;
    *width = client.right - client.left;
    *height = client.bottom - client.top;
    return *width > 0 && *height > 0;
}

} // namespace

Matrix44 StandardViewMatrix(int number) {
    switch (number) {
    case 1:
        return RotationX(-90.0); // "前视"
    case 2:
        return Matrix44::Multiply(RotationX(90.0), RotationZ(180.0)); // "后视"
    case 3:
        return Matrix44::Multiply(RotationZ(90.0), RotationX(-90.0)); // "右视"
    case 4:
        return Matrix44::Multiply(RotationZ(-90.0), RotationX(-90.0)); // "左视"
    case 5:
        return Matrix44::Multiply(RotationZ(45.0), RotationX(-60.0)); // "西南视图"
    case 6:
        return Matrix44::Multiply(RotationZ(135.0), RotationX(-60.0)); // "西北视图"
    case 7:
        return Matrix44::Multiply(RotationZ(-45.0), RotationX(-60.0)); // "东南视图"
    case 8:
        return Matrix44::Multiply(RotationZ(225.0), RotationX(-60.0)); // "东北视图"
    default:
        return Matrix44();
    }
}

bool TurnedAsStandardView(const Matrix44& matrix, int number) {
    const Matrix44 fixed = StandardViewMatrix(number);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (std::fabs(matrix.m[row][column] - fixed.m[row][column]) > 1e-9) return false;
    return true;
}


int DocumentA::DisplayMode() {
    return GetDisplayMode();
}

void DocumentA::PushView() {
    ViewState* view = View();
    if (!view) return;
    if (viewStack_.empty()) savedPlanView_ = *view;
    viewStack_.push_back(*view);
}

void DocumentA::PopView() {
    ViewState* view = View();
    if (!view || viewStack_.empty()) return;
    *view = viewStack_.back();
    viewStack_.pop_back();
}

void DocumentA::SetDisplayMode(int request) {
    const int mode = DisplayMode();
    switch (request) {
    case 0:
        if (mode == kDisplayFloor) return;
        PopView();
        StoreDisplayMode(kDisplayFloor);
        ClearSelection(false);
        SetTool(nullptr);
        break;
    case 1:
        // Owned by the document from here: it deletes the tool when another replaces it.
        SetTool(std::make_unique<Tool_3DLook>().release());
        break;
    case 2:
        if (mode == kDisplayFloor) PushView();
        StoreDisplayMode(kDisplayRebar);
        if (InBlockTable* floor = CurrentFloor()) {
            for (EntityTable& entry : floor->Entries()) {
                if (!(entry.flags & kEntryHidden) && database_->GetObject(entry.handle))
                    entry.flags |= kEntryCached;
            }
        }
        break;
    case 3:
    case 4:
    case 5:
        SetTool(nullptr);
        if (mode == kDisplayFloor) PushView();
        StoreDisplayMode(request - 1);
        break;
    default:
        return;
    }

    ClassFilterMap& filter = ClassFilter();
    filter.clear();
    const int now = DisplayMode();
    if (database_ && (now == kDisplayBuilding || now == kDisplayFloor3d || now == kDisplayAllBuildings)) {
        if (now == kDisplayAllBuildings) {
            database_->DefaultBuilding().CollectClasses(filter, true);
            for (InFloors* building : database_->AddedBuildings()) {
                if (building) building->CollectClasses(filter, true);
            }
        } else {
            database_->CurrentBuilding().CollectClasses(filter, true);
        }
        // What the floor shows decides; classes the floor does not have are shown.
        ClassFilterMap onFloor;
        if (InBlockTable* floor = CurrentFloor()) floor->CollectClasses(onFloor, false);
        for (auto& [name, entry] : filter) {
            const auto it = onFloor.find(name);
            entry.visible = it == onFloor.end() || it->second.visible;
        }
    }
    SendViewMessage(kViewDisplayMode, request);
}

void DocumentA::SetStandardView(int number, bool redraw) {
    ViewState* view = View();
    if (!view) return;
    view->matrix = StandardViewMatrix(number);
    if (redraw) Redraw();
}

void DocumentA::ZoomExtents() {
    if (!database_) return;
    // A command's prompt keeps its tool: the whole floor shown while a point is asked for is
    // only a new look at the work, as the wheel's zoom is.
    if (!IsCommandRunning()) SetTool(nullptr);
    InBlockTable* floor = CurrentFloor();
    ViewState* view = View();
    int width = 0;
    int height = 0;
    if (!floor || !view || !ClientSize(view_, &width, &height)) return;

    InWorldMeasure measure;
    measure.Rotate(view->planRotation, kZAxis);
    const int mode = DisplayMode();
    const std::vector<DrawHook>& hooks = DrawHooks();
    FloorDrawing* const drawing = floor->IsDrawingShown() ? floor->Drawing() : nullptr;
    if (mode == kDisplayBuilding) {
        database_->CurrentBuilding().DrawStacked(&measure, hooks, &ClassFilter());
    } else if (mode == kDisplayAllBuildings) {
        database_->DefaultBuilding().DrawStacked(&measure, hooks, &ClassFilter());
        for (InFloors* building : database_->AddedBuildings()) {
            if (building) building->DrawStacked(&measure, hooks, &ClassFilter());
        }
    } else {
        DrawFloorInto(&measure);
        if (drawing) drawing->Draw(&measure);
    }
    Bound3d measured;
    measure.TakeBound(measured);
    if (measured.IsEmpty()) return;
    // In the floor's views, the floor's entities and its drawing's items one by one, each
    // taken out of the sink (still turned as the first pass was) after it is drawn: the box of
    // a drawing with a block inserted far too large is that of its plan. The building views
    // keep their whole box.
    std::function<std::vector<Bound2d>()> objectBoxes;
    if (mode != kDisplayBuilding && mode != kDisplayAllBuildings) {
        objectBoxes = [&]() {
            std::vector<Bound2d> boxes;
            const auto take = [&]() {
                Bound3d one;
                measure.TakeBound(one);
                if (!one.IsEmpty())
                    boxes.emplace_back(Point2d(one.min.x, one.min.y), Point2d(one.max.x, one.max.y));
            };
            VisitFloorEntities(measure.RenderMode(), [&](Entity& entity) {
                entity.WorldDraw(&measure, 0);
                take();
            });
            if (drawing) {
                measure.PushMatrix();
                measure.Translate(-drawing->InsertionPoint().x, -drawing->InsertionPoint().y, 0.0);
                for (const CadEntry& entry : drawing->Entries()) {
                    if (!entry.entity || !entry.IsVisible()) continue;
                    entry.entity->Draw(&measure);
                    take();
                }
                measure.PopMatrix();
            }
            return boxes;
        };
    }
    const Bound2d whole(Point2d(measured.min.x, measured.min.y), Point2d(measured.max.x, measured.max.y));
    ViewTransform camera = ToViewTransform(*view);
    camera.ZoomToFit(width, height, ViewFitBox(whole, width, height, objectBoxes));
    StoreViewTransform(camera, *view);
}

void DocumentA::ZoomToEntities(const std::uint64_t* handles, int count, double minimumScale) {
    if (!database_) return;
    ViewState* view = View();
    int width = 0;
    int height = 0;
    if (!view || !ClientSize(view_, &width, &height)) return;

    // The view's turn without its translation: the new translation is worked out from the
    // view box alone.
    Matrix44 turn = view->matrix;
    turn.m[3][0] = turn.m[3][1] = turn.m[3][2] = 0.0;
    InWorldMeasure measure;
    measure.viewMatrix = &turn;
    measure.Rotate(view->planRotation, kZAxis);
    if (handles) {
        for (int i = 0; i < count; ++i) {
            HandledObject* object = database_->GetObject(handles[i]);
            if (object && object->IsKindOf(&Entity::ClassDesc))
                static_cast<Entity*>(object)->WorldDraw(&measure, 0);
        }
    } else {
        const int mode = DisplayMode();
        const std::vector<DrawHook>& hooks = DrawHooks();
        if (mode == kDisplayBuilding) {
            database_->CurrentBuilding().DrawStacked(&measure, hooks, &ClassFilter());
            DrawFloorInto(&measure);
        } else if (mode == kDisplayAllBuildings) {
            database_->DefaultBuilding().DrawStacked(&measure, hooks, &ClassFilter());
            for (InFloors* building : database_->AddedBuildings()) {
                if (building) building->DrawStacked(&measure, hooks, &ClassFilter());
            }
        } else if (mode == kDisplayFloor3d) {
            // What the floor's 3D view draws, and only that: the axis grid and the other plan
            // entities are not in it, and fitting them too left the members in a corner.
            for (const std::function<void(WorldDraw*)>& piece : Floor3DPieces())
                piece(&measure);
        } else {
            DrawFloorInto(&measure);
        }
    }
    Bound3d model;
    measure.TakeBound(model);
    if (model.IsEmpty()) return;
    const Bound3d& seen = measure.viewBound;
    const double scale =
        std::max((seen.max.x - seen.min.x + 5.0) / width, (seen.max.y - seen.min.y + 5.0) / height);
    view->scale = std::max(scale, minimumScale);
    view->centre = Point3d((model.min.x + model.max.x) / 2.0, (model.min.y + model.max.y) / 2.0,
                           (model.min.z + model.max.z) / 2.0);
    view->matrix.m[3][0] = -(seen.min.x + seen.max.x) / 2.0;
    view->matrix.m[3][1] = -(seen.min.y + seen.max.y) / 2.0;
    view->matrix.m[3][2] = -(seen.min.z + seen.max.z) / 2.0;
}

} // namespace sys
