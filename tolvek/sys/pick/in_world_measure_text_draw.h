// sys::InWorldMeasure_TextDraw: the stroke sink through which texts are measured.
#pragma once

#include "tolvek/sys/pick/in_world_measure.h"
#include "tolvek/sys/shx/shx_draw.h"

namespace sys {

// Every stroke point goes to the owner's AddPoint at z = 0.
class InWorldMeasure_TextDraw : public ShxDraw {
public:
    explicit InWorldMeasure_TextDraw(InWorldMeasure* owner) : owner(owner) {}

    void BeginStroke(float x, float y) override { owner->AddPoint(Point3d(x, y, 0.0)); }
    void EndStroke() override {}
    void LineTo(float x, float y) override { owner->AddPoint(Point3d(x, y, 0.0)); }

    InWorldMeasure* owner; // not owned
};

} // namespace sys
