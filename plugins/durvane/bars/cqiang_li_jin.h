// CQiang_LiJin: the vertical bars (立筋) of a wall member: a group of bars that share grade and
// diameter, the joint at their lower end, their bent ends and their dowel data, one
// QiangBarPoint per bar. Dowels (插筋), which reach from below the floor's bottom up into the
// wall, are bars of this class with a dowel depth and stub height. Each bar keeps the handles
// of the vertical bar entities above and below it, set by the floor-connection passes.
//
// Record (version 9; var the signed var-int, varu the unsigned one):
//   byte 9 | uint64 owner | grade byte | diameter byte | varu jointKind | varu jointLength |
//   var topLeg | var bottomLeg | var dowelDepth | var dowelStub | name (counted UTF-8) |
//   var points, per point: bottom (3 doubles), top z (double), direction angle (float),
//   byte bottomLegSide, byte topLegSide, offset x, y (floats), uint64 upperLink, lowerLink
// Versions 2 to 8 keep older layouts (see Read); 0 and 1 hold nothing after the version.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/bars/wall_bar.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace durvane {

// One vertical bar of the group. The top of an ordinary bar is measured from the top of the
// storey (its real top adds the storey height of the owner wall's floor); a dowel's is real.
struct QiangBarPoint {
    sys::Point3d bottom;
    sys::Point3d top;
    sys::Point2d direction;     // unit plan vector along which the bends point
    bool bottomLegSide = false; // the bottom bend points along direction (else against it)
    bool topLegSide = false;
    sys::Point2d offset; // from this bar to the bar below it (the crank at a lap)
    std::uint64_t upperLink = 0;
    std::uint64_t lowerLink = 0;

    // Bottoms and tops within squared distance 2, directions and offsets within a squared
    // difference of 0.001, equal sides and links.
    bool Equals(const QiangBarPoint& other) const;
};

// +1 when the point's bottom (top) bend points along its direction, else -1.
int QiangSideSign1(const QiangBarPoint& point);
int QiangSideSign2(const QiangBarPoint& point);

// The storey height of the owner wall's floor, 3000 when the wall or its floor is gone.
int StoreyHeightOfOwner(std::uint64_t ownerId);

class CQiang_LiJin final : public WallBar {
public:
    static constexpr int kVersion = 9;
    static constexpr std::int32_t kStraightEnd = 65535;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CQiang_LiJin() = default;
    // A bar of the wall ownerId with the defaults of a generated bar and the mark made of the
    // spacing, the dowel depth and the bottom leg (those three serve the mark only).
    CQiang_LiJin(std::uint64_t ownerId, unsigned spacing, unsigned dowelDepthForMark, int bottomLegForMark);

    // topLeg and bottomLeg 150, no dowel, joint kind 1 with length 0.
    void SetDefaults();

    // ---- sys::HandledObject ----
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // The joint length is not compared.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Versions 0 to 9; "err" above 9. A record that does not read leaves the bar as it was.
    void Read(sys::ReadStream* stream) override;

    // ---- drawing (cqiang_li_jin_matching.cpp) ----
    // Colour (255, 0, 0) in mode 2, else (255, 116, 2); then DrawBars.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // Every bar as a tube with its bends, the bars above that continue it, and for ordinary
    // bars the joint marks and the guide lines where no dowel stands under a bar.
    void DrawBars(sys::WorldDraw* draw) const;

    // ---- sys::ZrRebarBase ----
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* groups, int) const override;
    // In a list by partition, the bars whose plan position lies in it; the group count as
    // without one.
    int GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const override;
    void AppendDescription(std::wstring* text) const override;
    void DescribeShape(Perform* visitor, int, int) const override;
    bool ApplyEdit(int code, const wchar_t* text) override;

    // ---- WallBar ----
    bool LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const override;

    // ---- WallBar ----
    // dowelDepth + dowelStub is not 0 (the wall code's QiangRebarOffsetsUnbalanced).
    bool IsDowel() const override;
    // A bar of joint kind 0 continues the bar below and is counted with it.
    bool ListedWhenOrdinary() const override { return jointKind != 0; }

    // ---- copies ----
    // As Clone without the points; "err" for a target of another class.
    CQiang_LiJin* CopyAttributesTo(sys::HandledObject* target) const;
    // CopyAttributesTo, then a copy of point i appended.
    CQiang_LiJin* CopyWithPoint(sys::HandledObject* target, int i) const;

    // ---- links and elevations ----
    int TopElevation(int i) const;
    int OwnerStoreyHeight() const;
    // The bar entities of the open database linked above and below bar i; null when there is
    // none, above when this bar ends at its top, below when that bar does.
    const CQiang_LiJin* UpperBar(int i) const;
    const CQiang_LiJin* LowerBar(int i) const;
    int UpperJointKind(int i) const;
    sys::GradeDiameter LowerGradeDiameter(int i) const;
    // The bar above bar i when it continues it without a joint; j its matching point.
    const CQiang_LiJin* ContinuingBarAbove(int i, int& j) const;
    // The top of bar 0 lies under an opening of the owner wall (its key 25), below the
    // opening's top; never for joint kind 7 or a bar without points.
    bool EndsBelowWallItem() const;
    int FindPoint(const sys::Point2d& p) const;
    int FindOffsetPoint(const sys::Point2d& p) const;

    // ---- matching (cqiang_li_jin_matching.cpp) ----
    // The two entities describe bars of one shape, length and joints. A bar without points
    // matches nothing.
    bool IsSameBarAs(const sys::HandledObject* other) const;
    // The looser test of the rebar editing form: 1 or 0. A bar without points merges with
    // nothing but itself.
    int CanMergeWith(const sys::HandledObject* other) const;
    // Appends copies of the other's points.
    void AppendPointsOf(const CQiang_LiJin& other);

    // ---- rebar list ----
    int LeadLengthCount() const;
    // This bar's joint into a sketch record (kinds 0 and 7 write nothing).
    void MarkJointSegment(sys::RebarShapeVertex& record) const;

    sys::GradeDiameter spec;
    std::uint8_t jointKind = 0;
    std::uint16_t jointLength = 0;
    std::int32_t topLeg = 0;
    std::int32_t bottomLeg = 0;
    std::int32_t dowelDepth = 0;
    std::int32_t dowelStub = 0;
    std::wstring name = L"立筋";
    std::vector<QiangBarPoint> points;

private:
    bool HasPoint(int i) const { return i >= 0 && static_cast<std::size_t>(i) < points.size(); }
    std::int32_t FirstBarLength() const;
};

// One of the wall's committed vertical bars is a dowel with a point within 1 mm in x and y.
bool DowelAtPoint(const QiangBarPoint& point, const sys::HandledObject& wall);

// A leg value that is a bend: neither 0 nor 65535.
inline bool IsBendLeg(std::int32_t leg) {
    return leg != 0 && leg != CQiang_LiJin::kStraightEnd;
}

} // namespace durvane
