// SlabProjectSettings: the project-wide slab rules that the slab, the chairs, the bar groups
// and every slab command read: start distances, anchorage, hook and lap formulas, covers,
// rounding steps and annotation rules. One module-wide record; only the settings page's apply
// and the settings file's reader write it.
#pragma once

#include <cstdint>
#include <string>

namespace sys {
class XmlNode;
}

namespace gravik {

struct SlabProjectSettings {
    std::wstring StartDistance = L"S/2";           // 起步距
    std::int32_t TextHeight = 200;                  // 字高
    bool TopBarJointZoning = true;                  // 面筋接头分区
    std::wstring BottomBarLap = L"42*d";            // 底筋搭接长度
    std::wstring PartitionStub1 = L"1000";          // 分区甩筋长度1
    std::wstring PartitionStub2 = L"2000";          // 分区甩筋长度2
    bool NumberBySlab = false;                      // 编号按板块显示 (never stored)
    std::wstring Anchorage = L"Max(w/2,5*d)";       // 锚固
    std::int32_t BottomCover = 15;                  // 底筋保护层
    std::int32_t IgnoreColumnCorner = 500;          // 忽略柱角
    std::int32_t BottomBarRounding = 50;            // 底筋长度取整
    std::wstring StrengtheningAnchorage = L"La";    // 加强筋锚固
    std::wstring EdgeDimension = L"到支座边";       // 边部标注
    std::wstring MiddleDimension = L"到支座边";     // 中部标注
    std::wstring SupportHook = L"15*d";             // 支座弯钩
    std::wstring MidSlabHook = L"H-30";             // 板中弯钩
    std::int32_t EndSupportDeduction = 50;          // 端支座扣减
    std::int32_t UnlabelledLength = 500;            // 未标注长度
    std::int32_t SupportTopBarRounding = 100;       // 盖筋长度取整
    std::wstring DistributionBarLap = L"150";       // 分布筋搭接长度
    std::int32_t DistributionBarRounding = 100;     // 分布筋长度取整
    std::wstring TemperatureBarLap = L"300";        // 温度筋搭接长度
    std::int32_t TemperatureBarFrom = 3600;         // 温度筋起布长度
    std::int32_t TemperatureBarRounding = 100;      // 温度筋长度取整
};

SlabProjectSettings& ModuleSlabProjectSettings();

// Every element "工程设置" of a root named "板设置": each of the 23 stored values from its
// attribute, or from the reader's default when the attribute is absent.
void ReadProjectSettings(SlabProjectSettings& settings, const sys::XmlNode& root);
// Appends "工程设置" with the 23 stored values.
void WriteProjectSettings(const SlabProjectSettings& settings, sys::XmlNode& root);

} // namespace gravik
