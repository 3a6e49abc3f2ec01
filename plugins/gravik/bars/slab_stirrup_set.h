// SlabStirrupSet (ZSteel::GuJin): the row of closed stirrups of a hidden beam, equal stirrups
// spaced along a direction from a base point. The bar group owns it by value, stores it in
// its record and hands it to the rebar list as one bar ("&06A…", a stirrup shape).
//
// Record: count, spec text ("C8@200"), base point, elevation, direction, height, width, the
// two shape values, reserved, description.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace sys {
class PartitionObj;
class ReadStream;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace gravik {

class ZSteel;

class SlabStirrupSet final : public sys::ZrRebarBase {
public:
    SlabStirrupSet() = default;
    SlabStirrupSet(const ZSteel* owner, std::int32_t count, sys::RebarSpacingSpec spec, const sys::Point2d& base,
                   double elevation, const sys::Point2d& direction, std::int32_t width, std::int32_t height,
                   std::int32_t shape3, std::int32_t shape4);
    SlabStirrupSet(const SlabStirrupSet&) = default;
    SlabStirrupSet& operator=(const SlabStirrupSet&) = default;
    ~SlabStirrupSet() = default;

    bool IsEqual(const SlabStirrupSet& o) const;
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s, int version);
    // The partition of the base point is the one the list shows; true without partitions.
    bool IsInPartition(const sys::PartitionObj* partitions) const;
    // The rings in 3D, in (0, 255, 255), or red for colour mode 2.
    void Draw(sys::WorldDraw* draw, int colorMode) const;
    // The rings in the colour already set: each a closed tie of width across and height up,
    // standing across the direction, one spacing apart from the base point.
    void DrawStirrupRow(sys::WorldDraw* draw) const;

    std::uint64_t OwnerId() const override;
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring* text) const override;
    int Kind() const override { return 1; }
    void DescribeShape(Perform* visitor, int, int) const override;
    bool ApplyListEdit(int, const wchar_t*) override { return false; }

    const ZSteel* owner = nullptr;
    sys::RebarSpacingSpec spec;
    sys::Point2d base;
    double elevation = 0;
    sys::Point2d direction;
    std::int32_t height = 0, width = 0, shape3 = 0, shape4 = 0;
    std::wstring description;
    std::int32_t count = 0;
    std::int32_t multiplier = 1;
    std::int32_t reserved = 0;
};

} // namespace gravik
