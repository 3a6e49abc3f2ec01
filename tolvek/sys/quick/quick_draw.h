// sys::QuickDraw: the quick sketch canvas, seen from the host's side: only the contracts
// nested in it (renderer, polyline vertex, in-place text box, sketch item).
#pragma once

namespace sys {

// The canvas itself (its shapes, tools, undo and threads) belongs to the plug-ins' build of
// the library and is completed here by the canvas's own owner; the host never makes one. The
// host's renderers only need the nested contracts, whose definitions live in their own
// headers:
//   BulgeVertex, IRender ...... tolvek/sys/quick/quick_render.h
//   ITextBox .................. tolvek/sys/quick/quick_text_box_interface.h
//   IShape .................... tolvek/sys/quick/quick_shape.h
// IGripList is declared for IShape's table and defined with the canvas.
class QuickDraw {
public:
    struct BulgeVertex;
    class IRender;
    class ITextBox;
    class IShape;
    class IGripList;
};

} // namespace sys
