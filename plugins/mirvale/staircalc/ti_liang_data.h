// A stair beam (梯梁): TL1 across the top of a flight, TL2 to TL4 around its platform. Its
// bars are kept as notation text: the stirrups with an optional leg count in parentheses on
// the first line, then the top and bottom bars, "2C18;2C16".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace sys {
class ReadStream;
class Transaction;
class WriteStream;
} // namespace sys

namespace mirvale {

struct TiLiangData;

// The stirrups' legs: the notation's count when top and bottom hold that many bars each, else 2.
int StirrupLegCount(std::uint8_t legs, const sys::RebarCountSpec& top, const sys::RebarCountSpec& bottom);

struct TiLiangData {
    std::wstring name = L"TL1";
    std::uint16_t width = 200;      // along the run of the stair
    std::uint16_t beamHeight = 400;
    std::wstring notation = L"C8@200\n2C18;2C16";

    // Creates the beam's bars on the current floor through the transaction, in the beam's
    // frame placed by m: length along the beam, the widths of the beams it meets at its start
    // and far end, its number 0 (TL1) to 3 (TL4). Their ids are appended: top bars, bottom
    // bars, side bars, stirrups, ties. A notation in free form is first rewritten in normal
    // form; an empty one gives no bars.
    void GenerateRebar(sys::Transaction* transaction, const sys::Matrix44& m, int length, int startSupport,
                       int endSupport, int beamNumber, std::uint64_t ownerId, std::vector<std::uint64_t>* ids);

    // The section rectangle in a flight section, each point (x, y) at origin + (side·x, y);
    // a negative cut leaves the side x = width open over its top |cut|, a positive one the
    // side x = 0. Nothing for an absent beam (width 0).
    void DrawSection(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& origin, int side,
                     int cut) const;
    // A leader from the anchor to the label point and the callout beside the label: the name,
    // the size and the notation; the name alone for an absent beam, no notation in the
    // formwork edition. The caller sets the text tag.
    void DrawCallout(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& anchor,
                     const sys::Point2d& label, int textHeight, int alignment) const;
    // Takes the name, the size and the notation back from an edited callout ("TL2 250x450" and
    // the notation's lines, from the first place in the text that has a size); a text without
    // a size resets the beam to "TL" of width 0, and a width of 0 typed is the absent beam. A
    // size past the 16 bits it is kept in is refused: nothing changes, false is answered and
    // `said` (when given) gets the refusal.
    bool ParseCallout(const wchar_t* text, std::wstring* said = nullptr);

    void Write(sys::WriteStream* stream) const;
    void Read(sys::ReadStream* stream);
};

} // namespace mirvale
