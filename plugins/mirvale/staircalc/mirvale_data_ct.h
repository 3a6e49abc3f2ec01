// Flight type CT: the stepped part of AT, then a flat landing slab of upperLandingLength
// whose top is at the flight's whole rise.
#pragma once

#include <optional>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"

namespace mirvale {

class MirvaleData_CT : public MirvaleData_AT {
public:
    static constexpr int kTypeCode = 3;

    int TypeCode() const override { return kTypeCode; }
    bool IsEqual(const MirvaleData_AT& other) const override;
    std::unique_ptr<MirvaleData_AT> Clone() const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const override;
    void DrawPlan(sys::WorldDraw* draw, int w) const override;
    void DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const override;
    void DrawEdges(sys::WorldDraw* draw, int w) const override;
    int DrawTreadLines(sys::QuickDraw::IRender* render, const sys::Point2d& origin, int w) const override;
    // The section outline (when the soffit has its kink) and the landing's dimension.
    void DrawProfile(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& origin, int textHeight,
                     int direction) const override;
    // The soffit's kink (y, z) where the landing's underside meets the waist's; none
    // without a slope.
    std::optional<sys::Point2d> SoffitKink() const;
    int TotalLength() const override;
    void SetTotalLength(int value) override;

    float upperLandingLength = 560.0f;
};

} // namespace mirvale
