// sys::Shx_Draw2: text strokes as records 3 and 4 of the packed vector image.
#include "tolvek/sys/quick/shx_draw2.h"

namespace sys {

void Shx_Draw2::Write(int code, float x, float y) {
    stream_.WriteByte(code);
    stream_.WriteFloat(x + dx_ - minX_);
    stream_.WriteFloat(maxY_ - (y + dy_));
}

void Shx_Draw2::BeginStroke(float x, float y) {
    Write(3, x, y);
}

void Shx_Draw2::EndStroke() {}

void Shx_Draw2::LineTo(float x, float y) {
    Write(4, x, y);
}

} // namespace sys
