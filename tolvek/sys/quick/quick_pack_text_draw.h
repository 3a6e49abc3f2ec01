// sys::Quick_Pack_TextDraw: the stroke sink through which texts reach the pick renderer.
#pragma once

#include "tolvek/sys/quick/quick_pack_draw.h"
#include "tolvek/sys/shx/shx_draw.h"

namespace sys {

// Each stroke goes through the renderer's MoveTo and LineTo in the text's frame and is
// classified like any other; the hit flag tells whether one of them touched the rectangle.
class Quick_Pack_TextDraw final : public ShxDraw {
public:
    explicit Quick_Pack_TextDraw(Quick_Pack_Draw& renderer) : renderer_(renderer) {}

    void BeginStroke(float x, float y) override { renderer_.MoveTo(Point2d(x, y)); }
    void EndStroke() override {}
    void LineTo(float x, float y) override {
        if (renderer_.LineTo(Point2d(x, y))) hit_ = true;
    }

    bool Hit() const { return hit_; }

private:
    Quick_Pack_Draw& renderer_;
    bool hit_ = false;
};

} // namespace sys
