// One bar dot of the column rebar editor's section: the edited column's bars, the bars of the
// floor below as rings in the same section, and the floor above's section beside it. A dot
// whose bar has a joint at its bottom is dragged onto a bar below to continue from it.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/rebar_editor/zhu_bj_view_obj.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class CZhuJin_GangJin;
class View_Right;

// The dot kinds.
enum SectionDotKind : std::int32_t {
    kEditedBarDot = 0,      // the edited column's bar in its section
    kLowerBarDot = 1,       // a bar of the floor below, in the edited section
    kUpperBarDot = 2,       // a bar of the floor above, in its section
    kEditedBarAboveDot = 3, // the edited column's bar shown in the upper section
};

class View_Left : public ZhuBjViewObj {
public:
    CZhuJin_GangJin* bar = nullptr;       // a copy (owned) when it differs from sourceBar
    CZhuJin_GangJin* sourceBar = nullptr; // the editor's (not owned)
    sys::Point2d position;                // placed in plan, raised by the section offset
    sys::Point2d connectionOffset;        // to the bar below it continues from
    std::int32_t kind = kEditedBarDot;
    std::int32_t textHeight = 0;
    std::int32_t sectionOffset = 0;

    View_Left() = default;
    View_Left(CZhuJin_GangJin* bar, std::int32_t kind, std::int32_t sectionOffset);
    View_Left(const View_Left&) = delete;
    View_Left& operator=(const View_Left&) = delete;
    ~View_Left() override;

    int ViewKind() const override { return 1; }
    // Without a target a copy owning a copy of the bar (an undo record's saved state); into a
    // target the fields, the target keeping its own bar, which takes this bar's state.
    IShape* Clone(IShape* target) override;
    // A dot of its kind's colour, red when picked here or as a bar position in the elevation;
    // a continuing bar's dot shows the connection point it is cranked to.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // A dot of the edited column whose bar has a joint at its bottom: its connection point.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    // While dragging (no canvas) the connection point follows the grip. At the end of a drag
    // on the editor's section (one undo step of both views) the bar continues from the bar
    // below under the grip, or from a new dowel when it was dragged away from every one.
    void MoveGrip(void* gripData, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;

    // The bar below under the connection point: one whose plan point lies within 4 of it in x
    // and y snaps the offset exactly onto it; it is answered unless a bar position already
    // continues another bar from it. Null (offset unchanged) when none is near.
    CZhuJin_GangJin* FindLowerBarAt(sys::Point2d& offset, const std::vector<CZhuJin_GangJin*>& lowerBars,
                                    const std::vector<View_Right*>& positions) const;
};

} // namespace pellimor
