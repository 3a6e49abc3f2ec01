// BeamEditCanvas: the drawing canvas of the beam rebar editor (its helpDraw). It holds the
// working copy, the span, support and bar-row shapes, and the stored entities that the editor
// keeps unchanged; it draws the row titles under the shapes, lays the bar rows out below the
// beam, tells the window what was picked, and writes the rows back into the stored beam.
#pragma once

#include <array>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {
class Entity;
class Transaction;
} // namespace sys

namespace korvath {

class QuickKuaShape;
class QuickPillarShape;
class QuickPlanViewShape;
class QuickRebarRowShape;
class QuickRingShape;
class StirrupSet;
class ZrdFoucs;
class ZrdGroupRing;
struct StirrupZone;

// The legs of a span's stirrups in its notation, 2 when it gives none; an index beyond the
// span shapes (by span index) stands for the last span.
int SpanStirrupLegs(const std::vector<QuickKuaShape*>& spans, int spanIndex, ZrdFoucs* beam);

// A span's recomputed rings (the ring groups the calculator made) and the counts of its
// span model's zones into its stirrup shape, only when the rings make exactly one stirrup
// shape, one of the shape's own span; otherwise the shape stays as edited. Whether it took
// them.
bool TakeRecomputedRings(QuickRingShape& shape, const std::vector<std::unique_ptr<ZrdGroupRing>>& groups,
                         const std::vector<StirrupZone>& spanZones);

class BeamEditCanvas final : public sys::QuickDraw {
public:
    // Bar categories.
    static constexpr int kTop = 1;
    static constexpr int kBottom = 2;
    static constexpr int kSide = 3;
    static constexpr int kHaunch = 7;

    struct RowTip {
        double y = 0.0;
        std::wstring title;
    };

    // An entry of the 俯视 box: bar category and row number.
    struct PlanViewRow {
        int category = 0;
        int rowNumber = 0;
    };

    BeamEditCanvas() = default;
    ~BeamEditCanvas();

    ZrdFoucs* beam = nullptr;
    int jointKind = 0; // 0..7, the joint menu's entry
    int endKind = -1;  // the end drop-down's row, -1 none
    // Stored entities that the canvas shows no shapes for, written back as they came: hanger
    // bars, spacer, diagonal and bent-bar groups; and the stirrup-leg and kind-10 groups,
    // whose bars the stirrup shapes take (OfferKeptGroupBars) and write back.
    std::vector<std::unique_ptr<sys::Entity>> keptEntities;
    // Whether a kept entity is a hanger bar (written with kind 2).
    std::vector<bool> keptIsHanger;
    // The beam's rulers were put on the canvas as ruler shapes, which then go back in their
    // place on 确定保存 (otherwise the stored rulers stay).
    bool rulersOnCanvas = false;
    // The window's status line; null off screen.
    void (*showStatus)(void* user, const std::wstring& status, const std::wstring& prompt) = nullptr;
    void* statusUser = nullptr;

    // Where the floor's partitions divide the beam: a small triangle over the beam's band,
    // its first point at the crossing's x, in editor coordinates.
    using PartitionMarker = std::array<sys::Point2d, 3>;
    std::vector<PartitionMarker> partitionMarkers;
    // The markers of the partition edges (plan points) that cross the beam's axis within
    // [left, right] of the layout, above the band's top.
    void MarkPartitions(const std::vector<sys::PartitionEdge>& edges, double left, double right);

    // The partition markers (also for the extents), then the row titles; outside the bent
    // mode the partition lines (分区线 on) and the spans' and supports' extension lines.
    void DrawUnder(IRender* renderer, bool forExtents) override;
    // The selected row's anchorage outlines, over the shapes.
    void DrawOver(IRender* renderer, bool forExtents) override;
    void OnSelectionChanged(int count) override;
    void OnShapePicked(IShape* shape, const sys::Point2d& world) override;

