// The drawing toolbar of the door detail windows (the library and the member's editor): undo
// and redo, the bar-type box, the bar, stirrup and delete tools, the hook drop-down and the
// line, polyline, stretch, offset and annotation tools, each running the detail form's own
// action in its drawing view. Images come from the module's strip 179.
#pragma once

namespace ui {
class ToolBar;
}

namespace pellimor {

class Form_DaYang;

void AddDoorDrawingTools(ui::ToolBar& bar, Form_DaYang& form);

} // namespace pellimor
