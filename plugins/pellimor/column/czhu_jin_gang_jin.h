// CZhuJin_GangJin: one group of alike longitudinal bars of a column on one floor: the dowels
// below it (插筋), its own bars (the body) or the top pieces a construction column sends
// into the member above. S_X_ZhuJin holds what the bars share, one ZhuJinRun each bar.
//
// Record (version 5): u8 5 | u64 ownerId | bar set: u8 jointType, u16 jointLength, u8 grade,
// u8 diameter, i32 topHook, u8 isDowel, i32 dowelBend, i32 jointHeight, i32 dowelDepth |
// u16 n runs, each f64 x, y, bottom, top, f32 crank x, y, f32 bend angle, u8 bottom and u8
// top bend sense, u64 upper and u64 lower bar id | text description.
// Versions 0 and 1 hold nothing after the version; 2 an older layout of point lists; 3 two
// spare bytes after the bar set and, like 4, only the upper id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {
class Transaction;
}

namespace pellimor {

class CZhuGouJian;
struct ColumnBarPlan;
class CZhuJin_GangJin;

// One of the column's bars is a dowel with a run at the point (column coordinates, within 1).
bool ColumnHasDowelAt(const sys::Point2d& p, const CZhuGouJian& column);

// Top-end words of a bar set.
constexpr std::int32_t kTopContinues = 0;
constexpr std::int32_t kTopMechanical = 1;
constexpr std::int32_t kTopStraight = 0xFFFF;

// The kind of a top-end word: 0 continues, 1 mechanical anchorage, 9 straight end, 10 a bend
// whose length is the word itself.
enum TopMarkKind : int { kMarkContinues = 0, kMarkMechanical = 1, kMarkStraight = 9, kMarkBend = 10 };
int TopMarkKindOf(std::int32_t topHook);

class S_X_ZhuJin {
public:
    S_X_ZhuJin() = default;
    virtual ~S_X_ZhuJin() = default;
    S_X_ZhuJin(const S_X_ZhuJin&) = default;
    S_X_ZhuJin& operator=(const S_X_ZhuJin&) = default;

    virtual void Write(sys::WriteStream& stream) const;
    // version: of the enclosing record (below 4, two spare bytes follow).
    virtual void Read(sys::ReadStream& stream, int version);

    bool Equals(const S_X_ZhuJin& other) const;
    void Assign(const S_X_ZhuJin& other) { *this = other; }
    int StoredJointType() const { return jointType; }

    // The top-end word read as a mark: its kind (TopMarkKind), and the signed explicit
    // length of a bend mark (0 for the other kinds).
    int MarkKind() const { return TopMarkKindOf(topHook); }
    int MarkValue() const { return MarkKind() == kMarkBend ? topHook : 0; }
    void SetMark(std::int32_t mark) { topHook = mark; }
    void CopyMark(const S_X_ZhuJin& other) { topHook = other.topHook; }
    // The end's treatment code, stored right after the mark word.
    void SetEndCode(std::uint8_t code) { jointType = code; }

    std::uint16_t jointLength = 10;
    std::int32_t jointHeight = 10;
    bool isDowel = true;
    std::int32_t dowelDepth = 10;
    std::int32_t dowelBend = 0; // 0 and 0xFFFF: no bend
    sys::GradeDiameter gradeDiameter;
    std::int32_t topHook = kTopContinues;
    // 0 none, 1 对焊, 2 套筒, 3 搭接, 4 单面焊, 5 双面焊, 6 正反套; 101 to 106 the same, chosen by
    // bar size.
    std::uint8_t jointType = 0;
};

struct ZhuJinRun {
    sys::Point2d position; // in the column's own plan coordinates
    double bottom = 0;     // above the floor bottom
    double top = 0;        // above the floor bottom for dowels and top pieces, else above the storey top
    sys::Point2d crankOffset;
    sys::Point2d bendDirection;
    bool bottomBendPositive = true;
    bool topBendPositive = true;
    std::uint64_t upperBarId = 0;
    std::uint64_t lowerBarId = 0;

