// QuickPillarShape: one support of the beam on the editor canvas (kind 5): the plan outlines
// of its support pieces straightened along the beam axis and clipped to the drawing band,
// with the steel-section lines of steel columns.
#pragma once

#include <vector>

#include "plugins/korvath/editor/quick_beam_shape.h"

namespace korvath {

class QuickPillarShape final : public QuickBeamShape {
public:
    static constexpr int kStartSupport = 1;
    static constexpr int kEndSupport = 2;

    QuickPillarShape() = default;
    explicit QuickPillarShape(int serialNumber) : QuickBeamShape(serialNumber) { colour = 0x808080; }

    IShape* Clone(IShape* target) override;
    int Kind() override { return kSupport; }
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;

    int endKind = 0; // 1 the beam's start support, 2 its end support, else 0
    std::vector<std::vector<sys::Point2d>> steelLines;
};

} // namespace korvath
