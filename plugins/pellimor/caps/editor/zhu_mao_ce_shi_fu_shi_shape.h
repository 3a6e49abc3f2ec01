// ZhuMao_CeShi_FuShi_Shape: the cap editor's one data shape (kind 10). It holds the cap's
// parameters being edited and the cap's three plan outlines built from them, draws the outer
// outline in plan and the cap's side section below it with the editable dimensions, and lets
// the user reshape the outer outline by its vertex and edge grips. The write-back takes the
// parameters, and the outer outline when it was reshaped here.
#pragma once

#include <vector>

#include "plugins/pellimor/caps/editor/zhu_mao_shape.h"
#include "plugins/pellimor/caps/zhu_mao_data.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/solid/solid2.h"

namespace pellimor {

class ZhuMao_CeShi_FuShi_Shape final : public ZhuMao_Shape {
public:
    explicit ZhuMao_CeShi_FuShi_Shape(ZhuMao_Quick* canvas) : ZhuMao_Shape(canvas) {}
    int Kind() const override { return kData; }

    IShape* Clone(IShape* target) override;
    void Assign(const ZhuMao_CeShi_FuShi_Shape& other);
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    void MoveGrip(void* grip, const sys::Point2d& offset, const wchar_t* text, int length,
                  sys::QuickDraw* canvas) override;
    void SetText(std::uint64_t id, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;

    // The outlines and solid of a copy of the canvas's cap with these parameters (and this
    // shape's outer outline as its cut outline when it was reshaped here).
    void RebuildOutlines();
    // The column's plan box grown by the reach of the kind.
    sys::Bound2d SectionBounds() const;

    ZhuMao_Data parameters;
    std::vector<sys::PolyVertex> outerOutline;
    std::vector<sys::PolyVertex> middleOutline;
    std::vector<sys::PolyVertex> columnOutline;
    sys::Solid2 solid;
    bool outlineCut = false;

private:
    void MoveOutlineGrip(int id, const sys::Point2d& offset, bool tidy);
    void DrawSection(sys::QuickDraw::IRender* renderer) const;
};

} // namespace pellimor
