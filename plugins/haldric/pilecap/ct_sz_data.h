// CT_SZ_Data: the parameter record of a three-pile cap cut along its three pile sides, with an
// equilateral (pileSpacing 0) or an isosceles pile triangle; the base of the other two
// three-pile records. Local frame: x along the row of the two piles, y towards the apex pile.
// All lengths are whole millimetres; no field is tested against a range.
#pragma once

#include <memory>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace haldric {

class CT_SZ_Data {
public:
    CT_SZ_Data();
    virtual ~CT_SZ_Data() = default;

    virtual int Kind() const { return 0; }
    virtual void Write(sys::WriteStream* s) const;
    // A version above the record's own, or a record cut short, throws "err" and leaves the
    // record as it was.
    virtual void Read(sys::ReadStream* s);
    virtual std::unique_ptr<CT_SZ_Data> Clone() const;
    virtual bool IsEqual(const CT_SZ_Data* other) const { return Compare(*other); }
    virtual void ShrinkBy(int d);
    virtual bool IsEquilateral() const { return pileSpacing == 0; }
    virtual int EffectivePileSpacing() const;
    virtual int Depth() const { return rowEdge + rowToApex + apexEdge; }
    // The six outline vertices counter-clockwise from the bottom-left one and the three pile
    // centres (the two of the row, then the apex pile). False, with nothing written, when two
    // neighbouring edges do not cross within 100000 mm of their anchors.
    virtual bool Outline(sys::Point2d vertices[6], sys::Point2d piles[3]) const;
    virtual std::wstring ShapeText() const;
    virtual bool ParseShapeText(const std::wstring& text);
    virtual std::wstring SecondBottomBarText() const { return BottomBarText(); }
    virtual bool ParseSecondBottomBar(const std::wstring& text) { return ParseBottomBar(text); }
    virtual int SideEdgeDistance() const { return rowEdge; }

    void AssignValues(const CT_SZ_Data& source);
    bool Compare(const CT_SZ_Data& other) const;
    std::wstring BottomBarText() const;  // "6C18@150"
    bool ParseBottomBar(const std::wstring& text);
    std::wstring DistributionText() const; // "C10@200", "3C10@200"
    bool ParseDistribution(const std::wstring& text);

    std::int32_t height = 500;
    std::wstring bottomHook = L"10d";
    std::int32_t rowEdge = 500;
    std::int32_t rowToApex = 1800;
    std::int32_t apexEdge = 500;
    std::int32_t pileSpacing = 1500;
    std::uint8_t barLayout = 1;          // 0 从边向内, 1 从桩心向两边
    std::int32_t distributionLayout = 0; // 0 轴向, 1 三向满布, 2 双向满布, 3 分布筋满布
    sys::RebarSpacingSpec bottomBars;
    sys::RebarSpacingSpec distributionBars;
    std::int32_t bottomBarCount = 6;
    std::int32_t distributionBarCount = 0;

protected:
    CT_SZ_Data(const CT_SZ_Data&) = default;
    CT_SZ_Data& operator=(const CT_SZ_Data&) = default;
    void WriteBase(sys::WriteStream& s) const;
    void ReadBase(sys::ReadStream& s);
};

// A count followed by a spec ("6C18@150"): true with both when the count is not 0 and the spec
// valid.
bool ParseCountedSpec(const std::wstring& text, std::int32_t& count, sys::RebarSpacingSpec& spec);
// "%d%s" of a count and a spec in letters.
std::wstring CountedSpecText(std::int32_t count, const sys::RebarSpacingSpec& spec);

} // namespace haldric
