// ID2D1GradientStopCollection: the stops of gradient brushes, in position order. Internal.
#pragma once

#include <vector>

#include "platform/d2d/com_object.h"
#include "platform/d2d/d2d1.h"

namespace platform::d2d {

// Keeps gradient stops sorted by position from construction on, with no way to change them later.
// The sort is stable, so stops sharing a position keep the caller's order. Stops() returns a
// reference that is valid only while the collection lives.
class GradientStopCollection final : public ComObject<ID2D1GradientStopCollection> {
public:
    GradientStopCollection(std::vector<D2D1_GRADIENT_STOP> stops, D2D1_GAMMA gamma, D2D1_EXTEND_MODE extend);

    const std::vector<D2D1_GRADIENT_STOP>& Stops() const { return stops_; }
    D2D1_GAMMA Gamma() const { return gamma_; }
    D2D1_EXTEND_MODE Extend() const { return extend_; }

private:
    ~GradientStopCollection() override = default;

    std::vector<D2D1_GRADIENT_STOP> stops_;
    D2D1_GAMMA gamma_;
    D2D1_EXTEND_MODE extend_;
};

} // namespace platform::d2d
