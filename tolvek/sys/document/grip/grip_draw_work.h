// sys::GripDrawWork: draws one grip square at the current origin of the GL context's pixel
// overlay: grey framed blue, or red when highlighted.
#pragma once

#include "tolvek/sys/entity/grip_draw.h"

namespace sys {

class WorldDraw;

class GripDrawWork final : public GripDraw {
public:
    explicit GripDrawWork(WorldDraw* context) : context_(context) {}

    void Draw() override;

    bool highlight = false;

private:
    WorldDraw* context_;
};

} // namespace sys
