// sys::Shx_Draw: the stroke sink that draws text strokes as lines on a GDI+ surface.
#pragma once

#include "tolvek/sys/shx/shx_draw.h"

namespace ui {
class GdiPlusHelper;
}

namespace sys {

// Strokes come y up; the surface's y axis points down, so y is negated.
class Shx_Draw final : public ShxDraw {
public:
    explicit Shx_Draw(ui::GdiPlusHelper& surface) : surface_(surface) {}

    void BeginStroke(float x, float y) override;
    void EndStroke() override;
    void LineTo(float x, float y) override;

private:
    ui::GdiPlusHelper& surface_;
    float lastX_ = 0.0f;
    float lastY_ = 0.0f;
};

} // namespace sys
