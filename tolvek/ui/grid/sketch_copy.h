// ui::SketchCopy: the sinks' own copy of the vertices a table model hands them. The drawer
// writes the evenly spaced positions of joint vertices back into the array it draws, while
// the sinks receive the model's array read-only; a copy of at most kMaxSketchVertices
// vertices (all the drawer reads) keeps the model's array untouched.
#pragma once

#include <algorithm>
#include <vector>

#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {

class SketchCopy {
public:
    // Nothing for no array or a count below 1.
    SketchCopy(const SketchVertex* vertices, int count) {
        if (vertices != nullptr && count > 0)
            copy_.assign(vertices, vertices + std::min(count, kMaxSketchVertices));
    }

    SketchVertex* Data() { return copy_.empty() ? nullptr : copy_.data(); }
    int Count() const { return static_cast<int>(copy_.size()); }

private:
    std::vector<SketchVertex> copy_;
};

} // namespace ui
