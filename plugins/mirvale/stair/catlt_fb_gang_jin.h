// CATLT_FB_GangJin: the distribution bars (分布筋) of a flight without cross-section figures,
// straight bars across its width, one at each (y, z) position of the flight's frame.
//
// Record (version 2): u8 2 | u64 owner | u8 diameter, u16 grade and spacing | counted text
// name | u16 n | n points (two doubles each).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace mirvale {

class CATLT_FB_GangJin : public sys::ZrRebar {
public:
    static constexpr std::uint8_t kVersion = 2;
    // Name "CATLT_FB_GangJin", parent "ZrRebar".
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CATLT_FB_GangJin() = default;
    explicit CATLT_FB_GangJin(std::uint64_t ownerId) : sys::ZrRebar(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" for a newer version or a record cut short; the bar then stays as it was.
    void Read(sys::ReadStream* stream) override;
    // Olive (red when selected), then DrawBars.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // A tube across the flight, 25 mm inside each edge, at each position; nothing without the
    // stair or outside its assemblies.
    virtual void DrawBars(sys::WorldDraw* draw) const;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    // One segment of the flight's width less 50; nothing without the stair.
    void DescribeShape(Perform* visitor, int width, int height) const override;

    sys::RebarSpacingSpec spec;
    std::wstring name;
    std::vector<sys::Point2d> positions;

protected:
    void CopyBaseTo(CATLT_FB_GangJin& target) const;
    bool BaseEquals(const CATLT_FB_GangJin& other) const;
    // Both bars have two positions or more and their first two lie the same whole millimetres
    // apart: how the flights of the a and c types compare their bars' positions.
    bool SameFirstGap(const CATLT_FB_GangJin& other) const;
    // The record from its version byte on; the derived bars read their own part after it.
    virtual void ReadRecord(sys::ReadStream& s);
    // The stair, the frame of the bar's flight and its width; false without them.
    bool FlightFrame(sys::Matrix44& m, int& width) const;
    // The direction of the bars' run at position i in (y, z): towards the next position, or
    // from the previous one at the last position and where the next lies a jump away.
    sys::Point2d DirectionAt(std::size_t i) const;
};

} // namespace mirvale
