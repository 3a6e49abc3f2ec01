#include "plugins/pellimor/settings/column_settings_file.h"

#include <cwchar>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace pellimor {

namespace {

constexpr const wchar_t* kRoot = L"柱设置";
constexpr const wchar_t* kProject = L"工程设置";
constexpr const wchar_t* kRenFang = L"人防设置";
constexpr const wchar_t* kFloors = L"楼层设置";
constexpr const wchar_t* kFloor = L"Floor";
constexpr const wchar_t* kStirrupCounts = L"箍筋数量";
constexpr const wchar_t* kOldStirrupCover = L"箍筋保护层";
constexpr const wchar_t* kFrameStirrupCover = L"框柱箍筋保护层";
constexpr const wchar_t* kHiddenStirrupCover = L"暗柱箍筋保护层";
// The list a project record holds when its file names none.
constexpr const wchar_t* kDefaultStirrupCounts = L"<200,0,2,0>";

enum class Kind { kText, kInt, kUInt, kBool, kCounts };

struct Field {
    const wchar_t* key;
    Kind kind;
    std::wstring ColumnProjectSettings::* text = nullptr;
    std::int32_t ColumnProjectSettings::* number = nullptr;
    std::uint32_t ColumnProjectSettings::* unsignedNumber = nullptr;
    bool ColumnProjectSettings::* flag = nullptr;
};

Field Text(const wchar_t* key, std::wstring ColumnProjectSettings::* member) {
    return Field{key, Kind::kText, member};
}
Field Int(const wchar_t* key, std::int32_t ColumnProjectSettings::* member) {
    return Field{key, Kind::kInt, nullptr, member};
}
Field UInt(const wchar_t* key, std::uint32_t ColumnProjectSettings::* member) {
    return Field{key, Kind::kUInt, nullptr, nullptr, member};
}
Field Bool(const wchar_t* key, bool ColumnProjectSettings::* member) {
    return Field{key, Kind::kBool, nullptr, nullptr, nullptr, member};
}

using S = ColumnProjectSettings;

// The key of the lap formula has always ended in a blank. No attribute name can hold one:
// the element tree stores the name without it, so the file holds "搭接接头长度" and the
// formula is read back under that name, or it would fall back to its default at every open.
constexpr const wchar_t* kLapJointKey = L"搭接接头长度 ";

// The 45 attributes in the order they are written.
const Field kFields[] = {
    Text(L"柱弯钩", &S::columnHook),
    Text(L"暗柱弯钩", &S::hiddenColumnHook),
    Text(L"暗柱非角筋", &S::hiddenNonCornerAnchor),
    Int(L"基础底保护层", &S::foundationBottomCover),
    Text(L"梁上柱弯钩", &S::beamColumnHook),
    Int(L"梁上柱保护层", &S::beamColumnCover),
    Text(L"变截面弯钩", &S::sectionChangeHook),
    Text(L"暗柱变截面弯钩", &S::hiddenSectionChangeHook),
    Text(L"变截面插筋", &S::sectionChangeDowel),
    Text(L"暗柱变截面插筋", &S::hiddenSectionChangeDowel),
    Text(L"连通长度", &S::throughLength),
    Text(L"柱顶弯钩", &S::columnTopHook),
    Text(L"暗柱柱顶弯钩", &S::hiddenColumnTopHook),
    Int(L"柱顶保护层", &S::columnTopCover),
    Int(L"插筋弯钩伸至", &S::dowelHookReach),
    Int(kFrameStirrupCover, &S::frameStirrupCover),
    Int(kHiddenStirrupCover, &S::hiddenStirrupCover),
    Bool(L"拉钩保护层", &S::tieHooksMainBar),
    Bool(L"搭接加密", &S::lapDensify),
    Int(L"加密间距", &S::densifySpacing),
    Bool(L"钢筋小变大", &S::barSmallToLarge),
    Text(kLapJointKey, &S::lapJointLength),
    Text(L"内箍取整模数", &S::innerStirrupModuli),
    Int(L"圆形箍筋", &S::circularStirrupMode),
    Bool(L"圆形箍筋接头", &S::circularStirrupWelded),
    Text(L"电焊长度", &S::weldLength),
    Bool(L"接下层柱筋", &S::joinLowerFloorBars),
    UInt(L"默认颜色", &S::defaultColour),
    UInt(L"计算完成颜色", &S::computedColour),
    UInt(L"全部封顶颜色", &S::fullCapColour),
    UInt(L"局部封顶颜色", &S::partialCapColour),
    UInt(L"透明度", &S::transparency),
    Bool(L"使用三个桩长", &S::useThreeStubLengths),
    Int(L"定位箍数量", &S::positioningStirrupCount),
    Bool(L"柱图转正", &S::layoutUpright),
    Int(L"反丝弯钩大于", &S::reverseThreadHookAbove),
    Bool(L"箍筋数量调整", &S::adjustStirrupCount),
    Field{kStirrupCounts, Kind::kCounts},
    Int(L"柱字高编号", &S::labelTextHeight),
    Int(L"构造柱搭接加密", &S::constructionColumnLapDensify),
    Int(L"内箍宽度调整", &S::innerStirrupWidthAdjust),
    Bool(L"核心箍分开", &S::separateCoreStirrups),
    Int(L"柱帽水平筋", &S::capHorizontalBars),
    Int(L"拉勾两头135", &S::tieBoth135),
    Bool(L"核心区拉勾", &S::coreZoneTies),
};
static_assert(sizeof(kFields) / sizeof(kFields[0]) == 45);

// The attribute name as the element tree keeps it (up to the first blank).
std::wstring StoredName(const wchar_t* key) {
    std::wstring name(key);
    const std::size_t blank = name.find(L' ');
    if (blank != std::wstring::npos) name.resize(blank);
    return name;
}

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

} // namespace

