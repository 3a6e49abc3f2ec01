// sys::DrawPen: the line pen through which circle and arc outlines are emitted.
//
// A sink that draws lines implements it beside sys::WorldDraw (that one first). The
// order of the operations is binding: slot n is the n-th virtual operation.
#pragma once

namespace sys {

class DrawPen {
public:
    // 0: starts a primitive (mode 2 closed loop, 3 open strip) with its first vertex.
    virtual void Begin(int mode, double x, double y) = 0;
    // 1: ends it; a closed loop is ended with its first vertex again.
    virtual void End(int mode, double x, double y) = 0;
    // 2: the next vertex (z 0 in the current frame).
    virtual void Vertex(double x, double y) = 0;
    // 3: the model length of one screen pixel; 1.0 in sinks without a screen.
    virtual double PixelSize() = 0;

protected:
    // Never deleted through the interface: sinks live and die by their concrete type.
    ~DrawPen() = default;
};

} // namespace sys
