// AltBarSpec: a spaced bar spec with one or two diameters laid alternately, "C8@200" or
// "C8/10@200"; pile caps, roof members and several settings pages hold bar layers in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

struct AltBarSpec {
    std::uint8_t diameter1 = 0;
    // 0 when there is one diameter.
    std::uint8_t diameter2 = 0;
    std::uint16_t spacing = 0;
    // Shared by both diameters.
    std::uint8_t grade = 0;

    void Clear() { *this = AltBarSpec{}; }
    // Cleared, then parsed; a text that does not parse leaves the cleared value.
    void FromText(std::wstring_view text);
    // The whole millimetres of the spec's diameter (the half bit is not carried over).
    void FromSpecN(const RebarSpecN& spec);
    // Parsed into the value as it is, without clearing it first.
    void Assign(std::wstring_view text) { Parse(text, this); }

    RebarSpec FirstSpec() const { return RebarSpec{grade, diameter1}; }
    // The first spec when there is no second diameter.
    RebarSpec SecondSpec() const { return diameter2 == 0 ? FirstSpec() : RebarSpec{grade, diameter2}; }
    bool HasSecond() const { return RebarSpec::DiameterMm(diameter2) != 0 && diameter2 != diameter1; }
    bool IsEmpty() const { return spacing == 0 || (diameter1 == 0 && diameter2 == 0); }
    bool operator==(const AltBarSpec&) const = default;

    // "C8@200", "C8/10@200", "C8、10@200": a grade letter and a strict diameter, an optional
    // second diameter after "/" or "、", then a spacing separator and a spacing that is not
    // 0. The characters read; 0, and `out` untouched, on failure.
    static int ParseCore(std::wstring_view text, AltBarSpec* out);
    static bool Parse(std::wstring_view text, AltBarSpec* out) { return ParseCore(text, out) != 0; }
    // Two values in one normalised text (at most 254 characters); whether the first was
    // found.
    static bool ParsePair(std::wstring_view text, AltBarSpec* first, AltBarSpec* second);

    // Grade, diameter1, "/" and diameter2 when there is a second one, "@" and the spacing
    // (also when it is 0).
    std::wstring Format(bool glyph = false) const;
    void AppendText(std::wstring& out, bool glyph = false) const;

    // diameter1, diameter2 and grade as bytes, then the spacing as an unsigned 16-bit value.
    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);
};

} // namespace korvath
