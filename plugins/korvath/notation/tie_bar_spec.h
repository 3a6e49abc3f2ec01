// TieBarSpec of a beam notation: the tie bars 拉钩, "LC6@100" (the raft's grid tie bars are
// korvath::TieBarSpec).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {
class WideTextWriter;
}

namespace korvath::notation {

struct TieBarSpec {
    RebarSpec spec;
    std::uint16_t spacing = 0;
    // Written after "x" when non-zero; the parser never sets it.
    std::uint16_t secondNumber = 0;

    void Clear() { *this = TieBarSpec{}; }
    bool IsEmpty() const { return spec.IsEmpty(); }
    bool operator==(const TieBarSpec&) const = default;

    // "L", the spec, "@" and the spacing, then "x" and the second number when it is set.
    std::wstring Format(bool glyph = false) const;
    // The same text into a caller buffer of `capacity` characters (cut to fit, terminated);
    // the characters written.
    std::size_t Format(wchar_t* buffer, std::size_t capacity, bool glyph = false) const;
    void AppendText(std::wstring& out, bool glyph = false) const;
    void WriteText(WideTextWriter& out, bool glyph) const;
};

// "L" or "l", then a spacing form with a spacing of at least 10. The characters read; 0, and
// `out` untouched, otherwise.
std::size_t ParseTieBarSpec(std::wstring_view text, TieBarSpec* out);
bool FindTieBarSpec(std::wstring_view text, TieBarSpec* out);

} // namespace korvath::notation
