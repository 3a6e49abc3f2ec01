// The raft rebar object (ZrdAddRebar, family 基础钢筋): one set of parallel raft bars on a
// floor, described by its first and last bar lines, a spacing and its bar groups
// (ChildRebar), which carry the bars' ends, joints and label positions. Its record is version
// 3 of "NOSTREL:ZrdAddRebar".
//
// The computation of the user's added top and bottom bars is in calc/zrd_add_rebar_compute.
//
// STUB: the object's drawing, editing, construction from the layout, numbering, rebar edits, the group's bar pieces, hit test, annotation and shape sketch come
// with the raft rebar object work (Nostrel IV); here are the fields, copy, comparison,
// record, outline, bar count and lines, label point, layer by kind, typed queries, the
// groups' list texts, range and count, and the rebar list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/nostrel/raft/raft_bar_end.h"
#include "plugins/nostrel/raft/raft_joint.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class PartitionObj;
class Transaction;
class WorldDraw;
struct PartitionEdge;
} // namespace sys

namespace nostrel {

class RaftCalcContext;

class ZrdAddRebar final : public sys::ZrRebarOwner {
public:
    static constexpr int kRecordVersion = 3;
    static constexpr std::uint8_t kKindMask = 0x0F;
    static constexpr std::uint8_t kYDirection = 0x10;
    static constexpr std::uint8_t kOutlineOnly = 0x20;
    static constexpr std::uint8_t kVerticalSpread = 0x40;
    static constexpr std::uint8_t kLockedBit = 0x80;
    static constexpr int kAddedTopBars = 11; // kinds 11-13 are the user's added bars
    static constexpr int kRadialBars = 8;

    // A run of neighbouring bars of the object sharing their ends and joints.
    class ChildRebar final : public sys::ZrRebarBase {
    public:
        static constexpr std::uint8_t kEvenBars = 0x01;
        static constexpr std::uint8_t kOddBars = 0x02;
        static constexpr std::uint8_t kExplicitRange = 0x04;
        static constexpr std::uint8_t kOnPlane = 0x08;

        ChildRebar() = default;
        ChildRebar(const ChildRebar&) = default;
        ChildRebar& operator=(const ChildRebar&) = default;
        ~ChildRebar() = default;

        std::uint64_t OwnerId() const override;
        void AppendDescription(std::wstring* text) const override;
        // The category code, its name and the direction suffix of the owner's kind.
        void CategoryText(std::wstring* text) const override;
        int Kind() const override { return 0; }
        bool ApplyListEdit(int, const wchar_t*) override { return false; }

        sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
        // The group's bars; the multiplier 1.
        int GetCount(std::uint16_t* multiplier, int) const override;
        // The owner's bar indexes the group covers, inclusive.
        void BarRange(int* first, int* last) const;
        int GroupBarCount() const;

        bool Equals(const ChildRebar& other) const;
        bool Differs(const ChildRebar& other) const { return !Equals(other); }
        void Write(sys::WriteStream& s) const;
        // version: the owner's record version; owner must be set (the range is read for a
        // radial owner).
        void Read(sys::ReadStream& s, int version);

        ZrdAddRebar* owner = nullptr; // not owned
        std::int32_t startExt = 0;
        std::int32_t endExt = 0;
        std::uint8_t flags = 0;
        std::uint16_t rangeFirst = 0;
        std::uint16_t rangeLast = 0;
        std::uint8_t alongPos = 50;
        std::uint8_t acrossPos = 50;
        sys::Plane3d plane;
        std::vector<RaftJoint> joints;
        RaftBarEnd startLegs;
        RaftBarEnd endLegs;
    };

    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    ZrdAddRebar();
    ZrdAddRebar(const ZrdAddRebar&) = delete;
    ZrdAddRebar& operator=(const ZrdAddRebar&) = delete;

    // Throws "ZrdAddRebar err !" for a target of another class.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Throws "err" when the record ends early or is newer than this reader; the object then
    // keeps what it held.
    void Read(sys::ReadStream* stream) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return (kindFlags & kLockedBit) != 0; }

