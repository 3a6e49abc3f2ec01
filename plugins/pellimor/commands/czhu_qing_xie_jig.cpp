/*
 * Previews the drag by shifting the draw matrix, so the column's own coordinates stay unchanged.
 */
#include "plugins/pellimor/commands/czhu_qing_xie_jig.h"

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "tolvek/sys/draw/world_draw.h"

namespace pellimor {

bool CZhuQingXie_Jig::GetBasePoint(sys::Point3d& out) {
    out = sys::Point3d(base_.x, base_.y, 0);
    return true;
}

void CZhuQingXie_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (column_ == nullptr || draw == nullptr) return;
    draw->PushMatrix();
    // With the base at (100, 0) and the cursor at (130, 40), the column is drawn shifted by (30,
    // 40).
    draw->Translate(cursor.point.x - base_.x, cursor.point.y - base_.y, 0);
    column_->WorldDraw(draw, 0);
    draw->PopMatrix();
}

} // namespace pellimor
