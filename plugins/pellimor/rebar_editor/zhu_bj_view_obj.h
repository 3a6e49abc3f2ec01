// The shapes of the column rebar editor's two canvases (the section on the left, the
// elevation on the right). The canvases and the editor find their shapes by kind.
#pragma once

#include "tolvek/sys/quick/quick_shape.h"

namespace pellimor {

class ZhuBjViewObj : public sys::QuickDraw::IShape {
public:
    // 1 a section bar (View_Left), 2 an elevation bar position (View_Right), 3 the stirrup
    // zones (View_GuJin).
    virtual int ViewKind() const = 0;
};

} // namespace pellimor
