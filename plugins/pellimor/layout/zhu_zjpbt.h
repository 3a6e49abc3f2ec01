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
    // The canvas puts the renderer into its highlight mode for a selected stack, so the flag
    // changes nothing here.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    void SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* on) override;
    int ItemType() const override { return 0; }
    // The pieces lowest first: bar, hooks, column lines, joint symbol, name and length, every
    // number that can be edited drawn under its tag (100 x piece + field).
    virtual void DrawBars(sys::QuickDraw::IRender* renderer, bool highlighted);
    virtual void DrawBarsWithContext(sys::QuickDraw::IRender* renderer) { DrawBars(renderer, false); }

    void CopyFrom(const Zhu_Zjpbt& other);
};

} // namespace pellimor
