// CZhuGouJian: the column member (柱), one per column and floor. It holds a copy of the items
// of the column detail drawing it was placed from, the placement of that section in plan,
// its ZhuSection, the ids of its longitudinal-bar and stirrup-set entities, its cap and its
// own settings (number, grades, type, lean). Other objects are reached by id through the
// open database each time; a missing one counts as absent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/column/zhu_section.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/biao_zhu_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/detail/jv_xing_base.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class VectorImage;
}

namespace pellimor {

class ZhuDaYang;

class CZhuGouJian final : public sys::ZrRebarOwner {
public:
    static constexpr int kRecordVersion = 18;
    static const sys::ClassDescriptor ClassDesc;

    CZhuGouJian();
    // A column of the detail on the current floor: its items copied, its densified zones
    // from the floor's settings; number, placement, lean, grades and elevations default.
    explicit CZhuGouJian(const ZhuDaYang& detail);
    ~CZhuGouJian() override;
    CZhuGouJian(const CZhuGouJian&) = delete;
    CZhuGouJian& operator=(const CZhuGouJian&) = delete;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;

    // A copy into the target (a new column when null; "err" for another class).
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    // The version-18 record; Read takes versions 0 to 18 ("err" above, or when cut short).
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    // Key 1 {top, bottom} elevations on its floor (the bottom -2147483647 while the footing
    // thickness is an assumed one), 2 and 3 the plan and solid box of its first outline, 4 that
    // outline in plan as a one-element list, counter-clockwise, 6 its height, 23 its type, 24
    // and 25 the outline's vertex count and vertices, 26 frame column, 27 stirrup cover, 28 the
    // outline's points appended (a list of point lists), 29 the levels under its roof-limited
    // top, 30 foundation support, 31 the part under a band, 32 the outline at an elevation,
    // 1001 and 1002 the grades, 1007 a line's crossings with its body, 1008 the body's first
    // cut by a vertical plane, 1009 the body's faces, 1010-1013 the additional polylines, 1014
    // their chord at an elevation, 1015 leaning. The query forms are in column_queries.h.
    bool GetProperty(int key, void* out) const override;
    // The additional outline polylines in plan.
    std::vector<std::vector<sys::Point2d>> PlanPolylines() const;
    // The first outline in plan coordinates, counter-clockwise; empty without an outline.
    std::vector<sys::PolyVertex> PlanOutline() const;
    // The first outline in plan as points, in its own order: a circular outline as 16 points
    // on its circle from the +x axis, otherwise every vertex and, along an arc edge, a point
    // every pi/8 of its sweep.
    std::vector<sys::Point2d> PlanOutlinePoints() const;

    // The base rows, then number, name, footing thickness, stirrups, stirrup cover, footing
    // stirrups, foundation support and type under "柱", and the top and bottom elevations,
    // concrete grade, seismic grade and roof-line control under "构件"; elevations in metres
    // against the current floor, the actual one in brackets.
    void GetProperties(sys::EntityPropertyList* list) override;
    // The base rows, then (unless locked) the column's rows. The top and bottom edits show
    // the new text in the value and carry the offset to the columns standing on this one or
    // under it (for a name without "TZ" or "GZ").
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    const wchar_t* DisplayName() const override { return L"柱"; }
    // In its own pen colour (after a calculation: the colours of capped tops), by the sink's
    // render mode: 0 the plan, 1 the solid with the formwork face flags, 2 and 3 the edges
    // (3 also the section polylines as walls); then the cap in every mode.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // What a floor's loop asks for before it draws a column (a sys::DrawPrefetch): the
    // outline records and the cap's lines, then the outlines' vertices.
    static void PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step);
    void DrawPlan(sys::WorldDraw* draw);
    void DrawSolid(sys::WorldDraw* draw);
    void DrawEdges(sys::WorldDraw* draw);
    // The floor's CAD export: the options record {leading word, flags}; flags 0x10 the outlines
    // (then 0x40 the continuation-bar schedule and 0x20 the dowel schedule), else nothing.
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    void DrawCad(sys::WorldDraw* draw, const void* options);
    // While "柱/柱筋详图" is shown, from the plan drawing (its matrix the placement): the bar
    // dots with their diameters and top bends, and beside the column the rows of its bars and
    // stirrup sets with their sketches. Pushes and pops its own matrix; leaves the pen white.
    void DrawBarDetailOverlay(sys::WorldDraw* draw);
    // The layout drawing (排布图) of "上接" (its own bars and stirrup sets) or "插筋" (its dowels
    // and base-zone sets), any case: with a null target (a sys::VectorImage) only whether it
    // offers one; else the section, the stirrup legend and the bar table fitted to 700 by 400
    // into the target. False for any other category.
    bool ExportLayout(const wchar_t* name, void* context) override;
    // The three pieces of the layout drawing (kind 0 own, 1 dowels), each into its image.
    void LayoutSectionImage(int kind, sys::VectorImage& image) const;
    void LayoutStirrupLegend(int kind, sys::VectorImage& image) const;
    void LayoutBarTable(int kind, sys::VectorImage& image) const;
    void SetTextField(int, const wchar_t*, int) override {}
    void Reserved13(sys::Grip*, const wchar_t*) override {}
    void Reserved15(void*, void*, int) override {}
    // The column shows on every layer.
    int Layer() const override { return 0; }
    bool OnEditEvent(int, std::uint32_t) override { return false; }

