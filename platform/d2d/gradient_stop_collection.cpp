// Gradient stops, sorted once so that every brush made from them sees them in order.
#include "platform/d2d/gradient_stop_collection.h"

#include <algorithm>

namespace platform::d2d {

GradientStopCollection::GradientStopCollection(std::vector<D2D1_GRADIENT_STOP> stops, D2D1_GAMMA gamma,
                                               D2D1_EXTEND_MODE extend)
    : stops_(std::move(stops)), gamma_(gamma), extend_(extend) {
    std::stable_sort(
        stops_.begin(), stops_.end(),
        [](const D2D1_GRADIENT_STOP& a, const D2D1_GRADIENT_STOP& b) { return a.position < b.position; });
}

} // namespace platform::d2d
