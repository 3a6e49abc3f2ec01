/*
 * Makes a picked point the origin of the section being drawn. The command waits for the pick on
 * its own thread, then hands the move to the window's thread. The move gathers the canvas's items,
 * records them all for undo, shifts them, and last re-centres the view by the same amount.
 * Recording has to come before shifting, because the undo record must hold the old positions.
 */
#include "plugins/pellimor/node/window/base_point_command.h"

#include <vector>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/zhu_wai_kang_bz.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

// The renderer's command number for centring the view; its argument is a world point.
constexpr int kCentreViewOn = 22;

} // namespace

void MoveDetailOriginTo(DaYang_Quick& canvas, const sys::Point2d& p) {
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    std::vector<GuJin_TuY*> stirrups;
    canvas.CollectStirrups(stirrups);
    std::vector<Parent_Shapedata*> lines;
    canvas.CollectLineItems(lines);
    std::vector<BianKuang_TuY*> outlines;
    canvas.CollectOutlines(outlines);
    ZhuWaiKangBZ* const chains[] = {canvas.HorizontalChain(), canvas.VerticalChain()};

    canvas.BeginRecord();
    for (ZhuWaiKangBZ* chain : chains) canvas.RecordModify(chain);
    for (DianJin_TuY* dot : dots) canvas.RecordModify(dot);
    for (GuJin_TuY* stirrup : stirrups) canvas.RecordModify(stirrup);
    for (Parent_Shapedata* line : lines) canvas.RecordModify(line);
    for (BianKuang_TuY* outline : outlines) canvas.RecordModify(outline);

    // The shift is passed on in single precision, while the view's centre below is computed from
    // the unrounded point.
    const float dx = static_cast<float>(p.x), dy = static_cast<float>(p.y);
    for (DianJin_TuY* dot : dots) dot->ShiftOrigin(dx, dy);
    for (GuJin_TuY* stirrup : stirrups) stirrup->ShiftOrigin(dx, dy);
    // A collected line item is shifted only if it is a DY_Base; another kind is recorded but stays
    // where it is.
    for (Parent_Shapedata* line : lines)
        if (auto* item = dynamic_cast<DY_Base*>(line)) item->ShiftOrigin(dx, dy);
    for (BianKuang_TuY* outline : outlines) outline->ShiftOrigin(dx, dy);
    // The frame chains are recomputed from the shifted items, so this must follow the shifts and
    // still lie inside the undo record.
    canvas.UpdateFrameChains();
    canvas.EndRecord();

    // Without a renderer the items have moved and the undo record is closed; only the view is left
    // alone.
    if (canvas.renderer == nullptr) return;
    RECT client{};
    if (canvas.Window() != nullptr) GetClientRect(canvas.Window(), &client);
    sys::Point2d centre = canvas.ScreenToWorld((client.left + client.right) / 2, (client.top + client.bottom) / 2);
    // With the base point (100, 50) and an old centre of (400, 300) the new centre is (300, 250),
    // which is also where an item from the old centre now lies.
    centre = centre.Subtract(p);
    canvas.renderer->Command(kCentreViewOn, &centre);
    canvas.Redraw();
}

void BasePointCommand(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr) return;
    sys::Point2d p;
    // Only a pick is the base point: anything else ends the command.
    if (canvas->GetPoint(L"指定基准点", &p, nullptr) != 1) return;
    // The shapes belong to the window's thread, which draws them.
    const auto move = [&] { MoveDetailOriginTo(*canvas, p); };
    // The move runs directly when the canvas has no owner window or the window does not take the
    // call. The lambda refers to locals of this function, so it has to finish before the function
    // returns.
    if (canvas->ownerWindow == nullptr || !canvas->ownerWindow->RunOnUiThread(move)) move();
}

} // namespace pellimor
