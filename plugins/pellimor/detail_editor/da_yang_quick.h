// DaYang_Quick: the drawing canvas of every section-detail (大样) editor. Its shapes are the
// detail's items, each at the same time its record, plus the two frame dimension chains
// that show the outline's sizes and let the user type a new size over one of them.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class BianKuang_TuY;
class DianJin_TuY;
class Form_DaYang;
class GuJin_TuY;
class Parent_Shapedata;
class YinXianBZ_TuY;
class ZhuWaiKangBZ;

// The kinds of detail a canvas shows.
enum DetailMode {
    kColumnDetail = 0,
    kDoorSillDetail = 1,
    kDoorLintelDetail = 2,
    kShapedNodeDetail = 3,
    kAnchoredShapedNodeDetail = 4,
};

class DaYang_Quick : public sys::QuickDraw {
public:
    DaYang_Quick() = default;

    void DrawUnder(IRender* renderer, bool forExtents) override;
    // A rubber line dragged with the default tool: the bar dots along it are lined up; in
    // the shaped-node mode it also toggles the flag of every outline edge it touches.
    void OnLine(const sys::Point2d& from, const sys::Point2d& to, double tolerance) override;
    // Shaped-node mode only: the owner window (unless it edits a single member's detail)
    // shows the first selected bar dot's rows, or none.
    void OnSelectionChanged(int count) override;

    // The shapes of one kind in canvas order, removed ones skipped, appended to out.
    void CollectOutlines(std::vector<BianKuang_TuY*>& out) const;
    void CollectStirrups(std::vector<GuJin_TuY*>& out) const;
    void CollectBarDots(std::vector<DianJin_TuY*>& out) const;
    void CollectAnnotations(std::vector<YinXianBZ_TuY*>& out) const;
    // Polylines, reference lines and rectangles.
    void CollectLineItems(std::vector<Parent_Shapedata*>& out) const;
    BianKuang_TuY* FirstOutline() const;
    // The chain over the x coordinates, respectively the y coordinates.
    ZhuWaiKangBZ* HorizontalChain() const;
    ZhuWaiKangBZ* VerticalChain() const;
    void UpdateFrameChains();
    // The outlines' box as the two chains span it; empty without both chains.
    void FrameBounds(sys::Bound2d& box) const;
    // The title: each bar type with its count, larger diameters first, joined by "+".
    void BarSummaryText(std::wstring& text) const;
    // Removes a shape (into the open undo record, if any); an annotation is unlinked from
    // every stirrup first.
    void RemoveShapeUnlinked(Parent_Shapedata* shape);
    // False only for a column detail of an owner window whose current detail is not a
    // frame column: its stirrups then take the hidden-column covers (stirrup_covers.cpp).
    bool UsesFrameColumnCover() const;
    // The cover of the bar line: the canvas's own in the shaped-node modes, else 40.
    int BarLineCover() const;

    // Bar dots. Snaps p onto the first outline's bar line (a perpendicular foot or an arc
    // point within r, then a corner within r) unless another dot already sits there;
    // nothing in the shaped-node modes.
    void SnapToBarLine(sys::Point2d& p, float r) const;
    // p becomes the first bar dot within 12.
    void SnapToBarDot(sys::Point2d& p) const;
    // Some dot lies closer to the new one than half their two diameters.
    bool BarDotOverlaps(const DianJin_TuY& dot) const;
    // Removes the dots along a to b (within 12 of it, foot inside, not within 12 of an
    // end); with report, ends[0] / ends[1] tell that a dot sits at a / b.
    void RemoveBarDotsOnSegment(const sys::Point2d& a, const sys::Point2d& b, bool report, bool ends[2]);
    // Removes the dots within 10 of the circle whose diameter is the vertical span a-b.
    void RemoveBarDotsOnCircle(const sys::Point2d& a, const sys::Point2d& b);
    // Removes the dots within 10 of the full circle of the arc a-b with that bulge.
    void RemoveBarDotsOnArc(const sys::Point2d& a, const sys::Point2d& b, double bulge);
    // A circular section's ring of dots spread evenly, high and low in turn.
    void SpreadBarRing();
    // High and low stub levels in turn around the bar line (mode 0), all high otherwise.
    void AssignStubLevels();
    // A double click on a circular outline at k: the ring evenly spaced again and turned by
    // half a step, clockwise when k lies left of x = 0; stirrup corners on the ring follow.
    void RotateBarRing(const sys::Point2d& k);
    // Stirrup vertices at old (within 0.001) move to new.
    void MoveStirrupVerticesAt(const sys::Point2d& oldPoint, const sys::Point2d& newPoint);

    // The drawing-wide stirrup notation; stirrups without a notation of their own follow it.
    sys::RebarAltDenseSpacingSpec stirrupSpec;
    // On: no background, no chains (the editor's preview canvas).
    bool hidden = false;
    int mode = kColumnDetail;
    int coverDistance = 40;
    bool firstPaintDone = false;
    // The window that shows the canvas; not owned, set by the window.
    Form_DaYang* ownerWindow = nullptr;

private:
    template <typename T> void Collect(int type, std::vector<T*>& out) const;
};

} // namespace pellimor
