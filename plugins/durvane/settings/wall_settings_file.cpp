/*
 * Moves the wall settings between the module's in-memory record and one XML file, with a single
 * field table driving both directions, so a key is read and written by the same row. Loading
 * parses the file once, fills the project settings and, when asked, the per-floor records from the
 * same tree. Saving builds the tree in the reverse direction, project settings first and floor
 * records after them. The module's records are touched only once the parse has succeeded. Paths
 * come from WallFilePath, and an empty path ends each operation early.
 */
#include "plugins/durvane/settings/wall_settings_file.h"

#include <cstdint>
#include <string>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/plugin/floor_records_element.h"
#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/plugin/settings_field.h"
#include "tolvek/sys/plugin/settings_file_save.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/plugin/unsigned_attribute.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace durvane {

namespace {

constexpr const wchar_t* kRoot = L"墙设置";
constexpr const wchar_t* kProject = L"工程设置";
constexpr const wchar_t* kFileName = L"墙设置.xml";

using Field = sys::SettingsField<QiangSetting>;

// The current value doubles as the default, so an absent attribute changes nothing. The index is
// not range-checked here and must lie inside DisplayOptions; the six Option rows of the table
// supply it.
void ReadOption(QiangSetting& s, const sys::XmlNode& element, const wchar_t* key, int index) {
    std::int32_t& option = s.DisplayOptions[static_cast<std::size_t>(index)];
    option = ui::GetIntAttribute(&element, key, option);
}
void WriteOption(const QiangSetting& s, sys::XmlNode& element, const wchar_t* key, int index) {
    element.SetAttributeF(key, L"%d", s.DisplayOptions[static_cast<std::size_t>(index)]);
}

// These wrappers fix the record type, so a table row needs just a key and a pointer to member. The
// same pointer serves reading and writing, which keeps the two directions from drifting apart.
Field Text(const wchar_t* key, std::wstring QiangSetting::* member) { return Field::Text(key, member); }
Field Int(const wchar_t* key, std::int32_t QiangSetting::* member) { return Field::Int(key, member); }
Field UInt(const wchar_t* key, std::uint32_t QiangSetting::* member) { return Field::UInt(key, member); }
Field Bool(const wchar_t* key, bool QiangSetting::* member) { return Field::Bool(key, member); }
// A display option is one element of an array, which a pointer to member cannot name. The row
// therefore carries its own reader and writer plus the element's index.
Field Option(const wchar_t* key, int index) { return Field::Own(key, &ReadOption, &WriteOption, index); }

// The 40 attributes in the order they are written.
const Field kFields[] = {
    Text(L"水平筋外侧弯钩", &QiangSetting::HorizontalOuterHook),
    Text(L"水平筋内侧弯钩", &QiangSetting::HorizontalInnerHook),
    Text(L"水平接头长", &QiangSetting::HorizontalLap),
    Int(L"接头间距", &QiangSetting::JointSpacing),
    Bool(L"转角樯方式", &QiangSetting::CornerMode),
    Text(L"立筋起弯钩", &QiangSetting::VerticalStartHook),
    Text(L"立筋止弯钩", &QiangSetting::VerticalEndHook),
    Text(L"立筋接头长", &QiangSetting::VerticalLap),
    Text(L"立筋变截面插筋", &QiangSetting::SectionChangeDowel),
    Int(L"基础底保护层", &QiangSetting::FoundationBottomCover),
    Int(L"墙内侧保护层", &QiangSetting::InnerCoverSetting),
    Int(L"墙外侧保护层", &QiangSetting::OuterCoverSetting),
    Int(L"墙端部保护层", &QiangSetting::EndCover),
    Int(L"插筋方式", &QiangSetting::DowelMode),
    Int(L"插筋弯钩伸至", &QiangSetting::DowelHookToPitBottom),
    Int(L"墙顶保护层", &QiangSetting::TopCover),
    Text(L"低桩长", &QiangSetting::LowStubLength),
    Text(L"高桩长", &QiangSetting::HighStubLength),
    UInt(L"默认颜色", &QiangSetting::DefaultColour),
    UInt(L"计算完成颜色", &QiangSetting::CalculatedColour),
    UInt(L"二次颜色", &QiangSetting::SecondaryWallColour),
    UInt(L"透明度", &QiangSetting::Transparency),
    Int(L"甩头长度1", &QiangSetting::ProjectingLength1),
    Int(L"甩头长度2", &QiangSetting::ProjectingLength2),
    Text(L"起步距", &QiangSetting::StartDistance),
    Int(L"定位箍数量", &QiangSetting::PositioningBarCount),
    Int(L"反丝弯钩大于", &QiangSetting::ReverseThreadHookAbove),
    Int(L"重连距离", &QiangSetting::ReconnectDistance),
    Int(L"墙字高编号", &QiangSetting::NameTextHeight),
    Int(L"墙字高长度", &QiangSetting::LengthTextHeight),
    Option(L"上接钢筋排布", kShowUpperSplice),
    Option(L"下插钢筋排布", kShowDowels),
    Option(L"墙名称", kShowNames),
    Option(L"标高标注", kShowElevations),
    Option(L"洞口标注", kShowOpenings),
    Option(L"立筋弯钩", kShowVerticalHooks),
    Bool(L"基坑直锚", &QiangSetting::PitStraightAnchor),
    Text(L"暗柱弯钩", &QiangSetting::HiddenColumnHook),
    Text(L"端柱弯钩", &QiangSetting::EndColumnHook),
    Text(L"翼墙弯钩", &QiangSetting::WingWallHook),
};
// Adding or removing a row stops the build until this number is changed too, so a setting cannot
// drop out of the file unnoticed.
static_assert(sizeof(kFields) / sizeof(kFields[0]) == 40);

// Ids need 64 bits: 4294967554, for example, is already above the 32-bit maximum of 4294967295. An
// element without the attribute yields 0.
std::uint64_t FloorRecordIdOf(const sys::XmlNode& floor) {
    return sys::UnsignedAttribute(floor, L"ID", 0);
}

// The attributes differ in what their absence does: a missing stub text empties the record's text,
// while a missing 拉勾弯钩 keeps the number the record already holds. If two elements carry the same
// id, both write to the same record and the one visited later decides the texts.
void ReadFloorRecords(const sys::XmlNode& root) {
    sys::ReadFloorRecordElements(root, &FloorRecordIdOf, [](std::uint64_t id, const sys::XmlNode& floor) {
        WallFloorRecord& record = ModuleWallFloorRecords()[id];
        record.LowStubText = floor.GetAttribute(L"低桩字符", L"");
        record.HighStubText = floor.GetAttribute(L"高桩字符", L"");
        record.TieHook = ui::GetIntAttribute(&floor, L"拉勾弯钩", record.TieHook);
    });
}

// The callback adds just the values held in the record. The floor's identity and the choice of
// floors are left to the shared writer, which gets GetFloorInfo for looking floors up.
void WriteFloorRecords(sys::XmlNode& root) {
    sys::WriteFloorRecordElements(root, ModuleWallFloorRecords(), &GetFloorInfo,
                                  [](const WallFloorRecord& record, sys::XmlNode& floor) {
                                      floor.SetAttribute(L"低桩字符", record.LowStubText.c_str());
                                      floor.SetAttribute(L"高桩字符", record.HighStubText.c_str());
                                      floor.SetAttributeF(L"拉勾弯钩", L"%d", record.TieHook);
                                  });
}

} // namespace

