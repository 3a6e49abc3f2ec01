// BeamSection: the section item of a beam notation, "200x1000", "200*450" or "300x600/500".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvath {
class WideTextWriter;
}

namespace korvath::notation {

struct BeamSection {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    // 0 = none.
    std::uint16_t secondHeight = 0;

    void Clear() { *this = BeamSection{}; }
    void Set(int w, int h);
    // A section needs both a width and a height: a width alone would give a span of no depth
    // (no side formwork, no concrete), where such a span takes its beam's section instead.
    bool IsEmpty() const { return width == 0 || height == 0; }
    bool HasSecondHeight() const { return secondHeight != 0; }
    // The larger of the two heights: the depth at the deeper end.
    std::uint16_t MaxHeight() const { return secondHeight > height ? secondHeight : height; }
    // The shallower end's depth: the second height when set and smaller, else the height.
    std::uint16_t MinHeight() const { return secondHeight != 0 && secondHeight < height ? secondHeight : height; }
    bool operator==(const BeamSection&) const = default;

    // "200x1000", "300x600/500".
    std::wstring Format() const;
    // The same text into a caller buffer of `capacity` characters (cut to fit, terminated);
    // the characters written.
    std::size_t Format(wchar_t* buffer, std::size_t capacity) const;
    void AppendText(std::wstring& out) const;
    void WriteText(WideTextWriter& out) const;
    // The same text written through FormatWideText.
    std::size_t Print(wchar_t* buffer, std::size_t capacity) const;
};

// Width and height of up to four significant digits, each at least 30, joined by "x", "X",
// "*" or "×", then optionally "/" and a second height. The characters read; 0, and `out`
// untouched, when the text there is no section.
std::size_t ParseBeamSection(std::wstring_view text, BeamSection* out);
bool FindBeamSection(std::wstring_view text, BeamSection* out);
// Whether a section stands anywhere in the text.
bool ContainsBeamSection(std::wstring_view text);

} // namespace korvath::notation
