#include "plugins/pellimor/settings/column_settings_file.h"

#include <cwchar>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/plugin/floor_records_element.h"
#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/plugin/settings_field.h"
#include "tolvek/sys/plugin/settings_file_save.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace pellimor {

namespace {

constexpr const wchar_t* kRoot = L"柱设置";
constexpr const wchar_t* kProject = L"工程设置";
constexpr const wchar_t* kRenFang = L"人防设置";
constexpr const wchar_t* kStirrupCounts = L"箍筋数量";
constexpr const wchar_t* kOldStirrupCover = L"箍筋保护层";
constexpr const wchar_t* kFrameStirrupCover = L"框柱箍筋保护层";
constexpr const wchar_t* kHiddenStirrupCover = L"暗柱箍筋保护层";
// The list a project record holds when its file names none.
constexpr const wchar_t* kDefaultStirrupCounts = L"<200,0,2,0>";

using S = ColumnProjectSettings;
using Field = sys::SettingsField<S>;

// The list has a text form of its own; it is read after the table, with the project's
// default list for a file that names none.
void WriteStirrupCounts(const S& s, sys::XmlNode& element, const wchar_t* key, int) {
    element.SetAttribute(key, FormatStirrupCounts(s.stirrupCounts).c_str());
}

// The key of the lap formula has always ended in a blank. No attribute name can hold one:
// the element tree stores the name without it, so the file holds "搭接接头长度" and the
// formula is read back under that name, or it would fall back to its default at every open.
constexpr const wchar_t* kLapJointKey = L"搭接接头长度 ";

// The 45 attributes in the order they are written.
const Field kFields[] = {
    Field::Text(L"柱弯钩", &S::columnHook),
    Field::Text(L"暗柱弯钩", &S::hiddenColumnHook),
    Field::Text(L"暗柱非角筋", &S::hiddenNonCornerAnchor),
    Field::Int(L"基础底保护层", &S::foundationBottomCover),
    Field::Text(L"梁上柱弯钩", &S::beamColumnHook),
    Field::Int(L"梁上柱保护层", &S::beamColumnCover),
    Field::Text(L"变截面弯钩", &S::sectionChangeHook),
    Field::Text(L"暗柱变截面弯钩", &S::hiddenSectionChangeHook),
    Field::Text(L"变截面插筋", &S::sectionChangeDowel),
    Field::Text(L"暗柱变截面插筋", &S::hiddenSectionChangeDowel),
    Field::Text(L"连通长度", &S::throughLength),
    Field::Text(L"柱顶弯钩", &S::columnTopHook),
    Field::Text(L"暗柱柱顶弯钩", &S::hiddenColumnTopHook),
    Field::Int(L"柱顶保护层", &S::columnTopCover),
    Field::Int(L"插筋弯钩伸至", &S::dowelHookReach),
    Field::Int(kFrameStirrupCover, &S::frameStirrupCover),
    Field::Int(kHiddenStirrupCover, &S::hiddenStirrupCover),
    Field::Bool(L"拉钩保护层", &S::tieHooksMainBar),
    Field::Bool(L"搭接加密", &S::lapDensify),
    Field::Int(L"加密间距", &S::densifySpacing),
    Field::Bool(L"钢筋小变大", &S::barSmallToLarge),
    Field::Text(kLapJointKey, &S::lapJointLength),
    Field::Text(L"内箍取整模数", &S::innerStirrupModuli),
    Field::Int(L"圆形箍筋", &S::circularStirrupMode),
    Field::Bool(L"圆形箍筋接头", &S::circularStirrupWelded),
    Field::Text(L"电焊长度", &S::weldLength),
    Field::Bool(L"接下层柱筋", &S::joinLowerFloorBars),
    Field::UInt(L"默认颜色", &S::defaultColour),
    Field::UInt(L"计算完成颜色", &S::computedColour),
    Field::UInt(L"全部封顶颜色", &S::fullCapColour),
    Field::UInt(L"局部封顶颜色", &S::partialCapColour),
    Field::UInt(L"透明度", &S::transparency),
    Field::Bool(L"使用三个桩长", &S::useThreeStubLengths),
    Field::Int(L"定位箍数量", &S::positioningStirrupCount),
    Field::Bool(L"柱图转正", &S::layoutUpright),
    Field::Int(L"反丝弯钩大于", &S::reverseThreadHookAbove),
    Field::Bool(L"箍筋数量调整", &S::adjustStirrupCount),
    Field::Own(kStirrupCounts, nullptr, &WriteStirrupCounts),
    Field::Int(L"柱字高编号", &S::labelTextHeight),
    Field::Int(L"构造柱搭接加密", &S::constructionColumnLapDensify),
    Field::Int(L"内箍宽度调整", &S::innerStirrupWidthAdjust),
    Field::Bool(L"核心箍分开", &S::separateCoreStirrups),
    Field::Int(L"柱帽水平筋", &S::capHorizontalBars),
    Field::Int(L"拉勾两头135", &S::tieBoth135),
    Field::Bool(L"核心区拉勾", &S::coreZoneTies),
};
static_assert(sizeof(kFields) / sizeof(kFields[0]) == 45);

struct RenFangKey {
    const wchar_t* key;
    std::int32_t RenFangSettings::* cover;
};
const RenFangKey kRenFangKeys[] = {
    {L"防护内", &RenFangSettings::protectedInner}, {L"防护外", &RenFangSettings::protectedOuter},
    {L"门梁顶", &RenFangSettings::lintelTop},      {L"门梁底", &RenFangSettings::lintelBottom},
    {L"门槛顶", &RenFangSettings::sillTop},        {L"门槛底", &RenFangSettings::sillBottom},
    {L"两端", &RenFangSettings::ends},
};

template <typename Unsigned> Unsigned ReadUnsigned(const wchar_t* text) {
    int base = 10;
    if (text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        text += 2;
        base = 16;
    }
    // Leading digits only: no blanks, no sign.
    const auto digit = [base](wchar_t c) {
        if (c >= L'0' && c <= L'9') return c - L'0';
        if (base == 16 && c >= L'a' && c <= L'f') return c - L'a' + 10;
        if (base == 16 && c >= L'A' && c <= L'F') return c - L'A' + 10;
        return -1;
    };
    Unsigned value = 0;
    for (; digit(*text) >= 0; ++text)
        value = static_cast<Unsigned>(value * static_cast<Unsigned>(base) + static_cast<Unsigned>(digit(*text)));
    return value;
}

std::uint64_t FloorSettingsIdOf(const sys::XmlNode& floor) {
    return GetUInt64Attribute(floor, L"ID", 0);
}

} // namespace

