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
// STUB: the drawing (tubes of the bars), the list edits and CanMergeWith come with the wall's
// bar editing and 3D work; the rebar-list count, description and sketch are here.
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
    void AppendDescription(std::wstring* text) const override;
    void DescribeShape(Perform* visitor, int, int) const override;

    bool IsDowel() const override { return isDowel; }

    int TopElevation(int i) const;

    sys::RebarSpacingSpec spec;
    std::int32_t topLeg = 0;
    std::int32_t bottomLeg = 0;
    bool isDowel = false;
    std::wstring name = L"增强筋";
    std::vector<QiangZQJinPoint> points;
};

} // namespace durvane
