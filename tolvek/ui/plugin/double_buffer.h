// ui::DoubleBuffer: a paint handler's off-screen bitmap, drawn into and then copied to the
// target in one piece so that the window does not flicker. Lives on the paint handler's
// stack; Release frees what Create made.
#pragma once

#include "platform/windows.h"

namespace ui {

struct DoubleBuffer {
    HDC target = nullptr;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;

    // Keeps the target and selects a compatible bitmap of width by height into a compatible
    // memory context.
    void Create(HDC targetDc, int w, int h);
    // Copies (0, 0, width, height) from the memory context to the target.
    void Present();
    // Deletes the memory context and the bitmap, each only when present; the target is kept.
    void Release();
};

} // namespace ui
