// Installing tools on the UI thread.
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_default.h"

namespace sys {

void DocumentA::SetTool(ToolBase* tool) { InstallTool(tool, abort_.load()); }

void DocumentA::InstallTool(ToolBase* tool, bool stopping) {
    grips_.Clear();
    CloseTextEditor();
    StopPickThread();
    rubberCursor_ = nullptr;
    SetSnapLabel(nullptr);
    SetToolLabel(nullptr);
    copySource_ = nullptr;

    ToolBase* const defaultTool = defaultTool_.get();
    // The tool going away: one the document owns (Cancel answers true) is deleted, a
    // prompt's tool (false) is only forgotten. The tool being installed is never deleted
    // here, even when it is the current one.
    ToolBase* const old = currentTool_;
    currentTool_ = nullptr;
    if (old && old != defaultTool && old->Cancel() && old != tool)
        delete old;

    if (stopping) {
        // A command is being stopped: a tool given now is activated and cancelled at once,
        // so that the prompt that gave it returns, and nothing stays installed.
        if (tool) {
            tool->document = this;
            tool->glContext = glContext_;
            tool->Activate();
            ClearSelection(false);
            if (tool != defaultTool && tool->Cancel())
                delete tool;
        }
        return;
    }

    if (!tool)
        tool = defaultTool;
    currentTool_ = tool;
    tool->document = this;
    tool->glContext = glContext_;
    tool->Activate();
    ClearSelection(false);
    Redraw();
}

} // namespace sys
