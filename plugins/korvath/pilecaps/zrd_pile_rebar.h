// ZrdPileRebar: the bar entity of the pile caps: top and bottom bars of rectangular, stepped
// and sloped caps, and the side bars, stirrup legs, ties, top and bottom bars of beam-type
// caps. One entity holds one or more PileBarGroup rows; it keeps its owner's id, stores
// itself, answers the rebar list and applies its edits. The owner draws its plan sketch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/pilecaps/pile_bar_group.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {
class GripArray;
class Grip;
class PartitionObj;
class WorldDraw;
} // namespace sys

namespace korvath {

class ZrdPileRebar : public sys::ZrRebar {
public:
    static constexpr int kVersion = 2;

    // Kinds.
    static constexpr std::uint8_t kTopSpaced = 0;    // 面筋@s
    static constexpr std::uint8_t kBottomSpaced = 1; // 底筋@s
    static constexpr std::uint8_t kSideBars = 2;     // 腰筋
    static constexpr std::uint8_t kLegs = 3;         // 肢箍
    static constexpr std::uint8_t kTies = 4;         // 拉钩
    static constexpr std::uint8_t kTopRow = 5;       // 面筋
    static constexpr std::uint8_t kBottomRow = 6;    // 底筋

    // Flags of the owner's draw options.
    static constexpr std::uint32_t kDrawBars = 0x01;
    static constexpr std::uint32_t kDrawBottom = 0x02;
    static constexpr std::uint32_t kDrawTop = 0x04;

    static const sys::ClassDescriptor ClassDesc;

    std::uint8_t kind = 0;
    std::uint16_t spacing = 0;
    std::wstring text;
    std::vector<PileBarGroup> groups;

    ZrdPileRebar() = default;
    ZrdPileRebar(const std::uint64_t* ownerId, std::uint8_t barKind, std::uint16_t barSpacing);
    ZrdPileRebar(const ZrdPileRebar& other);
    ZrdPileRebar& operator=(const ZrdPileRebar&) = delete;
    ~ZrdPileRebar() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into itself: unchanged; into another class: throws "ZrdPileRebar Error !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the entity as it was.
    void Read(sys::ReadStream* stream) override;
    // Every group as tubes; the pen colour is the caller's.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* out) const override;
    int Kind() const override { return 0; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // Appends a copy; its across label position becomes 30 for top bars with a spacing, 70
    // for every other kind.
    void AddGroup(const PileBarGroup& group);
    void SetLegs(const sys::Point3d& startLeg, const sys::Point3d& endLeg);
    // Groups in different partitions go to entities of their own, appended to `out` in the
    // order their partitions first appear; this entity keeps the first partition's groups.
    // False, with `out` empty, when there is nothing to split.
    bool SplitByPartition(const sys::PartitionObj* partitions, std::vector<ZrdPileRebar>* out);
    sys::Point2d CenterPoint() const;

    // The plan sketch the owning cap draws for this entity with its options' flags.
    void DrawPlan(sys::WorldDraw* draw, std::uint32_t flags, int position) const;
    // One grip per group at its label, indexed base | (group number from 1); none for the
    // top or bottom bars whose display switch is off.
    void AddLabelGrips(sys::GripArray* grips, int base) const;
    void MoveLabelGrip(const sys::Grip& grip, const sys::Point3d& drag);
    // Each leg drawn under its pick code: (group + 1) * 128 the end leg, + 1 the start leg.
    void PickEnds(sys::WorldDraw* draw) const;
    // The leg the code names: flipped, or given the length (a new leg points up for top bars
    // with a spacing and down for the others; 0 removes it, a negative length reverses it).
    void SetEnd(int code, int length, bool flip);

private:
    void ReadRecord(sys::ReadStream& s);
    void CentreFirstSegment(int v);
};

} // namespace korvath
