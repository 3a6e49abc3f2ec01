// sys::Tool_3DLook: the orbit tool. Dragging with the left button orbits the view, or rolls
// it when the drag starts outside the circle drawn about the view's centre; the right
// button returns to the default tool. The display-mode switch creates it with new, and the
// document deletes it when another tool replaces it.
#pragma once

#include <cstdint>

#include "tolvek/sys/document/tool/tool_base.h"

namespace sys {

class Tool_3DLook final : public ToolBase {
public:
    static const char kTypeTag;
    // The orbit per pixel of movement, radians.
    static constexpr float kRadiansPerPixel = 0.01745328f;

    void Activate() override;
    // Owned by the document.
    bool Cancel() override { return true; }
    bool OnButtonDown(int flags, int x, int y) override;
    bool OnButtonUp(int, int, int) override { return true; }
    bool OnMouseMove(int flags, int x, int y) override;
    bool OnDoubleClick(int, int, int) override { return false; }
    void OnKey(int) override {}
    int CursorKind() override { return 0; }
    const void* TypeTag() override { return &kTypeTag; }
    void OnText(const wchar_t*) override {}

    bool Rolling() const { return roll_; }

private:
    std::int32_t lastX_ = 0;
    std::int32_t lastY_ = 0;
    bool roll_ = false;
};

} // namespace sys
