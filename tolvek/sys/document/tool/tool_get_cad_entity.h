// sys::Tool_GetCadEntity: the tool of the imported-drawing prompts. In single mode the first
// item picked ends the prompt; in several mode items join the view's imported-drawing picks,
// by clicks and boxes, until the right button.
#pragma once

#include <cstdint>

#include "tolvek/sys/document/prompt/prompt_filter.h"
#include "tolvek/sys/document/prompt/prompt_signal.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"

namespace sys {

class Tool_GetCadEntity final : public ToolBase {
public:
    static const char kTypeTag;

    Tool_GetCadEntity(bool single, const wchar_t* prompt, HANDLE event, CadEntityFilter filter);

    void Activate() override;
    bool Cancel() override;
    bool OnButtonDown(int flags, int x, int y) override;
    bool OnButtonUp(int flags, int x, int y) override;
    bool OnMouseMove(int, int, int) override { return false; }
    bool OnDoubleClick(int, int, int) override { return false; }
    void OnKey(int key) override;
    int CursorKind() override { return 1; }
    const void* TypeTag() override { return &kTypeTag; }
    void OnText(const wchar_t* text) override;

    bool Single() const { return single_; }
    const wchar_t* Typed() const { return typed_; }
    int Key() const { return key_; }
    int Status() const { return status_; }
    const Point3d& PickPoint() const { return pickPoint_; }

private:
    // Ends the open box: picks in the rectangle when it is large enough, then closes the box
    // (a release leaves a too small box open).
    void EndBox(int x, int y, bool click);
    void Finish(int status);

    bool single_;
    wchar_t prompt_[kPromptTextChars + 1] = {};
    PromptSignal signal_;
    wchar_t typed_[kPromptTextChars + 1] = {};
    std::int32_t key_ = 0;
    std::int32_t status_ = -1;
    Point3d pickPoint_;
    CadEntityFilter filter_;
    ToolSelectionBox box_drag_;
};

} // namespace sys
