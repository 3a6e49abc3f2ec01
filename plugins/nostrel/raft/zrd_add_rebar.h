// The raft rebar object (ZrdAddRebar, family 基础钢筋): one set of parallel raft bars on a
// floor, described by its first and last bar lines, a spacing and its bar groups
// (ChildRebar), which carry the bars' ends, joints and label positions. Its record is version
// 3 of "NOSTREL:ZrdAddRebar".
//
// The computation of the user's added top and bottom bars is in calc/zrd_add_rebar_compute.
//
// The groups' geometry is in zrd_add_rebar_group_geometry, their plan annotation in
// zrd_add_rebar_group_annotation and their shape sketch in zrd_add_rebar_group_sketch.
//
// The edits are in zrd_add_rebar_edits, zrd_add_rebar_properties and raft_bend_spec.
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
struct Bound3d;
class EntityPropertyList;
class Grip;
struct GripDragData;
struct Matrix44;
class Variant;
class GripArray;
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
    static constexpr int kUBars = 6;
    static constexpr int kSideBars = 5;

    struct BarLine {
        sys::Point3d start, end;
    };

    // A run of neighbouring bars of the object sharing their ends and joints.
    class ChildRebar final : public sys::ZrRebarBase {
    public:
        static constexpr std::uint8_t kEvenBars = 0x01;
        static constexpr std::uint8_t kOddBars = 0x02;
        static constexpr std::uint8_t kExplicitRange = 0x04;
        static constexpr std::uint8_t kOnPlane = 0x08;
        static constexpr std::uint8_t kStartPerEnd = 0x10; // startExt holds two int16: first, last bar
        static constexpr std::uint8_t kEndPerEnd = 0x20;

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

        // Geometry, from the owner's plain bar lines. A bar polyline holds the start legs from
        // the outermost point in, the bar's start and end, then the end legs outwards.
        void BarPolyline(std::vector<sys::Point3d>* out, int bar, const BarLine& line, bool in3d) const;
        // The straight lengths of the group's first and last bar; both the larger when they
        // differ by less than 6. The owner's lines are built when lines is null.
        void EndLengths(int* first, int* last, const std::vector<BarLine>* lines) const;
        // The bar that stands for the group in plan (z 0); answers its point count e + f + 2.
        int RepresentativeBar(int e, int f, std::vector<sys::Point3d>* out, const std::vector<BarLine>& lines) const;
        // The grip where the number sits, with the id (index + 1) << 8.
        void AddGrip(sys::GripArray* grips, int index, const std::vector<BarLine>& lines) const;
        void MoveGrip(const sys::Point2d& to, const std::vector<BarLine>& lines);
        // The middle bar's straight part cut at its joints.
        void BarPieces(std::vector<std::vector<sys::Point3d>>* out, const std::vector<BarLine>& lines) const;
        // Whether a piece of the middle bar lies in the partition the list shows (U bars: the
        // second point of each piece).
        bool HitTest(const sys::PartitionObj& partitions, const std::vector<BarLine>& lines) const;
        // One bar in 3D with its legs, end symbols and joint marks (option & 3: highlighted).
        void Draw3d(sys::WorldDraw* draw, int bar, const BarLine& line, unsigned option) const;
        // The group's diameter: the spec's second with kOddBars, else its first.
        int BarDiameter() const;
        sys::GradeDiameter BarSpec() const;
        // The straight length of a bar's 3D polyline.
        int StraightLength(int bar, const std::vector<BarLine>& lines) const;

        // Rebar edits on the group. ExtendEnd lengthens (or, negative, shortens) one end and
        // keeps the joints that still fit; BreakAt cuts the group at a point along its plan
        // bar (joint 0) or at joint joint − 1 into itself and *piece, overlapping by a + b,
        // and answers whether it cut; LayOutJoints lays the joints out from stock lengths.
        void ExtendEnd(bool atStart, int amount);
        bool BreakAt(const sys::Point2d& point, int a, int b, int joint, ChildRebar* piece);
        void LayOutJoints(const std::vector<int>& stock, bool reverse);
        // The joint-list edits of the in-place texts and grips: joint k removed, the segment
        // before joint k (k at the joint count: the tail) made value long, a typed joint
        // inserted before joint k (its position the typed distance), and the joints that no
        // longer fit the bar lines dropped.
        void RemoveJoint(int k);
        void SetSegmentLength(int k, int value);
        void InsertJoint(RaftJoint joint, int k);
        void TrimJoints(const std::vector<BarLine>& lines);

        // The plan drawing of the group with its number, spec, legs, joints and piece
        // lengths; bit 0 of drawFlags adds the neighbours' joint guide; noKeys (or a CAD
        // sink) leaves out the text keys and the lock star.
        void DrawPlan(sys::WorldDraw* draw, int index, const std::vector<BarLine>& lines, std::uint32_t colour,
                      int drawFlags, bool noKeys) const;

        // The shape sketch of the host's rebar list.
        void DescribeShape(Perform* visitor, int width, int height) const override;
        void DescribeShapeIn(Perform* visitor, int width, int height, const sys::PartitionObj* partition) const override;
        // The piece of a spliced group inside the partition the list shows, with the straight
        // lengths of its first and last bar (always filled); false: the whole group.
        bool PartitionPiece(const sys::PartitionObj* partitions, ChildRebar* piece, int* first, int* last) const;
        void SketchShape(Perform* visitor, int width, int height, int firstLength, int lastLength, int count) const;
        // The straight part's vertices from vertices[k]; answers the next vertex index.
        int SketchStraightPart(sys::RebarShapeVertex* vertices, int k, int a, int b, int count) const;
        struct JointPieceGroup {
            int length = 0;
            int count = 0;
            int after = 0;   // the joint after the pieces, an index into joints
            int before = -1; // the joint before them, -1 for none
        };
        // Equal runs of pieces between joints; answers the straight length they cover.
        int JointPieces(std::vector<JointPieceGroup>* out) const;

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

    // The preview of the added-bar command (zrd_add_rebar_jig.h).
    class AddJig;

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
    // The drawing with the whole mode word: bit 0 highlighted; when its upper 32 bits are all
    // ones its lower 32 bits are a display level (levels 1 to 4 draw the outline alone, in
    // white), else the level is 0.
    void WorldDraw(sys::WorldDraw* draw, std::uint64_t mode);
    static int DisplayLevel(std::uint64_t mode);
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
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // With partitions, only what lies in the selected one.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions);
    bool IsXDirection() const { return (kindFlags & kYDirection) == 0; }

    // The property pane (类型, 编号, 标高(m), 规格; 加筋类型 also taken), the grips (the four
    // corners while both bar ends lie level, and each group's), the in-place text edits of the
    // plan annotation's keyed texts, and moves, turns and mirrors.
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    void SetTextField(int field, const wchar_t* text, int option) override;
    // A corner grip (1 first bar start, 2 its end, 3 last bar end, 4 last bar start) moved
    // to the plan point w; view unit: model length of one screen unit.
    void MoveCorner(int grip, sys::Point2d w, double viewUnit, bool commit);

    // The host's seven rebar edits (extend, break, join, explode, merge, combined join, set
    // end), found through the editor's pick on the groups' pick drawings. Radial and U bars
    // take none of the group edits.
    int SupportedEdits() const override { return 0x7F; }
    void ExtendRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* length) override;
    void BreakRebar(sys::Transaction* transaction, const sys::Point3d& point, const wchar_t* text) override;
    void JoinRebar(sys::Transaction* transaction, const sys::Point3d& pick, sys::ZrRebarOwner* other,
                   const sys::Point3d& otherPick) override;
    void ExplodeRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) override;
    void MergeRebar(sys::Transaction* transaction, const std::uint64_t* handles, int count, const sys::Bound3d& box,
                    const wchar_t* text) override;
    void CombineRebar(sys::Transaction* transaction, bool reverse, const sys::Bound3d& box,
                      const wchar_t* length) override;
    void SetRebarEnd(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) override;

    // The same edits on the hit ids of the pick drawings (((group + 1) << 7) | part).
    ChildRebar* GroupOfHit(std::uint64_t id);
    void ExtendPicked(std::uint64_t id, int amount);
    void BreakPicked(std::uint64_t id, const sys::Point2d& point, int a, int b);
    // along: how far the second pick lies along the bars from the first.
    void JoinPicked(std::uint64_t first, std::uint64_t second, double along);
    void ExplodePicked(std::uint64_t id);
    void MergePicked(const std::vector<std::uint64_t>& ids);
    void CombinePicked(const std::vector<std::uint64_t>& ids, const std::vector<int>& stock, bool reverse);
    void SetEndsPicked(const std::vector<std::uint64_t>& ids, const wchar_t* text);

    // The user's added top and bottom bars (kinds 11 and 12) lay their groups anew over the
    // floor's cached raft groups; every other kind keeps its groups.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // What ComputeRebar does once the module has handed the calculation over (calc/).
    void LayOutAddedBars(const std::vector<sys::PartitionEdge>* edges, sys::PartitionObj* partitions,
                         int startTick);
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

