// sys::Shx_Draw2: the stroke sink that writes text strokes as records of the packed vector
// image.
#pragma once

#include "tolvek/sys/shx/shx_draw.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

// A stroke point (x, y) of a text inserted at (dx, dy) is written flipped as the image's
// other points: (x + dx - min x, max y - (y + dy)); record 3 starts a stroke, record 4
// continues it.
class Shx_Draw2 final : public ShxDraw {
public:
    Shx_Draw2(MemoryStream& stream, float dx, float dy, float minX, float maxY)
        : stream_(stream), dx_(dx), dy_(dy), minX_(minX), maxY_(maxY) {}

    void BeginStroke(float x, float y) override;
    void EndStroke() override;
    void LineTo(float x, float y) override;

private:
    void Write(int code, float x, float y);

    MemoryStream& stream_;
    float dx_;
    float dy_;
    float minX_;
    float maxY_;
};

} // namespace sys
