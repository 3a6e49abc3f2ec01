// ui::InSketchOutDataDraw (in_sketch_out_data_draw.h).
#include "tolvek/ui/sketch/editor/in_sketch_out_data_draw.h"

#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/sketch/editor/sketch_edit_control.h"

namespace ui {

// Passes the table's drawing call on to the editor's AddSketch with the grid's font 0 in place of
// the font index; a missing grid gives a null font.
void InSketchOutDataDraw::Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width,
                               int, int decimals, std::uint8_t) {
    if (editor_ == nullptr) return;
    SketchFont font = grid_ != nullptr ? grid_->GetFont(0) : nullptr;
    editor_->AddSketch(vertices, count, colour, width, font, decimals);
}

} // namespace ui
