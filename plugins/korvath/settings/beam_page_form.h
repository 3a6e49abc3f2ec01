// The beam settings page "梁" of the project-settings dialog, for the project or for one
// floor: the rows of the beam rules in a property grid, built from working copies when the
// page loads and written back when it is applied; cancelling the dialog leaves the module's
// settings untouched.
#pragma once

#include <cstdint>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/settings/beam_settings_tree.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace korvath {

class BeamPageForm : public ui::Form {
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
    void OnSize(int width, int height) override;

    const SettingsRows& rows() const { return rows_; }
    ui::PropertyGrid& grid() { return grid_; }

    // 0: the project page.
    std::uint64_t boundFloor = 0;

    // The click handler of the colour rows: the colour dialog owned by the page.
    void OnColorRowClick(ui::Control* grid, ui::PropertyGrid::Property* row);

private:
    void ClearRows();
    void InstallColorHandlers();

    ui::PropertyGrid grid_;
    SettingsRows rows_;
    BeamSettings working_;
    FloorBeamSettings floorWorking_;
};

} // namespace korvath
