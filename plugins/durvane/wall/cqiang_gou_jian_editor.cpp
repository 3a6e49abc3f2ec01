// The wall's double click.
#include "plugins/durvane/entry/wall_registration.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

// A wall without bars has nothing to edit, and the formwork edition edits no bars.
void CQiangGouJian::OpenEditor() {
    if (horizontalBars.empty() && verticalBars.empty()) return;
    if (IsFormworkEdition()) return;
    // STUB: the wall rebar editing form (Form_QGangJin, 墙编辑) with its elevation canvas comes
    // with the wall elevation editor; it is then built for this wall and shown modally through
    // the document's editor.
}

} // namespace durvane
