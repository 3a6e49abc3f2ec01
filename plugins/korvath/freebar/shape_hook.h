// ShapeHook and ShapeListHookIO: the picture of the end-shape editor: the bar end with its
// segments, whose lengths (value id i + 1) and angles (value id (i + 1) | 0x1000) are edited
// in place; the list notes the first edit.
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/common/one_shape_list.h"
#include "plugins/korvath/freebar/end_shape.h"
#include "tolvek/ui/shape/shape.h"

namespace korvath {

class ShapeListHookIO;

class ShapeHook final : public ui::ShapeControl::Shape {
public:
    static constexpr int kAngleBit = 0x1000;

    ShapeHook(ShapeListHookIO* list, const EndShape& shape, bool startSide)
        : shape(shape), startSide(startSide), list_(list) {}

    Shape* Clone() override { return new ShapeHook(*this); }
    void Draw(ui::ShapeControl::Monitor* monitor) override;
    // The canvas's edited text of a value id.
    void SetText(int tag, const wchar_t* text, int length) override;
    void BuildPicture(std::vector<sys::Point2d>& out) const { shape.BuildPicture(out, startSide); }
    // The count and the first two segments: the editor handles shapes of one or two.
    void GetShape(EndShape* out) const;

    EndShape shape;
    bool startSide = true;

private:
    ShapeListHookIO* list_;
};

class ShapeListHookIO final : public OneShapeList {
public:
    ShapeListHookIO() : hook_(std::make_unique<ShapeHook>(this, EndShape(), true)) {}
    ShapeListHookIO(const ShapeListHookIO&) = delete;
    ShapeListHookIO& operator=(const ShapeListHookIO&) = delete;

    ui::ShapeControl::Shape* GetAt(int) override { return hook_.get(); }

    // A new hook for the shape and side; the modified note is cleared.
    void SetShape(const EndShape& shape, bool startSide);
    ShapeHook& Hook() { return *hook_; }

    bool modified = false;

private:
    std::unique_ptr<ShapeHook> hook_;
};

} // namespace korvath
