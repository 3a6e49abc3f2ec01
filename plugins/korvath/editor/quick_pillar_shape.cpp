#include "plugins/korvath/editor/quick_pillar_shape.h"

#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

sys::QuickDraw::IShape* QuickPillarShape::Clone(IShape* target) {
    auto* copy = target != nullptr ? dynamic_cast<QuickPillarShape*>(target) : new QuickPillarShape();
    if (copy == nullptr) return nullptr;
    CopyInto(*copy);
    copy->endKind = endKind;
    copy->steelLines = steelLines;
    return copy;
}

void QuickPillarShape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    QuickBeamShape::Draw(renderer, highlighted);
    if (renderer == nullptr) return;
    for (const std::vector<sys::Point2d>& line : steelLines) {
        if (line.size() < 2) continue;
        renderer->DrawPath(line.data(), static_cast<unsigned>(line.size()), 0.0, true);
    }
}

} // namespace korvath
