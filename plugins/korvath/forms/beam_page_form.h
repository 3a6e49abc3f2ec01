// The beam settings page "梁" of the project-settings dialog, for the project or for one
// floor: the rows of the beam rules in a property grid, built from working copies when the
// page loads and written back when it is applied; cancelling the dialog leaves the module's
// settings untouched.
#pragma once

#include <cstdint>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/forms/yc_table_grid.h"
#include "plugins/korvath/rules/yc_table.h"
#include "plugins/korvath/settings/beam_detail_panel.h"
#include "plugins/korvath/settings/beam_picture_values.h"
#include "plugins/korvath/settings/beam_settings_tree.h"
#include "plugins/korvath/settings/grid_sketch_page.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/shape/shape_control.h"

namespace korvath {

class BeamTableNode;

// The canvas sits in a detail panel beside the grid, under the table grid of the table row.
class BeamPageForm : public GridSketchPage {
public:
    BeamPageForm();
    ~BeamPageForm() override;

    // Fills the page from the module's settings (or the bound floor's record, created with
    // its defaults when the floor has none).
    void LoadPage();
    // The working copy and then every top-level row into the module's settings (or into the
    // floor's record).
    void ApplyPage();

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 0: the project page.
    std::uint64_t boundFloor = 0;

    // The detail panel for the selected row: the table grid for a table row, the row's
    // picture on the canvas for a click-edit row, neither for the others.
    void ShowRowDetail(CommonNode* row);
    // The schematic resource of a click-edit row's picture; 0 for a row without one.
    static int PictureOfRow(int rowId);
    // The picture on the canvas now; 0 when none is.
    int shownPicture() const { return shownPicture_; }

    // The table menu: on a right-button release in the table grid, the commands its document
    // and selection allow; a chosen one is carried out by the document on the selection.
    void OnTableMouseUp(ui::Control* table, ui::MouseEventArgs* args);
    void OnMenuCommand(int command);

    ui::DataGridView& table() { return table_; }
    BeamSettings& working() { return working_; }
    IOBeamTable& tableIoForTest() { return tableIo_; }

private:
    // The page's rows, and the table grid's document that the table row hands it.
    void ClearRows();
    void BuildTableRow();
    BeamTableNode* TableRow() const;
    void OnSelectedRowChanged(ui::Control* grid, void* row);
    void OnRowValueChanged(ui::Control* grid, void* row);
    void UpdatePictureVariants();
    BeamPictureValues PictureValues();
    static int GetPictureValue(std::uint16_t id, void* page, wchar_t* buffer);
    static void SetPictureValue(std::uint16_t id, const wchar_t* text, void* page,
                                ui::ShapeControl::ManageShape* document);

    BeamDetailPanel panel_;
    ui::DataGridView table_;
    ui::ShapeControl::ManageShape* picture_ = nullptr;
    int shownPicture_ = 0;
    BeamSettings working_;
    // The page's copy of the raw-material table, which the table row "原材表" edits.
    YC_Table tableCopy_;
    YCTableGrid tableIo_{tableCopy_};
    FloorBeamSettings floorWorking_;
};

} // namespace korvath
