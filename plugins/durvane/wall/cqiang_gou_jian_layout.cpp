// The wall's layout drawing (排布图), drawn by the rebar editing form the forms hand over.
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/member_windows.h"

namespace durvane {

void CQiangGouJian::DrawLayout(sys::VectorImage& image) const {
    if (!HasBars() || IsFormworkEdition()) return;
    if (auto draw = ModuleMemberWindows().drawWallLayout) draw(*this, image);
}

} // namespace durvane
