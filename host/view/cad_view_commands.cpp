// The 3D view's command handlers (UI thread): the view directions, undo and redo, and the
// hand-over of the named and host command functions to the document's command thread.
#include <iterator>

#include "host/view/cad_view.h"
#include "host/view/cad_view_command_ids.h"
#include "host/view/cad_view_commands.h"
#include "platform/windows.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

namespace {

constexpr double kQuarterTurn = 1.57079632679489;

struct StandardViewCommand {
    UINT id;
    int view;
};
constexpr StandardViewCommand kStandardViews[] = {
    {ID_VIEW_0, 0}, {ID_VIEW_1, 1}, {ID_VIEW_2, 2}, {ID_VIEW_3, 3}, {ID_VIEW_4, 4},
    {ID_VIEW_5, 5}, {ID_VIEW_6, 6}, {ID_VIEW_7, 7}, {ID_VIEW_8, 8},
};

struct NamedCommand {
    UINT id;
    const char* name;
    bool needsFloor;
};
constexpr NamedCommand kNamedCommands[] = {
    {ID_SOLID_HE, "DIM", false},       {ID_DRAW_LINE, "Line", true},      {ID_DRAW_CIRCLE, "Circle", true},
    {ID_DRAW_TEXT, "Text", true},      {ID_OFFSET_LINE, "Offset", true},  {ID_MODIFY_COPY, "Copy", false},
    {ID_MODIFY_MOVE, "Move", false},   {ID_MODIFY_ROTATE, "Rotate", false}, {ID_MODIFY_MIRROR, "Mirror", false},
    {ID_MODIFY_DELE, "Erase", false},  {ID_BUTTON_ALIGN, "Align", false},
};

struct FunctionCommand {
    UINT id;
    sys::CommandFunction function;
    sys::CompletionCallback completion;
    bool needsFloor;
};
constexpr FunctionCommand kFunctionCommands[] = {
    {ID_DWG_LSHOW, &ShowPickedDrawingLayers, nullptr, true},
    {ID_DWG_LHIDE, &HidePickedDrawingLayers, nullptr, true},
    {ID_DWG_KEEP, &KeepPickedDrawingEntities, &EnableMainWindowAfterCommand, true},
    {ID_DWG_DELETE, &DeletePickedDrawingEntities, nullptr, true},
    {ID_DWG_MOVE, &MovePickedDrawingEntities, nullptr, true},
    {ID_PRINT_MEMBERS, &PrintPickedMembers, nullptr, false},
    {ID_PRINT_RANGE, &PrintPickedRange, nullptr, false},
    {ID_QUERY_GANGJING, &QueryPickedMembers, nullptr, false},
    {ID_QUERY_GANGJING2, &QueryAllFloors, nullptr, false},
    {ID_QUERY_FLOORS, &QuerySelectedFloors, nullptr, true},
};

} // namespace

void CADView::OnViewUndo() {
    if (document_ && document_->Undo())
        document_->Redraw();
}

void CADView::OnViewRedo() {
    if (document_ && document_->Redo())
        document_->Redraw();
}

void CADView::OnLook3D() {
    if (document_)
        document_->SetDisplayMode(1);
}

void CADView::OnPlanRotation(UINT id) {
    if (!document_)
        return;
    const double angle = id == ID_VIEW_ROTATE2 ? -kQuarterTurn : id == ID_VIEW_ROTATE3 ? kQuarterTurn : 0.0;
    document_->SetPlanRotation(angle);
    document_->Redraw();
}

void CADView::OnStandardView(UINT id) {
    if (!document_)
        return;
    for (const StandardViewCommand& command : kStandardViews) {
        if (command.id == id) {
            document_->SetTool(nullptr);
            document_->SetStandardView(command.view, true);
            return;
        }
    }
}

void CADView::OnNamedCommand(UINT id) {
    for (const NamedCommand& command : kNamedCommands) {
        if (command.id != id)
            continue;
        if (command.needsFloor ? HasFloor() : document_ != nullptr)
            document_->RunCommandByName(command.name);
        return;
    }
}

void CADView::OnCommandFunction(UINT id) {
    for (const FunctionCommand& command : kFunctionCommands) {
        if (command.id != id)
            continue;
        if (!(command.needsFloor ? HasFloor() : document_ != nullptr))
            return;
        if (command.completion)
            document_->RunCommandThen(command.function, command.completion);
        else
            document_->RunCommand(command.function);
        return;
    }
}

void CADView::OnComponentDisplay() {
    const ViewLinks& links = HostViewLinks();
    RECT element{};
    if (!document_ || !links.ribbonElementRect || !links.showComponents ||
        !links.ribbonElementRect(ID_BUTTON10, &element))
        return;
    // Below the button, three button widths wide and four high.
    const int w = element.right - element.left;
    const RECT popup{element.left, element.bottom, element.left + 3 * w, element.bottom + 4 * w};
    links.showComponents(this, popup);
}

void CADView::OnDwgOpen() {
    if (HasFloor() && HostViewLinks().showDwgForm)
        HostViewLinks().showDwgForm(this);
}

void CADView::OnDwgPoint() {
    if (!HasFloor())
        return;
    sys::InDatabase* database = document_->GetInDatabase();
    sys::HandledObject* object = database->Lookup(database->CurrentFloorId());
    const bool hasDrawing = object && object->IsKindOf(&sys::InBlockTable::ClassDesc) &&
                            static_cast<sys::InBlockTable*>(object)->Drawing() != nullptr;
    if (!hasDrawing) {
        MessageBoxW(GetSafeHwnd(), L"没有图纸，不能定位！", L"原点定位", MB_OK | MB_ICONWARNING);
        return;
    }
    document_->RunCommand(&PositionDrawing);
}

void CADView::OnDwgShowAll() {
    if (!document_)
        return;
    document_->FilterDrawingLayers({}, 0);
    document_->Redraw();
}
