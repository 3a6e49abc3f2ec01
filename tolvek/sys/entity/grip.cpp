// sys::Grip: the default marker and drag preview.
#include "tolvek/sys/entity/grip.h"

#include "tolvek/sys/entity/grip_draw.h"

namespace sys {

Grip::~Grip() = default;

void Grip::Draw(GripDraw* drawer) {
    if (drawer) drawer->Draw();
}

void Grip::DrawDragPreview(WorldDraw*) {}

} // namespace sys
