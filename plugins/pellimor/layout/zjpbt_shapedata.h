// The base of the bar layout canvas's items: the layout commands pick only items of type 0.
#pragma once

#include "tolvek/sys/quick/quick_shape.h"

namespace pellimor {

class Zjpbt_Shapedata : public sys::QuickDraw::IShape {
public:
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override = 0;
    virtual int ItemType() const { return -1; }
};

} // namespace pellimor
