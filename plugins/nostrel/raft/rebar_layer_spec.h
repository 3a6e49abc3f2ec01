// A bar notation tagged with the layer it belongs to (X 1, Y 2, XY 3, S 4, F 8; the pit
// mouth's X 16, Y 32, XY 48 and K 64), as the pits and piers store their bar layers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace nostrel {

struct RebarLayerSpec {
    std::uint8_t code = 0;
    sys::RebarAltSpacingSpec spec;

    bool Equals(const RebarLayerSpec& other) const {
        return code == other.code && spec.diameterByte == other.spec.diameterByte &&
               spec.secondDiameterByte == other.spec.secondDiameterByte && spec.word == other.spec.word;
    }
    bool SameLayer(const RebarLayerSpec& other) const { return code == other.code; }
    bool operator==(const RebarLayerSpec& other) const { return Equals(other); }

    // One tagged notation at the start of text ("XY:C18@200", "s；C12@150", "k C16@200"): the
    // characters read, 0 (out cleared) when the text does not start with a tag and a notation.
    static int Parse(RebarLayerSpec* out, const wchar_t* text);
    // The prefix of the code ("XY:", "X:", "Y:", "S:", "F:", "K:") and the notation with
    // grade letters, appended to out; the length appended.
    static int Format(const RebarLayerSpec& spec, std::wstring* out);

    // Code, diameter, second diameter, grade and spacing word: 5 bytes.
    void Write(sys::WriteStream& s) const;
    // Members' records before version 4 used other codes, which are mapped onto the current
    // ones.
    void Read(sys::ReadStream& s, int memberVersion);
};

// The groups of a member's list: 1 the pier's bars (codes up to 8), 2 the pit's bottom and
// horizontal bars (up to 4), 3 the pit mouth's (16 and above); any other group all codes.
// The entries of a group, each followed by a blank, appended to out; the length appended.
int FormatRebarLayerList(std::wstring* out, const std::vector<RebarLayerSpec>& list, int group);
// Replaces a group of the list by the tagged notations of text: one entry per code (the first
// wins), sorted by code; in group 3 X, Y and XY stand for the mouth's 16, 32 and 48.
void ParseRebarLayerList(const wchar_t* text, std::vector<RebarLayerSpec>* list, int group);

} // namespace nostrel
