// The five display toggles of the wall module that the host's display filter flips; they live
// as long as the module is loaded.
#pragma once

#include <cstdint>

namespace durvane {

struct DisplayToggles {
    std::uint8_t ShowUpperSpliceLayout = 0; // 墙/上接钢筋排布
    std::uint8_t ShowDowelLayout = 0;       // 墙/下插钢筋排布
    std::uint8_t ShowWallNames = 0;         // 墙/墙名称 (柱墙/柱墙名称 in the formwork edition)
    std::uint8_t ShowElevationLabels = 0;   // 墙/标高标注
    std::uint8_t ShowOpeningLabels = 0;     // 墙/洞口标注
};

DisplayToggles& ModuleDisplayToggles();

} // namespace durvane
