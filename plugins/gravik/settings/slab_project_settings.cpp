#include "plugins/gravik/settings/slab_project_settings.h"

#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace gravik {

namespace {

constexpr const wchar_t* kSlabProjectSettingsRoot = L"板设置";
constexpr const wchar_t* kSlabProjectSettingsElement = L"工程设置";
constexpr const wchar_t* kYes = L"是";
constexpr const wchar_t* kNo = L"否";

enum class Kind { kText, kInt, kSwitch };

// One stored value: its key, and the default taken when an existing element lacks it (for
// three formulas not the record's own default).
struct Field {
    const wchar_t* key;
    Kind kind;
    std::wstring SlabProjectSettings::* text;
    std::int32_t SlabProjectSettings::* number;
    bool SlabProjectSettings::* flag;
    const wchar_t* absentText;
    std::int32_t absentNumber;
};

Field Text(const wchar_t* key, std::wstring SlabProjectSettings::* m, const wchar_t* absent) {
    return {key, Kind::kText, m, nullptr, nullptr, absent, 0};
}
Field Int(const wchar_t* key, std::int32_t SlabProjectSettings::* m, std::int32_t absent) {
    return {key, Kind::kInt, nullptr, m, nullptr, nullptr, absent};
}

// The 23 stored values in the order they are written.
const Field kFields[] = {
    Int(L"字高", &SlabProjectSettings::TextHeight, 200),
    Text(L"起步距", &SlabProjectSettings::StartDistance, L"S/2"),
    {L"面筋接头分区", Kind::kSwitch, nullptr, nullptr, &SlabProjectSettings::TopBarJointZoning, kYes, 0},
    Text(L"底筋搭接长度", &SlabProjectSettings::BottomBarLap, L"400"),
    Text(L"分区甩筋长度1", &SlabProjectSettings::PartitionStub1, L"1000"),
    Text(L"分区甩筋长度2", &SlabProjectSettings::PartitionStub2, L"2000"),
    Text(L"锚固", &SlabProjectSettings::Anchorage, L"Max(w / 2, 5 * d)"),
    Int(L"底筋保护层", &SlabProjectSettings::BottomCover, 15),
    Int(L"忽略柱角", &SlabProjectSettings::IgnoreColumnCorner, 500),
    Int(L"底筋长度取整", &SlabProjectSettings::BottomBarRounding, 50),
    Text(L"加强筋锚固", &SlabProjectSettings::StrengtheningAnchorage, L"La"),
    Text(L"边部标注", &SlabProjectSettings::EdgeDimension, L"到支座边"),
    Text(L"中部标注", &SlabProjectSettings::MiddleDimension, L"到支座边"),
    Text(L"支座弯钩", &SlabProjectSettings::SupportHook, L"15 * d"),
    Text(L"板中弯钩", &SlabProjectSettings::MidSlabHook, L"H-30"),
    Int(L"端支座扣减", &SlabProjectSettings::EndSupportDeduction, 50),
    Int(L"未标注长度", &SlabProjectSettings::UnlabelledLength, 500),
    Int(L"盖筋长度取整", &SlabProjectSettings::SupportTopBarRounding, 100),
    Text(L"分布筋搭接长度", &SlabProjectSettings::DistributionBarLap, L"150"),
    Int(L"分布筋长度取整", &SlabProjectSettings::DistributionBarRounding, 100),
    Text(L"温度筋搭接长度", &SlabProjectSettings::TemperatureBarLap, L"300"),
    Int(L"温度筋起布长度", &SlabProjectSettings::TemperatureBarFrom, 3600),
    Int(L"温度筋长度取整", &SlabProjectSettings::TemperatureBarRounding, 100),
};
static_assert(sizeof(kFields) / sizeof(kFields[0]) == 23);

} // namespace

SlabProjectSettings& ModuleSlabProjectSettings() {
    static SlabProjectSettings settings;
    return settings;
}

void ReadProjectSettings(SlabProjectSettings& s, const sys::XmlNode& root) {
    if (!root.NameIs(kSlabProjectSettingsRoot, true)) return;
    sys::ReadSettingsChildren(root, kSlabProjectSettingsElement, [&s](const sys::XmlNode& element) {
        for (const Field& field : kFields) {
            switch (field.kind) {
            case Kind::kText:
                s.*field.text = element.GetAttribute(field.key, field.absentText);
                break;
            case Kind::kInt:
                s.*field.number = ui::GetIntAttribute(&element, field.key, field.absentNumber);
                break;
            case Kind::kSwitch:
                s.*field.flag = std::wstring(element.GetAttribute(field.key, field.absentText)) == kYes;
                break;
            }
        }
    });
}

void WriteProjectSettings(const SlabProjectSettings& s, sys::XmlNode& root) {
    sys::XmlNode* element = root.AddChild(kSlabProjectSettingsElement);
    for (const Field& field : kFields) {
        switch (field.kind) {
        case Kind::kText:
            element->SetAttribute(field.key, (s.*field.text).c_str());
            break;
        case Kind::kInt:
            element->SetAttributeF(field.key, L"%d", s.*field.number);
            break;
        case Kind::kSwitch:
            element->SetAttribute(field.key, s.*field.flag ? kYes : kNo);
            break;
        }
    }
}

} // namespace gravik
