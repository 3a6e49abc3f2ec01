// CGuJin_GangJin: one stirrup set of a column: a stirrup shape of one bar and hook pair laid
// at a list of heights (mm above the floor's bottom elevation), one path per group.
//
// Record (version 6): u8 6 | u64 ownerId | u8 baseZone | u8 shapeKind | u16 n paths, each
// u16 k + k {f32 x, f32 y, f32 bulge} | u8 grade, u8 diameter | u8 startHook, u8 endHook |
// u16 n + n i32 leg lengths | u16 n groups, each u16 k + k i32 heights | text. Version 5
// carries, before the text, u16 n + n var-int adjusted counts; every other version up to 6
// has the layout of 6.
//
// In the rebar list a set is one row: its count follows the floor's count adjustment
// (箍筋数量调整) through the adjusted counts that the column's rebar collection fills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/column/column_zones.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace pellimor {

class CZhuGouJian;

enum StirrupShapeKind : std::uint8_t {
    kClosedHoop = 1,
    kStraightTie = 2,
    kOtherPath = 3,
};

class CGuJin_GangJin final : public sys::ZrRebar {
public:
    static constexpr int kRecordVersion = 6;
    static const sys::ClassDescriptor ClassDesc;

    CGuJin_GangJin() = default;
    // A set of the column: its hooks start at 0.
    explicit CGuJin_GangJin(const CZhuGouJian& column);
    ~CGuJin_GangJin() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    // Red in colour mode 2, else green, whatever the set's own colour; then the stirrups.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // Each path at each height of its group, placed and leaned as the column.
    void DrawStirrups(sys::WorldDraw* draw) const;

