// The test module's form, docked in the host's form pane: a toolbar over a split container
// whose left panel is a plain side panel and whose right panel carries the quick sketch
// canvas. The toolbar's "尺寸" starts the dimension command on the canvas (two points, then an
// aligned dimension between them as one undo step); "撤销" and "重做" undo and redo it.
#pragma once

#include "plugins/testform/tests/sketch_plugin/canvas_panel.h"
#include "plugins/testform/tests/sketch_plugin/sketch_probe.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace sketchplugin {

class SketchForm final : public ui::Form {
public:
    SketchForm();

    sys::QuickDraw& Canvas() { return canvasPanel_.Canvas(); }
    void Read(SketchProbe& probe);

    // A child window without a frame of its own, as the host's form pane holds it.
    void GetCreateParams(ui::CreateParams& params) override;
    void OnSize(int width, int height) override;

private:
    void OnDimension(ui::Control* sender, void* item);
    void OnUndo(ui::Control* sender, void* item);
    void OnRedo(ui::Control* sender, void* item);

    ui::ToolBar toolBar_;
    ui::SplitContainer split_;
    ui::Control sidePanel_;
    CanvasPanel canvasPanel_;
};

} // namespace sketchplugin
