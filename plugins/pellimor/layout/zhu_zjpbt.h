// One stack of the bar layout canvas: the pieces of one bar line floor by floor, lowest first,
// standing at x on the canvas. Its numbers are edited in place (tags of ZjpbtField).
#pragma once

#include <cstdint>

#include "plugins/pellimor/layout/zjpbt_shapedata.h"
#include "plugins/pellimor/layout/zjpbt_stack_list.h"

namespace pellimor {

class CZongJinPaiBuTu;

class Zhu_Zjpbt : public Zjpbt_Shapedata {
public:
    std::int32_t x = 0;
    CZongJinPaiBuTu* canvas = nullptr; // not owned
    ZjpbtSegmentList segments;

    ~Zhu_Zjpbt() override = default;
    IShape* Clone(IShape* target) override;
    // The drawing of the stack belongs to the layout drawing work and is not built yet.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    void SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* on) override;
    int ItemType() const override { return 0; }
    // Later work of the layout drawing, see Draw.
    virtual void DrawBars(sys::QuickDraw::IRender* renderer) { (void)renderer; }
    virtual void DrawBarsWithContext(sys::QuickDraw::IRender* renderer, bool highlighted) {
        (void)renderer;
        (void)highlighted;
    }

    void CopyFrom(const Zhu_Zjpbt& other);
};

} // namespace pellimor
