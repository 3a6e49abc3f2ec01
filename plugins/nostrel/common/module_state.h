// What the raft module keeps for as long as it is loaded and does not store in the project:
// the display toggles the host's filter tree flips, and the two name patterns that the
// numbering and the quantity-model commands offer and keep what the user typed.
#pragma once

#include <cstdint>
#include <string>

namespace nostrel {

struct DisplayToggles {
    std::uint8_t RaftNames = 1;      // 基础筏板/显示名称
    std::uint8_t PitNames = 1;       // 集水坑/显示名称
    std::uint8_t PierNames = 1;      // 下柱墩/显示名称
    std::uint8_t RaftTieBars = 0;    // 基础筏板/拉钩
    std::uint8_t RaftChairs = 0;     // 基础筏板/马凳
    std::uint8_t SolidDynamic = 0;   // 砼量模型/动态实体
    std::uint8_t RebarX = 1;         // 基础钢筋/X向钢筋
    std::uint8_t RebarY = 1;         // 基础钢筋/Y向钢筋
    std::uint8_t RebarMain = 1;      // 基础钢筋/主筋
    std::uint8_t RebarOther = 1;     // 基础钢筋/其他钢筋
};

DisplayToggles& ModuleDisplayToggles();
// Opening a project shows both bar directions and the other bars again and hides tie bars
// and chairs; the main-bar toggle keeps what the user chose.
void ResetTogglesForProject();

std::wstring& RaftNumberPattern(); // "1+#"
std::wstring& SolidNamePattern();  // "JCTong1+"

} // namespace nostrel
