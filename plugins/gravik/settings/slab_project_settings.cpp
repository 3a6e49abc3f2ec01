/*
 * Stores the project-wide slab settings, among them the formulas that the slab length functions
 * evaluate. One table, kFields, ties each XML key to its member and drives both reading and
 * writing, so the two directions cannot drift apart. Formulas are kept as plain text and are not
 * checked here; one that does not evaluate shows up only later, as a length of 0.
 */
#include "plugins/gravik/settings/slab_project_settings.h"

#include <string>
#include <utility>

#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/plugin/settings_field.h"
#include "tolvek/sys/xml/xml_node.h"

namespace gravik {

namespace {

constexpr const wchar_t* kSlabProjectSettingsRoot = L"板设置";
constexpr const wchar_t* kSlabProjectSettingsElement = L"工程设置";
constexpr const wchar_t* kYes = L"是";
constexpr const wchar_t* kNo = L"否";

using Field = sys::SettingsField<SlabProjectSettings>;

// 面筋接头分区 is stored as 是 or 否, and read as on unless it is 是 to the letter; a file
// without it has it on.
void ReadJointZoning(SlabProjectSettings& s, const sys::XmlNode& element, const wchar_t* key, int) {
    // The exact text decides: 是 gives true, while 否 or any other text gives false. A missing key
    // is read as 是 and so gives true.
    s.TopBarJointZoning = std::wstring(element.GetAttribute(key, kYes)) == kYes;
}

// Writes just the two words that ReadJointZoning tells apart, so the flag survives a round trip.
void WriteJointZoning(const SlabProjectSettings& s, sys::XmlNode& element, const wchar_t* key, int) {
    element.SetAttribute(key, s.TopBarJointZoning ? kYes : kNo);
}

// The 23 stored values in the order they are written.
const Field kFields[] = {
    Field::Int(L"字高", &SlabProjectSettings::TextHeight),
    Field::Text(L"起步距", &SlabProjectSettings::StartDistance),
    Field::Own(L"面筋接头分区", &ReadJointZoning, &WriteJointZoning),
    Field::Text(L"底筋搭接长度", &SlabProjectSettings::BottomBarLap),
    Field::Text(L"分区甩筋长度1", &SlabProjectSettings::PartitionStub1),
    Field::Text(L"分区甩筋长度2", &SlabProjectSettings::PartitionStub2),
    Field::Text(L"锚固", &SlabProjectSettings::Anchorage),
    Field::Int(L"底筋保护层", &SlabProjectSettings::BottomCover),
    Field::Int(L"忽略柱角", &SlabProjectSettings::IgnoreColumnCorner),
    Field::Int(L"底筋长度取整", &SlabProjectSettings::BottomBarRounding),
    Field::Text(L"加强筋锚固", &SlabProjectSettings::StrengtheningAnchorage),
    Field::Text(L"边部标注", &SlabProjectSettings::EdgeDimension),
    Field::Text(L"中部标注", &SlabProjectSettings::MiddleDimension),
    Field::Text(L"支座弯钩", &SlabProjectSettings::SupportHook),
    Field::Text(L"板中弯钩", &SlabProjectSettings::MidSlabHook),
    Field::Int(L"端支座扣减", &SlabProjectSettings::EndSupportDeduction),
    Field::Int(L"未标注长度", &SlabProjectSettings::UnlabelledLength),
    Field::Int(L"盖筋长度取整", &SlabProjectSettings::SupportTopBarRounding),
    Field::Text(L"分布筋搭接长度", &SlabProjectSettings::DistributionBarLap),
    Field::Int(L"分布筋长度取整", &SlabProjectSettings::DistributionBarRounding),
    Field::Text(L"温度筋搭接长度", &SlabProjectSettings::TemperatureBarLap),
    Field::Int(L"温度筋起布长度", &SlabProjectSettings::TemperatureBarFrom),
    Field::Int(L"温度筋长度取整", &SlabProjectSettings::TemperatureBarRounding),
};
// Stops the build when a field is added or removed without changing the count, a reminder that the
// stored format changes with the table.
static_assert(sizeof(kFields) / sizeof(kFields[0]) == 23);

} // namespace

// Callers get a reference to the one static record, so an assignment through it is seen by every
// later formula evaluation.
SlabProjectSettings& ModuleSlabProjectSettings() {
    static SlabProjectSettings settings;
    return settings;
}

void ReadProjectSettings(SlabProjectSettings& s, const sys::XmlNode& root) {
    // A root with another name leaves the record untouched, and so does one without the project
    // element.
    if (!root.NameIs(kSlabProjectSettingsRoot, true)) return;
    sys::ReadSettingsChildren(root, kSlabProjectSettingsElement, [&s](const sys::XmlNode& element) {
        // What the element lacks takes the record's defaults, except three formulas, which an
        // element without them reads in a spaced form of their own.
        SlabProjectSettings read;
        // These three must be set before ReadSettingsFields runs, so that a value present in the
        // element still replaces them.
        read.BottomBarLap = L"400";
        read.Anchorage = L"Max(w / 2, 5 * d)";
        read.SupportHook = L"15 * d";
        // The record is replaced whole below, so without this copy each read would put the flag
        // back to its default.
        read.NumberBySlab = s.NumberBySlab; // never stored
        sys::ReadSettingsFields<SlabProjectSettings>(read, element, kFields);
        // With several elements the last one wins entirely: each starts from a fresh record, so a
        // key found only in an earlier element is not carried over.
        s = std::move(read);
    });
}

void WriteProjectSettings(const SlabProjectSettings& s, sys::XmlNode& root) {
    // Adds a new element at each call, with the fields in table order; NumberBySlab has no entry
    // in the table and is therefore left out.
    sys::WriteSettingsFields<SlabProjectSettings>(s, *root.AddChild(kSlabProjectSettingsElement), kFields);
}

} // namespace gravik
