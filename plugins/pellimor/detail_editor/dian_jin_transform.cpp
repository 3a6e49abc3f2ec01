// The end of a bar dot's drag: the dot lands where it was dropped, on the bar line when that
// is near.
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"

namespace pellimor {
namespace {

constexpr float kBarLineSnap = 12;

} // namespace

void DianJin_TuY::TransformBy(const sys::Matrix44& matrix, sys::QuickDraw* canvas) {
    if (canvas != nullptr)
        canvas->RecordModify(this);
    // Moved first, so that the snap sees this dot at the dropped place and not as another
    // dot holding it.
    SetPosition(matrix.TransformPoint2d(Position()));
    if (ownerDrawing == nullptr)
        return;
    if (const BianKuang_TuY* outline = ownerDrawing->FirstOutline()) {
        sys::Point2d p = Position();
        outline->SnapToBarLine(p, kBarLineSnap);
        SetPosition(p);
    }
}

} // namespace pellimor