    int RebarKind() const { return kindFlags & kKindMask; }
    // The kind and direction from a layer code of the raft calculation; the whole byte is
    // replaced (a code of 25 or more keeps it), odd codes other than 11 and 21 are Y bars.
    void SetKindFromLayerCode(int code);
    // The higher bar start relative to the floor's top.
    int TopElevation() const;
    sys::Point3d BarDirection() const { return barDir; }
    const sys::RebarAltSpacingSpec& GetSpec() const { return spec; }
    // "面加筋 L1 图层3", or "底加筋 L1(3个) 图层3" for count objects (room for 200 characters).
    void ListText(wchar_t* out, int count) const;
    // Same label, kind, spec and layer: one line of the raft panel's list.
    bool SameListEntry(const ZrdAddRebar& other) const;

    // Geometry: the outline's four corners (first bar start and end, last bar end and start),
    // the number of bars, the line of every bar from the first to the last (shifted ends: the
    // outer bars moved in by the direction's perpendicular), and where the label goes.
    void Outline(std::vector<sys::Point2d>* out) const;
    int BarCount() const;
    struct BarLine {
        sys::Point3d start, end;
    };
    void BarLines(std::vector<BarLine>* out, bool shiftedEnds) const;
    sys::Point2d LabelPoint() const;

    // Completes an object whose firstStart, lastStart, barDir, spreadDir and lengths the caller
    // set from a drawn range: mode 0 added top bars, 1 added bottom bars, 2 other bars. The
    // side covers ("a,b" or one value for both) lengthen the bars; false when the bars would
    // be shorter than 50 mm, and the object must not be made.
    bool SetUpRange(const wchar_t* labelText, const wchar_t* notation, const wchar_t* sideCovers,
                    const wchar_t* startDistance, int mode);

    // Drawing: the layer's colour word (bits 0-7 red), the plan drawing shared by the entity's
    // slot and the option drawing (lines filled when empty), and the two slots.
    std::uint32_t LayerColour() const;
    void DrawPlan(sys::WorldDraw* draw, std::uint64_t mode, int option, std::vector<BarLine>* lines) const;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The options' second 32-bit word: bit 0 at all, bit 1 bottom, pit and pier layers, bit 2
    // top, bit 3 middle layers.
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;

    // The kind's name ("筏板:筏板面筋").
    const wchar_t* DisplayName() const override;
    // The layer follows the kind (the document's current layer for the user's added bars);
    // the argument is not used.
    void SetLayer(int layer) override;
    // 2 the plan box, 4 the outline as a polyline, 1001 the floor's seismic grade, 1002 its
    // foundation concrete grade.
    bool GetProperty(int key, void* out) const override;
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option) override;
    // With partitions, only what lies in the selected one.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions);
    bool IsXDirection() const { return (kindFlags & kYDirection) == 0; }

    // The user's added top and bottom bars (kinds 11 and 12) lay their groups anew over the
    // floor's cached raft groups; every other kind keeps its groups.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // The cached contexts of the raft groups under the object (one of its corners inside
    // one of a group's rafts), built on first use.
    void FindCalcContexts(std::vector<RaftCalcContext*>* out) const;
    bool IsOutlineOnly() const { return (kindFlags & kOutlineOnly) != 0; }
    bool IsVerticalSpread() const { return (kindFlags & kVerticalSpread) != 0; }

    ChildRebar defaultGroup;
    std::wstring label;
    std::wstring memberLabel;
    std::uint8_t kindFlags = 0;
    sys::RebarAltSpacingSpec spec;
    std::vector<ChildRebar> groups;
    sys::Point3d firstStart, lastStart;
    std::uint32_t firstLength = 0;
    std::uint32_t lastLength = 0;
    sys::Point3d barDir, spreadDir;

private:
    void ReadRecord(sys::ReadStream& s);
    void LinkGroups();
};

// The text height of a role of the groups' annotation: 1 number, 2 joint, 3 length, 4 hook.
int RaftTextHeight(int role);
// A 100 mm triangle whose tip is the middle of the edge from a to b, pointing towards b.
void DrawDirectionMark(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b);

} // namespace nostrel
