/*
 * Shows the beam rules as grid rows built from a working copy: the module's settings when
 * boundFloor is 0, that floor's record otherwise. LoadPage has to run before ApplyPage, which
 * copies the working object over the target and then lets the rows write their values into it.
 * boundFloor must keep its value between the two calls, or the wrong working copy is written.
 */
#include "plugins/korvath/settings/beam_page_form.h"

#include "plugins/korvath/settings/common_uint32_node.h"
#include "plugins/korvath/settings/node_array.h"

namespace korvath {

BeamPageForm::BeamPageForm()
{
    SetText(L"梁");
    grid_.SetFont(L"宋体", 10);
    AddChild(&grid_);
}

BeamPageForm::~BeamPageForm()
{
    ClearRows();
}

void BeamPageForm::ClearRows()
{
    // The grid keeps pointers at the rows, so it lets go of them before they are deleted.
    grid_.Clear();
    rows_.clear();
}

void BeamPageForm::LoadPage()
{
    // Assigning rows_ below destroys the old rows, so the grid must have let go of them by now.
    ClearRows();
    if (boundFloor == 0) {
        working_ = ModuleBeamSettings();
        rows_ = BuildBeamSettingsTree(working_);
    } else {
        floorWorking_ = FloorBeamSettingsOfModule().Get(boundFloor);
        rows_ = BuildFloorSettingsRows(floorWorking_);
    }
    InstallColorHandlers();
    for (auto& row : rows_)
        grid_.AddProperty(row.get());
}

void BeamPageForm::InstallColorHandlers()
{
    for (auto& row : rows_) {
        auto* group = dynamic_cast<NodeArray*>(row.get());
        // A top-level row that is no NodeArray gives a null group and ends this loop at once.
        for (int i = 0; group && i < group->GetChildCount(); ++i)
            if (auto* color = dynamic_cast<CommonUINT32Node*>(group->child(i)))
                color->Click = ui::MakeEventHandler(this, &BeamPageForm::OnColorRowClick);
    }
}

void BeamPageForm::OnColorRowClick(ui::Control*, ui::PropertyGrid::Property* row)
{
    // Rows are CommonNodes, so the handler can find out whether this one is a colour row.
    auto* node = static_cast<CommonNode*>(row);
    if (auto* color = dynamic_cast<CommonUINT32Node*>(node))
        color->ChooseColor(&grid_, Hwnd());
}

void BeamPageForm::ApplyPage()
{
    if (boundFloor == 0) {
        BeamSettings& settings = ModuleBeamSettings();
        settings = working_;
        ApplyBeamSettingsRows(rows_, &settings);
    } else {
        FloorBeamSettings& record = FloorBeamSettingsOfModule().Get(boundFloor);
        record = floorWorking_;
        ApplyFloorSettingsRows(rows_, &record);
    }
}

LRESULT BeamPageForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The rows go while the window still exists; the destructor's ClearRows then finds an empty
    // list.
    if (message == WM_DESTROY)
        ClearRows();
    return Form::WndProc(message, wParam, lParam);
}

void BeamPageForm::OnSize(int width, int height)
{
    Form::OnSize(width, height);
    grid_.SetBounds(0, 0, width, height);
}

} // namespace korvath
