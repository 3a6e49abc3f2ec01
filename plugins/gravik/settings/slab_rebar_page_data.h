// SlabRebarPageData: the slab rebar panel's remembered choices (its four switches, its five
// notation boxes) and the five notation histories, kept as "页面数据" and five history elements
// of the slab settings file.
#pragma once

#include <string>
#include <vector>

namespace sys {
class XmlNode;
}

namespace gravik {

struct SlabRebarPageData {
    bool TopBars = false;       // 面筋
    bool Openings = false;      // 开洞
    bool PickNotation = false;  // 拾取配筋
    bool Through = false;       // 拉通
    std::wstring Bottom = L"C8@200";         // 底筋
    std::wstring SupportTop = L"C10@200";    // 盖筋
    std::wstring Distribution = L"C6@200";   // 分布筋
    std::wstring Temperature = L"C8@200";    // 温度筋
    std::wstring Strengthening = L"2C16";    // 加强筋
    std::vector<std::wstring> BottomHistory;        // 底筋配筋数据
    std::vector<std::wstring> SupportTopHistory;    // 盖筋配筋数据
    std::vector<std::wstring> DistributionHistory;  // 分布筋配筋数据
    std::vector<std::wstring> TemperatureHistory;   // 温度筋配筋数据
    std::vector<std::wstring> StrengtheningHistory; // 加强筋配筋数据
};

SlabRebarPageData& ModuleSlabRebarPageData();

// Of the element's first `limit` children, each "Row" adds its 配筋 unless already listed.
void ReadNotationHistory(const sys::XmlNode& element, std::vector<std::wstring>& list, int limit);
// "页面数据" and the histories of a root named "板设置"; then, whatever the root, an empty
// strengthening history is seeded with its two usual notations.
void ReadPageData(SlabRebarPageData& data, const sys::XmlNode& root);
void WritePageData(const SlabRebarPageData& data, sys::XmlNode& root);

} // namespace gravik
