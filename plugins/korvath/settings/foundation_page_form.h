// The foundation page "基础" of the project-settings dialog: the project block of the
// foundation settings in a property grid, built from a working copy when the page loads;
// applying writes the rows back and saves the foundation settings file, and a failed save
// is told to the user.
#pragma once

#include <string>

#include "plugins/korvath/settings/beam_settings_tree.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace korvath {

class FoundationPageForm : public ui::Form {
public:
    FoundationPageForm();
    ~FoundationPageForm() override;

    void LoadPage();
    // False when the file could not be saved (the user has been told).
    bool ApplyPage();

    // The start distances of the sketch (document 134), text ids 1 to 5.
    std::wstring GetStartDistanceText(int id) const;
    void SetStartDistanceText(int id, const std::wstring& text);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    const SettingsRows& rows() const { return rows_; }
    ui::PropertyGrid& grid() { return grid_; }
    FoundationOptions& working() { return working_; }

    // The file the page saves into; empty: the open project's 基础设置.xml.
    std::wstring filePath;

private:
    void ClearRows();
    sys::Variant* StartDistance(int id);
    void OnColorRowClick(ui::Control* grid, ui::PropertyGrid::Property* row);

    ui::PropertyGrid grid_;
    SettingsRows rows_;
    FoundationOptions working_;
};

} // namespace korvath
