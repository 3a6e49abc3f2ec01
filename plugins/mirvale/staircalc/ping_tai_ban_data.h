// The platform slab (平台板) beyond a flight's upper beam. Its bars are kept as notation text,
// "T:" and the top bars, a line break, "B:" and the bottom bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {
class ReadStream;
class Transaction;
class WriteStream;
} // namespace sys

namespace mirvale {

struct PingTaiBanData {
    std::wstring name = L"TB1";
    std::int32_t width = 0; // along the run, beyond the first beam; set by the stair
    std::int32_t slabThickness = 100;
    std::wstring notation = L"T:C8@200\nB:C8@200";

    // Creates the slab's bars on the current floor through the transaction, the slab's frame
    // placed by m, across the stair's total width, between the beams of those widths.
    void GenerateRebar(sys::Transaction* transaction, const sys::Matrix44& m, int totalWidth, int tl1, int tl2,
                       int tl3, int tl4, std::uint64_t ownerId, std::vector<std::uint64_t>* ids) const;

    // The slab's two lines in a flight section, each point (x, y) at origin + (side·x, y); the
    // ends are the neighbouring beams'. Nothing without thickness.
    void DrawSection(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& origin, int side) const;
    // The callout 240 below the anchor, editable under its text tag: the name, the thickness
    // and the notation; the name alone without depth, no notation in the formwork edition.
    void DrawCallout(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& anchor, int textHeight,
                     int alignment) const;
    // Takes the name, the thickness and the notation back from an edited callout ("TB2 H=120"
    // and the notation's lines, from the first place in the text where a blank, two characters
    // and digits follow a name; the notation is what follows the digits, less one character);
    // a text without it resets the name to "TB" and clears the notation. A thickness past the
    // int32 it is kept in is refused: nothing changes, false is answered and `said` (when
    // given) gets the refusal.
    bool ParseCallout(const wchar_t* text, std::wstring* said = nullptr);

    // The tag under which the slab's callout is edited in place.
    static constexpr int kCalloutTag = 0x2000001;

    void Write(sys::WriteStream* stream) const;
    void Read(sys::ReadStream* stream);
};

} // namespace mirvale
