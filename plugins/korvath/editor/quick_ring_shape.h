// QuickRingShape: the stirrups of one span on the editor canvas (kind 9). The span's ring
// sets and its zones laid one after the other along the span's base line, with short ticks
// at the hoops, the zone ends and the labels of every zone (count and spec, spacing and legs,
// ring sizes, leg-bar and kind-10 bar lengths), each typed over to edit the zone, its span or
// every span. The sets and bar records are copies; on 确定保存 the beam's ring groups and
// stirrup-leg groups are made from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/bars/stirrup_set.h"
#include "plugins/korvath/beam/stirrup_zone.h"
#include "plugins/korvath/editor/quick_edit_shape.h"
#include "plugins/korvath/editor/stirrup_zone_geometry.h"
#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {

class QuickKuaShape;

class QuickRingShape final : public QuickEditShape {
public:
    // Label text ids: zone index * 256 + one of these.
    static constexpr int kCountLabel = 0x10;
    static constexpr int kSpacingLabel = 0x20;
    static constexpr int kKind1SizeLabel = 0x01;
    static constexpr int kKind0SizeLabel = 0x02;
    static constexpr int kLegBarLabel = 0x04;
    static constexpr int kKind10Label = 0x08;

    QuickRingShape() = default;
    // From a ring set and its span's zones and zone start (the span model's).
    QuickRingShape(const StirrupSet& set, const std::vector<StirrupZone>& spanZones, int spanZoneStart);

    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // Moves every point; a real drag (canvas given) also moves yOffset by the change of the
    // first zone point's y, and the working copy's span takes the new y.
    void TransformBy(const sys::Matrix44& m, sys::QuickDraw* canvas) override;
    bool IsDraggable() override { return true; }
    // Vertically only, never above the band's bottom.
    void ConstrainDrag(sys::Point2d& delta, const sys::Point2d& start) override;
    // Code 1 the start of the first zone, code a + 2 the end of zone a.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    // The boundary moved along the span's outline; with a canvas one undo step, then the
    // span's stirrups made again and the shape rebuilt where it was.
    void MoveGrip(void* gripData, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;
    // Tag zone * 256 + flag. A text beginning "=" changes the whole span, "==" every span in
    // one undo step; otherwise the zone alone. Spacing and legs go into the zones and the
    // span's rings are made again; specs, ring sizes and bar lengths change the copies.
    void SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    int Kind() override { return kStirrups; }
    // The layout drawing's "箍筋" layer: zone lines, the texts with the spacing alone, the
    // zone-end and hoop ticks.
    bool ExportImage(sys::VectorImage& image) override;
    void Describe(std::wstring& title, std::wstring& prompt) override;
    void ExtendMaxY(double& y) override;

    // Takes a set of this shape's span into the list of its ring kind; false for another span.
    bool AddRingSet(const StirrupSet& set);
    // A bar record of a stirrup-leg group (kind 9) or of a kind-10 group, when it belongs to
    // this shape's span: by its span index, or without one by where its representative bar
    // starts along the span (spans: the canvas's span shapes, by span index).
    bool AddGroupBars(const RebarShapeEdit& record, int groupKind, const std::vector<QuickKuaShape*>& spans);
    // Lays the zones along the span's axis placed with its highest point at level, and the
    // hoop ticks of the outer sets (none in view mode 2).
    void Rebuild(double level, const QuickKuaShape& span, int viewMode);
    // Again on the span of the last Rebuild, at the same yOffset.
    void RebuildInPlace();
    // The zones as the span model stores them.
    std::vector<StirrupZone> SpanZones() const;
    // The shape's y, which its span stores: the highest point of its base line as laid and
    // dragged (yOffset before it was laid).
    double TopY() const;
    // The typed spacing and legs of one zone; whether the zone changed (no undo, no rebuild).
    bool ApplySpacingText(int zone, std::wstring_view typed);
    // One label's typed text on this shape (no undo, no rebuild); side is the span's
    // SupportSide (1 start free, 2 end free, else 0). Whether anything changed.
    bool ApplyText(int zone, int flag, std::wstring typed, int side);
    // A spec (flag 0x10), a section (0x01, 0x02) or a length text (0x04, 0x08) for the zone
    // or, whole, the span.
    bool ApplyChange(bool whole, int zone, int flag, const RebarSpec& spec, const notation::BeamSection& section,
                     std::wstring_view text, int side);
    // Zones without a leg count take the span's stirrup notation's: an end zone its dense
    // zones' legs when the notation gives them, any other zone the notation's other legs.
    void FillMissingLegs(const StirrupSpec& notation);
    // The stretches of base line the labels count against, one per zone.
    std::vector<Polyline2d> LabelPieces() const;
    // The five label lists made again from the ring sets and bar records.
    void UpdateLabels();
    // Ring sets in the order their first ring lies along the base line.
    void SortRingSets(std::vector<StirrupSet>& list) const;

    std::vector<StirrupSet> kind0Rings;
    std::vector<StirrupSet> kind1Rings;
    // Copies of the span's stirrup-leg bars (箍肢) and kind-10 bars.
    std::vector<RebarShapeEdit> legBars;
    std::vector<RebarShapeEdit> kind10Bars;
    std::vector<Polyline2d> zoneLines;
    std::vector<Polyline2d> legTicks;
    std::vector<std::wstring> ringSizeLabels1;
    std::vector<std::wstring> ringSizeLabels0;
    std::vector<std::wstring> ringCountLabels;
    std::vector<std::wstring> legBarLabels;
    std::vector<std::wstring> kind10Labels;
    Polyline2d baseLine;
    int sectionWidth = 0;
    int spanIndex = 0;
    int startOffset = 0;
    std::vector<ShapeStirrupZone> zones;
    double yOffset = 0.0;
    // The span's axis and width as the last Rebuild had them, for rebuilding in place and for
    // the outline the zone grips move along.
    Polyline2d spanAxis;
    int spanWidth = 0;
    int viewMode = 0;
    // The zones were changed here and go back into the span model on 确定保存.
    bool zonesEdited = false;

private:
    const Polyline2d* FirstZoneLine() const;
    void RebuildAtOffset(double offset);
    // The span's axis extended back by a negative start offset and ended where the zones end.
    Polyline2d PlacedBaseLine() const;
    // Records the change in one undo step and lets the canvas make the span's stirrups again.
    // zonesChange: the zones changed, so they go into the span model, its rings are made
    // again and the shape rebuilt; else the labels are made again.
    template <class F>
    // wholeLevel: the shape is laid again at its level cut to whole millimetres, as a grip
    // drop leaves it.
    bool Edit(sys::QuickDraw* canvas, bool zonesChange, F&& change, bool wholeLevel = false);
    void AfterEdit(sys::QuickDraw* canvas, bool zonesChange, bool wholeLevel = false);
    // The labels under the spacing text, in drawing order, each with its flag and whether
    // the next one steps down.
    template <class F>
    void ForEachLowerLabel(std::size_t zone, F&& each) const {
        const std::vector<std::wstring>* lists[] = {&ringSizeLabels1, &ringSizeLabels0, &legBarLabels, &kind10Labels};
        const int flags[] = {kKind1SizeLabel, kKind0SizeLabel, kLegBarLabel, kKind10Label};
        for (int k = 0; k < 4; ++k)
            if (zone < lists[k]->size() && !(*lists[k])[zone].empty()) each((*lists[k])[zone], flags[k], k < 3);
    }
};

} // namespace korvath
