// sys::InWorldDepth_TextDraw: the stroke sink that tells whether a text's strokes touch the
// depth sink's pick box.
#pragma once

#include "tolvek/sys/pick/in_world_depth.h"
#include "tolvek/sys/shx/shx_draw.h"

namespace sys {

// Once a stroke segment has touched the box the rest of the text is passed over.
class InWorldDepth_TextDraw : public ShxDraw {
public:
    explicit InWorldDepth_TextDraw(InWorldDepth* owner) : owner(owner) {}

    void BeginStroke(float x, float y) override {
        if (!touched) lastPixel = owner->ProjectLocal(Point3d(x, y, 0.0));
    }
    void EndStroke() override {}
    void LineTo(float x, float y) override {
        if (touched) return;
        const PickPixel q = owner->ProjectLocal(Point3d(x, y, 0.0));
        touched = owner->box.ClassifySegment(lastPixel, q) != kPickOutside;
        lastPixel = q;
    }

    InWorldDepth* owner; // not owned
    PickPixel lastPixel;
    bool touched = false;
};

} // namespace sys
