// OneShapeList: the shape list of an editing picture that shows exactly one shape (the
// subclass's GetAt names it) and draws nothing of its own. The shape is edited in place, so
// the canvas never adds one to the list.
#pragma once

#include "tolvek/ui/shape/shape_list.h"

namespace korvath {

class OneShapeList : public ui::ShapeControl::ShapeList {
public:
    int Count() override { return 1; }
    void Add(ui::ShapeControl::Shape*) override {}
    bool Query(void*) override { return false; }
    void DrawBackground(ui::ShapeControl::Monitor*) override {}
    void DrawForeground(ui::ShapeControl::Monitor*) override {}
};

} // namespace korvath
