#include "tolvek/sys/quickcanvas/quick_aligned_dimension.h"

namespace sys {

QuickDraw::IShape* QuickAlignedDimension::Clone(IShape* target) {
    if (target == nullptr) return new QuickAlignedDimension(*this);
    if (auto* into = dynamic_cast<QuickAlignedDimension*>(target)) *into = *this;
    return target;
}

void QuickAlignedDimension::Draw(QuickDraw::IRender* renderer, bool) {
    if (renderer == nullptr) return;
    // Drawing makes the style's sizes absolute; the stored style stays as it was set.
    QuickDimension drawn = style;
    drawn.DrawAligned(renderer, p1, p2, through);
}

void QuickAlignedDimensionJig::Draw(QuickDraw::IRender* renderer, const Point2d& cursorWorld, const POINT&) {
    dimension.through = cursorWorld;
    dimension.Draw(renderer, false);
}

} // namespace sys