    bool Equals(const ZhuJinRun& other) const;
    // The side the bottom (top) bend turns to: +1 towards +x, else -1.
    int BottomHookSideSign() const { return bottomBendPositive ? 1 : -1; }
    int HookSideSign() const { return topBendPositive ? 1 : -1; }
};

class CZhuJin_GangJin final : public sys::ZrRebar {
public:
    static constexpr int kRecordVersion = 5;
    static const sys::ClassDescriptor ClassDesc;

    CZhuJin_GangJin() = default;
    explicit CZhuJin_GangJin(const CZhuGouJian& column);
    ~CZhuJin_GangJin() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    bool GetProperty(int, void*) const override { return false; }
    // Red in colour mode 2, else cyan, whatever the bar's own colour; then the bars.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // Each run as a tube through its ends and bends, the bar that passes on through the joint
    // above, the joint marks and the starter from the floor to a body bar without a dowel.
    void DrawBars(sys::WorldDraw* draw) const;

    // ---- the rebar list ----
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring* text) const override;
    void DescribeShape(sys::ZrRebarBase::Perform* visitor, int, int) const override;
    // Column 1 a length (the lower bend or the top bend), 4 the bar, 5 the description; true
    // when something changed.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // ---- linked bars (a missing bar or owner counts as none) ----
    const CZhuJin_GangJin* UpperBar(int n) const;
    const CZhuJin_GangJin* LowerBar(int n) const;
    const CZhuJin_GangJin* ContinuousUpperBar(int n, int* run) const;
    const CZhuJin_GangJin* BarAboveJoint(int n) const;
    // -1 without an upper bar.
    int UpperJointType(int n) const;

    // ---- elevations and positions ----
    const CZhuGouJian* Owner() const;
    std::int32_t OwnerStoreyHeight() const;
    std::int32_t OwnerTopOffset() const;
    std::int32_t RunTopLevel(int n) const;
    // Absolute: run top, run bottom, member bottom, member top; nothing without an owner.
    void RunElevations(int n, std::int32_t* runTop, std::int32_t* runBottom, std::int32_t* memberBottom,
                       std::int32_t* memberTop) const;
    sys::Point2d RunWorldPosition(int n) const;
    int FindRunAt(const sys::Point2d& world) const;
    int FindRunAtTop(const sys::Point2d& world) const;

    // ---- bar size, joint, length ----
    sys::GradeDiameter RunDetailSpec(int n) const;
    // The bar the list shows: the larger bar beyond the next joint with "钢筋小变大".
    sys::GradeDiameter EffectiveGradeDiameter(int n) const;
    sys::GradeDiameter LowerBarSpec(int n) const;
    int JointType() const;
    // A bar of the column's own body that runs on into the bar above without a joint.
    bool IsPlainContinuing() const { return JointType() == 0 && !barSet.isDowel; }
    std::int32_t CutLength() const;
    bool OwnerUnderRoof() const;
    void FillJointMark(sys::RebarShapeVertex& vertex) const;
    // Whether the other bar group has bars of the same shape, size and joints, so that the
    // two can be listed as one.
    bool IsSameBar(const sys::HandledObject* other) const;
    int Layer() const override { return 0; }
    bool OnEditEvent(int, std::uint32_t) override { return false; }

    // Fills the bar set and appends one run from the plan: kind 0 dowel, 1 body, 2 top piece.
    void InitFromPlan(const ColumnBarPlan& plan, const CZhuGouJian& column, int kind);
    // A bar holding run n alone (appended to a given target's runs), with the bar of the
    // column's section dot at its position.
    sys::HandledObject* CloneRun(sys::HandledObject* target, int n) const;
    void AppendRuns(const CZhuJin_GangJin& other);
    // A top piece of a secondary construction column: a dowel-type set with runs whose owner
    // is such a column and whose first run starts above the column's bottom offset.
    bool HasBottomLap() const;

    S_X_ZhuJin barSet;
    std::wstring description;
    std::vector<ZhuJinRun> runs;

private:
    void ReadRecord(sys::ReadStream& stream);
};

// The column bar stored under id as the transaction sees it (a column computed earlier in the
// same batch holds its new bars and links only there until the commit), else as the database
// holds it; null for no object or one of another class.
const CZhuJin_GangJin* ReadColumnBar(sys::Transaction* transaction, std::uint64_t id);

} // namespace pellimor