// A root with another name leaves the record entirely unchanged, including the hook text adjusted
// at the end.
void ReadWallProjectSettings(QiangSetting& s, const sys::XmlNode& root) {
    if (!root.NameIs(kRoot, true)) return;
    sys::ReadSettingsChildren(
        root, kProject,
        [&s](const sys::XmlNode& element) { sys::ReadSettingsFields<QiangSetting>(s, element, kFields); },
        false);
    // Dowel mode 2 requires the start hook text to begin with a plus sign. This runs after the
    // fields are read because it depends on two of them, whatever their order in the file. "15d"
    // becomes "+15d", an empty text becomes "+", and "+15d" stays, so loading a saved file again
    // adds no second sign.
    if (s.DowelMode == 2 && (s.VerticalStartHook.empty() || s.VerticalStartHook[0] != L'+'))
        s.VerticalStartHook.insert(s.VerticalStartHook.begin(), L'+');
}

// Appends without looking for an existing element. Calling it twice on one root would leave two,
// and a later read would apply both in turn.
void WriteWallProjectSettings(const QiangSetting& s, sys::XmlNode& root) {
    sys::WriteSettingsFields<QiangSetting>(s, *root.AddChild(kProject), kFields);
}

WallSettingsLoad LoadWallSettingsXml(const wchar_t* folder, bool withFloorRecords) {
    const std::wstring path = WallFilePath(folder, kFileName);
    if (path.empty()) return WallSettingsLoad::kMissing;
    sys::XmlNode root;
    // Settings take the copied road of damaged files (damaged_file.h): the project's own file
    // goes aside as "墙设置.xml.damaged" and the defaults stand; another project's file
    // (settings imported from it) is only not read.
    const WallSettingsLoad read = folder == nullptr ? sys::ReadProjectSettingsFile(path, root, kRoot)
                                                    : sys::ReadSettingsFile(path, root, kRoot);
    // Any result but kLoaded is handed on before the module's records are touched, so a failed
    // read cannot leave them half filled.
    if (read != WallSettingsLoad::kLoaded) return read;
    ReadWallProjectSettings(ModuleWallSettings(), root);
    if (withFloorRecords) ReadFloorRecords(root);
    return WallSettingsLoad::kLoaded;
}

// Applies to the open project's file only, hence the null folder; without a project there is no
// path and nothing is marked.
void KeptSettingsEdited() {
    const std::wstring path = WallFilePath(nullptr, kFileName);
    if (!path.empty()) sys::KeptContentEdited(path.c_str());
}

WallSettingsSave SaveWallSettingsXml() {
    const std::wstring path = WallFilePath(nullptr, kFileName);
    if (path.empty()) return WallSettingsSave::kFailed;
    // A file that no longer parses holds what only a person can recover: it goes aside whole
    // before the settings in memory replace it.
    return sys::SaveSettingsFile(path, kRoot, [](sys::XmlNode& root) {
        // Settings go in before the floor records, which gives the element order described in the
        // header.
        WriteWallProjectSettings(ModuleWallSettings(), root);
        WriteFloorRecords(root);
    });
}

} // namespace durvane
