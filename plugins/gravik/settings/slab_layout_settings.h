// SlabLayoutSettings: what the slab layout panel (板布置设置) last held, which every slab
// layout command reads: thickness, elevation difference, number pattern, opening size and the
// chair values. One module-wide record, also kept as "板布置设置" in the slab settings file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class XmlNode;
}

namespace gravik {

// A thickness label ("H=130") found in the floor's drawing.
struct ThicknessLabel {
    sys::Point2d position;
    std::int32_t thickness = 0;
};

struct SlabLayoutSettings {
    std::int32_t thickness = 100;
    std::int32_t elevation = 0;
    std::wstring numberPattern = L"B1+#";
    bool recogniseThickness = false;
    std::wstring openingSize = L"0";
    std::wstring chairKind = L"马凳";
    std::wstring chairSpec = L"C8@600*600矩";
    std::wstring startDistance = L"S/2";
    std::int32_t heightDeduction = 40;
    bool fullLayout = true;
    std::vector<ThicknessLabel> thicknessLabels; // not stored
};

SlabLayoutSettings& ModuleSlabLayoutSettings();

// Every "板布置设置" of a root named "板设置", the last winning; an absent attribute takes
// its reader default, not the current value.
void ReadSlabLayoutSettings(SlabLayoutSettings& settings, const sys::XmlNode& root);
void WriteSlabLayoutSettings(const SlabLayoutSettings& settings, sys::XmlNode& root);

} // namespace gravik
