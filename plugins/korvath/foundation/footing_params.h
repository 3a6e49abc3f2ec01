// FootingParams: the parameter record of an isolated footing (独立基础): the block of
// FootingBlock and its two bottom bar meshes. The footing entity streams it in its record,
// the footing form keeps one per section kind, and the foundation settings keep one per kind
// in the sections "矩形独立", "阶形独立" and "坡形独立".
//
// Stream form (inside the footing's record; no version of its own):
//   flags u8, name (counted UTF-8), topOffset i32, rotation f64, barsX and barsY (grade u8,
//   diameter u8, spacing u16 each), tier 0 (five f64), tier 1 (five f64) unless the kind
//   in flags is rectangular.
//
// Section attributes, in writing order: 编号, X向 and Y向 (C8@150, only with a diameter),
// 长 宽 高 (whole mm), and unless rectangular X Y 二层长 二层宽 二层高.
#pragma once

#include <string>
#include <string_view>

#include "plugins/korvath/foundation/footing_block.h"
#include "plugins/korvath/specs/rebar_spec_n.h"

namespace sys {
class XmlNode;
}

namespace korvath {

class FootingParams : public FootingBlock {
public:
    // Rectangular "DJ-1", 1400 x 1400 x 300, bars C8@150 both ways, no second tier.
    FootingParams();
    // The given kind named "DJ-1", "DJj-1" or "DJp-1", its second tier 300 high and unplaced
    // (the unplaced bit itself stays clear until UpdateUnplacedFlag).
    static FootingParams ForKind(int kind);

    RebarSpecN barsX; // along the length, X向
    RebarSpecN barsY; // along the width, Y向

    std::wstring BarsText(int which) const;
    void SetBarsText(std::wstring_view text, int which);
    // Bars, rotation and both tiers to zero; flags, name and topOffset stay.
    void ClearGeometry();
    void Assign(const FootingParams& other) { *this = other; }
    bool SameShape(const FootingParams& other) const;
    bool Equals(const FootingParams& other) const;
    bool NotEquals(const FootingParams& other) const { return !Equals(other); }

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);
    void WriteXml(sys::XmlNode& section) const;
    // `kind` is the section's (not the record's): it decides whether the second tier is read.
    void ReadXml(const sys::XmlNode& section, int kind);
};

} // namespace korvath
