// IsoscelesThreePileData: what the two three-pile records whose piles always stand in an
// isosceles triangle, CT_FB_Data and CT_WYSZ_Data, share: their defaults (row to apex 1500,
// the row's pile spacing 1750), the spacing taken as stored, and their comparison through the
// record's own IsEqualEx. It adds no field, so each record reads and writes its own bytes.
#pragma once

#include "plugins/haldric/pilecap/ct_sz_data.h"

namespace haldric {

class IsoscelesThreePileData : public CT_SZ_Data {
public:
    bool IsEqual(const CT_SZ_Data* other) const override { return IsEqualEx(other); }
    int EffectivePileSpacing() const override { return pileSpacing; }
    // The other record is taken as one of this record's kind; a record of another kind is
    // never equal.
    virtual bool IsEqualEx(const CT_SZ_Data* other) const = 0;

protected:
    IsoscelesThreePileData();
    IsoscelesThreePileData(const IsoscelesThreePileData&) = default;
    IsoscelesThreePileData& operator=(const IsoscelesThreePileData&) = default;
};

} // namespace haldric
