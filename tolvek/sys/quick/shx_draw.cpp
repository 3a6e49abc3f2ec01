// sys::Shx_Draw: text strokes as GDI+ lines.
#include "tolvek/sys/quick/shx_draw.h"

#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace sys {

void Shx_Draw::BeginStroke(float x, float y) {
    lastX_ = x;
    lastY_ = y;
}

void Shx_Draw::EndStroke() {}

void Shx_Draw::LineTo(float x, float y) {
    surface_.DrawLine(lastX_, -lastY_, x, -y);
    lastX_ = x;
    lastY_ = y;
}

} // namespace sys
