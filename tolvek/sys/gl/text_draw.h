// sys::_TextDraw: the stroke sink that turns every stroke of a text into an OpenGL line strip
// in the plane z = 0 of the current frame; GlobalTextDraw, the one instance that every OpenGL
// drawer of the library strokes its texts into.
#pragma once

#include "tolvek/sys/shx/shx_draw.h"

namespace sys {

// Holds no data: the strokes go straight to the current OpenGL context.
class _TextDraw final : public ShxDraw {
public:
    constexpr _TextDraw() = default;
    // A line strip begins at (x, y).
    void BeginStroke(float x, float y) override;
    void EndStroke() override;
    void LineTo(float x, float y) override;
};

extern constinit _TextDraw GlobalTextDraw;

} // namespace sys
