// A page of the project-settings dialog that lists its rules as rows of a property grid, with
// a canvas beside it that shows a sketch or picture for the selected row. The page owns the
// rows; the grid only points at them, so it lets go of them first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plugins/korvath/settings/beam_settings_tree.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/split/split_container.h"

namespace korvath {

class GridSketchPage : public ui::Form {
public:
    ~GridSketchPage() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    const SettingsRows& rows() const { return rows_; }
    ui::PropertyGrid& grid() { return grid_; }
    ui::SplitContainer& split() { return split_; }
    ui::ShapeControl& canvas() { return canvas_; }

    // The click handler of the colour rows: the colour dialog owned by the page.
    void OnColorRowClick(ui::Control* grid, ui::PropertyGrid::Property* row);

protected:
    using SketchReader = int (*)(std::uint16_t id, void* page, wchar_t* buffer);
    using SketchWriter = void (*)(std::uint16_t id, const wchar_t* text, void* page,
                                  ui::ShapeControl::ManageShape* document);

    // The sketches hand their texts through buffers of this many characters.
    static constexpr int kSketchCharacters = 256;

    explicit GridSketchPage(const wchar_t* title);

    static std::unique_ptr<CommonNode> TextNode(const std::wstring& text, int id);
    static std::unique_ptr<CommonNode> ByteNode(int value, int id);
    static std::unique_ptr<CommonNode> WordNode(int value, int id);
    static std::unique_ptr<CommonNode> ColorNode(std::int32_t value, int id);
    // Copies `text` into a sketch's buffer, cut to what it holds; the characters copied.
    static int CopySketchText(const std::wstring& text, wchar_t* buffer);

    void ClearRows();
    // Empties the canvas before the rows are built again.
    void ResetCanvas();
    // Puts the rows into the grid; a colour row in a group opens the colour chooser.
    void ListRows();
    // Hides the canvas (when shown), leaving no stale shapes on it.
    void HideCanvas();
    void ShowCanvas();
    // Loads the sketch `resource` of the module, whose values `reader` and `writer` pass to
    // and from `page`; false, with the canvas as it was, when it does not read, so the page
    // stays usable. A page that shows or hides the sketch's shapes takes them in `loaded`.
    bool LoadSketch(int resource, SketchReader reader, SketchWriter writer, void* page,
                    ui::ShapeControl::ManageShape** loaded = nullptr);
    void RedrawCanvas();

    ui::SplitContainer split_;
    ui::PropertyGrid grid_;
    ui::ShapeControl canvas_;
    SettingsRows rows_;
};

} // namespace korvath
