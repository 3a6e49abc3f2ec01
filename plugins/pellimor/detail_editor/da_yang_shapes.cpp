/*
 * Turns the records of a detail drawing into editable shapes on the canvas, and the shapes back
 * into records. Both directions branch on the same type codes, so a new item type needs a case in
 * each. Loading builds each shape from its record and ties it to the canvas before handing it
 * over. Saving copies the record part out of each shape, so later edits on the canvas do not reach
 * the drawing until the next save.
 */
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"

#include <memory>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/can_zhan_line_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/jv_xing_tu_y.h"
#include "plugins/pellimor/detail_editor/poly_line_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "plugins/pellimor/detail_editor/zhu_wai_kang_bz.h"

namespace pellimor {
namespace {

// The type code picks Record and the cast checks it: an item whose class does not match its code
// gives null, which the loader skips.
template <typename Shape, typename Record> std::unique_ptr<Parent_Shapedata> MakeShape(const DY_Base& item) {
    const auto* record = dynamic_cast<const Record*>(&item);
    if (record == nullptr)
        return nullptr;
    return std::make_unique<Shape>(*record);
}

std::unique_ptr<Parent_Shapedata> ShapeFor(const DY_Base& item) {
    switch (item.TypeCode()) {
    case kOutlineItem: return MakeShape<BianKuang_TuY, BianKuang_Base>(item);
    case kStirrupItem: return MakeShape<GuJin_TuY, GuJin_Base>(item);
    case kBarDotItem: return MakeShape<DianJin_TuY, DianJin_Base>(item);
    case kPolylineItem: return MakeShape<PolyLine_TuY, DDX_Base>(item);
    case kReferenceLineItem: return MakeShape<CanZhanLine_TuY, CanZhaoLine_Base>(item);
    case kRectangleItem: return MakeShape<JvXing_TuY, JvXing_Base>(item);
    case kAnnotationItem: return MakeShape<YinXianBZ_TuY, BiaoZhu_Base>(item);
    default: return nullptr;
    }
}

void AddToCanvas(DaYang_Quick& canvas, std::unique_ptr<Parent_Shapedata> shape) {
    // Set before the hand-over, because shapes read the canvas's mode and cover distance through
    // this pointer when they draw.
    shape->ownerDrawing = &canvas;
    canvas.AddShape(shape.get()); // the canvas owns it from here on
    // Released only after AddShape has returned; if it throws, the unique_ptr still owns the shape
    // and deletes it.
    shape.release();
}

} // namespace

void LoadDaYangShapes(DaYang_Quick& canvas, DaYang* drawing) {
    if (!canvas.shapes.empty())
        canvas.Clear();
    if (drawing == nullptr)
        return;
    // Taken over in every mode, whereas saving hands it back only in the anchored shaped-node mode
    // and only for an outline.
    canvas.stirrupSpec = drawing->stirrupSpec;
    for (std::uint32_t i = 0; i < drawing->ItemCount(); ++i) {
        const DY_Base* item = drawing->ItemAt(i);
        if (item == nullptr)
            continue;
        if (auto shape = ShapeFor(*item))
            AddToCanvas(canvas, std::move(shape));
    }
    auto horizontal = std::make_unique<ZhuWaiKangBZ>();
    horizontal->SetAxis(1);
    AddToCanvas(canvas, std::move(horizontal));
    auto vertical = std::make_unique<ZhuWaiKangBZ>();
    vertical->SetAxis(0);
    AddToCanvas(canvas, std::move(vertical));
    // Comes after both chains and all items have been added, so that it finds them on the canvas.
    canvas.UpdateFrameChains();
    canvas.firstPaintDone = false;
    canvas.ZoomExtents();
}

void SaveShapesToDaYang(const DaYang_Quick& canvas, DaYang* drawing, bool place) {
    if (drawing == nullptr)
        return;
    // Emptied first, so that saving the same canvas twice does not double the items.
    drawing->DeleteItems();
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next()) {
        const auto* shape = dynamic_cast<const Parent_Shapedata*>(it.Shape());
        if (shape == nullptr)
            continue;
        std::unique_ptr<DY_Base> record;
        switch (shape->ItemType()) {
        case kOutlineItem:
            // Casts sideways from the shape to its record base and copies just that part. A
            // reference cast throws std::bad_cast when class and item type disagree, unlike
            // MakeShape, which answers null.
            record = std::make_unique<BianKuang_Base>(dynamic_cast<const BianKuang_Base&>(*shape));
            if (canvas.mode == kAnchoredShapedNodeDetail)
                drawing->stirrupSpec = canvas.stirrupSpec;
            break;
        case kStirrupItem: {
            const auto& stirrup = dynamic_cast<const GuJin_TuY&>(*shape);
            auto copy = std::make_unique<GuJin_Base>(static_cast<const GuJin_Base&>(stirrup));
            // Set on the copy, so the stirrup on the canvas keeps its own notation.
            copy->SetSpec(stirrup.EffectiveNotation(&canvas));
            record = std::move(copy);
            break;
        }
        case kBarDotItem: record = std::make_unique<DianJin_Base>(dynamic_cast<const DianJin_Base&>(*shape)); break;
        case kPolylineItem: record = std::make_unique<DDX_Base>(dynamic_cast<const DDX_Base&>(*shape)); break;
        case kReferenceLineItem:
            record = std::make_unique<CanZhaoLine_Base>(dynamic_cast<const CanZhaoLine_Base&>(*shape));
            break;
        case kRectangleItem: record = std::make_unique<JvXing_Base>(dynamic_cast<const JvXing_Base&>(*shape)); break;
        case kAnnotationItem: {
            auto copy = std::make_unique<BiaoZhu_Base>(dynamic_cast<const BiaoZhu_Base&>(*shape));
            // Cleared in the stored copy only; the annotation on the canvas keeps its values.
            copy->value1 = 0;
            copy->value2 = 0;
            record = std::move(copy);
            break;
        }
        // Leaves record empty, so the test below adds nothing.
        default: break;
        }
        if (record)
            drawing->AddItem(std::move(record));
    }
    // Must follow the last AddItem, since placing needs the stored outline. The two shaped-node
    // modes keep their coordinates even with place set.
    if (place && canvas.mode != kShapedNodeDetail && canvas.mode != kAnchoredShapedNodeDetail)
        drawing->PlaceByOutline();
}

} // namespace pellimor
