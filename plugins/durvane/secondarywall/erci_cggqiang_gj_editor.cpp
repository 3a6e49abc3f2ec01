#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/member_windows.h"

namespace durvane {

void ErCiCGGQiangGj::OpenEditor() {
    if (auto open = ModuleMemberWindows().openSecondaryWallEditor) open(*this);
}

} // namespace durvane
