// ZhuMao_Shape: the base of the cap editor's shapes. Each shape holds a private copy of one
// bar piece of the cap (kinds 0 to 4) or, as the one data shape (kind 10), the cap's
// parameters and outlines; the canvas finds shapes by their kind.
#pragma once

#include "tolvek/sys/quick/quick_shape.h"

namespace pellimor {

class ZhuMao_Quick;

class ZhuMao_Shape : public sys::QuickDraw::IShape {
public:
    static constexpr int kMainBar = 0;      // ZhuMao_Sp_Shape
    static constexpr int kPanelHoop = 1;    // ZhuMao_SpGu_Shape
    static constexpr int kSlopeHoop = 2;    // ZhuMao_XieGu_Shape
    static constexpr int kRadialBar = 3;    // ZhuMao_XieJin_Shape
    static constexpr int kCageStirrup = 4;  // ZhuMao_Long_Shape
    static constexpr int kData = 10;        // ZhuMao_CeShi_FuShi_Shape

    explicit ZhuMao_Shape(ZhuMao_Quick* canvas) : canvas_(canvas) {}
    // In the slot after the canvas's ten.
    virtual int Kind() const { return -1; }
    ZhuMao_Quick* Canvas() const { return canvas_; }

private:
    ZhuMao_Quick* canvas_;
};

} // namespace pellimor