    // Unless locked: the old rebar erased, then the bars and (unless the column below carries
    // them) the stirrup sets made and added to the column's floor, core sets last.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // What ComputeRebar does once the module has handed the calculation over (columncalc/).
    void LayOutRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                     sys::PartitionObj* partitions, int startTick);
    // Continuation bars with a joint, hoops then ties outside the foundation zone (core last),
    // dowels, the same in the foundation zone, the cap's bars.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The same restricted to the selected partition (by each bar's first point in plan).
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const;
    // The host's move, rotation and mirror: the placement (and the cap) follow the matrix,
    // and the rebar is erased in a transaction of its own; the column takes the uncomputed
    // colour until it is computed again.
    void TransformBy(const sys::Matrix44& matrix) override;
    // Forgets the ids (handed out when a list is given) and takes the uncomputed colour.
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    // Erases the rebar through the transaction (none: only forgets it).
    void EraseRebar(sys::Transaction* transaction);

    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return locked != 0; }
    int IsCalcExcluded() const override { return 0; }
    // Its own grade, else its floor's.
    int ConcreteGrade() const override;
    int SupportedEdits() const override { return kEditNumber; }
    // The columns of the group, in plan order (in rows when the first two lie further apart
    // in x than in y, else in columns), each take the pattern's next number.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;
    sys::Grip* AddGrip(const sys::Point3d&) override { return nullptr; }
    // While "柱/柱名称" is shown: the label's grip (index 1) off the upper-right corner of the
    // first outline's plan box.
    void GetGrips(sys::GripArray* grips) override;
    // The label grip moves the label offset by the drag.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    // With the Ctrl key held a capped column opens its cap editor; without it a column with
    // rebar opens the rebar editor (柱编辑), except in the formwork edition.
    void OpenEditor() override;

    // ---- the partial comparisons of the detail editing ----
    bool SameSectionItems(const CZhuGouJian& other) const;
    bool SameOutlineAndDots(const CZhuGouJian& other) const;
    // First outlines and bar dots alike within 10 mm (bulges within 0.001), in list order.
    static bool SameSectionShape(const CZhuGouJian& a, const CZhuGouJian& b);

    // ---- derived values ----
    // The stored type, or for none 3 (框架柱) when the name holds "KZ", else 4 (暗柱).
    int ColumnType() const;
    bool IsFrameColumn() const { return ColumnType() == 3; }
    bool HasBars() const { return !barRebarIds.empty() || !stirrupRebarIds.empty(); }
    // Neither "TZ" nor "GZ" in the name.
    bool IsPlainColumnName() const;
    std::int32_t EffectiveStirrupCover() const;
    std::int32_t TieCover() const;
    // The grades of the column's floor (the project's when its block names no floor).
    std::uint8_t FloorConcreteGrade() const;
    // The row 砼强度: "C30", or "按楼层(C30)" with the floor's grade.
    std::wstring FloorConcreteText() const;
    std::wstring ConcreteText() const;
    std::int32_t FloorSeismicGrade() const;
    std::int32_t SeismicGrade() const;
    // Sets the section's notation and the stirrup items that followed the old one.
    void SetStirrupSpec(const sys::RebarAltDenseSpacingSpec& notation);
    void DetachCap(sys::Transaction* transaction);
    bool HasCap() const { return cap.Owner() != nullptr; }
    // The first outline is a circle: two vertices, both bulges within 0.01 of 1.
    bool IsCircularColumn() const;
    // Its own circular-stirrup mode, else the project's.
    int CircularStirrupMode() const;
    // Of its longitudinal bars other than dowels: 1 all capped at the top (also none), 2 some,
    // 0 none.
    int CapStatus() const;

    // ---- lean ----
    bool IsInclined() const;
    void ApplyTiltToPoint(sys::Point2d& point) const;
    void ApplyTiltToPolyline(std::vector<std::vector<sys::Point2d>>& polylines) const;
    sys::Point2d TiltShiftAt(std::int32_t a, std::int32_t b) const;
    std::int32_t TiltedLength(std::int32_t a) const;
    std::int32_t TiltedVertical(std::int32_t a) const;
    double TiltAngle() const;
    sys::Point3d TiltAxis() const;
    // Bar points to the world: the matrix applied, then this column's lean by height (a: its
    // height); with an upper column, the points after the first one at this column's top
    // lean from there as the upper column does.
    void TiltPoints3d(sys::Point3d* points, int n, std::int32_t a, const sys::Matrix44& matrix,
                      const CZhuGouJian* upper) const;
    // The same for (x, height) points of an elevation view whose column bottom lies at b.
    void TiltPointsElevation(sys::Point2d* points, int n, std::int32_t a, std::int32_t b,
                             const CZhuGouJian* upper) const;

    // ---- fields ----
    // The fields a plan frame reads of every column come first, up to the cap (whose owner
    // opens it), so that a floor's frame reads five neighbouring cache lines of each column
    // instead of seven scattered over its twelve: on a floor of 10 000 columns the frame reads
    // them from memory.
    sys::Matrix44 placement;
    std::vector<BianKuang_Base> sectionOutlines;
    sys::Point2d tiltDirection;
    double tiltOffset = 0;
    std::vector<std::uint64_t> stirrupRebarIds;
    std::vector<std::uint64_t> barRebarIds;
    std::uint16_t markerFlags = 0; // copied and compared, never stored
    std::uint8_t locked = 0;
    std::uint8_t columnType = 0;
    std::vector<JvXing_Base> sectionRectangles;
    CZhuMao_ZuJian cap;
    std::vector<GuJin_Base> sectionStirrups;
    std::vector<DianJin_Base> sectionBarDots;
    std::vector<BiaoZhu_Base> sectionAnnotations;
    std::vector<std::vector<sys::Point2d>> sectionPolylines;
    ZhuSection section;
    sys::Point2d labelOffset;
    std::int32_t circularStirrupMode = 0; // 0: the project's; neither stored nor copied
    std::uint8_t concreteGrade = 0;       // 0: the floor's
    std::uint8_t seismicGrade = 0;        // 0: the floor's
    std::uint8_t topByRoofLine = 1;
    std::uint8_t upperFloorFlag = 0;
    std::wstring number;
    // The hatch of a locked column, built on its first plan drawing; neither stored nor copied.
    sys::PatternFill hatchCache;

private:
    void ReadRecord(sys::ReadStream& stream);
    // The column's height on its own floor.
    std::int32_t OwnHeight() const;
};

// A section bar dot that a numbered bar of the layout drawing already marks: closer than
// sqrt(10) mm to the drawn bar point.
bool IsNearBarPoint(const sys::Point2d& p, const sys::Point2d& drawn);

} // namespace pellimor
