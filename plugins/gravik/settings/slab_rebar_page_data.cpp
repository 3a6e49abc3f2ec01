/*
 * Moves the rebar panel's remembered choices between one module-wide record and the children of a
 * settings root. ReadPageData takes the switches and notations from the page element, then walks
 * kHistories and has ReadNotationHistory fill each list through its member pointer. WritePageData
 * walks the same table, so both directions agree on element names. The row limits act on reading
 * alone, and the defaults for absent attributes are the reader's own, not the record's initial
 * values.
 */
#include "plugins/gravik/settings/slab_rebar_page_data.h"

#include <algorithm>

#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace gravik {

namespace {

constexpr const wchar_t* kSlabRebarPageDataRoot = L"板设置";
constexpr const wchar_t* kPage = L"页面数据";
constexpr const wchar_t* kSlabRebarPageDataRow = L"Row";
constexpr std::size_t kSlabRebarPageDataRowTextCapacity = 255;

// Ties a history's element name to the list it fills. The limit counts child elements looked at,
// not notations kept.
struct History {
    const wchar_t* element;
    std::vector<std::wstring> SlabRebarPageData::* list;
    int limit;
};

const History kHistories[] = {
    {L"底筋配筋数据", &SlabRebarPageData::BottomHistory, 15},
    {L"盖筋配筋数据", &SlabRebarPageData::SupportTopHistory, 15},
    {L"分布筋配筋数据", &SlabRebarPageData::DistributionHistory, 10},
    {L"温度筋配筋数据", &SlabRebarPageData::TemperatureHistory, 10},
    {L"加强筋配筋数据", &SlabRebarPageData::StrengtheningHistory, 10},
};

} // namespace

SlabRebarPageData& ModuleSlabRebarPageData() {
    static SlabRebarPageData data;
    return data;
}

// Appends to the list without clearing it, so entries already there stay in front and also block
// duplicates. Skipped and repeated rows use up the limit: with limit 15 and the first three rows
// equal, 13 notations are added. A row without the attribute counts as an empty notation.
void ReadNotationHistory(const sys::XmlNode& element, std::vector<std::wstring>& list, int limit) {
    const int n = std::min(limit, element.ChildCount());
    for (int i = 0; i < n; ++i) {
        const sys::XmlNode* row = element.Child(i);
        if (!row->NameIs(kSlabRebarPageDataRow, true)) continue;
        std::wstring text = row->GetAttribute(L"配筋", L"");
        // Cut before the search, so two texts that differ only after the 255th character count as
        // one.
        if (text.size() > kSlabRebarPageDataRowTextCapacity) text.resize(kSlabRebarPageDataRowTextCapacity);
        if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(std::move(text));
    }
}

void ReadPageData(SlabRebarPageData& d, const sys::XmlNode& root) {
    if (root.NameIs(kSlabRebarPageDataRoot, true)) {
        sys::ReadSettingsChildren(root, kPage, [&d](const sys::XmlNode& e) {
            // These fallbacks apply when the element is there but lacks the attribute. Some differ
            // from the record's initial values: TopBars becomes true instead of false,
            // Strengthening 2C14 instead of 2C16.
            d.TopBars = ui::GetBoolAttribute(&e, L"面筋", true);
            d.Openings = ui::GetBoolAttribute(&e, L"开洞", true);
            d.PickNotation = ui::GetBoolAttribute(&e, L"拾取配筋", false);
            d.Through = ui::GetBoolAttribute(&e, L"拉通", false);
            d.Bottom = e.GetAttribute(L"底筋", L"C8@200");
            d.SupportTop = e.GetAttribute(L"盖筋", L"C10@200");
            d.Distribution = e.GetAttribute(L"分布筋", L"C6@200");
            d.Temperature = e.GetAttribute(L"温度筋", L"C8@200");
            d.Strengthening = e.GetAttribute(L"加强筋", L"2C14");
        });
        // Each history fills its own list, so reading them kind by kind keeps each one's order.
        for (const History& h : kHistories)
            sys::ReadSettingsChildren(root, h.element, [&d, &h](const sys::XmlNode& e) {
                ReadNotationHistory(e, d.*h.list, h.limit);
            });
    }
    // Kept outside the root check because LoadSlabSettingsFile passes an empty node for a damaged
    // file just to reach this seeding.
    if (d.StrengtheningHistory.empty()) {
        d.StrengtheningHistory.emplace_back(L"2C16");
        d.StrengtheningHistory.emplace_back(L"200,C6@200,4C16");
    }
}

void WritePageData(const SlabRebarPageData& d, sys::XmlNode& root) {
    sys::XmlNode* e = root.AddChild(kPage);
    e->SetAttribute(L"面筋", d.TopBars ? L"True" : L"False");
    e->SetAttribute(L"开洞", d.Openings ? L"True" : L"False");
    e->SetAttribute(L"拾取配筋", d.PickNotation ? L"True" : L"False");
    e->SetAttribute(L"拉通", d.Through ? L"True" : L"False");
    e->SetAttribute(L"底筋", d.Bottom.c_str());
    e->SetAttribute(L"盖筋", d.SupportTop.c_str());
    e->SetAttribute(L"分布筋", d.Distribution.c_str());
    e->SetAttribute(L"温度筋", d.Temperature.c_str());
    e->SetAttribute(L"加强筋", d.Strengthening.c_str());
    // Lists are written whole, and an empty one still gets its element. A list longer than its
    // limit loses its tail at the next load.
    for (const History& h : kHistories) {
        sys::XmlNode* list = root.AddChild(h.element);
        for (const std::wstring& text : d.*h.list) list->AddChild(kSlabRebarPageDataRow)->SetAttribute(L"配筋", text.c_str());
    }
}

} // namespace gravik
