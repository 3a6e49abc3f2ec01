// StirrupSpec: the stirrups of a beam, "C8@100/200(2)" (one bar, dense and normal spacing,
// legs), or with a second bar for the normal zone, "C8@100(4)/C10@200(2)".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

class WideTextWriter;

struct StirrupSpec {
    RebarSpec dense;
    // Empty outside the two-spec form.
    RebarSpec normal;
    std::uint16_t denseSpacing = 0;
    // 0 = one spacing throughout.
    std::uint16_t normalSpacing = 0;
    std::uint8_t legs = 0;
    std::uint8_t normalLegs = 0;
    // Stirrups counted at the ends ("12C8@100/200(2)"); 0 = none given.
    std::uint8_t count = 0;

    void Clear() { *this = StirrupSpec{}; }
    // Both leg fields take `legs`; the count becomes 0.
    void Set(RebarSpec first, RebarSpec second, int denseSpacing, int normalSpacing, int legs);
    void SetNormalSpacing(std::uint16_t spacing) { normalSpacing = spacing; }

    bool IsEmpty() const { return denseSpacing == 0; }
    // The spacing outside the dense zones.
    std::uint16_t NormalSpacing() const { return normalSpacing; }
    bool operator==(const StirrupSpec&) const = default;

    // The count when not 0, the dense spec, "@" and the dense spacing; then either the
    // two-spec form "(legs)/spec@spacing(legs)" when the normal spacing, the normal legs and
    // the normal spec's diameter are all set, or "/spacing" when there is a normal spacing
    // and "(legs)".
    std::wstring Format(bool glyph = false) const;
    // The same text into a caller buffer of `capacity` characters (cut to fit, terminated);
    // the characters written.
    std::size_t Format(wchar_t* buffer, std::size_t capacity, bool glyph = false) const;
    void AppendText(std::wstring& out, bool glyph = false) const;
    void WriteText(WideTextWriter& out, bool glyph) const;
};

// At the start of the text: an optional count (two significant digits), a spacing form
// ("C8@100"), then legs "(n)" optionally followed by "/" and a second spacing form with its
// own legs, or "/" and a normal spacing of at least 10 followed by legs. Missing legs count
// as 2. The characters read; 0, and `spec` untouched, when the text there is no stirrup item.
std::size_t ParseStirrupSpec(std::wstring_view text, StirrupSpec* spec);
// The first stirrup item at any position of the text.
bool FindStirrupSpec(std::wstring_view text, StirrupSpec* spec);

} // namespace korvath
