// CQiang_YDLGuJin: the stirrups of a wall's coping beam (压顶梁箍筋): per row a width line
// across the wall at the stirrups' top and the distances of the stirrups from it, all of one
// spec and height.
//
// Record (versions 0 to 2 share it): byte 2 | uint64 owner | diameter byte | grade/spacing
// word (2 bytes) | varu rows, per row varu stirrups, per stirrup varu distance | varu height |
// byte dowel | var width-line points, per point 3 doubles | name (counted UTF-8).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/bars/wall_bar.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace durvane {

class CQiang_YDLGuJin final : public WallBar {
public:
    static constexpr int kVersion = 2;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CQiang_YDLGuJin() = default;
    // The stirrups of wall ownerId, named "压顶梁箍筋@<spacing>".
    CQiang_YDLGuJin(std::uint64_t ownerId, unsigned spacing);

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* groups, int) const override;
    // In a list by partition, the stirrups whose place (the top of the stirrup at the start of
    // its width line) lies in it.
    int GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const override;
    bool LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const override;
    void AppendDescription(std::wstring* text) const override;
    int Kind() const override { return 0; }
    // A closed stirrup of the first width line's width, or a single-leg tie when it is 10 or less.
    void DescribeShape(Perform* visitor, int, int) const override;
    // Column 1 row 0 the height, row 1 the first width line's width; 4 the spec; 5 the name.
    bool ApplyEdit(int code, const wchar_t* text) override;
    // Per row, in the vertical plane of its width line, a closed stirrup band at each distance,
    // or a single-leg tie with its hooks when the line is 10 or shorter.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    bool IsDowel() const override { return isDowel; }

    std::size_t StirrupTotal() const;
    // The stirrups whose place (the top of the stirrup at the start of its width line) lies in
    // partition current.
    std::uint32_t StirrupsIn(const sys::PartitionObj& partitions, std::int32_t current) const;
    bool CanMergeWith(const CQiang_YDLGuJin& other) const;
    void MergeFrom(const CQiang_YDLGuJin& other);

    sys::RebarSpacingSpec spec;
    std::vector<std::vector<std::int32_t>> positions;
    std::int32_t height = 0;
    bool isDowel = false;
    std::wstring name = L"压顶梁箍筋";
    std::vector<sys::Point3d> widthLines;
};

} // namespace durvane
