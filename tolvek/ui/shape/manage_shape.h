// ui::ShapeControl::ManageShape: what a form may change in a loaded schematic document
// afterwards, by the elements' ID tags. Only Redraw repaints.
#pragma once

#include <cstdint>

#include "tolvek/ui/shape/shape_control.h"

namespace ui {

class ShapeControl::ManageShape {
public:
    // The first TEXT or CHECK with the id gets the text (a CHECK shows it as its label; a
    // live TEXT keeps showing its value).
    virtual void SetText(std::uint16_t id, const wchar_t* text) = 0;
    // The first LINE with the id gets the point as its end (which != 0) or start point.
    virtual bool SetLinePoint(std::uint16_t id, int which, float x, float y) = 0;
    // The first LWPOLYLINE with the id gets vertex index; an index outside changes nothing.
    virtual bool SetPolylineVertex(std::uint16_t id, int index, float x, float y, float bulge) = 0;
    // Every shape with the id.
    virtual void SetVisible(std::uint16_t id, bool visible) = 0;
    // Invalidates the control.
    virtual void Redraw() = 0;

protected:
    ~ManageShape() = default;
};

} // namespace ui
