// Flight type BTb: a flat lower landing of lowerLandingLength before ATa's stepped part, no
// bar anchored at the lower end.
#pragma once

#include "plugins/mirvale/staircalc/mirvale_data_taa.h"

namespace mirvale {

class MirvaleData_TbB : public MirvaleData_TaA {
public:
    static constexpr int kTypeCode = 23;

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
    void DrawProfile(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& origin, int textHeight,
                     int direction) const override;
    int TotalLength() const override;
    void SetTotalLength(int value) override;

    double lowerLandingLength = 560.0; // stored as a 4-byte float
};

} // namespace mirvale
