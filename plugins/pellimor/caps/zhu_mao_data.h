// ZhuMao_Data: everything the user chooses about a column cap (柱帽): its kind, four
// dimensions, the thickness of the slab over it, five bar notations and the anchorage text of
// the radial bars. The placement copies one set into every cap it makes; the cap component
// of a column holds one.
//
// Record (version 3): u8 3 | xBars u8 diameter, u16 grade/spacing | yBars the same |
// panelHoops u16 count, u8 grade, u8 diameter | radialBars u16 value, u8 grade, u8 diameter |
// slopeHoops the same | var-int panelHeight, panelWidth, slopeHeight, slopeWidth | counted
// UTF-8 radialAnchorage | u8 kind | var-int slabThickness. Versions 0 to 2 end before the
// slab thickness.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/pellimor/caps/rebar_count_or_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

enum CapKind : std::uint8_t {
    SingleSlope = 0,   // 单倾角柱帽
    VariableSlope = 1, // 变倾角柱帽
    DropPanel = 2,     // 托板柱帽
    SlopeAndPanel = 3, // 倾角联托板柱帽
    Cage = 4,          // 笼式柱帽
};

class ZhuMao_Data {
public:
    static constexpr int kRecordVersion = 3;

    ZhuMao_Data();
    virtual ~ZhuMao_Data() = default;
    ZhuMao_Data(const ZhuMao_Data&) = default;
    ZhuMao_Data& operator=(const ZhuMao_Data&) = default;

    virtual void Write(sys::WriteStream* stream) const;
    // "err" above version 3; versions below 3 keep the slab thickness held.
    virtual void Read(sys::ReadStream* stream);

    void AssignValues(const ZhuMao_Data& other) { *this = other; }
    bool Equals(const ZhuMao_Data& other) const;

    sys::RebarSpacingSpec xBars;
    sys::RebarSpacingSpec yBars;
    sys::RebarCountSpec panelHoops;
    RebarCountOrSpacingSpec radialBars;
    RebarCountOrSpacingSpec slopeHoops;
    std::int32_t panelHeight = 300;
    std::int32_t panelWidth = 400;
    std::int32_t slopeHeight = 500;
    std::int32_t slopeWidth = 500;
    std::int32_t slabThickness = 100;
    std::wstring radialAnchorage = L"15d";
    std::uint8_t kind = SingleSlope;
};

} // namespace pellimor
