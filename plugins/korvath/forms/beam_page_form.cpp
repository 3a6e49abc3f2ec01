/*
 * Runs the beam settings page: a list of rows with either a table grid or a sketch beside it,
 * depending on the selected row. LoadPage copies the module's or one floor's settings into a
 * working copy and builds the rows from it; edits stay in the rows and the copy until ApplyPage
 * writes them back. Selecting or changing a row leads to ShowRowDetail, which loads the row's
 * sketch, and the sketch reads and writes its values through static callbacks that get the page as
 * a plain pointer.
 */
#include "plugins/korvath/forms/beam_page_form.h"

#include <span>
#include <string>

#include "plugins/korvath/forms/beam_table_menu.h"
#include "plugins/korvath/forms/beam_table_node.h"
#include "plugins/korvath/settings/settings_row_store.h"
#include "tolvek/ui/shape/manage_shape.h"

namespace korvath {

BeamPageForm::BeamPageForm()
    : GridSketchPage(L"梁")
{
    // The canvas moves from the split into the panel, which takes its place there.
    panel_.table = &table_;
    panel_.canvas = &canvas_;
    panel_.AddChild(&table_);
    panel_.AddChild(&canvas_);
    split_.AddChild(&panel_);
}

BeamPageForm::~BeamPageForm()
{
    // The table row points at the table grid and its copy of the table, which go before the
    // page's rows would; the picture asks for the working copies.
    ClearRows();
    canvas_.ReleaseDocument();
}

void BeamPageForm::ClearRows()
{
    // The table grid lets go of the table row's document before the row is deleted.
    table_.SetDocument(nullptr);
    GridSketchPage::ClearRows();
}

void BeamPageForm::LoadPage()
{
    // The old rows go first, before the working copy they were built from is overwritten.
    ClearRows();
    if (boundFloor == 0) {
        working_ = ModuleBeamSettings();
        rows_ = BuildBeamSettingsTree(working_);
        // Must follow the building of the tree, because it replaces one of the rows just made.
        BuildTableRow();
    } else {
        floorWorking_ = FloorBeamSettingsOfModule().Get(boundFloor);
        rows_ = BuildFloorSettingsRows(floorWorking_);
    }
    grid_.Show();
    ListRows();
    table_.SetDocument(nullptr);
    table_.Hide();
    picture_ = nullptr;
    shownPicture_ = 0;
    ResetCanvas();
    // boundFloor 0 stands for the module's settings and other values for a floor's own; the
    // handlers serve both kinds of page.
    grid_.SelectedPropertyChanged = ui::MakeEventHandler(this, &BeamPageForm::OnSelectedRowChanged);
    grid_.PropertyValueChanged = ui::MakeEventHandler(this, &BeamPageForm::OnRowValueChanged);
    table_.MouseUp = ui::MakeEventHandler(this, &BeamPageForm::OnTableMouseUp);
}

void BeamPageForm::OnTableMouseUp(ui::Control*, ui::MouseEventArgs* args)
{
    constexpr int kRightButton = 2;
    auto* document = dynamic_cast<UIBeamTable*>(table_.GetDocument());
    // Anything but a right click over a loaded beam table is ignored.
    if (args == nullptr || args->button != kRightButton || document == nullptr)
        return;
    ui::DataGridView::Range selection;
    table_.GetSelection(&selection);
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return;
    for (const TableMenuItem& item : BeamTableMenuItems(*document, selection))
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.command), item.text);
    POINT at{};
    GetCursorPos(&at);
    // TPM_RETURNCMD makes the call return the chosen command instead of posting it, and 0 when the
    // menu is dismissed, so a command has to be positive to be run.
    const int chosen = static_cast<int>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Hwnd(), nullptr));
    DestroyMenu(menu);
    if (chosen > 0)
        OnMenuCommand(chosen);
}

void BeamPageForm::OnMenuCommand(int command)
{
    // The document and the selection are fetched again here, so the command works on what the grid
    // holds now and does nothing once the table is gone.
    auto* document = dynamic_cast<UIBeamTable*>(table_.GetDocument());
    if (document == nullptr)
        return;
    ui::DataGridView::Range selection;
    table_.GetSelection(&selection);
    document->RunCommand(selection, command);
    table_.Invalidate();
}

// Maps a settings row to the resource of its sketch; 0 means the row has none.
int BeamPageForm::PictureOfRow(int rowId)
{
    struct Picture {
        int row;
        int resource;
    };
    static constexpr Picture kPictures[] = {
        {6, 166},   {27, 165},  {30, 109},  {33, 103},  {34, 104},    {35, 108},    {36, 107}, {37, 102},
        {39, 106},  {40, 105},  {71, 206},  {72, 1062}, {75, 216},    {80, 220},    {82002, 223},
        {200002, 224},
    };
    for (const Picture& p : kPictures)
        if (p.row == rowId)
            return p.resource;
    return 0;
}

void BeamPageForm::OnSelectedRowChanged(ui::Control*, void* row)
{
    ShowRowDetail(GridEventRow(row));
}

void BeamPageForm::OnRowValueChanged(ui::Control*, void* row)
{
    // A changed value shows the row again, so a sketch that depends on the choice is reloaded.
    if (CommonNode* node = GridEventEditorRow(row)) ShowRowDetail(node);
}

