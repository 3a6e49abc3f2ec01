// ZrdRaftRebar: one set of parallel raft edge bars of the foundation model (U-shaped edge
// bars, side bars or pit-mouth bars) of one specification: straight bars with legs at both
// ends that the set shares (a leg's length may run from the first bar to the last), and the
// joints along every bar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/basemodel/raft_leg.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {
class PartitionObj;
struct RebarShapeVertex;
} // namespace sys

namespace korvath {

struct RaftBar {
    sys::Point3d start;
    sys::Point3d end;
    bool operator==(const RaftBar&) const = default;
};

class ZrdRaftRebar : public sys::ZrRebar {
public:
    static constexpr int kVersion = 3;
    static constexpr int kSideBars = 16;
    static constexpr int kUBars = 17;
    static constexpr int kPitMouthBars = 18;
    static constexpr std::uint8_t kCustomCategory = 0x60;
    static constexpr std::uint8_t kAlongX = 0x80;
    // Joint kind bit: the bar is cut into separate bars here (a partition boundary).
    static constexpr std::uint8_t kPartitionCut = 0x80;

    static const sys::ClassDescriptor ClassDesc;

    RaftLegList startLegs;
    RaftLegList endLegs;
    // Each joint's gap is its piece length: the distance from the previous joint.
    std::vector<RebarJoint> joints;
    std::vector<RaftBar> bars;
    RebarSpec spec;
    std::wstring categoryText;
    std::wstring label;
    std::uint8_t flags = 0;
    std::uint16_t stagger = 0x3232;

    ZrdRaftRebar() = default;
    ZrdRaftRebar(std::uint64_t ownerId, RebarSpec barSpec, std::uint8_t flagByte)
        : sys::ZrRebar(ownerId), spec(barSpec), flags(flagByte) {}
    ~ZrdRaftRebar() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Another class: throws "ZrdRaftRebar Error !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the set as it was.
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The bars move; the leg directions stay.
    void TransformBy(const sys::Matrix44& matrix) override;

    std::uint64_t OwnerId() const override { return ownerId_; }
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring* text) const override;
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // With a partition: a jointed side-bar set describes only its part inside the wanted
    // partition (the rebar list by partition).
    void DescribeShapeIn(Perform* visitor, int width, int height,
                         const sys::PartitionObj* partition) const override;

    // The set's own kind (16 side bars, 17 U-bars, 18 pit-mouth bars), in the low five bits,
    // clear of the category bits. It is not the bar kind the lists ask for: that stays the
    // base's 0, since the printed list merges every bar of another kind as a stirrup.
    int RaftKind() const { return flags & 0x1F; }
    bool HasCustomCategory() const { return (flags & kCustomCategory) != 0; }
    bool IsX() const { return (flags & kAlongX) != 0; }
    void AddBar(const sys::Point3d& start, const sys::Point3d& end) { bars.push_back({start, end}); }
    void SetSecondByte(std::uint8_t value) { stagger = static_cast<std::uint16_t>((stagger & 0x00FF) | (value << 8)); }

    // Bar i with its legs.
    void BarPolyline(std::size_t i, std::vector<sys::Point3d>* out) const;
    // Bar 0 cut at its partition joints into separate sets that overlap by the joint length.
    void SplitAtJoints(std::vector<ZrdRaftRebar>* out) const;
    // Bar 0 in pieces that overlap at every joint.
    void JointPieces(std::vector<std::vector<sys::Point3d>>* out) const;
    // The end kind of a leg list for the rebar sketch: an end code 4 to 6; one leg 1 to 4
    // by its slope and side; two legs 5 to 8, 13 or 14; else 0. The bar direction points
    // out of the bar at that end; endFlag is 1 for the end legs.
    static int EndShapeCode(const RaftLegList& legs, const sys::Point3d& barDirection, int endFlag);
    // The legs' lengths plus the project's bend allowance for the end kind, as whole mm.
    static void LegsLength(const RaftLegList& legs, const sys::Point3d& barDirection, int endFlag, int diameter,
                           int* length);

    // The middle bar as a flat picture in the plane of its body and first bend, and its bend
    // angles in whole degrees (start bends from the body outward, then the end bends).
    void SketchPoints(std::vector<sys::Point2d>* out) const;
    void BendAngles(std::vector<std::uint8_t>* out) const;
    // Of a side-bar set with joints, the part of bar 0 inside the partition's wanted index,
    // ended with the end codes of the sleeves it is cut at. False for other sets or when no
    // piece lies there.
    bool PieceInPartition(const sys::PartitionObj& partition, ZrdRaftRebar* out) const;

    // Bar 0's rounded length; a range (A the last bar, B bar 0) when the last bar's differs
    // by more than 50. True for a range.
    bool BodyLengthRange(std::uint64_t* value) const;

private:
    void ReadRecord(sys::ReadStream& s);
    void DescribeBody(sys::RebarShapeVertex* items, int* index) const;
    void AppendLegs(const RaftLegList& legs, std::size_t i, bool atStart, std::vector<sys::Point3d>* points) const;
};

} // namespace korvath
