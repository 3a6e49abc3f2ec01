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
    // The cover of the bar line: the canvas's own in the shaped-node modes, else 40.
    int BarLineCover() const;

    // The drawing-wide stirrup notation; stirrups without a notation of their own follow it.
    sys::RebarAltDenseSpacingSpec stirrupSpec;
    // On: no background, no chains (the editor's preview canvas).
    bool hidden = false;
    int mode = kColumnDetail;
    int coverDistance = 40;
    bool firstPaintDone = false;

private:
    template <typename T> void Collect(int type, std::vector<T*>& out) const;
};

} // namespace pellimor
