// SlabFloorSettings: a floor's default slab thickness and its labelled bottom-bar table
// ("B1" → "C8@200", ...), kept per floor id in one module-wide map that is never emptied;
// looking a floor up makes its default entry (100, no rows).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plugins/gravik/settings/dj_table.h"

namespace sys {
class XmlNode;
}

namespace gravik {

struct SlabFloorSettings {
    std::int32_t Thickness = 100; // 板厚
    // Its rows (编号, 配筋) in display order, and the grid model that shows and edits them.
    LCSet_Ban::DJ_Table BottomBars;
};

using SlabFloorSettingsMap = std::map<std::uint64_t, SlabFloorSettings>;

SlabFloorSettingsMap& ModuleSlabFloorSettings();

// The current floor's 板厚; 100 without a document or for a floor never seen.
std::int32_t CurrentFloorSlabThickness();

// Every "Floor" of every "楼层设置" of a root named "板设置". A Floor without children gets
// the three rows B1, B2 and B3 appended; with children its table is refilled from the first.
void ReadFloorSettings(SlabFloorSettingsMap& map, const sys::XmlNode& root);
// Appends "楼层设置" with a "Floor" for each entry whose floor the open database still has.
void WriteFloorSettings(const SlabFloorSettingsMap& map, sys::XmlNode& root);

} // namespace gravik
