/*
 * Finds the items of a section detail among the canvas's shapes and paints what lies under them.
 * The shape list is the one store: a lookup walks it afresh, so pointers gathered earlier miss
 * whatever was added since. The title's text comes from the bar dots and its place from the two
 * frame chains. The first screen paint also changes the stirrups, tying them to the drawing-wide
 * notation and to their annotations.
 */
#include "plugins/pellimor/detail_editor/da_yang_quick.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "plugins/pellimor/detail_editor/zhu_wai_kang_bz.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

// Appends without clearing, so a caller that reuses a vector keeps its former entries in front.
template <typename T> void DaYang_Quick::Collect(int type, std::vector<T*>& out) const {
    for (auto it = ShapesBegin(); it.NotEqual(ShapesEnd()); it.Next()) {
        auto* shape = dynamic_cast<Parent_Shapedata*>(it.Shape());
        if (shape == nullptr || shape->ItemType() != type)
            continue;
        // The type code alone does not prove the class. A shape that fails this cast is left out,
        // so out receives no null pointers.
        if (T* typed = dynamic_cast<T*>(shape))
            out.push_back(typed);
    }
}

void DaYang_Quick::CollectOutlines(std::vector<BianKuang_TuY*>& out) const { Collect(kOutlineItem, out); }
void DaYang_Quick::CollectStirrups(std::vector<GuJin_TuY*>& out) const { Collect(kStirrupItem, out); }
void DaYang_Quick::CollectBarDots(std::vector<DianJin_TuY*>& out) const { Collect(kBarDotItem, out); }
void DaYang_Quick::CollectAnnotations(std::vector<YinXianBZ_TuY*>& out) const { Collect(kAnnotationItem, out); }

void DaYang_Quick::CollectLineItems(std::vector<Parent_Shapedata*>& out) const {
    for (auto it = ShapesBegin(); it.NotEqual(ShapesEnd()); it.Next()) {
        auto* shape = dynamic_cast<Parent_Shapedata*>(it.Shape());
        if (shape == nullptr)
            continue;
        // Three kinds of item share one list here, which is why the result holds base pointers and
        // Collect, made for a single type code, is not used.
        const int type = shape->ItemType();
        if (type == kPolylineItem || type == kReferenceLineItem || type == kRectangleItem)
            out.push_back(shape);
    }
}

BianKuang_TuY* DaYang_Quick::FirstOutline() const {
    std::vector<BianKuang_TuY*> outlines;
    CollectOutlines(outlines);
    return outlines.empty() ? nullptr : outlines.front();
}

namespace {

// Chains are told apart by class and direction, not by item type. The first match in canvas order
// wins; null when there is none.
ZhuWaiKangBZ* FindChain(const DaYang_Quick& canvas, bool horizontal) {
    std::vector<ZhuWaiKangBZ*> chains;
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next()) {
        auto* chain = dynamic_cast<ZhuWaiKangBZ*>(it.Shape());
        if (chain != nullptr && chain->IsHorizontal() == horizontal)
            return chain;
    }
    return nullptr;
}

} // namespace

ZhuWaiKangBZ* DaYang_Quick::HorizontalChain() const { return FindChain(*this, true); }
ZhuWaiKangBZ* DaYang_Quick::VerticalChain() const { return FindChain(*this, false); }

void DaYang_Quick::UpdateFrameChains() {
    if (ZhuWaiKangBZ* h = HorizontalChain())
        h->Recompute();
    if (ZhuWaiKangBZ* v = VerticalChain())
        v->Recompute();
}

void DaYang_Quick::FrameBounds(sys::Bound2d& box) const {
    const ZhuWaiKangBZ* h = HorizontalChain();
    const ZhuWaiKangBZ* v = VerticalChain();
    // The box stays as the caller passed it when a chain is missing or has no coordinates, so pass
    // a fresh one to get the empty result.
    if (h == nullptr || v == nullptr || h->CoordinateCount() == 0 || v->CoordinateCount() == 0)
        return;
    box = sys::Bound2d(sys::Point2d(h->Coordinate(h->CoordinateCount() - 1), v->Coordinate(v->CoordinateCount() - 1)),
                       sys::Point2d(h->Coordinate(0), v->Coordinate(0)));
}

void DaYang_Quick::BarSummaryText(std::wstring& text) const {
    text.clear();
    std::vector<DianJin_TuY*> dots;
    CollectBarDots(dots);
    struct Type {
        sys::GradeDiameter spec;
        int count = 0;
    };
    std::vector<Type> types;
    for (const DianJin_TuY* dot : dots) {
        const sys::GradeDiameter spec = dot->Spec();
        // Two dots are of one type only when the whole diameter, the grade and the diameter field
        // all agree.
        auto same = std::find_if(types.begin(), types.end(), [&](const Type& t) {
            return t.spec.DiameterInt() == spec.DiameterInt() && t.spec.grade == spec.grade &&
                   t.spec.diameter == spec.diameter;
        });
        if (same == types.end())
            types.push_back({spec, 1});
        else
            ++same->count;
    }
    // The stable sort keeps types of equal diameter in the order in which they first appear on the
    // canvas. Dots of 20, 25 and 20 in one grade are counted as 20 twice and 25 once, then listed
    // as one of 25 and two of 20.
    std::stable_sort(types.begin(), types.end(),
                     [](const Type& a, const Type& b) { return a.spec.DiameterInt() > b.spec.DiameterInt(); });
    for (const Type& t : types) {
        wchar_t spec[sys::GradeDiameter::kFormatCapacity] = {};
        t.spec.Format(spec, false);
        wchar_t part[32] = {};
        std::swprintf(part, 32, L"%d%ls+", t.count, spec);
        text += part;
    }
    // Each part ends in "+", so the last one is dropped; without dots the text is empty and
    // pop_back must not run.
    if (!text.empty())
        text.pop_back();
}

