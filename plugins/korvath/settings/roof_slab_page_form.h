// The page "屋面板" of the project-settings dialog: the roof-slab project rules in a property
// grid beside a sketch canvas, built from the module's settings when the page loads and
// written back when it is applied. Four rows (底筋 锚固, 盖筋 支座弯钩 and 板中弯钩, 面筋 端部弯钩)
// are also edited on sketches; a sketch value and its row show the same text.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/settings/grid_sketch_page.h"
#include "plugins/korvath/settings/roof_slab_settings.h"

namespace korvath {

class CommonTextNode;

class RoofSlabPageForm : public GridSketchPage {
public:
    RoofSlabPageForm();
    ~RoofSlabPageForm() override;

    void LoadPage();
    void ApplyPage();

    // The sketch of a row (180 to 183), 0 for rows without one.
    static int SketchOf(const CommonNode& row);
    // Sketch values 1 to 4: 底筋 锚固, 盖筋 支座弯钩, 盖筋 板中弯钩, 面筋 端部弯钩 of the working copy.
    std::wstring SketchValue(int valueId) const;
    // An edit in a sketch: into the working copy and into the row that shows the field.
    void SetSketchValue(int valueId, const std::wstring& text);
    // An edit of a sketch row in the grid reaches the working copy, so the sketch shows it.
    void OnRowValueChanged(CommonNode& row);
    // The canvas for the selected row: its sketch for a sketch row, hidden for the others.
    void ShowRowDetail(CommonNode* row);
    // The sketch on the canvas now; 0 when none is.
    int shownSketch() const { return shownSketch_; }

    const RoofSlabProjectSettings& working() const { return working_; }

private:
    CommonTextNode* SketchRow(int valueId);
    std::wstring* SketchField(int valueId);
    void OnGridValueChanged(ui::Control* grid, ui::PropertyGrid::Property* row);
    void OnSelectedRowChanged(ui::Control* grid, void* row);
    static int GetSketchValue(std::uint16_t id, void* page, wchar_t* buffer);
    static void SetSketchValue(std::uint16_t id, const wchar_t* text, void* page,
                               ui::ShapeControl::ManageShape* document);

    int shownSketch_ = 0;
    RoofSlabProjectSettings working_;
};

} // namespace korvath
