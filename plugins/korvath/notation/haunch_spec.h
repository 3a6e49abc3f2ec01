// HaunchSpec: the vertical haunch item, "Y500x250 4C25" or, at a span's bottom, the end-bound
// "YL500x250 4C25 C10@200".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {
class WideTextWriter;
}

namespace korvath::notation {

struct HaunchSpec {
    static constexpr std::uint8_t kRightEnd = 0x01;
    static constexpr std::uint8_t kSideLetters = 0x02;
    static constexpr std::uint8_t kLeftEnd = 0x04;

    std::uint8_t flags = 0;
    std::uint16_t length = 0;
    std::uint16_t height = 0;
    RebarSpecN bars;
    RebarSpecN spacingBars;

    void Clear(std::uint8_t flagsValue = 0) { *this = HaunchSpec{}, flags = flagsValue; }
    bool IsEmpty() const { return length == 0 || height == 0; }
    bool AtLeftEnd() const;
    bool AtRightEnd() const;
    bool operator==(const HaunchSpec&) const = default;

    // "Y", the side letter, "LxH", then the bars and the spacing bars that are present.
    std::wstring Format(bool glyph = false) const;
    // The same text into a caller buffer of `capacity` characters (cut to fit, terminated);
    // the characters written.
    std::size_t Format(wchar_t* buffer, std::size_t capacity, bool glyph = false) const;
    void AppendText(std::wstring& out, bool glyph = false) const;
    void WriteText(WideTextWriter& out, bool glyph) const;
    // "Y", the side letter and "LxH" alone.
    std::wstring FormatSize() const;
    std::size_t FormatSize(wchar_t* buffer, std::size_t capacity) const;
    void WriteSizeText(WideTextWriter& out) const;
};

// "Y", blanks, with kSideLetters preset in out->flags an optional "L"/"R", length "x"
// height, then bars after a blank or "/" (count form, else spacing form) and the other kind
// after a second separator. Without side letters every separator must be followed by bars and
// count-form bars must be present. The characters read; 0, and `out` untouched, otherwise.
std::size_t ParseHaunchSpec(std::wstring_view text, HaunchSpec* out);
bool FindHaunchSpec(std::wstring_view text, HaunchSpec* out);

} // namespace korvath::notation
