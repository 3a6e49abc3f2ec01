// SideBarSpec: the side bars of a beam, either a count ("G4C12") or a spacing ("GC12@200"),
// construction ("G") or torsion ("N") bars, with an optional second bar ("+").
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/beam/rebar_spec.h"

namespace korvath {

struct SideBarSpec {
    static constexpr std::uint8_t kTorsion = 0x01;
    static constexpr std::uint8_t kSpacingForm = 0x02;

    std::uint8_t flags = 0;
    // The bar count, or the spacing in millimetres when kSpacingForm is set.
    std::uint16_t number = 0;
    RebarSpec spec;
    RebarSpec second;

    void Clear() { *this = SideBarSpec{}; }
    void SetCount(int grade, int diameter, int count, bool torsion);
    void SetSpacing(int grade, int diameter, int spacing, bool torsion);

    bool IsEmpty() const { return spec.DiameterMm() == 0; }
    bool IsSpacingForm() const { return (flags & kSpacingForm) != 0; }
    bool operator==(const SideBarSpec&) const = default;

    std::wstring Format() const;
};

} // namespace korvath
