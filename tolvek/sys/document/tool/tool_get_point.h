// sys::Tool_GetPoint: the tool of the point prompts. A left click answers the view's point
// under the cursor (the snap when one is shown), the right button nothing; a key or a typed
// text answers with the point under the cursor at that moment. While it waits, every mouse
// move restarts the view's snapping hover with the jig's reference points.
#pragma once

#include <cstdint>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/prompt_signal.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class Tool_GetPoint final : public ToolBase {
public:
    static const char kTypeTag;

    // Keeps at most 255 characters of the prompt text. The jig may be null.
    Tool_GetPoint(const wchar_t* prompt, HANDLE event, DrawJig* jig);

    void Activate() override;
    bool Cancel() override;
    bool OnButtonDown(int flags, int x, int y) override;
    bool OnButtonUp(int flags, int x, int y) override;
    bool OnMouseMove(int flags, int x, int y) override;
    bool OnDoubleClick(int, int, int) override { return false; }
    void OnKey(int key) override;
    int CursorKind() override { return 2; }
    const void* TypeTag() override { return &kTypeTag; }
    void OnText(const wchar_t* text) override;

    // What the prompt reads once woken (on the UI thread).
    const wchar_t* PromptText() const { return prompt_; }
    const wchar_t* Typed() const { return typed_; }
    int Key() const { return key_; }
    int Status() const { return status_; }
    const Point3d& ModelPoint() const { return point_; }
    const Point2d& PixelPoint() const { return pixel_; }

private:
    // The point and pixel under the cursor where it is now (keys and typed text).
    void TakeCursorPoint();

    wchar_t prompt_[kPromptTextChars + 1] = {};
    PromptSignal signal_;
    wchar_t typed_[kPromptTextChars + 1] = {};
    std::int32_t key_ = 0;
    std::int32_t status_ = -1;
    Point3d point_;
    Point2d pixel_;
    DrawJig* jig_;
};

} // namespace sys
