// RebarSpecN: a bar spec with one 16-bit number, a spacing ("C8@200") or a count ("4C25")
// as the owning field says; and NumberSpec, the number-first layout of older notation
// records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

struct RebarSpecN {
    RebarSpec spec;
    // 0 means none.
    std::uint16_t number = 0;

    void Clear() { *this = RebarSpecN{}; }
    // The spec through RebarSpec::Set.
    void Set(int grade, int diameter, int numberValue);
    void SetRaw(std::uint8_t grade, std::uint8_t diameter, std::uint16_t numberValue);
    static RebarSpecN FromSpec(RebarSpec spec, std::uint16_t number) { return RebarSpecN{spec, number}; }
    static RebarSpecN FromSpec(std::uint16_t number, RebarSpec spec) { return RebarSpecN{spec, number}; }
    bool operator==(const RebarSpecN&) const = default;
    bool Equals(const RebarSpecN& other) const { return *this == other; }
    bool NotEqual(const RebarSpecN& other) const { return !(*this == other); }
    // A diameter and a number.
    bool IsSet() const { return !spec.IsEmpty() && number != 0; }

    // Grade byte, diameter byte, then the number as an unsigned 16-bit value.
    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);

    // The spec, then "@" and the number when it is not 0: C8@200, C8.
    std::wstring FormatSpacing(bool glyph = false) const;
    void AppendSpacingText(std::wstring& out, bool glyph = false) const;
    // FormatSpacing, or an empty text for bars without a diameter.
    std::wstring SpacingTextOrEmpty() const;
    // A property row typed with spacing bars: the first loose spacing form found (FindSpacing)
    // becomes the bars and their text goes into *shown; a text without one clears the bars.
    void TakeTypedSpacing(std::wstring_view text, std::wstring* shown);
    // The number (also 0), then the spec: 4C25.
    std::wstring FormatCount(bool glyph = false) const;
    void AppendCountText(std::wstring& out, bool glyph = false) const;

    // A spacing separator and every digit after it; the characters read, 0 without a
    // separator or a digit, and for a value beyond 16 bits. The value lands in *spacing.
    static int ParseSpacingSuffix(std::wstring_view text, std::uint16_t* spacing);
    // Loose spacing form: a grade letter and a strict diameter, a separator, then one to
    // three digits (C8@1000 gives 100, C8@0 gives 0). `out` is untouched on failure.
    static bool ParseSpacing(std::wstring_view text, RebarSpecN* out);
    // The first loose spacing form in the normalised text (at most 254 characters).
    static bool FindSpacing(std::wstring_view text, RebarSpecN* out);
    // Two strict spacing forms in one normalised text, such as an X and a Y direction;
    // whether the first was found.
    static bool ParseSpacingPair(std::wstring_view text, RebarSpecN* first, RebarSpecN* second);
    // Strict count form: one to four digits (the first 1..9), a grade letter and a strict
    // diameter. The number becomes the count alone. The characters read, 0 on failure.
    static int ParseCount(std::wstring_view text, RebarSpecN* out);
    // Loose count form: every leading digit, then RebarSpec::Parse right after them. A
    // count of 0, or one above 65535 (which the number cannot hold), fails.
    static bool ParseCountPrefix(std::wstring_view text, RebarSpecN* out);
    // The loose count form from the first digit, which must lie within the first `limit`
    // characters.
    static bool FindCount(std::wstring_view text, int limit, RebarSpecN* out);
};

static_assert(sizeof(RebarSpecN) == 4);

// Kept only to read an older layout of the beam notation; its stream form is RebarSpecN's.
struct NumberSpec {
    std::uint16_t number = 0;
    RebarSpec spec;

    void Clear() { *this = NumberSpec{}; }
    void Read(sys::ReadStream& stream);
    bool operator==(const NumberSpec&) const = default;
};

} // namespace korvath
