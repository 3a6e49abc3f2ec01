// ZrdGroupRing: the stirrups of one beam that share bar spec and hoop section, as one row of
// the rebar list. Owned by the beam through its owner id; holds its stirrup sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/bars/stirrup_set.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {
class PartitionObj;
}

namespace korvath {

class ZrdGroupRing : public sys::ZrRebar {
public:
    // Name "ZrdGroupRing", parent sys::ZrRebar, factory Create.
    static const sys::ClassDescriptor ClassDesc;
    // Light yellow.
    static constexpr sys::Color kColor = sys::Color::FromRgb(255, 255, 152);
    // The record version this build writes.
    static constexpr std::uint8_t kVersion = 1;

    ZrdGroupRing();
    ZrdGroupRing(std::uint64_t ownerId, StirrupSet first);
    // An empty group of the member `owner`.
    explicit ZrdGroupRing(const sys::HandledObject& owner);
    // The entity part, the owner id and every set, deep; the copy is a new object (no
    // handle, no pending partition).
    ZrdGroupRing(const ZrdGroupRing& other);
    ZrdGroupRing& operator=(const ZrdGroupRing&) = delete;
    ~ZrdGroupRing() override;

    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override;
    // A target of another class throws "ZrdGroupRing Error !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Accepts any version; only 0 (no set bases) reads differently.
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void TransformBy(const sys::Matrix44& matrix) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // The whole group; CountIn answers for one partition.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    // 1: the rebar list's kind of closed stirrups.
    int Kind() const override { return 1; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 4 (grade and diameter) and column 1 (sub-column 0 heights, 1 widths).
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // Stirrups and multiplier; with a partition only the hoops inside it, and the partition
    // is kept for the description that the rebar list asks for next.
    int CountIn(std::uint16_t* multiplier, const sys::PartitionObj* partition) const;
    void DescribeShapeIn(Perform* visitor, const sys::PartitionObj* partition) const;
    // The rebar list's partition slots: CountIn and DescribeShapeIn for a list of one
    // partition; none, or one that selects every partition, answers for the whole group.
    int GetCountIn(std::uint16_t* multiplier, const sys::PartitionObj* partition) const override;
    void DescribeShapeIn(Perform* visitor, int width, int height,
                         const sys::PartitionObj* partition) const override;
    // The description from the owner beam's zone lists (one per span); givenCounts selects
    // the zone table's own counts over counting the stations.
    void AppendDescriptionFrom(const std::vector<std::vector<StirrupZone>>& zoneLists, bool givenCounts,
                               std::wstring& text) const;

    // Appends the set when it matches the first set (spec, section, kind, side bits);
    // the group must not be empty.
    bool TryAddSet(StirrupSet set);
    // Fills scratch with the runs of hoops whose plan points lie in the partition being
    // listed; false without a partition.
    bool RestrictToPartition(const sys::PartitionObj* partition, ZrdGroupRing& scratch) const;

    std::vector<StirrupSet>& Sets() { return sets_; }
    const std::vector<StirrupSet>& Sets() const { return sets_; }

private:
    void CopyInto(ZrdGroupRing& target) const;
    // The hook code of the rebar-list sketch: 15 for 135-degree hooks with 5d ends.
    int HookCode(const StirrupSet& first) const;

    std::vector<StirrupSet> sets_;
    // Set by CountIn, used up by the next AppendDescription; not stored.
    mutable const sys::PartitionObj* pending_ = nullptr;
};

} // namespace korvath