void BeamPageForm::ShowRowDetail(CommonNode* row)
{
    const bool tableRow = row != nullptr && row->IsTableRow();
    const bool pictureRow = row != nullptr && IsClickEditRow(*row);
    // Without a window the table is neither shown nor hidden. On leaving the table row the grid
    // drops its document before it is hidden.
    if (table_.Hwnd() != nullptr) {
        if (tableRow && !table_.IsVisible()) {
            table_.Show();
        } else if (!tableRow && table_.IsVisible()) {
            table_.SetDocument(nullptr);
            table_.Hide();
        }
    }
    if (pictureRow)
        ShowCanvas();
    else
        HideCanvas();
    // Cleared before the early returns below: a row without a sketch must not leave the callbacks
    // answering for the previous one.
    picture_ = nullptr;
    shownPicture_ = 0;
    if (row == nullptr)
        return;
    row->ShowDetail();
    if (!pictureRow)
        return;
    // The overhang row's style is a choice of the row itself: the picture shows the chosen one.
    if (row->id() == 30)
        StoreRowToSettings(*row, &working_);
    const int resource = PictureOfRow(row->id());
    if (resource == 0)
        return;
    // The canvas draws the picture as it loads, asking for the values of this picture.
    shownPicture_ = resource;
    // shownPicture_ is already set because GetPictureValue answers 0 while it is 0, and the sketch
    // would load without its values. A failed load sets it back.
    if (!LoadSketch(resource, &BeamPageForm::GetPictureValue, &BeamPageForm::SetPictureValue, this,
                    &picture_)) {
        shownPicture_ = 0;
        return;
    }
    UpdatePictureVariants();
}

BeamPictureValues BeamPageForm::PictureValues()
{
    return BeamPictureValues(&working_, &floorWorking_, &ModuleBeamSettings());
}

// Shows or hides the shapes that belong to one variant of a sketch. Only the sketches of rows 30,
// 75 and 80 (109, 216 and 220) have such shapes; for others it returns without repainting.
void BeamPageForm::UpdatePictureVariants()
{
    if (picture_ == nullptr)
        return;
    static constexpr std::uint16_t kOverhangVariants[] = {4, 15, 1000, 1001, 1002, 1003, 1004};
    static constexpr std::uint16_t kHaunchVariants[] = {1001, 1002, 1003, 1004};
    static constexpr std::uint16_t kSteelColumnVariants[] = {6, 1001, 1002, 1003, 1004};
    std::span<const std::uint16_t> ids;
    if (shownPicture_ == 109)
        ids = kOverhangVariants;
    else if (shownPicture_ == 216)
        ids = kHaunchVariants;
    else if (shownPicture_ == 220)
        ids = kSteelColumnVariants;
    else
        return;
    const BeamPictureValues values = PictureValues();
    for (std::uint16_t id : ids)
        picture_->SetVisible(id, values.ShapeShown(shownPicture_, id));
    canvas_.Invalidate();
}

int BeamPageForm::GetPictureValue(std::uint16_t id, void* page, wchar_t* buffer)
{
    // The pointer is the page that ShowRowDetail handed to LoadSketch; with no sketch shown there
    // is nothing to answer.
    auto* self = static_cast<BeamPageForm*>(page);
    if (self == nullptr || self->shownPicture_ == 0)
        return 0;
    const std::wstring text = self->PictureValues().Get(self->shownPicture_, id);
    // A check mark asks without a buffer: its answer is whether the mark is set.
    if (buffer == nullptr)
        return !text.empty() && text != L"0" ? 1 : 0;
    return CopySketchText(text, buffer);
}

void BeamPageForm::SetPictureValue(std::uint16_t id, const wchar_t* text, void* page, ui::ShapeControl::ManageShape*)
{
    auto* self = static_cast<BeamPageForm*>(page);
    if (self == nullptr || self->shownPicture_ == 0)
        return;
    self->PictureValues().Set(self->shownPicture_, id, text != nullptr ? text : L"");
    // A new value can change which variant applies, so the shapes are updated at once. The repaint
    // below is still needed for sketches without variants, where the update returns early.
    self->UpdatePictureVariants();
    self->canvas_.Invalidate();
}

void BeamPageForm::BuildTableRow()
{
    // The table is edited in a copy of its own, apart from working_. Row 41 of the built tree is
    // replaced by a node tied to the table grid, and the assignment deletes the former row.
    tableCopy_ = working_.rawMaterialTable;
    for (auto& row : rows_)
        if (row->id() == 41)
            row = std::make_unique<BeamTableNode>(41, &tableIo_, tableCopy_.enabled, &table_);
}

// Finds the table row by its type; null when the list has none, which ApplyPage allows for.
BeamTableNode* BeamPageForm::TableRow() const
{
    for (const auto& row : rows_)
        if (auto* table = dynamic_cast<BeamTableNode*>(row.get()))
            return table;
    return nullptr;
}

void BeamPageForm::ApplyPage()
{
    if (boundFloor == 0) {
        BeamSettings& settings = ModuleBeamSettings();
        // The order counts: the working copy brings the values set through sketches, the rows are
        // then laid over it, and the table comes last because the whole assignment would overwrite
        // it. If the table row does not store, the table from working_ stays.
        settings = working_;
        ApplyBeamSettingsRows(rows_, &settings);
        if (BeamTableNode* table = TableRow(); table != nullptr && table->StoreToTable(tableIo_)) {
            settings.rawMaterialTable = tableCopy_;
            // The enabled mark is taken from the row's own table, after the copy has replaced the
            // whole record.
            settings.rawMaterialTable.enabled = table->table().enabled;
        }
    } else {
        FloorBeamSettings& record = FloorBeamSettingsOfModule().Get(boundFloor);
        record = floorWorking_;
        ApplyFloorSettingsRows(rows_, &record);
    }
}

LRESULT BeamPageForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window gets WM_DESTROY before its children are destroyed, so the table grid can still let
    // go of its document here.
    if (message == WM_DESTROY)
        ClearRows();
    return GridSketchPage::WndProc(message, wParam, lParam);
}

} // namespace korvath
