// CT_WYSZ_Data: the three-pile record symmetric about its axis, with a cut corner edge beside
// each pile of the row. Its outline's origin is the middle of the bottom edge.
#pragma once

#include "plugins/haldric/pilecap/isosceles_three_pile_data.h"

namespace haldric {

class CT_WYSZ_Data final : public IsoscelesThreePileData {
public:
    CT_WYSZ_Data() = default;
    CT_WYSZ_Data(const CT_WYSZ_Data&) = default;
    CT_WYSZ_Data& operator=(const CT_WYSZ_Data&) = default;

    int Kind() const override { return 2; }
    void Write(sys::WriteStream* s) const override;
    void Read(sys::ReadStream* s) override;
    std::unique_ptr<CT_SZ_Data> Clone() const override;
    void ShrinkBy(int d) override;
    bool Outline(sys::Point2d vertices[6], sys::Point2d piles[3]) const override;
    std::wstring ShapeText() const override;
    bool ParseShapeText(const std::wstring& text) override;
    std::wstring SecondBottomBarText() const override;
    bool ParseSecondBottomBar(const std::wstring& text) override;
    int SideEdgeDistance() const override { return sideEdge != 0 ? sideEdge : rowEdge; }
    bool IsEqualEx(const CT_SZ_Data* other) const override;

    void AssignValues(const CT_WYSZ_Data& source);

    std::int32_t cornerCut = 300;
    std::int32_t cornerToPile = 300;
    std::int32_t sideEdge = 0;             // 0: rowEdge
    std::int32_t secondBottomBarCount = 0; // 0: the main bottom bars serve
    sys::RebarSpacingSpec secondBottomBars;
};

} // namespace haldric
