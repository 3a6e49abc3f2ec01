// The module's display toggles: one byte per filter node of the host's tree, which the host
// writes (0 or 1) and the module's drawing code reads. The entry registers their addresses
// with the host; everything that draws reads them here, so they live with the core.
#pragma once

#include <cstdint>

namespace korvath {

// One byte per toggle node, 1 = shown. Lives from module load to unload at a fixed address.
struct DisplayToggles {
    std::uint8_t roofElevation = 0;       // 屋面/标高标注
    std::uint8_t roofTopLayout = 0;       // 屋面板面筋/排布图
    std::uint8_t roofTopGuides = 0;       // 屋面板面筋/预布线
    std::uint8_t roofTopBarLines = 0;     // 屋面板面筋/钢筋线
    std::uint8_t roofBottomLayout = 0;    // 屋面板底筋/排布图
    std::uint8_t coverOutline = 0;        // 屋面板盖筋/轮廓线
    std::uint8_t beamNotation = 1;        // 梁/集中标注
    std::uint8_t beamInSitu = 1;          // 梁/原位标注
    std::uint8_t beamHangers = 0;         // 梁/吊筋吊箍
    std::uint8_t beamSpanNumbers = 0;     // 梁/跨标号
    std::uint8_t haunchName = 0;          // 水平腋/显示名称
    std::uint8_t pileCapName = 1;         // 承台基础/显示名称
    std::uint8_t pileCapBottomBars = 0;   // 承台基础/底筋
    std::uint8_t pileCapTopBars = 0;      // 承台基础/面筋
    std::uint8_t footingLayout = 0;       // 独立基础/排布图
    std::uint8_t footingName = 1;         // 独立基础/显示名称
    std::uint8_t stripFootingName = 1;    // 条形基础/显示名称
};

DisplayToggles& ModuleDisplayToggles();

} // namespace korvath
