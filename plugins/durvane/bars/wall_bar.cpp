#include "plugins/durvane/bars/wall_bar.h"

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"

namespace durvane {

bool WallBar::LiesInPartition(const sys::PartitionObj&, std::int32_t) const {
    return false;
}

void WallBar::CategoryText(std::wstring* text) const {
    if (text != nullptr) *text = IsDowel() ? L"插筋" : L"上接";
}

const CQiangGouJian* WallBar::OwnerWall() const {
    sys::Database* database = OpenDatabase();
    const sys::HandledObject* owner = database != nullptr && ownerId_ != 0 ? database->GetObject(ownerId_) : nullptr;
    return owner != nullptr ? dynamic_cast<const CQiangGouJian*>(owner) : nullptr;
}

} // namespace durvane