// The pick drawings of the rebar edits: each group's start half ((g + 1) << 7 | 1) and end
// half ((g + 1) << 7); its straight part ((g + 1) << 7) and joints ((g + 1) << 7 | k + 1).
void DrawGroupEndsForPick(sys::WorldDraw* draw, sys::Entity* object);
void DrawGroupJointsForPick(sys::WorldDraw* draw, sys::Entity* object);
// A length the user typed for a bar (100, la, 35d) on the current floor; 0 when it does not
// evaluate.
int EvaluateBarLengthText(const wchar_t* text, const sys::GradeDiameter& bar);

// The rectangle the placement jig draws from three picks and the cursor.
void PlacementRectangle(const sys::Point2d picks[3], const sys::Point2d& cursor, sys::Point2d out[4]);
// Fits a free sketch's points into a box of W by H (y downwards).
void SpreadSketchPoints(std::vector<sys::Point2d>& points, double W, double H);
// a alone when b is 0 or within 1 of a, else "a~b"; whole numbers, nothing for 0.
std::wstring RangeText(int a, int b);
// The project's bend adjustment in bar diameters for a bend of the given degrees (0 without
// a document).
float ProjectBendFactor(int degrees);

// The text height of a role of the groups' annotation: 1 number, 2 joint, 3 length, 4 hook.
int RaftTextHeight(int role);
// A 100 mm triangle whose tip is the middle of the edge from a to b, pointing towards b.
void DrawDirectionMark(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b);

} // namespace nostrel
