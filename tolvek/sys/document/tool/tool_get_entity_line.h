// sys::Tool_GetEntityLine: the tool of the edge prompts. It picks edges of the outlines of
// the floor's entities (and, with the option, of the imported drawing) into the prompt's
// edge list: in single mode the first edge ends the prompt, in several mode edges collect,
// by clicks and boxes, until the right button. The view reads the option and the edge list
// while the tool is current (to search and to draw the picked edges).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/prompt_signal.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"
#include "tolvek/sys/prompt/segment_record.h"

namespace sys {

class Tool_GetEntityLine final : public ToolBase {
public:
    static const char kTypeTag;

    // The edge list is the prompt's; the jig may be null.
    Tool_GetEntityLine(bool single, const wchar_t* prompt, HANDLE event, int withDrawing,
                       std::vector<SegmentRecord>* edges, DrawJig* jig);

    void Activate() override;
    bool Cancel() override;
    bool OnButtonDown(int flags, int x, int y) override;
    bool OnButtonUp(int, int, int) override { return true; }
    bool OnMouseMove(int flags, int x, int y) override;
    bool OnDoubleClick(int, int, int) override { return false; }
    void OnKey(int key) override;
    int CursorKind() override { return 1; }
    const void* TypeTag() override { return &kTypeTag; }
    // Typed text does not end an edge prompt.
    void OnText(const wchar_t*) override {}

    int Key() const { return key_; }
    int Status() const { return status_; }
    int WithDrawing() const { return withDrawing_; }
    const std::vector<SegmentRecord>& Edges() const { return *edges_; }

private:
    void Finish(int status);

    bool single_;
    std::wstring prompt_;
    PromptSignal signal_;
    std::int32_t status_ = -1;
    std::int32_t key_ = 0;
    ToolSelectionBox box_drag_;
    std::int32_t withDrawing_;
    std::vector<SegmentRecord>* edges_;
    DrawJig* jig_;
};

} // namespace sys
