// sys::Tool_GetEntityParts: the tool of the parts prompt. It picks parts of the entities
// that the running command hides (and, with flags bit 2, items of the imported drawing) and
// appends them to the prompt's result; hovering highlights the part under the cursor.
// Flags: bit 0 lets a click on nothing start a box and is the pick mode for drawing items
// (0 single, 1 crossing); bit 1 keeps the prompt open after a pick until the right button;
// bit 2 also picks items of the imported drawing through the filter.
#pragma once

#include <cstdint>

#include "tolvek/sys/document/prompt/prompt_filter.h"
#include "tolvek/sys/document/prompt/prompt_signal.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"

namespace sys {

class Tool_GetEntityParts final : public ToolBase {
public:
    static const char kTypeTag;

    // The prompt text is not copied: it must outlive the tool. The result is the prompt's.
    Tool_GetEntityParts(const wchar_t* prompt, HANDLE event, PromptPartsResult* result, int flags,
                        CadEntityFilter filter);

    void Activate() override;
    bool Cancel() override;
    bool OnButtonDown(int flags, int x, int y) override;
    bool OnButtonUp(int, int, int) override { return true; }
    bool OnMouseMove(int flags, int x, int y) override;
    bool OnDoubleClick(int, int, int) override { return false; }
    void OnKey(int key) override;
    int CursorKind() override { return 1; }
    const void* TypeTag() override { return &kTypeTag; }
    void OnText(const wchar_t* text) override;

    int Key() const { return key_; }
    int Status() const { return status_; }

private:
    // The parts pick at the rectangle: entity parts, then drawing items; answers whether
    // anything was found. Signals when it set the status.
    bool PickParts(const RECT& rect, int x, int y);
    // The view's imported-drawing picks as pairs {0, item}, and the drawing's matrix.
    void TakeDrawingPicks();
    // The result's status from its parts (1 when there are any, else 0).
    void SetStatusFromParts();

    const wchar_t* prompt_;
    PromptSignal signal_;
    PromptPartsResult* result_;
    std::int32_t status_ = -1;
    std::int32_t flags_;
    std::int32_t key_ = 0;
    ToolSelectionBox box_drag_;
    CadEntityFilter filter_;
};

} // namespace sys
