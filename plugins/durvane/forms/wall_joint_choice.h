// The joint kind and lap text chosen in the wall rebar editing form's 接头 drop-down. Kept while
// the module is loaded: every editing form opens the drop-down on the last choice. Until a
// choice is made it is 搭接 with the wall settings' default lap formula, not that of the
// project open when the drop-down is first shown.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/durvane/settings/qiang_setting.h"

namespace durvane {

struct WallJointChoice {
    std::uint8_t typeIndex = 2; // 0 对焊 … 5 正反套; a joint record stores it plus 1
    std::wstring lengthText = QiangSetting().VerticalLap;
};

WallJointChoice& ModuleJointChoice();

} // namespace durvane
