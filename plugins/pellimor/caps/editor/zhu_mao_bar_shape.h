// The cap editor's bar shapes: each holds its own copy of one piece of one cap bar group (one
// row, one outline or one bar of a group; a slope hoop whole) and is found on the canvas by
// its kind. The copy is what the editor writes back when it saves.
//
// STUB (the cap editor's shapes): drawing in plan and section, grips and texts come with the
// editor's shapes; until then a bar shape draws nothing and offers no grips.
#pragma once

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/caps/editor/zhu_mao_shape.h"

namespace pellimor {

template <typename Bar, int KindCode>
class ZhuMao_BarShape : public ZhuMao_Shape {
public:
    explicit ZhuMao_BarShape(ZhuMao_Quick* canvas) : ZhuMao_Shape(canvas) {}
    int Kind() const override { return KindCode; }
    // A copy for the canvas's undo, or the state put back into target.
    IShape* Clone(IShape* target) override {
        if (target == nullptr) {
            auto* copy = NewShape();
            copy->bar.Assign(bar);
            return copy;
        }
        auto* into = dynamic_cast<ZhuMao_BarShape*>(target);
        if (into != nullptr) into->bar.Assign(bar);
        return into;
    }
    void Draw(sys::QuickDraw::IRender*, bool) override {}

    Bar bar;

protected:
    virtual ZhuMao_BarShape* NewShape() const = 0;
};

class ZhuMao_Sp_Shape final : public ZhuMao_BarShape<CZM_SpJin, ZhuMao_Shape::kMainBar> {
public:
    using ZhuMao_BarShape::ZhuMao_BarShape;
    double t = 0.3;

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_Sp_Shape(Canvas()); }
};

class ZhuMao_SpGu_Shape final : public ZhuMao_BarShape<CZM_TBGuJin, ZhuMao_Shape::kPanelHoop> {
public:
    using ZhuMao_BarShape::ZhuMao_BarShape;

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_SpGu_Shape(Canvas()); }
};

class ZhuMao_XieGu_Shape final : public ZhuMao_BarShape<CZM_QJGuJin, ZhuMao_Shape::kSlopeHoop> {
public:
    using ZhuMao_BarShape::ZhuMao_BarShape;

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_XieGu_Shape(Canvas()); }
};

class ZhuMao_XieJin_Shape final : public ZhuMao_BarShape<CZM_XieJin, ZhuMao_Shape::kRadialBar> {
public:
    using ZhuMao_BarShape::ZhuMao_BarShape;
    bool current = false;

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_XieJin_Shape(Canvas()); }
};

class ZhuMao_Long_Shape final : public ZhuMao_BarShape<CZM_LongGuJin, ZhuMao_Shape::kCageStirrup> {
public:
    using ZhuMao_BarShape::ZhuMao_BarShape;
    double t = 0.3;

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_Long_Shape(Canvas()); }
};

} // namespace pellimor
