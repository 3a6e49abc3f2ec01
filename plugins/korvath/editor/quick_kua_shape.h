// QuickKuaShape: one span of the beam on the editor canvas (kind 4), the span's plan outline
// straightened along the beam axis. Its serial number is its span index. It classifies the
// bar ends that fall on it for the names of written-back bars.
#pragma once

#include <vector>

#include "plugins/korvath/editor/quick_beam_shape.h"

namespace korvath {

class QuickKuaShape final : public QuickBeamShape {
public:
    // Position codes of a bar end on a span.
    static constexpr int kCantileverEnd = 1;
    static constexpr int kNearLeft = 2;
    static constexpr int kMiddle = 3;
    static constexpr int kNearRight = 4;
    static constexpr int kInSupport = 5;

    QuickKuaShape() = default;
    explicit QuickKuaShape(int serialNumber) : QuickBeamShape(serialNumber) {}

    IShape* Clone(IShape* target) override;
    int Kind() override { return kSpan; }
    // The outline and name, then the guide lines the 辅助线 dialog chose across the span.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;

    // The rectangle of the axis's x range, `width` wide about the axis; moves the band of
    // the editor state to hold it.
    void BuildOutline(int width);
    // The code of a bar end at x; false when the end is not on this span. A start inside the
    // span's left support, or an end inside its right support, answers kInSupport.
    bool ClassifyEnd(double x, bool atStart, int* code) const;

    // The axis in layout coordinates (first list), and the span's own when it continues over
    // joined segments.
    std::vector<sys::Point2d> axis;
    std::vector<sys::Point2d> ownAxis;
    int width = 0;
    bool leftCantilever = false;
    bool rightCantilever = false;
    // The outer edges of the supports at the span's ends (the span's own ends without one).
    double leftSupportEdge = 0.0;
    double rightSupportEdge = 0.0;
};

} // namespace korvath
