// What the wall module keeps for as long as it is loaded: the five display toggles the host's
// display filter flips, and its three forms, each made when its command first shows it.
#pragma once

#include <cstdint>
#include <memory>

#include "tolvek/ui/control/form.h"

namespace durvane {

struct DisplayToggles {
    std::uint8_t ShowUpperSpliceLayout = 0; // 墙/上接钢筋排布
    std::uint8_t ShowDowelLayout = 0;       // 墙/下插钢筋排布
    std::uint8_t ShowWallNames = 0;         // 墙/墙名称 (柱墙/柱墙名称 in the formwork edition)
    std::uint8_t ShowElevationLabels = 0;   // 墙/标高标注
    std::uint8_t ShowOpeningLabels = 0;     // 墙/洞口标注
};

struct ModuleForms {
    std::unique_ptr<ui::Form> placementForm; // FZQiangForm
    std::unique_ptr<ui::Form> wallTableForm; // QiangBiao_Form
    std::unique_ptr<ui::Form> sectionForm;   // QiangPmt_Form
};

DisplayToggles& ModuleDisplayToggles();
ModuleForms& ModuleWallForms();

} // namespace durvane
