// ID2D1DrawingStateBlock: a saved transform, antialias modes and tags. Internal to the layer.
#pragma once

#include "platform/d2d/com_object.h"
#include "platform/d2d/d2d1.h"

namespace platform::d2d {

class DrawingStateBlock final : public ComObject<ID2D1DrawingStateBlock> {
public:
    explicit DrawingStateBlock(const D2D1_DRAWING_STATE_DESCRIPTION& description)
        : description_(description) {}

    const D2D1_DRAWING_STATE_DESCRIPTION& Description() const { return description_; }
    void SetDescription(const D2D1_DRAWING_STATE_DESCRIPTION& description) { description_ = description; }

private:
    ~DrawingStateBlock() override = default;

    D2D1_DRAWING_STATE_DESCRIPTION description_;
};

} // namespace platform::d2d
