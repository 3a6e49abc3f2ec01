/*
 * Copies stored reinforcement groups into canvas shapes, and later gathers the bars of those
 * shapes by kind. Loading gives each shape its own copy, so work on the canvas goes to the copies
 * and not to the database objects. A group with several pieces is spread over several shapes, and
 * collecting does not join them again: it lists one bar per shape. Collecting copies nothing
 * either, it hands out pointers into the shapes.
 */
#include "plugins/pellimor/caps/editor/cap_editor_bars.h"

#include <cstdint>
#include <memory>

#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace pellimor {
namespace {

// A shape holding a copy of the stored group with only the one piece put back.
template <typename Shape, typename Bar, typename Piece>
Shape* AddPieceShape(ZhuMao_Quick& canvas, const Bar& stored, Piece Bar::*pieces, std::size_t i) {
    auto shape = std::make_unique<Shape>(&canvas);
    // The whole group is copied first so that the values shared by its pieces come along; the list
    // of pieces is then cut down to the one wanted.
    shape->bar.Assign(stored);
    (shape->bar.*pieces).clear();
    (shape->bar.*pieces).push_back((stored.*pieces)[i]);
    // Taken before release() empties the unique_ptr, so the shape can still be returned once the
    // canvas has it.
    Shape* added = shape.get();
    canvas.AddShape(shape.release());
    return added;
}

} // namespace

ZhuMao_XieJin_Shape* LoadCapBarShapes(ZhuMao_Quick& canvas, sys::Database& database, const CZhuMao_ZuJian& cap) {
    ZhuMao_XieJin_Shape* lastRadial = nullptr;
    for (const std::uint64_t id : cap.rebarIds) {
        sys::HandledObject* object = database.GetObject(id);
        if (object == nullptr || object->IsErased()) continue;
        if (const auto* main = dynamic_cast<const CZM_SpJin*>(object)) {
            // A group with three rows becomes three shapes with one row each, which is why the
            // editing code can work on rows.front() alone.
            for (std::size_t i = 0; i < main->rows.size(); ++i)
                AddPieceShape<ZhuMao_Sp_Shape>(canvas, *main, &CZM_SpJin::rows, i);
        } else if (const auto* panel = dynamic_cast<const CZM_TBGuJin*>(object)) {
            for (std::size_t i = 0; i < panel->outlines.size(); ++i)
                AddPieceShape<ZhuMao_SpGu_Shape>(canvas, *panel, &CZM_TBGuJin::outlines, i);
        } else if (const auto* slope = dynamic_cast<const CZM_QJGuJin*>(object)) {
            // A slope hoop has a single outline instead of a list of pieces, so the group is
            // copied whole and gives one shape even if that outline is empty. A group of the other
            // kinds with no pieces gives none.
            auto shape = std::make_unique<ZhuMao_XieGu_Shape>(&canvas);
            shape->bar.Assign(*slope);
            canvas.AddShape(shape.release());
        } else if (const auto* radial = dynamic_cast<const CZM_XieJin*>(object)) {
            for (std::size_t i = 0; i < radial->bars.size(); ++i)
                lastRadial = AddPieceShape<ZhuMao_XieJin_Shape>(canvas, *radial, &CZM_XieJin::bars, i);
        } else if (const auto* cage = dynamic_cast<const CZM_LongGuJin*>(object)) {
            for (std::size_t i = 0; i < cage->rows.size(); ++i)
                AddPieceShape<ZhuMao_Long_Shape>(canvas, *cage, &CZM_LongGuJin::rows, i);
        }
    }
    return lastRadial;
}

CapEditorBars CollectCapEditorBars(const ZhuMao_Quick& canvas) {
    CapEditorBars bars;
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next()) {
        auto* shape = dynamic_cast<ZhuMao_Shape*>(it.Shape());
        if (shape == nullptr) continue;
        switch (shape->Kind()) {
        // Kind() alone justifies the static_cast here and below, so a kind value must belong to
        // exactly the class it is paired with.
        case ZhuMao_Shape::kMainBar:
            // This is the address of the shape's own member, valid only as long as the shape
            // lives. Use the result before the canvas is cleared.
            bars.mainBars.push_back(&static_cast<ZhuMao_Sp_Shape*>(shape)->bar);
            break;
        case ZhuMao_Shape::kPanelHoop:
            bars.panelHoops.push_back(&static_cast<ZhuMao_SpGu_Shape*>(shape)->bar);
            break;
        case ZhuMao_Shape::kSlopeHoop:
            bars.slopeHoops.push_back(&static_cast<ZhuMao_XieGu_Shape*>(shape)->bar);
            break;
        case ZhuMao_Shape::kRadialBar:
            bars.radialBars.push_back(&static_cast<ZhuMao_XieJin_Shape*>(shape)->bar);
            break;
        case ZhuMao_Shape::kCageStirrup:
            bars.cageStirrups.push_back(&static_cast<ZhuMao_Long_Shape*>(shape)->bar);
            break;
        default:
            break;
        }
    }
    return bars;
}

} // namespace pellimor
