// Flight type ATa: AT with its lower end cut flat on its support and seismic anchorages, the
// base of the a/b family (CTa, BTb, DTb). It may carry added bars (加筋) along either long
// edge, each with its own grade and diameter; an empty one means none on that edge.
#pragma once

#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace mirvale {

class MirvaleData_TaA : public MirvaleData_AT {
public:
    static constexpr int kTypeCode = 21;

    int TypeCode() const override { return kTypeCode; }
    bool IsEqual(const MirvaleData_AT& other) const override;
    std::unique_ptr<MirvaleData_AT> Clone() const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const override;
    void DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const override;
    void DrawEdges(sys::WorldDraw* draw, int w) const override;
    int DrawTreadLines(sys::QuickDraw::IRender* render, const sys::Point2d& origin, int w) const override;
    void DrawProfile(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& origin, int textHeight,
                     int direction) const override;
    // The family's bars: the added bars along the edges that have them, the regular bottom
    // and top groups in the positions they leave, then the legged distribution bars (or one
    // set per section figure). A width below 100 lays nothing; a spacing of 0 lays no group
    // of its kind.
    void GenerateRebar(sys::Transaction* transaction, int width, int lowSupport, int highSupport,
                       int landingThickness, bool straightAnchor, std::uint64_t ownerId,
                       std::vector<std::uint64_t>* ids) const override;

    // The fields of this family's part of a record, for the derived types' copies.
    void CopyAddedBars(const MirvaleData_TaA& other) {
        addedBar1 = other.addedBar1;
        addedBar2 = other.addedBar2;
    }

    sys::GradeDiameter addedBar1; // along the edge at x = 50
    sys::GradeDiameter addedBar2; // along the edge at x = width - 50
};

} // namespace mirvale
