// The stirrups of the edited column seen from the side: the densified zones (bottom and top
// of the clear height, the beam joints, the joint at the top), the three stirrup notations,
// the foundation stirrups and whether the stirrups run on into the column above. The user
// edits the lengths, the notations and the foundation thickness in place; the editor writes
// the values back into the column when IsChanged says so.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "plugins/pellimor/column/column_zones.h"
#include "plugins/pellimor/rebar_editor/zhu_bj_view_obj.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;
struct ColumnFloorSettings;
struct QuickPick;

// The codes of the view's editable texts.
enum GuJinField : std::uint64_t {
    kGuJinTopJoint = 1,
    kGuJinUpperDense = 2,
    kGuJinLowerDense = 3,
    kGuJinStirrups = 4,
    kGuJinFoundationThickness = 5,
    kGuJinJointStirrups = 10,
};

class View_GuJin : public ZhuBjViewObj {
public:
    std::int32_t topJointHeight = 0;   // measured down from the column top
    std::int32_t lowerDenseLength = 0; // above the column bottom
    std::int32_t upperDenseLength = 0; // below the top joint
    std::int32_t foundationThickness = 0;
    // Above the column bottom: [0] the lower and [1] the upper densified zone, then the beam
    // joints along the height, last the top joint when there is one.
    std::vector<ColumnZone> zones;
    sys::RebarAltDenseSpacingSpec stirrupSpec;
    sys::RebarAltSpacingSpec jointStirrupSpec;
    sys::RebarSpacingSpec foundationStirrupSpec;
    // 0, or the height of the column above when the stirrups run on into it.
    std::int32_t extensionHeight = 0;
    std::int32_t textHeight = 80;
    // The editor's edited column and the first column above it (null when none); not owned.
    const CZhuGouJian* column = nullptr;
    const CZhuGouJian* upperColumn = nullptr;
    // The editor's stack of the views an undo goes back to (2 the elevation); not owned.
    std::vector<int>* undoTargets = nullptr;
    // Set by the elevation canvas: its column bottom and top, and whether the check box
    // "伸至上层" is offered (one column above, alike in outlines, stirrups and bar points).
    std::int32_t canvasBottom = 0;
    std::int32_t canvasTop = 0;
    bool offersExtension = false;
    // The editor's current bars, whose lap joints densify the stirrups; not owned.
    const std::vector<std::unique_ptr<CZhuJin_GangJin>>* currentBars = nullptr;
    // The level of a water-stop plate across the column, looked up when the view is made:
    // the plate does not change while the editor is open, and the hover thread draws too.
    std::optional<std::int32_t> waterStopLevel;

    // One stirrup as drawn across the column: its height above the canvas's column bottom
    // and the colour of the spacing group it belongs to.
    struct StirrupLevel {
        std::int32_t y = 0;
        int colour = 0;
    };

    ~View_GuJin() override = default;

    // A view with the column's values; the stirrups run on when the column says so and
    // there is a column above. Zones are made without recomputing the lengths.
    static std::unique_ptr<View_GuJin> ForColumn(const CZhuGouJian& column, const CZhuGouJian* upper);

    int ViewKind() const override { return 3; }
    IShape* Clone(IShape* target) override;
    // The dimension chain, the column sides, the check box, the notations, the top joint
    // band and the foundation stirrups. Writes nothing (the hover thread draws too).
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // Draws into a pick renderer with the check box "伸至上层" reported as its part 1 (the
    // extension height as its item), for a hit test of a click.
    void PickDraw(sys::QuickDraw::IRender* pick);
    // The hit test's drawing of the view (a View_GuJin) into the pick renderer.
    static void* PickCheckBox(void* view, sys::QuickDraw::IRender* pick);
    // Every stirrup level of the column's stirrup sets, laid out over the zones and the lap
    // joints of the current bars, the first set's groups giving the colours.
    std::vector<StirrupLevel> StirrupLevels() const;
    void SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* on) override;

    // The zones again from the beams at the column; the densified lengths from the floor's
    // settings when recompute is set.
    void Rebuild(bool recompute);
    // The zones from absolute joint intervals, the column base and its height (grown by the
    // column above when the stirrups run on); settings (when given) and Hc recompute the
    // densified lengths.
    void SetZones(std::vector<ColumnZone> joints, std::int32_t base, std::int32_t height,
                  const ColumnFloorSettings* settings, std::int32_t Hc);
    // The dimension chain from the top down: top joint, upper dense, the middle (not
    // editable), lower dense; between the canvas's column bottom and top.
    std::vector<std::int64_t> DimensionLengths(std::int32_t bottom, std::int32_t top) const;
    // The check box: the stirrups run on into the column above, or no longer do; the top
    // joint goes and the zones and lengths are made again.
    void ToggleExtension();
    bool IsChanged() const;

    void CopyFrom(const View_GuJin& other);

private:
    void DrawImpl(sys::QuickDraw::IRender* renderer, const QuickPick* report);
};

// The stored notations compare field by field.
bool SameNotation(const sys::RebarAltDenseSpacingSpec& a, const sys::RebarAltDenseSpacingSpec& b);

} // namespace pellimor
