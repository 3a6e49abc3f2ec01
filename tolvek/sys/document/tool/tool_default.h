// sys::Tool_Default: the tool that is current whenever no other is installed; the document
// owns it. It selects entities by clicks and boxes (with their grips), erases the selection
// with Delete, runs a command whose name is typed in the view and repeats the last command
// on a right click.
#pragma once

#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"

namespace sys {

class Tool_Default : public ToolBase {
public:
    static const char kTypeTag;

    void Activate() override;
    bool Cancel() override { return true; }
    bool OnButtonDown(int flags, int x, int y) override;
    bool OnButtonUp(int flags, int x, int y) override;
    bool OnMouseMove(int, int, int) override { return false; }
    bool OnDoubleClick(int flags, int x, int y) override;
    void OnKey(int key) override;
    // 2 while a box or a grip is dragged, else 0.
    int CursorKind() override;
    const void* TypeTag() override { return &kTypeTag; }
    void OnText(const wchar_t* text) override;

    bool BoxOpen() const { return document && box_drag_.IsOpen(*document); }

private:
    // Ends the open box at (x, y): a box large enough picks (with grips) and closes; a too
    // small one stays open. Answers whether it ended.
    bool EndBox(int x, int y);
    // The click pick at the pick box in the given mode; on a hit the rubber cursor goes.
    bool PickAt(int x, int y, int mode, bool grips);
    // A grip under the cursor takes the click.
    bool GripTakesClick(int x, int y);

    ToolSelectionBox box_drag_;
};

} // namespace sys
