// CTiLiang_GuJin: the stirrups (箍筋) or ties (拉钩) of a stair beam, one shape in the beam's
// section plane repeated along the beam at running distances. Kind % 10 picks the beam (TL1 ...
// TL4); kinds of 10 and more are ties across the beam (width: their length, height: their
// level above the cover line); an inner stirrup, and a stirrup of width 0 (a single leg), stand
// offset across the beam from the first leg line.
//
// Record (version 3): u8 3 | u64 owner | i32 height | i32 width | i32 cover | var-int offset
// (from version 3) | u8 diameter, u16 grade and spacing | counted text name | u8 kind | u16 n |
// n i32 steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace mirvale {

class CTiLiang_GuJin final : public sys::ZrRebar {
public:
    static constexpr std::uint8_t kVersion = 3;
    static constexpr std::uint8_t kTieKinds = 10;
    // Name "CTiLiang_GuJin", parent "ZrRebar".
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CTiLiang_GuJin() = default;
    explicit CTiLiang_GuJin(std::uint64_t ownerId) : sys::ZrRebar(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" for a newer version or a record cut short; the set then stays as it was.
    void Read(sys::ReadStream* stream) override;
    // Green (red when selected): the shape at each running distance along its beam.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // The steps.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    // 1 for a closed stirrup, 2 for a tie.
    int Kind() const override { return StraightLength() > 0 ? 2 : 1; }
    // A tie as a straight bar, a closed stirrup by its larger and smaller side.
    void DescribeShape(Perform* visitor, int width, int height) const override;

    // w for a tie, h for a single leg, 0 for a closed stirrup.
    int StraightLength() const;
    // The shape's points in the section plane (x, y) for stirrup j (closed stirrups start at
    // another corner every second one).
    std::vector<float> ShapePoints(std::size_t j) const;

    sys::RebarSpacingSpec spec;
    std::wstring name;
    std::vector<std::int32_t> steps;
    std::uint8_t kind = 0;
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t offset = 0;
    std::int32_t cover = 0;

private:
    void ReadRecord(sys::ReadStream& s);
};

} // namespace mirvale