void ReadFloorSettings(FloorSettingsTable& table, const sys::XmlNode& root) {
    if (!root.NameIs(kRoot, true)) return;
    for (int i = 0; i < root.ChildCount(); ++i) {
        const sys::XmlNode* floors = root.Child(i);
        if (!floors->NameIs(kFloors, true)) continue;
        for (int j = 0; j < floors->ChildCount(); ++j) {
            const sys::XmlNode* floor = floors->Child(j);
            if (!floor->NameIs(kFloor, true)) continue;
            const std::uint64_t id = GetUInt64Attribute(*floor, L"ID", 0);
            if (id == 0) continue;
            ColumnFloorSettings& entry = table[id];
            entry.topDenseZone = floor->GetAttribute(L"上加密", entry.topDenseZone.c_str());
            entry.bottomDenseZone = floor->GetAttribute(L"下加密", entry.bottomDenseZone.c_str());
            entry.adjustStirrupCount = ui::GetBoolAttribute(floor, L"箍筋数量调整", entry.adjustStirrupCount);
            ParseStirrupCounts(floor->GetAttribute(kStirrupCounts, L""), entry.stirrupCounts);
        }
    }
}

namespace {

void WriteFloors(sys::XmlNode& root) {
    sys::XmlNode* floors = root.AddChild(kFloors);
    for (const auto& [id, entry] : CurrentFloorSettingsTable()) {
        std::wstring name;
        if (!GetFloorInfo(id, &name, nullptr, nullptr)) continue;
        sys::XmlNode* floor = floors->AddChild(kFloor);
        floor->SetAttribute(L"Name", name.c_str());
        floor->SetAttributeF(L"ID", L"%llu", static_cast<unsigned long long>(id));
        floor->SetAttribute(L"上加密", entry.topDenseZone.c_str());
        floor->SetAttribute(L"下加密", entry.bottomDenseZone.c_str());
        floor->SetAttribute(L"箍筋数量调整", entry.adjustStirrupCount ? L"True" : L"False");
        floor->SetAttribute(kStirrupCounts, FormatStirrupCounts(entry.stirrupCounts).c_str());
    }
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
    for (int i = 0; i < root.ChildCount(); ++i) {
        const sys::XmlNode* element = root.Child(i);
        if (!element->NameIs(kProject, true)) continue;
        // The older single key of both stirrup covers comes first; the two that replaced it
        // then default to its value (and read the same again in the loop below).
        const int cover = ui::GetIntAttribute(element, kOldStirrupCover, s.frameStirrupCover);
        s.frameStirrupCover = ui::GetIntAttribute(element, kFrameStirrupCover, cover);
        s.hiddenStirrupCover = ui::GetIntAttribute(element, kHiddenStirrupCover, cover);
        for (const Field& field : kFields) {
            const std::wstring key = StoredName(field.key);
            switch (field.kind) {
            case Kind::kText:
                if (const wchar_t* text = element->GetAttribute(key.c_str(), nullptr)) s.*field.text = text;
                break;
            case Kind::kInt:
                s.*field.number = ui::GetIntAttribute(element, key.c_str(), s.*field.number);
                break;
            case Kind::kUInt:
                s.*field.unsignedNumber = GetUIntAttribute(*element, key.c_str(), s.*field.unsignedNumber);
                break;
            case Kind::kBool:
                s.*field.flag = ui::GetBoolAttribute(element, key.c_str(), s.*field.flag);
                break;
            case Kind::kCounts:
                break;
            }
        }
        ParseStirrupCounts(element->GetAttribute(kStirrupCounts, kDefaultStirrupCounts), s.stirrupCounts);
    }
}

void WriteProjectColumnSettings(const ColumnProjectSettings& s, sys::XmlNode& root) {
    sys::XmlNode* element = root.AddChild(kProject);
    for (const Field& field : kFields) {
        switch (field.kind) {
        case Kind::kText:
            element->SetAttribute(field.key, (s.*field.text).c_str());
            break;
        case Kind::kInt:
            element->SetAttributeF(field.key, L"%d", s.*field.number);
            break;
        case Kind::kUInt:
            element->SetAttributeF(field.key, L"%u", s.*field.unsignedNumber);
            break;
        case Kind::kBool:
            element->SetAttribute(field.key, s.*field.flag ? L"True" : L"False");
            break;
        case Kind::kCounts:
            element->SetAttribute(field.key, FormatStirrupCounts(s.stirrupCounts).c_str());
            break;
        }
    }
}

void ReadRenFangSettings(RenFangSettings& covers, const sys::XmlNode& root) {
    if (!root.NameIs(kRoot, true)) return;
    for (int i = 0; i < root.ChildCount(); ++i) {
        const sys::XmlNode* element = root.Child(i);
        if (!element->NameIs(kRenFang, true)) continue;
        for (const RenFangKey& k : kRenFangKeys)
            covers.*k.cover = ui::GetIntAttribute(element, k.key, covers.*k.cover);
    }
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
    // A file that does not parse or has another root is damaged. A file that could not be read
    // when the project opened is not read again.
    switch (sys::ReadSettingsFile(path, root, kRoot)) {
    case sys::SettingsFileRead::kMissing:
        return ColumnSettingsLoad::kMissing;
    case sys::SettingsFileRead::kDamaged:
        return ColumnSettingsLoad::kDamaged;
    case sys::SettingsFileRead::kUnreadable:
        return ColumnSettingsLoad::kUnreadable;
    case sys::SettingsFileRead::kLoaded:
        break;
    }
    ReadProjectColumnSettings(CurrentColumnSettings(), root);
    ReadRenFangSettings(CurrentRenFangSettings(), root);
    if (withFloors) ReadFloorSettings(CurrentFloorSettingsTable(), root);
    return ColumnSettingsLoad::kLoaded;
}

ColumnSettingsSave WriteColumnSettingsXml() {
    const std::wstring path = ColumnSettingsPath(nullptr);
    if (path.empty()) return ColumnSettingsSave::kNoProject;
    sys::XmlNode old;
    const sys::SettingsSaveStart start = sys::BeginSettingsSave(path, old, kRoot);
    // What could not be read may hold what no record has: it is never replaced.
    if (start == sys::SettingsSaveStart::kUnreadable) return ColumnSettingsSave::kUnreadable;
    if (start == sys::SettingsSaveStart::kFailed) return ColumnSettingsSave::kFailed;
    sys::XmlNode root(kRoot);
    WriteProjectColumnSettings(CurrentColumnSettings(), root);
    WriteRenFangSettings(CurrentRenFangSettings(), root);
    WriteFloors(root);
    if (!root.SaveFile(path.c_str())) return ColumnSettingsSave::kFailed;
    return start == sys::SettingsSaveStart::kWriteDamagedKeptAside
               ? ColumnSettingsSave::kSavedDamagedKeptAside
               : ColumnSettingsSave::kSaved;
}

} // namespace pellimor
