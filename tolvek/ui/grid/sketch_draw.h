// ui::SketchDraw: the sink through which a table model draws the rebar sketch of a kind-2
// grid cell; the sink decides what the drawing is for (painting, picking a value, measuring).
// The grid's own sinks: InSketchDraw paints, InPickTextDraw finds a value for the value
// editor, InSketchDraw2 measures and computes bar lengths (ui::SketchVertex and the drawer
// are in tolvek/ui/sketch/).
#pragma once

#include <cstdint>

namespace ui {

// A vertex of a rebar sketch (tolvek/ui/sketch/sketch_vertex.h).
struct SketchVertex;

// Sinks are implemented in several modules and called across them, so the order of the
// operations is binding; there is no virtual destructor (sinks live on their caller's stack).
class SketchDraw {
public:
    // Draws the sketch. fontIndex is the grid font in which the value editor shows a picked
    // value; drawing sinks write with the grid's font 0.
    virtual void Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width,
                      int fontIndex, int decimals, std::uint8_t tagByte) = 0;
    // What is drawn afterwards is shifted by (dx, dy).
    virtual void Translate(float dx, float dy) = 0;
    // The sketch's width in 96-DPI units; extent, when given, holds four floats and receives
    // its minimum and maximum x, then its minimum (top) and maximum y.
    virtual int Measure(const SketchVertex* vertices, int count, float* extent) = 0;
    // The target's resolution; 96 without a device.
    virtual float GetDpi() = 0;

protected:
    SketchDraw() = default;
    SketchDraw(const SketchDraw&) = default;
    SketchDraw& operator=(const SketchDraw&) = default;
    ~SketchDraw() = default;
};

} // namespace ui
