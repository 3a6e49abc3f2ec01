// sys::QuickDraw::ITextBox: the in-place text editor of the quick canvas, one operation.
#pragma once

#include <cstdint>

#include "tolvek/sys/quick/quick_draw.h"

namespace sys {

// The canvas drives the box by codes (argument and answer pointer-sized):
//   1 draw into the renderer given      2 the owner shape        3 commit (1 when changed)
//   4 mouse down at Point2d* (world)    5 drag to Point2d*       6 select all
//   7 type one character                8 insert `count` chars   9 a virtual key
//   10 the multi-line flag; every other code answers 0.
// A box is made by the pick renderer and deleted by the window renderer's command 9, both in
// the host's module; there is no virtual destructor (one slot only).
class QuickDraw::ITextBox {
public:
    virtual std::intptr_t Command(int code, int count, std::intptr_t argument) = 0;

protected:
    ~ITextBox() = default;
};

} // namespace sys
