// The shapes of the stair editor's canvas. Every shape answers its kind (0 a flight, 1 the
// landing slab); a flight shape owns a copy of one flight assembly with its place in the side
// view, so that editing never touches the stair until the form commits.
#pragma once

#include <cstdint>

#include "plugins/mirvale/staircalc/lt_zz.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace mirvale {

class CShapeQuick_SPLT;

class CShape_LT : public sys::QuickDraw::IShape {
public:
    virtual int Kind() = 0;
};

class CShape_LT_Duan final : public CShape_LT {
public:
    explicit CShape_LT_Duan(CShapeQuick_SPLT* owner) : canvas(owner) {}
    IShape* Clone(IShape* target) override;
    // The flight's section from its place, rising towards its direction sign.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    int Kind() override { return 0; }

    CShapeQuick_SPLT* canvas = nullptr;
    LT_ZZ assembly;
    sys::Point2d position{0.0, 0.0};
    std::int32_t direction = 1;
    std::int32_t textHeight = 250;
};

// The landing slab after the last flight. Its drawing belongs to the stair detail drawings,
// which are not built yet: it draws nothing meanwhile.
class CShape_LB final : public CShape_LT {
public:
    explicit CShape_LB(CShapeQuick_SPLT* owner) : canvas(owner) {}
    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender*, bool) override {}
    int Kind() override { return 1; }

    CShapeQuick_SPLT* canvas = nullptr;
};

} // namespace mirvale
