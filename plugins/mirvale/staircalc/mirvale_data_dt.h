// Flight type DT: flat landing slabs at both ends, lowerLandingLength before the first riser
// and upperLandingLength at the top of the whole rise.
#pragma once

#include <optional>
#include <utility>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"

namespace mirvale {

class MirvaleData_DT : public MirvaleData_AT {
public:
    static constexpr int kTypeCode = 4;

    int TypeCode() const override { return kTypeCode; }
    bool IsEqual(const MirvaleData_AT& other) const override;
    std::unique_ptr<MirvaleData_AT> Clone() const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const override;
    void DrawPlan(sys::WorldDraw* draw, int w) const override;
    void DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const override;
    void DrawEdges(sys::WorldDraw* draw, int w) const override;
    // The soffit's two kinks (y, z), under the lower and the upper landing; none unless both
    // exist (a flight without rise has neither).
    std::optional<std::pair<sys::Point2d, sys::Point2d>> SoffitKinks() const;
    int DrawTreadLines(sys::QuickDraw::IRender* render, const sys::Point2d& origin, int w) const override;
    void DrawProfile(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& origin, int textHeight,
                     int direction) const override;
    int TotalLength() const override;
    void SetTotalLength(int value) override;

    float lowerLandingLength = 560.0f;
    float upperLandingLength = 560.0f;
};

} // namespace mirvale
