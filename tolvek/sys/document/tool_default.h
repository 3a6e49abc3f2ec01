// sys::Tool_Default: the tool that is current whenever no other is installed; the document
// owns it.
//
// Interim: only what the document itself relies on (owned by the document, so Cancel
// answers true; crosshair style 3 when activated) is here. Selection, boxes, grips, typed
// command names and the repeat of the last command arrive with the tools.
#pragma once

#include "tolvek/sys/document/tool_base.h"

namespace sys {

class Tool_Default : public ToolBase {
public:
    static const char kTypeTag;

    void Activate() override;
    bool Cancel() override { return true; }
    bool OnButtonDown(int flags, int x, int y) override;
    bool OnButtonUp(int flags, int x, int y) override;
    bool OnMouseMove(int flags, int x, int y) override;
    bool OnDoubleClick(int flags, int x, int y) override;
    void OnKey(int key) override;
    int CursorKind() override { return 0; }
    const void* TypeTag() override { return &kTypeTag; }
    void OnText(const wchar_t* text) override;
};

} // namespace sys
