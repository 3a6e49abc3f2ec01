// The section of a beam formwork member or of one of its spans: width, height, the second
// height of a beam of varying depth and the offset of the beam top from the floor top.
#pragma once

#include <climits>
#include <cstdint>
#include <string>

namespace zelmont {

// The beam top follows the floor top.
inline constexpr std::int32_t kTopUnset = INT32_MAX;
// On a span: its tops are the span's own topStart and topEnd.
inline constexpr std::int32_t kTopExplicit = INT32_MIN;

struct BeamFormSection {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t endHeight = 0; // 0 when the depth is constant
    std::int32_t topOffset = kTopUnset;

    bool IsEmpty() const { return width == 0 || height == 0; }
    int MaxHeight() const { return height > endHeight ? height : endHeight; }
    bool HasTopOffset() const { return topOffset != kTopUnset && topOffset != kTopExplicit; }
    // Adds the top offset to *value when one is set.
    void AddTopOffset(std::int32_t* value) const;
    bool SameValues(const BeamFormSection& o) const {
        return width == o.width && height == o.height && endHeight == o.endHeight && topOffset == o.topOffset;
    }

    // "300x600" with an optional "/500" at text; the characters read, 0 when no size is
    // there (both numbers need two digits). The top offset is left alone.
    int ParseSize(const wchar_t* text);
    // "+0.5", "-.05", "-1": metres with up to three decimals of millimetres (a fourth is not
    // read); the characters read, 0 when text starts with neither sign. A result of 0 leaves
    // the offset unset; past 32 bits the offset stops at that end, clear of the two markers.
    int ParseTopOffset(const wchar_t* text);
    // The size and top offset found anywhere in a section text (the property "截面").
    void ParseText(const wchar_t* text);
    // Option 0: size and top, 1: size only, 2: top only, e.g. "300x600/500(+0.500)".
    std::wstring Format(int option) const;
    // "300x600" with "/500" for an end height; empty for an empty section.
    std::wstring SizeText() const;
};

// The refusal of a typed text whose size, where the reading finds it, has a side past the 16 bits
// the section holds: read, it would be stored cut to another size. It names the field, the side
// and the range; empty when every side fits or no size is read.
std::wstring OversizedSideRefusal(const wchar_t* text);

// The first top offset that can be read at any position of a span's top text into section; false
// if none (the span's top is then unset).
bool TakeSpanTopOffset(const std::wstring& text, BeamFormSection* section);

// A notation text copied (at most 255 characters) and normalised for parsing.
std::wstring NormalisedCopy(const wchar_t* text);
// Finds the first position at which a size can be read into section, reads it and blanks
// the characters read and the one after them (unless the text ends there); false when no
// size is in the text. The characters read are copied to *sizeText when given.
bool TakeSize(std::wstring& text, BeamFormSection* section, std::wstring* sizeText = nullptr);
// The beam's name: the run of letters, digits, '-', '—' and '_' around the first 'L' or 'l',
// copied to *name and blanked; *name empty when there is no 'L'.
void TakeName(std::wstring& text, std::wstring* name);
// The first top offset that can be read anywhere in the text into section; false if none.
bool TakeTopOffset(const std::wstring& text, BeamFormSection* section);
// A value in metres, 3 decimals, with "+" for a positive one, inside parentheses.
std::wstring FormatTopOffsetText(std::int32_t offset);

} // namespace zelmont
