// PileCapParams: the parameter record of a rectangular, stepped or sloped pile cap (承台):
// the footing block with top and bottom bars in two directions and the hook expressions of
// the top and the bottom bars. The pile cap streams it; the foundation settings keep one per
// kind in the sections "矩形承台", "阶形承台" and "坡形承台".
#pragma once

#include <string>
#include <string_view>

#include "plugins/korvath/foundation/footing_block.h"
#include "plugins/korvath/specs/alt_bar_spec.h"
#include "plugins/korvath/specs/rebar_spec.h"

namespace sys {
class XmlNode;
}

namespace korvath {

class PileCapParams : public FootingBlock {
public:
    // The record version from which the bars are stored in their two-diameter form.
    static constexpr int kVersionAltBars = 6;
    // Hook texts hold at most this many characters.
    static constexpr std::size_t kHookCapacity = 254;

    AltBarSpec topBarsX;    // X向面筋
    AltBarSpec topBarsY;    // Y向面筋
    AltBarSpec bottomBarsX; // X向底筋
    AltBarSpec bottomBarsY; // Y向底筋
    std::wstring topHook = L"10d";
    std::wstring bottomHook = L"10d";

    // Rectangular "CT-1", no top bars, bottom bars C8@200, raft bottom bars broken.
    PileCapParams();
    // "CT-1", "CTj-1" or "CTp-1", top bars C8@150, second tier 300 high and unplaced.
    static PileCapParams ForKind(int kind);

    std::wstring TopBarsText(int which) const;
    std::wstring BottomBarsText(int which) const;
    void SetTopBarsText(std::wstring_view text, int which);
    void SetBottomBarsText(std::wstring_view text, int which);
    // `which` 1 the top hook, any other the bottom one; "无" when empty.
    std::wstring HookText(int which) const;
    // Blanks removed; empty becomes "10d"; cut to kHookCapacity.
    void SetHookText(std::wstring_view text, int which);
    // Position 3 and above the top hook, below it the bottom one, with "d" the bar's
    // diameter; 0 for an empty hook or one that cannot be computed.
    int HookLength(int position, RebarSpec spec) const;

    void ClearGeometry();
    void Assign(const PileCapParams& other) { *this = other; }
    bool SameShape(const PileCapParams& other) const;
    bool Equals(const PileCapParams& other) const;
    bool NotEquals(const PileCapParams& other) const { return !Equals(other); }

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, int version);
    void WriteXml(sys::XmlNode& section) const;
    // `kind` is the section's; the raft-bottom-bars bit is set whatever the section holds.
    void ReadXml(const sys::XmlNode& section, int kind);

private:
    bool SameBars(const PileCapParams& other) const;
};

// The anchorage length of a bar in the current floor's foundation concrete.
void PileCapAnchorage(RebarSpec spec, int* out);

} // namespace korvath
