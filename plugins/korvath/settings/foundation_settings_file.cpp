#include "plugins/korvath/settings/foundation_settings_file.h"

#include <memory>
#include <vector>

#include "platform/kernel/codepage.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

using sys::XmlNode;

constexpr const wchar_t* kRoot = L"设置";
constexpr const wchar_t* kOptionsSection = L"基础工程设置";

// Makes `target` a copy of `element`: the element written out and read back, which keeps
// its attributes, texts and children exactly as the file will hold them.
bool CopyInto(const XmlNode& element, XmlNode* target)
{
    std::vector<char> bytes;
    element.Serialize(bytes, 0, CP_GBK);
    if (bytes.empty() || bytes.size() > 0x7FFFFFFF) return false;
    const int size = static_cast<int>(bytes.size());
    const int n = MultiByteToWideChar(CP_GBK, 0, bytes.data(), size, nullptr, 0);
    if (n <= 0) return false;
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_GBK, 0, bytes.data(), size, text.data(), n);
    try {
        target->Parse(text.c_str());
    } catch (...) {
        return false;
    }
    return true;
}

// Appends a copy of `element` to `parent`.
bool AppendCopy(const XmlNode& element, XmlNode* parent)
{
    return CopyInto(element, parent->AddChild(element.Name()));
}

constexpr const wchar_t* kFileName = L"基础设置";

// The order in which the sections are written. No two sections share a name, so an element
// read matches at most one of them, whatever the order it is matched in.
constexpr FoundationSection kSectionOrder[] = {
    FoundationSection::kOptions,
    FoundationSection::kSumpPit,
    FoundationSection::kRaft,
    FoundationSection::kRaftMesh,
    FoundationSection::kRaftTieBars,
    FoundationSection::kStripFooting,
    FoundationSection::kColumnPier,
    FoundationSection::kRectangularFooting,
    FoundationSection::kSlopedFooting,
    FoundationSection::kSteppedFooting,
    FoundationSection::kRectangularPileCap,
    FoundationSection::kSlopedPileCap,
    FoundationSection::kSteppedPileCap,
    FoundationSection::kCagePileCap,
    FoundationSection::kBeamPileCap,
    FoundationSection::kHaunch,
    FoundationSection::kFreeRebar,
};

bool SectionOf(const XmlNode& element, FoundationSection* section)
{
    for (FoundationSection candidate : kSectionOrder) {
        if (element.NameIs(FoundationSectionName(candidate), true)) {
            *section = candidate;
            return true;
        }
    }
    return false;
}

// A copy of the element as the file holds it, or null when it cannot be made.
std::unique_ptr<XmlNode> CopyOf(const XmlNode& element)
{
    auto copy = std::make_unique<XmlNode>(element.Name());
    if (!CopyInto(element, copy.get())) return nullptr;
    return copy;
}

// The file's tree in `root`, true; or false with the load's answer when there is none. Both
// loads answer alike for a file they cannot read at all. Settings take the copied road of
// damaged files (damaged_file.h): a damaged file goes aside as "基础设置.xml.damaged" when
// it is read, told once with the reason, and the defaults stand.
template <class Load>
bool ReadFoundationFile(const std::wstring& path, XmlNode& root, Load* answer)
{
    switch (sys::ReadProjectSettingsFile(path, root)) {
    case sys::SettingsFileRead::kMissing:
        *answer = Load::kMissing;
        return false;
    case sys::SettingsFileRead::kDamaged:
        *answer = Load::kDamaged;
        return false;
    case sys::SettingsFileRead::kUnreadable:
        *answer = Load::kUnreadable;
        return false;
    case sys::SettingsFileRead::kLoaded:
        break;
    }
    return true;
}

// A save may write once the stored file is in `stored` (where it loaded), a damaged one kept
// aside; a file that is there but cannot be read may hold what no model has, and is never
// replaced. False with the save's answer where it may not write.
bool BeginFoundationSave(const std::wstring& path, XmlNode& stored, sys::SettingsSaveStart* start,
                         FoundationFileSave* answer)
{
    *answer = FoundationFileSave::kFailed;
    if (path.empty()) return false;
    *start = sys::BeginSettingsSave(path, stored);
    if (*start == sys::SettingsSaveStart::kUnreadable) *answer = FoundationFileSave::kUnreadable;
    return *start == sys::SettingsSaveStart::kWrite ||
           *start == sys::SettingsSaveStart::kWriteDamagedKeptAside;
}

// The new tree written over the file.
FoundationFileSave EndFoundationSave(const XmlNode& root, const std::wstring& path,
                                     sys::SettingsSaveStart start)
{
    if (!root.SaveFile(path.c_str())) return FoundationFileSave::kFailed;
    return start == sys::SettingsSaveStart::kWriteDamagedKeptAside
               ? FoundationFileSave::kSavedDamagedKeptAside
               : FoundationFileSave::kSaved;
}

} // namespace

