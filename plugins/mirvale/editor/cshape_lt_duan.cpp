#include "plugins/mirvale/editor/cshape_lt_duan.h"

#include "plugins/mirvale/editor/cshape_quick_splt.h"

namespace mirvale {

namespace {
constexpr int kFlightColour = 0xFFFFFF;
constexpr int kPickedColour = 0xFFFF00;
} // namespace

sys::QuickDraw::IShape* CShape_LT_Duan::Clone(IShape* target) {
    auto* copy = target != nullptr ? dynamic_cast<CShape_LT_Duan*>(target) : new CShape_LT_Duan(canvas);
    if (copy == nullptr) return target;
    copy->canvas = canvas;
    copy->assembly = assembly;
    copy->position = position;
    copy->direction = direction;
    copy->textHeight = textHeight;
    return copy;
}

void CShape_LT_Duan::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    sys::Point2d origin = position;
    assembly.DrawSection(renderer, highlighted ? kPickedColour : kFlightColour, origin, textHeight, direction);
}

sys::QuickDraw::IShape* CShape_LB::Clone(IShape* target) {
    auto* copy = target != nullptr ? dynamic_cast<CShape_LB*>(target) : new CShape_LB(canvas);
    if (copy == nullptr) return target;
    copy->canvas = canvas;
    return copy;
}

std::vector<CShape_LT_Duan*> CShapeQuick_SPLT::Flights() const {
    std::vector<CShape_LT_Duan*> flights;
    for (const auto& entry : shapes) {
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        auto* shape = dynamic_cast<CShape_LT_Duan*>(entry->shape);
        if (shape != nullptr) flights.push_back(shape);
    }
    return flights;
}

} // namespace mirvale
