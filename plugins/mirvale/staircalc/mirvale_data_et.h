// Flight type ET: two stepped parts climbing one way with a middle landing between them. The
// base's stepCount, height and length are the lower part's; the upper part has its own.
#pragma once

#include <optional>
#include <utility>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"

namespace mirvale {

class MirvaleData_ET : public MirvaleData_AT {
public:
    static constexpr int kTypeCode = 5;

    MirvaleData_ET();
    int TypeCode() const override { return kTypeCode; }
    bool IsEqual(const MirvaleData_AT& other) const override;
    std::unique_ptr<MirvaleData_AT> Clone() const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const override;
    void DrawPlan(sys::WorldDraw* draw, int w) const override;
    // A mirrored ET turns each face round, as the other types do.
    void DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const override;
    void DrawEdges(sys::WorldDraw* draw, int w) const override;
    // Where the middle landing's underside meets the lower and the upper waist's soffit
    // (y, z); none unless both exist.
    std::optional<std::pair<sys::Point2d, sys::Point2d>> SoffitKinks() const;
    int DrawTreadLines(sys::QuickDraw::IRender* render, const sys::Point2d& origin, int w) const override;
    void DrawProfile(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& origin, int textHeight,
                     int direction) const override;
    int TotalLength() const override;
    void SetTotalLength(int value) override;
    int TotalHeight() const override;
    void SetTotalHeight(int value) override;

    double middleLandingLength = 560.0;
    std::int32_t upperStepCount = 9;
    std::int32_t upperHeight = 1600;
    double upperLength = 3080.0;
};

} // namespace mirvale
