// sys::InWorldPoint_TextDraw: the stroke sink through which texts are hit-tested.
#pragma once

#include "tolvek/sys/pick/in_world_point.h"
#include "tolvek/sys/shx/shx_draw.h"

namespace sys {

// Each stroke is a pen path on the owner: BeginStroke moves, LineTo tests a segment.
class InWorldPoint_TextDraw : public ShxDraw {
public:
    explicit InWorldPoint_TextDraw(InWorldPoint* owner) : owner(owner) {}

    void BeginStroke(float x, float y) override { owner->MoveTo(Point3d(x, y, 0.0)); }
    void EndStroke() override {}
    void LineTo(float x, float y) override { owner->LineTo(Point3d(x, y, 0.0)); }

    InWorldPoint* owner; // not owned
};

} // namespace sys
