// sys::GripDraw: what a grip asks to draw its marker (the document implements it).
#pragma once

namespace sys {

// One operation in slot 0: draw the standard grip square at the current origin.
class GripDraw {
public:
    virtual void Draw() = 0;

protected:
    ~GripDraw() = default;
};

} // namespace sys
