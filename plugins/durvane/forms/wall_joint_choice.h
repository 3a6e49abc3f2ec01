// The joint kind and lap text chosen in the wall rebar editing form's 接头 drop-down. Kept while
// the module is loaded: every editing form opens the drop-down on the last choice.
#pragma once

#include <cstdint>
#include <string>

namespace durvane {

struct WallJointChoice {
    std::uint8_t typeIndex = 2; // 0 对焊 … 5 正反套; a joint record stores it plus 1
    std::wstring lengthText;    // the wall setting 立筋接头长 when first asked
};

WallJointChoice& ModuleJointChoice();

} // namespace durvane