FoundationFileLoad LoadFoundationOptionsFile(const std::wstring& path, FoundationOptions* options)
{
    XmlNode root;
    FoundationFileLoad unread = FoundationFileLoad::kMissing;
    if (!ReadFoundationFile(path, root, &unread)) return unread;
    sys::ReadSettingsChildren(root, kOptionsSection,
                              [options](const XmlNode& section) { options->ReadXml(section); });
    return FoundationFileLoad::kLoaded;
}

FoundationFileSave SaveFoundationOptionsFile(const std::wstring& path, const FoundationOptions& options)
{
    // What the file held but this module does not read must survive the save: a file that
    // does not parse is kept whole beside the new one, or not replaced at all; one that
    // cannot be read is not replaced.
    XmlNode stored;
    sys::SettingsSaveStart start = sys::SettingsSaveStart::kFailed;
    FoundationFileSave refused = FoundationFileSave::kFailed;
    if (!BeginFoundationSave(path, stored, &start, &refused)) return refused;
    const bool holdsTree = start == sys::SettingsSaveStart::kWrite;

    bool hasOptions = false;
    for (int i = 0; holdsTree && i < stored.ChildCount(); ++i)
        hasOptions = hasOptions || stored.Child(i)->NameIs(kOptionsSection, true);

    XmlNode root(kRoot);
    root.SetAttribute(L"version", L"1");
    // Without one in the file, the options section leads it.
    bool written = false;
    if (!hasOptions) {
        options.WriteXml(*root.AddChild(kOptionsSection));
        written = true;
    }
    for (int i = 0; holdsTree && i < stored.ChildCount(); ++i) {
        const XmlNode& section = *stored.Child(i);
        if (section.NameIs(kOptionsSection, true)) {
            // A later copy would be read over the one written here on the next load: the
            // written section stands for all of them.
            if (!written) options.WriteXml(*root.AddChild(kOptionsSection));
            written = true;
        } else if (!AppendCopy(section, &root)) {
            return FoundationFileSave::kFailed;
        }
    }
    return EndFoundationSave(root, path, start);
}

FoundationSettingsLoad LoadFoundationSettingsFile(const std::wstring& path, FoundationSettings* model)
{
    XmlNode root;
    FoundationSettingsLoad unread = FoundationSettingsLoad::kMissing;
    if (!ReadFoundationFile(path, root, &unread)) return unread;
    // The version is read by no one: every version is read the same way.
    for (int i = 0; i < root.ChildCount(); ++i) {
        const XmlNode& element = *root.Child(i);
        FoundationSection section;
        if (!SectionOf(element, &section)) continue;
        try {
            model->ReadSection(section, element);
        } catch (...) {
            // What could not be read is kept as it stands, so that the next save does not
            // put defaults in its place.
            for (int j = i; j < root.ChildCount(); ++j) {
                const XmlNode& rest = *root.Child(j);
                if (SectionOf(rest, &section)) model->KeepUnread(section, CopyOf(rest));
            }
            return FoundationSettingsLoad::kPartial;
        }
    }
    return FoundationSettingsLoad::kLoaded;
}

FoundationSettingsLoad LoadFoundationSettings(FoundationSettings* model, const wchar_t* projectFolder)
{
    return LoadFoundationSettingsFile(SettingsXmlPath(kFileName, projectFolder), model);
}

FoundationFileSave SaveFoundationSettingsFile(const std::wstring& path, const FoundationSettings& model)
{
    XmlNode stored;
    sys::SettingsSaveStart start = sys::SettingsSaveStart::kFailed;
    FoundationFileSave refused = FoundationFileSave::kFailed;
    if (!BeginFoundationSave(path, stored, &start, &refused)) return refused;

    XmlNode root(kRoot);
    root.SetAttribute(L"version", L"1");
    for (FoundationSection section : kSectionOrder) {
        if (const XmlNode* unread = model.Unread(section)) {
            if (!AppendCopy(*unread, &root)) return FoundationFileSave::kFailed;
            continue;
        }
        // An element without attributes or children ends its parent's list when the file
        // is read: every section after it would be lost. Such a section is left out, and
        // its member keeps its values on the next reading.
        sys::XmlNode element(FoundationSectionName(section));
        model.WriteSection(section, element);
        if (element.IsEmpty()) continue;
        if (!AppendCopy(element, &root)) return FoundationFileSave::kFailed;
    }
    return EndFoundationSave(root, path, start);
}

FoundationFileSave SaveFoundationSettings(const FoundationSettings& model)
{
    return SaveFoundationSettingsFile(SettingsXmlPath(kFileName, nullptr), model);
}

} // namespace korvath
