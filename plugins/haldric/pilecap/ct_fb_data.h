// CT_FB_Data: the three-pile record whose cap has vertical sides beside the two piles of the
// row.
#pragma once

#include "plugins/haldric/pilecap/ct_sz_data.h"

namespace haldric {

class CT_FB_Data final : public CT_SZ_Data {
public:
    CT_FB_Data();
    CT_FB_Data(const CT_FB_Data&) = default;
    CT_FB_Data& operator=(const CT_FB_Data&) = default;

    int Kind() const override { return 1; }
    void Write(sys::WriteStream* s) const override;
    void Read(sys::ReadStream* s) override;
    std::unique_ptr<CT_SZ_Data> Clone() const override;
    bool IsEqual(const CT_SZ_Data* other) const override { return IsEqualEx(other); }
    void ShrinkBy(int d) override;
    int EffectivePileSpacing() const override { return pileSpacing; }
    bool Outline(sys::Point2d vertices[6], sys::Point2d piles[3]) const override;
    std::wstring ShapeText() const override;
    bool ParseShapeText(const std::wstring& text) override;
    // The other record is taken as a CT_FB_Data; a record of another kind is never equal.
    virtual bool IsEqualEx(const CT_SZ_Data* other) const;

    void AssignValues(const CT_FB_Data& source);

    std::int32_t pileToSide = 500;
};

} // namespace haldric