void ReadFloorSettings(FloorSettingsTable& table, const sys::XmlNode& root) {
    if (!root.NameIs(kRoot, true)) return;
    sys::ReadFloorRecordElements(
        root, &FloorSettingsIdOf, [&table](std::uint64_t id, const sys::XmlNode& floor) {
            ColumnFloorSettings& entry = table[id];
            entry.topDenseZone = floor.GetAttribute(L"上加密", entry.topDenseZone.c_str());
            entry.bottomDenseZone = floor.GetAttribute(L"下加密", entry.bottomDenseZone.c_str());
            entry.adjustStirrupCount =
                ui::GetBoolAttribute(&floor, L"箍筋数量调整", entry.adjustStirrupCount);
            ParseStirrupCounts(floor.GetAttribute(kStirrupCounts, L""), entry.stirrupCounts);
        });
}

namespace {

void WriteFloors(sys::XmlNode& root) {
    sys::WriteFloorRecordElements(
        root, CurrentFloorSettingsTable(), &GetFloorInfo,
        [](const ColumnFloorSettings& entry, sys::XmlNode& floor) {
            floor.SetAttribute(L"上加密", entry.topDenseZone.c_str());
            floor.SetAttribute(L"下加密", entry.bottomDenseZone.c_str());
            floor.SetAttribute(L"箍筋数量调整", entry.adjustStirrupCount ? L"True" : L"False");
            floor.SetAttribute(kStirrupCounts, FormatStirrupCounts(entry.stirrupCounts).c_str());
        });
}

} // namespace

std::wstring ColumnSettingsPath(const wchar_t* folder) {
    std::wstring base;
    if (folder != nullptr)
        base = folder;
    else if (!ProjectFolder(&base))
        return {};
    if (base.empty()) return {};
    return base + L"\\柱\\柱设置.xml";
}

