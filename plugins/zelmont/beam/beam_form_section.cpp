/*
 * Reads a beam's size, name and top offset from notation text and writes size and offset back as
 * text. The text is first copied and normalised, then scanned position by position; TakeSize and
 * TakeName blank what they consume, so that later steps do not read it again. ParseText runs the
 * size before the offset, while OversizedSideRefusal repeats the size search to explain a side too
 * large to store. Offsets are whole millimetres inside and metres in text.
 */
#include "plugins/zelmont/beam/beam_form_section.h"

#include <algorithm>
#include <string>

#include "plugins/zelmont/beam/notation_text.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/ui/text/typed_number.h"

namespace zelmont {

namespace {

constexpr std::size_t kTextCapacity = 255;

// What the section keeps of a side: 16 bits.
constexpr long long kLargestSide = 0xFFFF;
// What 32-bit millimetres hold clear of the two marker values of a top offset.
constexpr long long kLowestOffset = INT32_MIN + 1LL;
constexpr long long kHighestOffset = INT32_MAX - 1LL;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool IsNameCharacter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || IsDigit(c) || c == L'-' || c == L'—' ||
           c == L'_';
}

// A sign that starts a word of the rest is a top offset: "(-0.050)", " +0.5". One inside a
// word joins bars, as in "2C25+2C12", and is no top (it raised the beam 2 m).
bool StartsTopOffset(const std::wstring& text, std::size_t i) {
    if (text[i] != L'+' && text[i] != L'-') return false;
    // The checks below look at the character before the sign, which does not exist at position 0.
    if (i == 0) return true;
    const wchar_t before = text[i - 1];
    return before == L' ' || before == L'\u3000' || before == L'(' || before == L'（' || before == L'\n' ||
           before == L'\r' || before == L'\t';
}

} // namespace

// Both markers are skipped; adding one would shift the value by the marker itself.
void BeamFormSection::AddTopOffset(std::int32_t* value) const {
    if (HasTopOffset()) *value += topOffset;
}

// "300x600/500" reads 3 + 1 + 3 characters, then 1 + 3 more, and returns 11. With "300x600/5" the
// end height is too short, so 7 is returned and the slash stays unread.
int BeamFormSection::ParseSize(const wchar_t* text) {
    std::uint32_t w = 0;
    const int nw = ReadUnsignedInteger(text, &w);
    if (nw < 2 || text[nw] != L'x') return 0;
    std::uint32_t h = 0;
    const int nh = ReadUnsignedInteger(text + nw + 1, &h);
    if (nh < 2) return 0;
    int read = nw + 1 + nh;
    std::uint32_t e = 0;
    if (text[read] == L'/') {
        const int ne = ReadUnsignedInteger(text + read + 1, &e);
        if (ne >= 2) {
            read += 1 + ne;
        } else {
            // Drops the single digit that may have been read, so the depth counts as constant.
            e = 0;
        }
    }
    // Written only once the size is complete, so failed attempts at other positions leave the
    // section unchanged.
    width = static_cast<std::uint16_t>(w);
    height = static_cast<std::uint16_t>(h);
    endHeight = static_cast<std::uint16_t>(e);
    return read;
}

// "-.05" has no whole metres, then 0 x 100 and 5 x 10, giving -50. A sign with no digits counts as
// one character read and leaves the offset unset.
int BeamFormSection::ParseTopOffset(const wchar_t* text) {
    if (text[0] != L'+' && text[0] != L'-') return 0;
    const bool negative = text[0] == L'-';
    int read = 1;
    // Whole metres, then up to three decimals of millimetres; a fourth decimal is not read.
    long long millimetres = 0;
    // Capping after each digit keeps a long run of digits from overflowing the 64-bit sum.
    for (; IsDigit(text[read]); ++read)
        millimetres = std::min(millimetres * 10 + (text[read] - L'0'), kHighestOffset);
    millimetres = std::min(millimetres * 1000, kHighestOffset);
    if (text[read] == L'.') {
        ++read;
        long long scale = 100;
        for (int k = 0; k < 3 && IsDigit(text[read]); ++k, ++read, scale /= 10)
            millimetres = std::min(millimetres + (text[read] - L'0') * scale, kHighestOffset);
    }
    // Past what 32 bits hold clear of the two markers a top stops at that end rather than
    // wrapping into another top or into a marker.
    const long long value = negative ? std::max(-millimetres, kLowestOffset) : millimetres;
    topOffset = value == 0 ? kTopUnset : static_cast<std::int32_t>(value);
    return read;
}

// A part that is not found keeps the value the section had before, so start from a fresh section
// if old values must not survive.
void BeamFormSection::ParseText(const wchar_t* text) {
    std::wstring copy = NormalisedCopy(text);
    TakeSize(copy, this);
    TakeTopOffset(copy, this);
}

