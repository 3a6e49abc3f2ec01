// The wall's double click.
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"

namespace durvane {

// A wall without bars has nothing to edit, and the formwork edition edits no bars.
void CQiangGouJian::OpenEditor() {
    if (horizontalBars.empty() && verticalBars.empty()) return;
    if (IsFormworkEdition()) return;
    sys::OpenThroughHook(*this);
}

} // namespace durvane
