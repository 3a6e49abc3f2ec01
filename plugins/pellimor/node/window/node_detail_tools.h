// The drawing tools that the node library window and the node detail editing form share on
// their tool bars, and the handlers of the "路径" box and of the stirrup-hook menu.
//
// The pictures are the cells of the module's strip 179: undo, redo, the four drawing aids and
// "标注" show their picture alone, the bar tools their picture and text, "反向" and "基准点"
// their text.
#pragma once

#include "tolvek/ui/control/control.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class Form_DaYang;

// How both node windows attach their view: the default tool selects one item at a time and
// draws a rubber line on empty space (4), and the first paint zooms to the drawing (2).
constexpr int kNodeViewAttachFlags = 7;

// Menu ids of the stirrup-hook drop-down: "135度弯钩" 0, "180度弯钩" 1, "90度弯钩" 2, "无钩" 3.
constexpr int kHookMenuItems = 4;

struct NodeDetailToolHandlers {
    ui::EventHandler basePoint;
    // The "路径" box's TextChanged (args: the tool bar's TextChangedArgs).
    ui::EventHandler pathOffsetChanged;
};

// Undo, redo, a separator; then in the full edition the bar-type box (the form's bar type
// with a letter grade), "修改", "放置", "均", a separator, "路径" with pathOffset, "点", "线",
// the stirrup-hook drop-down, "反向", "基准点", a separator, "删" and a separator; in the
// formwork edition "基准点" alone; then the reference line, polyline, stretch and offset tools
// and "标注". The "路径" box, or null in the formwork edition.
ui::ToolBar::ToolBarTextBox* AddNodeDetailTools(ui::ToolBar& bar, Form_DaYang& form, bool formworkEdition,
                                                int pathOffset, const NodeDetailToolHandlers& handlers);

// The "路径" box changed: its leading decimal integer (none gives 0) becomes the path offset
// of the form's current drawing (when it has one) and of the view, and the view's outline
// takes its bar line at that distance. The text -1 is refused: the box gets its previous
// text back and nothing changes.
void OnPathOffsetChanged(Form_DaYang& form, const ui::ToolBar::TextChangedArgs& event);

// A stirrup-hook menu item: the form's view asks for a stirrup end and gives it that hook.
void OnStirrupHookMenu(Form_DaYang& form, int id);

} // namespace pellimor