void DaYang_Quick::RemoveShapeUnlinked(Parent_Shapedata* shape) {
    if (shape == nullptr)
        return;
    // Stirrups refer to annotations, so each drops its link before the shape goes; otherwise it
    // would still refer to a removed annotation.
    if (auto* annotation = dynamic_cast<YinXianBZ_TuY*>(shape)) {
        std::vector<GuJin_TuY*> stirrups;
        CollectStirrups(stirrups);
        for (GuJin_TuY* s : stirrups)
            s->UnlinkAnnotation(annotation);
    }
    RemoveShape(shape);
}

int DaYang_Quick::BarLineCover() const {
    // The same 40 is written out separately in BarRingOf and in bian_kuang_stretch.cpp, which do
    // not call this method; a change here does not reach them.
    return (mode == kShapedNodeDetail || mode == kAnchoredShapedNodeDetail) ? coverDistance : 40;
}

void DaYang_Quick::DrawUnder(IRender* renderer, bool) {
    if (hidden || renderer == nullptr)
        return;
    // The shaped-node modes get just this circle at the origin and return before the title, the
    // stirrup linking and the steel sections.
    if (mode == kShapedNodeDetail || mode == kAnchoredShapedNodeDetail) {
        renderer->SetColor(0xFF0000);
        const sys::Point2d origin(0, 0);
        renderer->DrawCircle(origin, 16);
        return;
    }
    std::wstring title;
    BarSummaryText(title);
    sys::Bound2d box;
    FrameBounds(box);
    if (!box.IsEmpty()) {
        renderer->SetColor(0xFFFFFF);
        // Centred in x and 300 below min.y: a box from (0, 0) to (400, 600) puts the title at
        // (200, -300).
        const sys::Point2d at((box.min.x + box.max.x) / 2, box.min.y - 300);
        renderer->DrawText(title.c_str(), static_cast<int>(title.size()), at, 70, 0, 1, 0.7);
    }
    // Once per load, on the screen: stirrups whose notation is the drawing's follow the
    // drawing from now on, and every stirrup finds the annotation its leader touches.
    if (!firstPaintDone && renderer->Command(100, nullptr) == 1) {
        // Set only inside this branch, so a paint for another target leaves the step to a later
        // screen paint.
        firstPaintDone = true;
        std::vector<GuJin_TuY*> stirrups;
        CollectStirrups(stirrups);
        for (GuJin_TuY* stirrup : stirrups) {
            const sys::RebarAltDenseSpacingSpec effective = stirrup->EffectiveNotation(nullptr);
            // A stirrup with the same notation loses its own copy. It reads the same now, but a
            // later change of stirrupSpec reaches it too; one that differs in any of these fields
            // keeps its own.
            if (effective.diameterByte == stirrupSpec.diameterByte &&
                effective.secondDiameterByte == stirrupSpec.secondDiameterByte && effective.word == stirrupSpec.word &&
                effective.normalSpacing == stirrupSpec.normalSpacing)
                stirrup->ClearSpec();
            // Runs for every stirrup, whether or not its notation was cleared.
            stirrup->LinkAnnotation();
        }
    }
    // The steel sections recognised with the current column detail, which the library
    // window's "删型钢" removes.
    if (mode != kColumnDetail || ownerWindow == nullptr) return;
    // The cast also gives null when there is no current detail, so the one test below covers both
    // cases.
    const auto* detail = dynamic_cast<const ZhuDaYang*>(ownerWindow->CurrentDetail());
    if (detail == nullptr) return;
    renderer->SetColor(0xDCDD07);
    for (const std::vector<sys::Point2d>& contour : detail->steelSections)
        renderer->DrawPolyline(contour.data(), static_cast<int>(contour.size()), 1.0, true);
}

DianJin_TuY& DianJin_TuY::Assign(DianJin_TuY& target, const DianJin_TuY& source) {
    // The target points to the same drawing as the source; the drawing itself is not copied.
    target.ownerDrawing = source.ownerDrawing;
    target.DianJin_Base::Assign(source);
    return target;
}

void DaYang_Quick::OnSelectionChanged(int) {
    if (mode != kShapedNodeDetail) return;
    const DianJin_TuY* dot = nullptr;
    for (const auto& entry : shapes) {
        // This loop reads the raw entries, so it has to skip removed shapes itself: the masked
        // test passes only with the selected flag set and the removed flag clear.
        if ((entry->flags & (kSelected | kRemoved)) != kSelected) continue;
        // The assignment resets dot to null on each selected shape that is not a bar dot, so after
        // a loop without a find the window is given null.
        if ((dot = dynamic_cast<const DianJin_TuY*>(entry->shape)) != nullptr) break;
    }
    if (ownerWindow != nullptr && !ownerWindow->IsSingleDetailEditor()) ownerWindow->ShowSelectedBarDot(dot);
}

} // namespace pellimor
