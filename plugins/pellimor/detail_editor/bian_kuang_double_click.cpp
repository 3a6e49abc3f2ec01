// A double click on a circular section turns its ring of bars half a step, so that the bars
// can be set off the axes; the stirrup corners on the bars turn with them.
#include <vector>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"

namespace pellimor {

bool BianKuang_TuY::OnDoubleClick(const sys::Point2d& world, sys::QuickDraw* canvas) {
    if (!IsCircle())
        return false;
    DaYang_Quick* drawing = dynamic_cast<DaYang_Quick*>(canvas);
    if (drawing == nullptr)
        drawing = ownerDrawing;
    if (drawing == nullptr)
        return false;
    drawing->BeginRecord();
    std::vector<DianJin_TuY*> dots;
    drawing->CollectBarDots(dots);
    for (DianJin_TuY* dot : dots)
        drawing->RecordModify(dot);
    std::vector<GuJin_TuY*> stirrups;
    drawing->CollectStirrups(stirrups);
    for (GuJin_TuY* stirrup : stirrups)
        drawing->RecordModify(stirrup);
    drawing->RotateBarRing(world);
    drawing->EndRecord();
    return true;
}

} // namespace pellimor
