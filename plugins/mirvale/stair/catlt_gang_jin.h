// CATLT_GangJin: one group of longitudinal bars of a flight, its bottom bars (底筋) or top bars
// (盖筋): the polyline of the first bar in the flight's frame, repeated across the width at a
// spacing. Owned by the stair that generated it.
//
// Record (version 3): u8 3 | u64 owner | u16 spacing | u16 count | u8 grade, u8 diameter |
// counted text name | u16 n | var-int x of every point | n x (f32 y, f32 z). Versions up to 2
// carry a 3-byte spacing spec instead of grade and diameter and each point as three doubles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace mirvale {

class CATLT_GangJin : public sys::ZrRebar {
public:
    static constexpr std::uint8_t kVersion = 3;
    // Name "CATLT_GangJin", parent "ZrRebar".
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CATLT_GangJin() = default;
    explicit CATLT_GangJin(std::uint64_t ownerId) : sys::ZrRebar(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // Points within 10 mm² of each other count as the same.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" for a newer version or a record cut short; the bar then stays as it was.
    void Read(sys::ReadStream* stream) override;
    // Green (red when selected), each bar a tube in the frame of its flight; nothing without
    // its stair.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    // A straight bar as one segment of its rounded length; a bent one laid out in the sketch box.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Columns: 0x100 a segment length, 0x400 grade and diameter, 0x500 the name, 0x600 the count.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    sys::GradeDiameter barSpec;
    std::uint16_t spacing = 0;
    std::uint16_t count = 0;
    std::wstring name;
    std::vector<sys::Point3d> points;

private:
    void ReadRecord(sys::ReadStream& s);
};

} // namespace mirvale
