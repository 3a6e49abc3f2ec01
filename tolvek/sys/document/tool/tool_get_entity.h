// sys::Tool_GetEntity: the tool of the entity prompts. Mode 0 (GetEntity) answers the first
// entity picked; mode 1 (GetEntities) collects entities in the view's selection, by clicks
// and boxes, until the right button; mode 2 (GetEntities with a "^" prompt) ends at the
// first box or click that selects something and records the selection box.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/document/prompt/prompt_filter.h"
#include "tolvek/sys/document/prompt/prompt_signal.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace sys {

class Tool_GetEntity final : public ToolBase {
public:
    static const char kTypeTag;
    static constexpr int kSingle = 0;
    static constexpr int kSeveral = 1;
    static constexpr int kSeveralWithBox = 2;

    // several: GetEntities. A prompt text beginning with "^" is shown without it and, with
    // several, asks for the box.
    Tool_GetEntity(bool several, const wchar_t* prompt, HANDLE event, PromptFilter filter);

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

    int Mode() const { return mode_; }
    const std::wstring& PromptText() const { return prompt_; }
    const wchar_t* Typed() const { return typed_; }
    int Key() const { return key_; }
    int Status() const { return status_; }
    const Point3d& PickPoint() const { return pickPoint_; }
    const Bound3d& RecordedBox() const { return box_; }

private:
    // Ends the open box at (x, y): picks in the rectangle when it is large enough and closes
    // the box (on a click also when it is too small). True when something was picked.
    bool EndBox(int x, int y, bool click);
    // Mode 2: the box of the start and the pixel taken at depth 0; status 1; signal.
    void FinishWithBox(int x, int y);
    void Finish(int status);

    std::int32_t mode_;
    std::wstring prompt_;
    PromptSignal signal_;
    wchar_t typed_[kPromptTextChars + 1] = {};
    std::int32_t key_ = 0;
    std::int32_t status_ = -1;
    Point3d pickPoint_;
    PromptFilter filter_;
    ToolSelectionBox box_drag_;
    Bound3d box_;
};

} // namespace sys
