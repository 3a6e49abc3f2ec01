#include "plugins/durvane/bars/wall_bar.h"

namespace durvane {

bool WallBar::LiesInPartition(const sys::PartitionObj&, std::int32_t) const {
    return false;
}

void WallBar::CategoryText(std::wstring* text) const {
    if (text != nullptr) *text = IsDowel() ? L"插筋" : L"上接";
}

} // namespace durvane
