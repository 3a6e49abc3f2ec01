// CQiang_ZQJin: the strengthening bars (增强筋) of a wall member, extra vertical bars of one
// spec, each with one bend: at its top (an ordinary bar, its top measured from the top of the
// storey) or at its bottom (a dowel, category 插筋, its top the real elevation). One entity
// holds a group, one QiangZQJinPoint per bar. The connection bars of a wall that follows a wall
// section are bars of this class too.
//
// Record (version 4; var the signed var-int): byte 4 | uint64 owner | spec diameter byte |
//   spec word (2 bytes, little-endian) | var points, per point: bottom (3 doubles), top z
//   (double), direction angle (float), byte side (1: along the direction) | var topLeg |
//   var bottomLeg | byte dowel | name (counted UTF-8)
// Version 3 holds the dowel flag as a var; version 2 keeps the oldest layout (see Read).
//
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/bars/wall_bar.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace durvane {

struct QiangZQJinPoint {
    sys::Point3d bottom;
    sys::Point3d top;
    sys::Point2d direction; // the bottom bend of a dowel points along it
    sys::Point2d side;      // direction or its negative: the top bend of an ordinary bar

    // Bottoms and tops within squared distance 2, directions and sides within a squared
    // difference of 0.001.
    bool Equals(const QiangZQJinPoint& other) const;
};

class CQiang_ZQJin final : public WallBar {
public:
    static constexpr int kVersion = 4;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CQiang_ZQJin() = default;
    // A bar of the wall ownerId with the generated defaults, marked "增强筋@<spacing>".
    CQiang_ZQJin(std::uint64_t ownerId, unsigned spacing);
    void SetDefaults();

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Versions 0 to 4; "err" above 4. A record that does not read leaves the bar as it was.
    void Read(sys::ReadStream* stream) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* groups, int) const override;
    // In a list by partition, the bars whose plan position lies in it.
    int GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const override;
    void AppendDescription(std::wstring* text) const override;
    void DescribeShape(Perform* visitor, int, int) const override;
    bool LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const override;

    bool ApplyEdit(int code, const wchar_t* text) override;
    // Colour (255, 0, 0) in mode 2, else (124, 122, 65); then DrawBars.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawBars(sys::WorldDraw* draw) const;

    bool IsDowel() const override { return isDowel; }

    int TopElevation(int i) const;
    // As Clone without the points; "err" for a target of another class.
    CQiang_ZQJin* CopyAttributesTo(sys::HandledObject* target) const;
    void AppendPointsOf(const CQiang_ZQJin& other);
    // Same dowel flag and lengths within 10; dowels also the whole spec and bottom leg,
    // ordinary bars grade, diameter and top leg. A bar without points merges with nothing.
    bool CanMergeWith(const sys::HandledObject* other) const;

    sys::RebarSpacingSpec spec;
    std::int32_t topLeg = 0;
    std::int32_t bottomLeg = 0;
    bool isDowel = false;
    std::wstring name = L"增强筋";
    std::vector<QiangZQJinPoint> points;
};

} // namespace durvane