    // One stored rebar entity into shapes, or into the kept list.
    void MakeBarShapes(const sys::Entity& entity);
    void SortShapesByRow(std::vector<QuickRebarRowShape*>* top, std::vector<QuickRebarRowShape*>* bottom,
                         std::vector<QuickRebarRowShape*>* side, std::vector<QuickRebarRowShape*>* haunch,
                         std::vector<QuickKuaShape*>* spans) const;
    std::vector<QuickPillarShape*> SupportShapes() const;
    // Where the edit tools place a point x of a bar, the span and support shapes each in x
    // order. Mode 1 (top bars): x in a span's middle third moves to the third's start, code 2,
    // length a third of the span; the span's index. Else x on a support (its faces included)
    // moves to a face: the first support's end face, code 4, the last support's start face,
    // code 5, but code 3 for either where the beam's end span is free at that end; any other
    // support's start face, code 3; length the support's width; the support's index. -1, x
    // and code unchanged, anywhere else.
    static int LocateAtSupport(const std::vector<QuickKuaShape*>& spans, const std::vector<QuickPillarShape*>& supports,
                               double& x, int& code, int& length, int mode);
    // The stirrup shapes in canvas order.
    std::vector<QuickRingShape*> RingShapes() const;
    // A ring set to the first stirrup shape that takes it, else to a new one of its span;
    // nothing for a set equal to one a stirrup shape holds.
    void OfferRingSet(const StirrupSet& set);
    // The bar records of the kept stirrup-leg and kind-10 groups, each to the first stirrup
    // shape that takes it (the shapes' earlier copies are dropped first); the records no
    // shape takes are kept aside, to be written back as they were.
    void OfferKeptGroupBars();
    // Per span index, the stretches that the laps of the top and bottom rows cover, as the
    // calculator marks them for added stirrups; empty when the settings add none at laps or
    // no lap lies on a span.
    using StirrupCoverage = std::vector<std::vector<BeamSpanModel::ExtraStirrupRange>>;
    StirrupCoverage CollectTopBottomCoverage() const;
    // The shape's zones into the working copy's span model, and, with the editor's
    // calculation context on that beam, the span's stirrups made again into the shape.
    void RegenerateStirrups(QuickRingShape& shape);
    // Double-clicking a support: with the settings' support-zone stirrup spacing not 0, the
    // nearest stirrup shape on each side of it gains a zone inside the support (as wide as
    // the support, where the span stands on it), or loses the one it has; each changed span's
    // stirrups are made again. One undo step; the number of shapes changed.
    int ToggleSupportStirrups(QuickPillarShape& support);
    // Which end of the span its calculation found no support at: 1 the start alone, 2 the
    // end alone, else 0 (both held, or both free, or no such span or calculation).
    int StirrupSupportSide(int spanIndex) const;
    // The in-situ annotation items of the spans as their shapes show them, into the span
    // models of `target` (the working copy when null): an undone or redone paste leaves the
    // models as the shapes.
    void SyncSpanAnnotations(ZrdFoucs* target = nullptr) const;
    // The stirrup-leg (kind 9) and kind-10 bar groups made from the stirrup shapes' records
    // and the kept records no shape took: records of one spec, partition and side-bar kind
    // whose first and last bars differ by at most 1 share a group.
    std::vector<std::unique_ptr<sys::Entity>> GatherLegBarGroups(std::uint64_t owner) const;
    // The beam's ring groups from the stirrup shapes' sets: the outer sets' groups, then the
    // inner sets', a set joining the first group that takes it (same spec, size and kind).
    std::vector<std::unique_ptr<sys::Entity>> GatherRingGroups(std::uint64_t owner) const;
    // One plan view per bar for every row of position code 4 or less that has none yet.
    void EnsurePlanViews();
    // Inside a command's undo record, after its rows changed: the views of rows that are gone
    // go too, and every row of position code 4 or less has one view per bar, showing its
    // bars 0, 1, 2 … in their order; every change is recorded.
    void SyncPlanViews();
    // Inside an open undo record: moves the view's bar out of its row into a new row of the
    // same group and colour 400 lower, which takes the view along; a row left without bars
    // goes. The new row; none for a row without bars.
    QuickRebarRowShape* SplitOffBar(QuickPlanViewShape& view);
    // RecordModify, unless the open record already holds the shape: undo applies a record's
    // copies in order, so a second copy (taken after the first change) would win and leave
    // the shape half undone.
    void RecordModifyOnce(IShape* shape);
    // The live plan views of a row (of every row when null).
    std::vector<QuickPlanViewShape*> PlanViewsOf(const QuickRebarRowShape* row) const;
    // The 俯视 box's rows: top rows 1..n, bottom rows m..1, then the haunch bars.
    const std::vector<PlanViewRow>& BuildPlanViewRows();
    // Entry index of the 俯视 box (0 隐藏): switches on the plan views of that row only.
    void ShowPlanViewRow(int index);
    // The index last shown, so that a deletion can show it again.
    int ShownPlanViewRow() const { return shownPlanViewRow_; }
    // Every plan view's state ANDed with mask; no row stays picked in plan.
    void ClearPlanMarks(int mask);
    // Value 2 switches the row's views on (bit 1), any other highlights them (bit 0); the
    // other rows' views lose their highlight, and no row stays picked in plan.
    void MarkPlanShapes(const QuickRebarRowShape* row, int value);
    // 面筋, 腰筋, 底筋, 加腋筋 and 箍筋 at the top of their rows.
    std::vector<RowTip> RowTips() const;
    // The rows below the beam: top, side, bottom, then haunch rows; with the kept-layout
    // flag (and no relayout) the stored y of every row stays.
    void ArrangeRows(bool relayout);
    // The merge state of the working copy's top, bottom and side rows applied: a merged row's
    // identical bars join one item, an unmerged row's items fall apart into one per bar
    // (position codes 5 and above stay whole); then the rows are laid out again.
    void RebuildRows();
    // The row's bars merged, as new shapes added beside them.
    void MergeRowBars(const std::vector<QuickRebarRowShape*>& bars);
    // The row's bars of position code below 5 (all of them when merged) leave the canvas with
    // their plan views; unmerged, each comes back as one shape per bar.
    void ReplaceRowBars(const std::vector<QuickRebarRowShape*>& bars, bool merged);

    // Erases the stored beam's rebar and writes the canvas's rows and the kept entities in
    // their place, through the transaction. The new entities are kept by the canvas (the
    // database stores its own copies).
    void SaveBars(ZrdFoucs& stored, sys::Transaction& transaction);
    const std::vector<std::unique_ptr<sys::Entity>>& Written() const { return written_; }

private:
    // Switches on the views of the row the 俯视 box shows, without a redraw.
    void MarkShownPlanViewRow();
    void ClearPickedInPlan();

    std::vector<std::unique_ptr<sys::Entity>> written_;
    // The kept stirrup-leg and kind-10 records (group kind, record) that no stirrup shape took.
    std::vector<std::pair<std::uint8_t, RebarShapeEdit>> untakenGroupBars_;
    std::vector<PlanViewRow> planViewRows_;
    int shownPlanViewRow_ = 0;
};

} // namespace korvath
