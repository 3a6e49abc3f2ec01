// BianKuang_TuY: an outline of a section detail on the editor canvas, with its bar line
// (the outline offset inwards by the cover) as the record's edge list.
#pragma once

#include <cstdint>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace pellimor {

class BianKuang_TuY : public Parent_Shapedata, public BianKuang_Base {
public:
    BianKuang_TuY() = default;
    explicit BianKuang_TuY(const BianKuang_Base& record) : BianKuang_Base(record) {}

    using BianKuang_Base::Clone;
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override { return CloneShape(*this, target); }
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    int ItemType() const override { return TypeCode(); }
    // Into a layout drawing's picture (detail_shape_images.cpp).
    void AddToImage(sys::VectorImage* image) override;
    // A grip at every vertex (square, numbers 1..n) and at every edge's midpoint (round,
    // n + 1..2n); none for a circle or in the anchored-node mode.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    // A vertex moves, snapping within 10 to its neighbours; an edge grip bends an arc through
    // the dropped point or breaks a straight edge with a new vertex. A finished drag (with a
    // canvas) is one undo step with both frame chains, and rebuilds the chains and the bar line.
    void MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;
    // Lengthen or shorten the section along one axis by d: the vertices on the far side of
    // c (within 1) move, and so do the bar line's ends 40 further in, each end on its own,
    // so that the bar line follows without being rebuilt. Plus moves those above c by +d,
    // Minus those below c by -d.
    void StretchPlusX(float c, float d);
    void StretchPlusY(float c, float d);
    void StretchMinusX(float c, float d);
    void StretchMinusY(float c, float d);
    // The inner bar line of paired bars: edges built at 2t appended to the bar line, whose
    // edges stay.
    void AddInnerBarLine(double t);

    // Field 1, the stirrup notation of an anchored shaped-node drawing, typed over its title:
    // a valid notation becomes the drawing's, and a number after "(" its normal spacing
    // (C10@100(6) gives C10@100/6). With a canvas one undo step, whatever the text.
    void SetText(std::uint64_t field, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    // A circular outline turns its ring of bars, and the stirrup corners on them, half a step
    // (one undo step); any other outline does not take the double click.
    bool OnDoubleClick(const sys::Point2d& world, sys::QuickDraw* canvas) override;
    // Moves p onto this outline's bar line when it lies within r of it (an edge's start
    // within r wins), unless another bar dot already sits there. Nothing in shaped-node
    // drawings, whose bars are placed freely.
    void SnapToBarLine(sys::Point2d& p, float r) const;
    // The rule of SnapToBarLine for any outline, with the bar dots and the mode of the given
    // canvas (none: no dots to avoid, the rule always applies).
    static void SnapOntoBarLine(const BianKuang_Base& outline, const DaYang_Quick* canvas, sys::Point2d& p, float r);
};

} // namespace pellimor
