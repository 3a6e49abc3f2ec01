// PileBeamSettings: the parameter record of a beam-type pile cap (梁式承台), noted the way
// beams are: number, section, top and bottom bars as bar-group texts, side bars, stirrups,
// tie bars and the hook expressions of the top, side and bottom bars. The beam-type pile cap
// streams it; the foundation settings keep one as the section "梁式承台".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/notation/tie_bar_spec.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
class XmlNode;
} // namespace sys

namespace korvath {

class PileBeamSettings {
public:
    static constexpr std::uint8_t kRaftBottomBarsBroken = 0x01;
    static constexpr std::uint8_t kRaftTopBarsBroken = 0x02;
    // The record version from which the top and bottom bars are stored as texts.
    static constexpr int kVersionBarTexts = 5;
    static constexpr std::size_t kHookCapacity = 254;
    static constexpr std::size_t kTextCapacity = 255;

    // Items of Text and SetText.
    static constexpr int kWhole = 0;
    static constexpr int kTopBars = 1;
    static constexpr int kBottomBars = 2;
    static constexpr int kSideBars = 3;
    static constexpr int kStirrups = 4;
    static constexpr int kTies = 5;
    static constexpr int kSection = 6;

    std::uint8_t flags = kRaftBottomBarsBroken;
    std::wstring name = L"CTL1";
    std::int32_t topOffset = 0;
    notation::BeamSection section;
    std::wstring topBarsText = L"6C22";
    std::wstring bottomBarsText = L"6C25";
    SideBarSpec sideBars;
    StirrupSpec stirrups;
    notation::TieBarSpec ties;
    std::wstring topHook = L"10d";
    std::wstring sideHook = L"10d";
    std::wstring bottomHook = L"10d";

    PileBeamSettings();

    bool RaftBottomBarsBroken() const { return (flags & kRaftBottomBarsBroken) != 0; }
    bool RaftTopBarsBroken() const { return (flags & kRaftTopBarsBroken) != 0; }
    void SetRaftBottomBarsBroken(bool on) {
        flags = on ? (flags | kRaftBottomBarsBroken) : (flags & ~kRaftBottomBarsBroken);
    }
    void SetRaftTopBarsBroken(bool on) {
        flags = on ? (flags | kRaftTopBarsBroken) : (flags & ~kRaftTopBarsBroken);
    }

    std::wstring Text(int item) const;
    // Replaces the item (kWhole: every item) from the text; afterwards the section has no
    // second height and the stirrups no spacing outside the dense zone.
    void SetText(std::wstring_view text, int item);
    // 1 top, 2 bottom, any other side; "无" when empty.
    std::wstring HookText(int which) const;
    // Blanks removed; a text with "d" is kept as the hook's expression, one without is the
    // whole millimetres of the size of its leading number ("-12.7" is 12, "12x" 12, "" 0),
    // nothing said.
    void SetHookText(std::wstring_view text, int which);
    // 1 top, 2 bottom with "d" the given diameter; 3 side with the side bars' diameter.
    int HookLength(int which, const int* diameter) const;

    void Assign(const PileBeamSettings& other) { *this = other; }
    bool operator==(const PileBeamSettings&) const = default;
    bool Equals(const PileBeamSettings& other) const { return *this == other; }
    bool NotEquals(const PileBeamSettings& other) const { return !(*this == other); }

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, int version);
    void WriteXml(sys::XmlNode& section) const;
    void ReadXml(const sys::XmlNode& element);

private:
    void KeepInvariant();
};

// The length of the bar-group text at the start of `text` ("4C25+2C22/3C20 2/2"); 0 when
// none starts there.
std::size_t FindBarGroupText(std::wstring_view text);

} // namespace korvath
