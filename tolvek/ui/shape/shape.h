// ui::ShapeControl::Shape: the base of every item the shape canvas draws. The slot order of
// the virtual operations is shared with the plug-ins' shapes: add nothing in between.
#pragma once

#include <cstdint>

#include "tolvek/ui/shape/shape_control.h"

namespace ui {

class ShapeControl::Shape {
public:
    static constexpr std::uint32_t kSelected = 1; // drawn highlighted
    static constexpr std::uint32_t kHidden = 2;   // neither drawn, picked nor snapped to

    Shape() = default;
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;

    // 0
    virtual ~Shape() = default;
    // 1: a new shape owned by the caller, used as a drag preview; null: no preview, and the
    // shape cannot be dragged.
    virtual Shape* Clone() { return nullptr; }
    // 2
    virtual void Draw(Monitor* monitor) = 0;
    // 3: adds the shape's grips.
    virtual void GetGrips(GripList*) {}
    // 4: offset in document units; final is false while a preview follows the pointer.
    virtual void MoveGrip(int, const PointF*, bool) {}
    // 5: stores an edited value (the id the shape gave with Monitor::SetTextId).
    virtual void SetText(int, const wchar_t*, int) {}
    // 6: the text to edit for a value id, or null to edit the text as drawn.
    virtual const wchar_t* GetText(int) { return nullptr; }
    // 7: a 2D affine matrix {m11, m12, m21, m22, dx, dy}.
    virtual void Transform(const float*) {}
    // 8: the shape may be dragged as a whole.
    virtual bool CanMove() { return false; }
    // 9
    virtual void Move(const PointF*, bool) {}

    bool IsSelected() const { return (flags & kSelected) != 0; }
    bool IsHidden() const { return (flags & kHidden) != 0; }

    std::uint32_t flags = 0;
};

} // namespace ui
