// The cap editor's bar shapes: each holds its own copy of one piece of one cap bar group (one
// row, one outline or one bar of a group; a slope hoop whole) and is found on the canvas by
// its kind. The copy is what the editor writes back when it saves.
//
// Each draws its bar in plan and, below the plan, in the cap's side section; a selected shape
// shows its editable texts, and grips and texts change the copy inside one canvas undo record
// that adds 1 to the canvas's edit counter (without a canvas, for the live drag preview, only
// the change is made).
#pragma once

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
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

    Bar bar;

protected:
    virtual ZhuMao_BarShape* NewShape() const = 0;
    // The undo frame of a grip or text edit made with a canvas; the change alone without.
    template <typename Change>
    void Edit(sys::QuickDraw* canvas, Change change);
};

// The operations every bar shape draws, grips and edits its own way.
#define ZHU_MAO_SHAPE_OPERATIONS                                                                       \
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;                              \
    void GetGrips(sys::QuickDraw::IGripList* grips) override;                                          \
    void MoveGrip(void* grip, const sys::Point2d& offset, const wchar_t* text, int length,             \
                  sys::QuickDraw* canvas) override;                                                    \
    void SetText(std::uint64_t id, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;

// A shape that shows one bar of a spread of them: the copy for undo keeps where it stands.
template <typename Bar, int KindCode>
class ZhuMao_SpreadShape : public ZhuMao_BarShape<Bar, KindCode> {
public:
    explicit ZhuMao_SpreadShape(ZhuMao_Quick* canvas) : ZhuMao_BarShape<Bar, KindCode>(canvas) {}
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override {
        sys::QuickDraw::IShape* into = ZhuMao_BarShape<Bar, KindCode>::Clone(target);
        if (auto* same = dynamic_cast<ZhuMao_SpreadShape*>(into)) same->t = t;
        return into;
    }
    // Where across the spread the shown bar stands.
    double t = 0.3;
};

class ZhuMao_Sp_Shape final : public ZhuMao_SpreadShape<CZM_SpJin, ZhuMao_Shape::kMainBar> {
public:
    using ZhuMao_SpreadShape::ZhuMao_SpreadShape;
    ZHU_MAO_SHAPE_OPERATIONS

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_Sp_Shape(Canvas()); }
};

class ZhuMao_SpGu_Shape final : public ZhuMao_BarShape<CZM_TBGuJin, ZhuMao_Shape::kPanelHoop> {
public:
    using ZhuMao_BarShape::ZhuMao_BarShape;
    ZHU_MAO_SHAPE_OPERATIONS

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_SpGu_Shape(Canvas()); }
};

class ZhuMao_XieGu_Shape final : public ZhuMao_BarShape<CZM_QJGuJin, ZhuMao_Shape::kSlopeHoop> {
public:
    using ZhuMao_BarShape::ZhuMao_BarShape;
    ZHU_MAO_SHAPE_OPERATIONS

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_XieGu_Shape(Canvas()); }
};

class ZhuMao_XieJin_Shape final : public ZhuMao_BarShape<CZM_XieJin, ZhuMao_Shape::kRadialBar> {
public:
    using ZhuMao_BarShape::ZhuMao_BarShape;
    ZHU_MAO_SHAPE_OPERATIONS
    bool current = false;

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_XieJin_Shape(Canvas()); }
};

class ZhuMao_Long_Shape final : public ZhuMao_SpreadShape<CZM_LongGuJin, ZhuMao_Shape::kCageStirrup> {
public:
    using ZhuMao_SpreadShape::ZhuMao_SpreadShape;
    ZHU_MAO_SHAPE_OPERATIONS

private:
    ZhuMao_BarShape* NewShape() const override { return new ZhuMao_Long_Shape(Canvas()); }
};

template <typename Bar, int KindCode>
template <typename Change>
void ZhuMao_BarShape<Bar, KindCode>::Edit(sys::QuickDraw* canvas, Change change) {
    auto* quick = dynamic_cast<ZhuMao_Quick*>(canvas);
    if (quick == nullptr) {
        change();
        return;
    }
    quick->BeginRecord();
    quick->CountEdit();
    quick->RecordModify(this);
    change();
    quick->EndRecord();
}

#undef ZHU_MAO_SHAPE_OPERATIONS

} // namespace pellimor
