// ui::ShapeControl::ShapeList, the ordered list of shapes a control shows (index 0 is drawn
// first and picked last), and ui::ShapeControl::InShapeList, the control's own list type that
// holds its selection. Neither owns its shapes through this interface.
#pragma once

#include <vector>

#include "tolvek/ui/shape/shape_control.h"

namespace ui {

class ShapeControl::ShapeList {
public:
    ShapeList() = default;
    ShapeList(const ShapeList&) = delete;
    ShapeList& operator=(const ShapeList&) = delete;

    // Slot order shared with the plug-ins' lists.
    virtual ~ShapeList() = default;
    virtual int Count() = 0;
    virtual Shape* GetAt(int index) = 0;
    virtual void Add(Shape* shape) = 0;
    // No caller asks it; the lists of the library answer false.
    virtual bool Query(void* argument) = 0;
    // Drawn before and after the shapes.
    virtual void DrawBackground(Monitor* monitor) = 0;
    virtual void DrawForeground(Monitor* monitor) = 0;
};

class ShapeControl::InShapeList : public ShapeList {
public:
    int Count() override { return static_cast<int>(shapes_.size()); }
    // Null outside the list.
    Shape* GetAt(int index) override;
    void Add(Shape* shape) override { shapes_.push_back(shape); }
    bool Query(void*) override { return false; }
    void DrawBackground(Monitor*) override {}
    void DrawForeground(Monitor*) override {}
    void Clear() { shapes_.clear(); }
    bool Contains(const Shape* shape) const;

private:
    std::vector<Shape*> shapes_; // not owned
};

} // namespace ui
