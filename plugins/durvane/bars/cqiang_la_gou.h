// CQiang_LaGou: the tie bars (拉钩) of a wall, one entity for the ties of the wall body and a
// copy for those of the dowel zone: rows of ties, each tie a position along its row (x) at an
// elevation (y), crossing the wall.
//
// Record (version 3): byte 3 | uint64 owner | tie grade byte | tie diameter byte | the two
// spacings (uint16 each) | byte pattern (1 矩) | var length | var rows, per row: direction
// (2 doubles), origin (2 doubles), var positions, per position x and y (doubles) | name
// (counted UTF-8) | byte dowel (version 3 only).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/bars/wall_bar.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"

namespace durvane {

struct QiangTieRow {
    sys::Point2d direction; // unit plan vector along the row
    sys::Point2d origin;    // where the row starts
    std::vector<sys::Point2d> positions; // x along the row, y the elevation

    // Rows that differ only by rounding are the same row: positions and origins within 1 mm,
    // direction components within 0.01.
    bool operator==(const QiangTieRow& o) const {
        if (positions.size() != o.positions.size()) return false;
        if (std::fabs(direction.x - o.direction.x) > 0.01 || std::fabs(direction.y - o.direction.y) > 0.01) return false;
        if (origin.Subtract(o.origin).LengthSquared() > 1.0) return false;
        for (std::size_t i = 0; i < positions.size(); ++i)
            if (positions[i].Subtract(o.positions[i]).LengthSquared() > 1.0) return false;
        return true;
    }
};

class CQiang_LaGou final : public WallBar {
public:
    static constexpr int kVersion = 3;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CQiang_LaGou() = default;
    // The ties of the wall ownerId marked "<across>x<along>矩" (or 梅) after the spec; the tie
    // spec itself stays zero until the caller copies it in.
    CQiang_LaGou(std::uint64_t ownerId, const sys::RebarTieSpec& spec);

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    // The ties in 3D (cqiang_la_gou_view.cpp): red when selected, else green; see DrawTies.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // Every position of every row; one group.
    int GetCount(std::uint16_t* groups, int) const override;
    void AppendDescription(std::wstring* text) const override;
    int Kind() const override { return 2; }
    // The rebar list (cqiang_la_gou_view.cpp): a straight bar of `length` whose end codes follow
    // the owner wall's tie hook ("5d": 14 and 15, else "10d": 1 and 2); nothing without the wall.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 1 the length (sign kept), column 4 grade and diameter, column 5 the name, trimmed
    // of blanks (through WallBar::ApplyListEdit).
    bool ApplyEdit(int code, const wchar_t* text) override;
    // The ties whose plan point lies in the partition the partitions have selected; none, or a
    // partition that selects every partition (0), counts them all.
    int GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const override;

    bool IsDowel() const override { return isDowel; }
    bool LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const override;

    // The number of tie positions of all rows.
    std::size_t PositionCount() const;
    // The ties of partition `current`.
    int CountInPartition(const sys::PartitionObj& partitions, std::int32_t current) const;
    // Each tie a tube across the wall with a hook at both ends: in a row's frame (its origin,
    // x along its direction) the tie stands at (x, 0, elevation) and runs along local y over
    // length + 50 - 2d, its hooks turned 45 degrees out of the row's plane.
    void DrawTies(sys::WorldDraw* draw) const;
    sys::RebarTieSpec tieSpec;
    std::int32_t length = 0;
    bool isDowel = false;
    std::wstring name;
    std::vector<QiangTieRow> rows;
};

} // namespace durvane
