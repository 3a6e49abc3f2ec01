// sys::OutlineBoolean: operands collected, then one polygon overlay.
#include "tolvek/sys/formwork/outline_boolean.h"

#include <utility>

#include "tolvek/sys/planar/polygon_overlay.h"

namespace sys {

void OutlineBoolean::AddOutline(const Outline& outline, int operand) {
    if (outline.size() < 3) return;
    (operand != 0 ? first_ : second_).push_back(outline);
}

void OutlineBoolean::Execute(int operation, std::vector<Outline>& result) {
    const std::vector<Outline> first = std::move(first_);
    const std::vector<Outline> second = std::move(second_);
    first_.clear();
    second_.clear();
    PolygonOverlay overlay;
    overlay.AddLoops(first, true);
    overlay.AddLoops(second, false);
    // The overlay's codes are those of this operation; it takes any other as the union.
    overlay.Compute(operation, result);
}

} // namespace sys