std::uint32_t GetUIntAttribute(const sys::XmlNode& element, const wchar_t* key, std::uint32_t defaultValue,
                               std::uint32_t (*parse)(const wchar_t*)) {
    const wchar_t* text = element.GetAttribute(key, nullptr);
    if (text == nullptr) return defaultValue;
    return parse != nullptr ? parse(text) : ReadUnsigned<std::uint32_t>(text);
}

std::uint64_t GetUInt64Attribute(const sys::XmlNode& element, const wchar_t* key, std::uint64_t defaultValue,
                                 std::uint64_t (*parse)(const wchar_t*)) {
    const wchar_t* text = element.GetAttribute(key, nullptr);
    if (text == nullptr) return defaultValue;
    return parse != nullptr ? parse(text) : ReadUnsigned<std::uint64_t>(text);
}

void ReadProjectColumnSettings(ColumnProjectSettings& s, const sys::XmlNode& root) {
    if (!root.NameIs(kRoot, true)) return;
    sys::ReadSettingsChildren(root, kProject, [&s](const sys::XmlNode& element) {
        // The older single key of both stirrup covers comes first; the two that replaced it
        // then default to its value (and read the same again in the loop below).
        const int cover = ui::GetIntAttribute(&element, kOldStirrupCover, s.frameStirrupCover);
        s.frameStirrupCover = ui::GetIntAttribute(&element, kFrameStirrupCover, cover);
        s.hiddenStirrupCover = ui::GetIntAttribute(&element, kHiddenStirrupCover, cover);
        sys::ReadSettingsFields<S>(s, element, kFields,
                                   [](const sys::XmlNode& e, const wchar_t* key, std::uint32_t absent) {
                                       return GetUIntAttribute(e, key, absent);
                                   });
        ParseStirrupCounts(element.GetAttribute(kStirrupCounts, kDefaultStirrupCounts), s.stirrupCounts);
    });
}

void WriteProjectColumnSettings(const ColumnProjectSettings& s, sys::XmlNode& root) {
    sys::WriteSettingsFields<S>(s, *root.AddChild(kProject), kFields);
}

void ReadRenFangSettings(RenFangSettings& covers, const sys::XmlNode& root) {
    if (!root.NameIs(kRoot, true)) return;
    sys::ReadSettingsChildren(root, kRenFang, [&covers](const sys::XmlNode& element) {
        for (const RenFangKey& k : kRenFangKeys)
            covers.*k.cover = ui::GetIntAttribute(&element, k.key, covers.*k.cover);
    });
}

void WriteRenFangSettings(const RenFangSettings& covers, sys::XmlNode& root) {
    sys::XmlNode* element = root.AddChild(kRenFang);
    for (const RenFangKey& k : kRenFangKeys)
        element->SetAttributeF(k.key, L"%d", covers.*k.cover);
}

ColumnSettingsLoad ReadColumnSettingsXml(const wchar_t* folder, bool withFloors) {
    const std::wstring path = ColumnSettingsPath(folder);
    if (path.empty()) return ColumnSettingsLoad::kMissing;
    sys::XmlNode root;
    // A file that does not parse or has another root is damaged. Settings take the copied road
    // (damaged_file.h): the project's own file goes aside as "柱设置.xml.damaged" at once, told
    // with the reason, and the defaults stand; another folder's file (an import) is only not
    // read. A file that could not be read when the project opened is not read again.
    const ColumnSettingsLoad read = folder == nullptr ? sys::ReadProjectSettingsFile(path, root, kRoot)
                                                      : sys::ReadSettingsFile(path, root, kRoot);
    if (read != ColumnSettingsLoad::kLoaded) return read;
    ReadProjectColumnSettings(CurrentColumnSettings(), root);
    ReadRenFangSettings(CurrentRenFangSettings(), root);
    if (withFloors) ReadFloorSettings(CurrentFloorSettingsTable(), root);
    return ColumnSettingsLoad::kLoaded;
}

ColumnSettingsSave WriteColumnSettingsXml() {
    // What could not be read may hold what no record has: it is never replaced.
    return sys::SaveSettingsFile(ColumnSettingsPath(nullptr), kRoot, [](sys::XmlNode& root) {
        WriteProjectColumnSettings(CurrentColumnSettings(), root);
        WriteRenFangSettings(CurrentRenFangSettings(), root);
        WriteFloors(root);
    });
}

} // namespace pellimor
