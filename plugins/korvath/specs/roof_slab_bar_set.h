// The bars a user chooses for one layer of a roof slab: RoofSlabBarSet (top or bottom bars:
// a number pattern, the slab thickness, X and Y bars) and RoofCoverBarSet (cover bars over a
// support: a number pattern, one spaced bar spec, the lengths either side of the support).
// The roof-slab settings keep a default of each; the members keep their own copies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/alt_bar_spec.h"
#include "plugins/korvath/specs/rebar_spec_n.h"

namespace sys {
class ReadStream;
class WriteStream;
class XmlNode;
} // namespace sys

namespace korvath {

struct RoofSlabBarSet {
    std::wstring number = L"Ban1+";
    std::uint16_t thickness = 100;
    AltBarSpec xBars{8, 0, 200, 3};
    AltBarSpec yBars{8, 0, 150, 3};

    bool Equals(const RoofSlabBarSet& other) const;
    bool NotEqual(const RoofSlabBarSet& other) const { return !Equals(other); }
    // which 0: both directions ("C8@200 C8@150", one text when they are equal, "无" for none),
    // 1 the X bars, 2 the Y bars ("无" when empty); any other which: empty.
    std::wstring FormatBars(int which) const;
    // The inverse of FormatBars; a text that does not parse changes nothing.
    void ParseBars(std::wstring_view text, int which);
    // Below 50 gives 50, above 800 gives 500.
    void SetThickness(int value);
    AltBarSpec GetBars(int which) const { return which == 0 ? xBars : yBars; }

    void Write(sys::WriteStream& stream) const;
    // `level` is the format level the holder derives from its own record version: below 2
    // a dropped text follows the number, below 4 the bars are in the older 4-byte form.
    void Read(sys::ReadStream& stream, int level);
    void WriteXml(sys::XmlNode& element, bool withThickness) const;
    void ReadXml(const sys::XmlNode& element, bool withThickness);
};

struct RoofCoverBarSet {
    std::wstring number = L"FJ1+";
    RebarSpecN bars{RebarSpec{3, 8}, 200};
    std::uint16_t leftLength = 1000;
    std::uint16_t rightLength = 1000;

    bool Equals(const RoofCoverBarSet& other) const;
    bool NotEqual(const RoofCoverBarSet& other) const { return !Equals(other); }
    // "无" without a diameter, else "C8@200".
    std::wstring FormatBars() const;
    void ParseBars(std::wstring_view text);
    // side 0 both lengths, 1 the left, 2 the right; negative values give 0 and values above
    // what 16 bits hold give 65535, so that the stored length is the one shown.
    void SetLength(int value, int side);

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);
    void WriteXml(sys::XmlNode& element) const;
    void ReadXml(const sys::XmlNode& element);
};

// The leading decimal integer of a text after blanks and a sign; 0 without digits, saturated
// to what an int holds.
int ReadDecimalText(const wchar_t* text);

} // namespace korvath
