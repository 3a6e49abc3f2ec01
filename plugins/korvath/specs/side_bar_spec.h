// SideBarSpec: the side bars of a beam, either a count ("G4C12") or a spacing ("GC12@200"),
// construction ("G") or torsion ("N") bars, with an optional second bar set ("G4C12+2C14").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

class WideTextWriter;

struct SideBarSpec {
    static constexpr std::uint8_t kTorsion = 0x01;
    static constexpr std::uint8_t kSpacingForm = 0x02;

    std::uint8_t flags = 0;
    // The bar count, or the spacing in millimetres when kSpacingForm is set.
    std::uint16_t number = 0;
    RebarSpec spec;
    // A second bar size after "+", in count form; empty when none.
    RebarSpecN second;

    void Clear() { *this = SideBarSpec{}; }
    void SetCount(int grade, int diameter, int count, bool torsion);
    void SetSpacing(int grade, int diameter, int spacing, bool torsion);

    bool IsEmpty() const { return spec.DiameterMm() == 0; }
    RebarSpec* GetSpec(RebarSpec* out) const
    {
        *out = spec;
        return out;
    }
    bool IsSpacingForm() const { return (flags & kSpacingForm) != 0; }
    bool operator==(const SideBarSpec&) const = default;

    // "N" or "G"; the count unless it is the spacing form; the spec; "@" and the spacing in
    // the spacing form, else "+" and the second set when it has a count and a diameter.
    std::wstring Format(bool glyph = false) const;
    // The same text into a caller buffer of `capacity` characters (cut to fit, terminated);
    // the characters written.
    std::size_t Format(wchar_t* buffer, std::size_t capacity, bool glyph = false) const;
    void AppendText(std::wstring& out, bool glyph = false) const;
    void WriteText(WideTextWriter& out, bool glyph) const;
};

// At the start of the text: "N"/"n" (torsion) or "G"/"g", then a count form ("N4C10",
// followed by an optional "+" or "/" and a second count form: the same spec adds its count,
// another becomes the second set) or a spacing form ("NC8@100"). The characters read; 0,
// and `spec` untouched, when the text there is no side-bar item.
std::size_t ParseSideBarSpec(std::wstring_view text, SideBarSpec* spec);
// The first side-bar item at any position of the text.
bool FindSideBarSpec(std::wstring_view text, SideBarSpec* spec);

} // namespace korvath