std::wstring BeamFormSection::SizeText() const {
    if (IsEmpty()) return {};
    std::wstring s = std::to_wstring(width) + L"x" + std::to_wstring(height);
    if (endHeight != 0) s += L"/" + std::to_wstring(endHeight);
    return s;
}

// Any other option gives an empty text. An offset of 0 is left out even when it was set directly
// rather than parsed.
std::wstring BeamFormSection::Format(int option) const {
    std::wstring s;
    if (option == 0 || option == 1) s = SizeText();
    if ((option == 0 || option == 2) && HasTopOffset() && topOffset != 0) s += FormatTopOffsetText(topOffset);
    return s;
}

std::wstring OversizedSideRefusal(const wchar_t* text) {
    const std::wstring copy = NormalisedCopy(text);
    // Only finds where the size lies; its values are not used, since they are already cut to 16
    // bits.
    BeamFormSection scratch;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        const int read = scratch.ParseSize(copy.c_str() + i);
        if (read == 0) continue;
        // Each side of the size read again, held at the first value past 16 bits.
        for (std::size_t k = i; k < i + static_cast<std::size_t>(read);) {
            if (!IsDigit(copy[k])) {
                ++k;
                continue;
            }
            const std::size_t first = k;
            long long side = 0;
            // Stopping at 65536 is enough to tell that a side is too large and keeps the sum from
            // overflowing: 70000 ends as 65536 and is refused.
            for (; k < i + static_cast<std::size_t>(read) && IsDigit(copy[k]); ++k)
                side = std::min(side * 10 + (copy[k] - L'0'), kLargestSide + 1);
            if (side > kLargestSide) {
                const ui::NumberField field{L"截面", 0.0, static_cast<double>(kLargestSide), 0, nullptr};
                return ui::ReadTypedNumber(field, copy.substr(first, k - first)).message;
            }
        }
        // Only the first size counts, as in TakeSize; later ones in the text are not examined.
        return {};
    }
    return {};
}

// Unlike TakeTopOffset, accepts a sign after any character, so it suits a text that holds just the
// top: "2C25+2C12" would give +2 m here.
bool TakeSpanTopOffset(const std::wstring& text, BeamFormSection* section) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (section->ParseTopOffset(text.c_str() + i) != 0) return true;
    return false;
}

std::wstring NormalisedCopy(const wchar_t* text) {
    std::wstring copy = text != nullptr ? std::wstring(text) : std::wstring();
    if (copy.size() > kTextCapacity) copy.resize(kTextCapacity);
    // The text is normalised in place through a plain pointer, so the terminator is made part of
    // the string; the resize below then cuts it off again.
    copy.push_back(L'\0');
    const int length = NormaliseNotationText(copy.data());
    copy.resize(static_cast<std::size_t>(length));
    return copy;
}

bool TakeSize(std::wstring& text, BeamFormSection* section, std::wstring* sizeText) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int read = section->ParseSize(text.c_str() + i);
        if (read == 0) continue;
        // Has to be copied before the characters are blanked.
        if (sizeText != nullptr) *sizeText = text.substr(i, static_cast<std::size_t>(read));
        std::size_t blank = static_cast<std::size_t>(read);
        // In "300x600(-0.050)" the bracket goes too; the sign then follows a space, which
        // TakeTopOffset accepts. Blanks replace characters one for one, so other positions do not
        // move.
        if (i + blank < text.size()) ++blank;
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(i), blank, L' ');
        return true;
    }
    return false;
}

// For "KL3(2)" the search finds the L, steps back to K and forward past 3, and stops at the
// bracket: the name is "KL3".
void TakeName(std::wstring& text, std::wstring* name) {
    name->clear();
    const std::size_t l = text.find_first_of(L"Ll");
    if (l == std::wstring::npos) return;
    std::size_t first = l;
    while (first > 0 && IsNameCharacter(text[first - 1]))
        --first;
    std::size_t last = l + 1;
    while (last < text.size() && IsNameCharacter(text[last]))
        ++last;
    *name = text.substr(first, last - first);
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(first), text.begin() + static_cast<std::ptrdiff_t>(last),
              L' ');
}

// Leaves the text as it is, unlike TakeSize and TakeName.
bool TakeTopOffset(const std::wstring& text, BeamFormSection* section) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsTopOffset(text, i) && section->ParseTopOffset(text.c_str() + i) != 0) return true;
    }
    return false;
}

std::wstring FormatTopOffsetText(std::int32_t offset) {
    wchar_t number[sys::kFormatNumberBufferSize];
    sys::FormatNumber(offset / 1000.0, 3, number);
    std::wstring s = L"(";
    // Only the plus is added by hand; 500 becomes "(+0.500)", and a negative number brings its own
    // sign.
    if (offset > 0) s += L"+";
    s += number;
    s += L")";
    return s;
}

} // namespace zelmont
