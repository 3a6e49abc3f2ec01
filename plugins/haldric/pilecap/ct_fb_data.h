// CT_FB_Data: the three-pile record whose cap has vertical sides beside the two piles of the
// row.
#pragma once

#include "plugins/haldric/pilecap/isosceles_three_pile_data.h"

namespace haldric {

class CT_FB_Data final : public IsoscelesThreePileData {
public:
    CT_FB_Data() = default;
    CT_FB_Data(const CT_FB_Data&) = default;
    CT_FB_Data& operator=(const CT_FB_Data&) = default;

    int Kind() const override { return 1; }
    void Write(sys::WriteStream* s) const override;
    void Read(sys::ReadStream* s) override;
    std::unique_ptr<CT_SZ_Data> Clone() const override;
    void ShrinkBy(int d) override;
    bool Outline(sys::Point2d vertices[6], sys::Point2d piles[3]) const override;
    std::wstring ShapeText() const override;
    bool ParseShapeText(const std::wstring& text) override;
    bool IsEqualEx(const CT_SZ_Data* other) const override;

    void AssignValues(const CT_FB_Data& source);

    std::int32_t pileToSide = 500;
};

} // namespace haldric