    bool GetProperty(int, void*) const override { return false; }
    int Layer() const override { return 0; }
    bool OnEditEvent(int, std::uint32_t) override { return false; }

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    void AppendDescription(std::wstring* text) const override;
    // "核心箍" for core stirrups, else "插筋" for base-zone sets, else "上接".
    void CategoryText(std::wstring* text) const override;
    // 2 for ties, else 1.
    int Kind() const override { return shapeKind == kStraightTie ? 2 : 1; }
    // A spiral counts one bar per group; other sets count their stirrups, adjusted by the
    // floor's count table unless the set is of the base zone, has no spacing ("@") or is a
    // core stirrup ("核心").
    int GetCount(std::uint16_t* multiplier, int) const override;
    // Ties as straight bars, hoops as stirrups, circular hoops and spirals as their special
    // shapes, other paths as polygon stirrups; a construction column's hooks of codes 1 and 2
    // as 14 and 15.
    void DescribeShape(sys::ZrRebarBase::Perform* visitor, int width, int height) const override;
    // The first path as a free polyline sketch of the stirrup with one leg length per side,
    // turned as the column stands on the plan (upright with "柱图转正"); nothing without the
    // owning column.
    void DescribePolygonShape(sys::ZrRebarBase::Perform* visitor, int width, int height) const;
    // The sketch's end code of a stored hook code (0 none, else the code less 1).
    static int HookCode(std::uint8_t hook, const CZhuGouJian* column);
    // Column 1 a leg length, 4 the bar, 5 the text, 6 the count (given out over the groups in
    // order); false for a refused edit.
    bool ApplyListEdit(int code, const wchar_t* text) override;
    // One adjusted count per group from the entries matching the set's spacings ("@a/b", in
    // either order, else the default entry): subtracted (mode 0), set (1) or added (2), the two
    // sets of an alternating notation sharing the entry's count; never below 0.
    void AdjustCounts(const StirrupCountList& entries, const CZhuGouJian& column);
    // For the group's path among the column's detail stirrups of the set's bar: 0 a single
    // bar, 1 the first and 2 the second bar of an alternating notation.
    int DiameterRole(const CZhuGouJian& column, std::size_t group) const;
    // "AxB", "L..", "D=.." or the legs joined by "+".
    void FormatLegs(std::wstring& out) const;
    // ---- the generation's pieces ----
    // The first path has three vertices whose first two bulges lie within 0.01 of 1.
    bool IsCircular() const;
    void SetSpecAndHooks(const sys::GradeDiameter& bar, std::uint8_t start, std::uint8_t end);
    // Appends the notation's letter text from its "@" on.
    void AppendSpacingText(const sys::RebarAltDenseSpacingSpec& notation);
    // A base-zone set's one group: the positioning stirrups from b up by 10 (b alone for a
    // construction column), and for an outer hoop (kind 2) over a foundation of the depth the
    // stirrups inside it, from 100 below b down to the depth less 200, at the spacing (below 50
    // a number of stirrups); the shape kind from the first path.
    void GenerateFoundationHeights(int kind, std::int32_t depth, std::int32_t b, std::int32_t spacing,
                                   bool constructionColumn);
    // The shape kind from the first path and the leg lengths: the detail stirrup's own when it
    // has them, else a tie's length, a hoop's two sides, a circle's [1, diameter, joint] (its
    // hooks set for a weld or a lap of the column's anchorage, at least 300) or one length per
    // edge, measured in the section outline (plan-free section coordinates) with the covers.
    void ComputeLegLengths(const std::vector<sys::PolyVertex>& outline, const GuJin_Base& detail,
                           std::int32_t cover, std::int32_t tieCover, const CZhuGouJian& column);
    // The heights of the first group from low to high (both included) moved into a copy of
    // the set of the base zone without text; null when there are none.
    std::unique_ptr<CGuJin_GangJin> SplitOffBaseZone(std::int32_t low, std::int32_t high);
    // "上j", "下k", "下k+上(j)" or "下k+上(j+u)": k the stirrups below the bottom offset, j the
    // positioning stirrups and u the others above, appended to the text.
    void AppendBaseZoneCounts(std::int32_t bottomOffset);
    // The counts of each group's stirrups in the lower end zone (with the rounding tolerance),
    // between the zones, in the upper end zone and in the top joint, put before the text; groups
    // of equal counts as "(..)xn".
    void PrefixZoneCounts(std::int32_t lowerTop, std::int32_t upperBottom, std::int32_t jointStart);
    // The heights of the first group inside a joint zone moved into a copy of the core bar
    // with the text "核心箍@s"; null without a valid core bar, zones or such heights.
    std::unique_ptr<CGuJin_GangJin> SplitOffCoreStirrups(const std::vector<ColumnZone>& joints,
                                                         const sys::RebarSpacingSpec& core);
    // Sets of one entity part, bar, hooks, zone, leg lengths (also reversed), text and path
    // shape (ties and hoops by their side lengths, other paths by their turns in any rotation
    // or direction).
    bool CanMerge(const CGuJin_GangJin& other) const;
    // Appends the other set's groups, adjusted counts and paths.
    void Merge(const CGuJin_GangJin& other);
    // The column that owns the set in the open database; null when there is none.
    const CZhuGouJian* OwnerColumn() const;
    bool IsSpiral() const;

    std::vector<std::vector<sys::PolyVertex>> paths;
    std::vector<std::vector<std::int32_t>> heights;
    std::vector<std::int32_t> adjustedCounts; // only version 5 stores them
    std::uint8_t baseZone = 0;
    std::uint8_t shapeKind = kOtherPath;
    sys::GradeDiameter gradeDiameter;
    std::uint8_t startHook = 3;
    std::uint8_t endHook = 3;
    // The sketch marks a welded circular joint in it (negative joint length).
    mutable std::vector<std::int32_t> legLengths;
    std::wstring text;

private:
    void ReadRecord(sys::ReadStream& stream);
    // The entity parts (class, colour, layer, floor) alike.
    bool IsEqualEntity(const CGuJin_GangJin& other) const;
};

} // namespace pellimor
