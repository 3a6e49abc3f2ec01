// CDongK_GangJin: the opening bars (洞口钢筋) of a wall: straight bars around an opening, in
// the vertical plane of one wall segment. One placement is a group of equal parallel bars
// spread across the wall thickness; merged entities carry several placements.
//
// Record (versions 0 to 2 share it): byte 2 | uint64 owner | grade byte | diameter byte |
// name (counted UTF-8) | int16 placement count, per placement: var segment, var count,
// start (2 doubles), end (2 doubles).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/bars/wall_bar.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

struct OpeningBarPlacement {
    std::int32_t segment = 0; // the wall's Path segment (vertex i to i + 1)
    std::int32_t count = 0;   // bars of the group, across the thickness
    sys::Point2d start;       // x along the segment from vertex i, y the elevation
    sys::Point2d end;

    // Same segment and count, ends within a squared distance of 10.
    bool Equals(const OpeningBarPlacement& o) const;
};

class CDongK_GangJin final : public WallBar {
public:
    static constexpr int kVersion = 2;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CDongK_GangJin() = default;
    explicit CDongK_GangJin(std::uint64_t ownerId) : WallBar(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // The bars of all placements; one group.
    int GetCount(std::uint16_t* groups, int) const override;
    void AppendDescription(std::wstring* text) const override;
    int Kind() const override { return 0; }
    // In a list by partition, the bars of the placements whose middle lies in it.
    int GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const override;
    // The middle of a placement lies in partition current.
    bool LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const override;
    // A straight bar of the first placement's length, not rounded.
    void DescribeShape(Perform* visitor, int, int) const override;
    // Column 4 the spec, 5 the name, 6 the count (spread over the placements in order).
    bool ApplyEdit(int code, const wchar_t* text) override;
    // Its drawing is kept through a list edit.
    bool ListEditDropsDrawing() const override { return false; }

    // Opening bars are always counted with the bars above (上接).
    bool IsDowel() const override { return false; }

    // Pen (255, 0, 0) in mode 2, else (116, 27, 124); then DrawBars.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // Each placement's bars as tubes spread across the owning wall from its inner cover + 20
    // to its outer cover + 20; nothing without the wall.
    void DrawBars(sys::WorldDraw* draw) const;
    // The plan point halfway along placement i on its segment line; point stays as it was
    // when the wall or the segment is not found.
    void PlacementMidPoint(std::size_t i, sys::Point2d& point) const;

    // Squared length of the first placement's bar; 0 without placements.
    double BarLengthSquared() const;
    // Same spec and first-placement lengths (squared) within 10.
    bool CanMergeWith(const CDongK_GangJin& other) const;
    void MergeFrom(const CDongK_GangJin& other);

    sys::GradeDiameter spec;
    std::wstring name;
    std::vector<OpeningBarPlacement> placements;
};

} // namespace durvane
