/*
 * Saves bar rows as XML elements and reads them back into a wall, and lists the template files of
 * the open project. WriteTemplateItem and ReadTemplateItem are a pair that must agree on attribute
 * names and text forms. Loading reads and checks the whole file before it touches the wall, then
 * appends the items and rebuilds the wall's arc items once. A template without rows is an empty
 * file, which needs a check of its own when loading.
 */
#include "plugins/durvane/secondarywall/erci_template_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <string>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/secondarywall/erci_bar_items.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "platform/windows.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/plugin/stored_spec_text.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"
#include "tolvek/ui/shape/schematic_attributes.h"

namespace durvane {

namespace {

// For a unit direction, a component above 0.99 means within about 8 degrees of that axis.
constexpr double kErciTemplateFileAlongAxis = 0.99;

// Each pair ends in a semicolon, the last one too: 0, 10, 5, 20 with two pairs gives "0,10;5,20;".
// The array must hold twice as many values as there are pairs.
std::wstring Pairs(const std::int32_t* values, int pairs) {
    std::wstring text;
    for (int i = 0; i < pairs; ++i)
        text += std::to_wstring(values[2 * i]) + L"," + std::to_wstring(values[2 * i + 1]) + L";";
    return text;
}

std::wstring Bends(const std::vector<ErCiBend>& bends) {
    std::wstring text;
    for (const ErCiBend& b : bends) text += std::to_wstring(b.angle) + L"," + std::to_wstring(b.length) + L";";
    return text;
}

// The hook codes are written in decimal and read so: "0x" begins no hexadecimal number here.
int DecimalAttribute(const wchar_t* text) {
    // wcstoll already stops at the limits of long long; the clamp then brings the value into the
    // range of int before the cast.
    const long long v = std::wcstoll(text, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

float FloatAttribute(const sys::XmlNode& element, const wchar_t* name, float current) {
    return ui::GetFloatAttribute(&element, name, current);
}

// A root without children writes no bytes at all, so the template of a wall without bar rows
// is a file that is there and empty; the loader cannot tell it from a missing one.
bool IsExistingEmptyFile(const std::wstring& path) {
    // Sharing for reading and writing lets the check succeed while another program has the file
    // open on like terms. A file that cannot be opened, or whose size cannot be read, does not
    // count as empty.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    const bool empty = GetFileSizeEx(file, &size) && size.QuadPart == 0;
    CloseHandle(file);
    return empty;
}

} // namespace

void WriteTemplateItem(const ErCiXYJ& item, sys::XmlNode& root) {
    sys::XmlNode* e = root.AddChild(L"ZPJ");
    if (e == nullptr) return;
    e->SetAttributeF(L"S_E", L"%d", item.anchorModes);
    e->SetAttributeF(L"Num", L"%d", item.count);
    const std::array<std::int32_t, 8> anchors = item.GetAnchors();
    // A spaced row stores all four anchor pairs, a count row the first two, so the length of this
    // text depends on the "Num" value.
    e->SetAttribute(L"Range", Pairs(anchors.data(), item.count == 0 ? 4 : 2).c_str());
    // The test is signed: a row pointing along negative x or y is written as "qx", as is a slanted
    // one.
    e->SetAttribute(L"Fx", item.direction.x > kErciTemplateFileAlongAxis ? L"sp" : item.direction.y > kErciTemplateFileAlongAxis ? L"sz" : L"qx");
    // Three decimals are kept, so a fraction of 0.3333 comes back as 0.333.
    e->SetAttributeF(L"BlX", L"%0.3f", static_cast<double>(item.labelFraction));
    e->SetAttributeF(L"BlY", L"%0.3f", static_cast<double>(item.rowFraction));
    e->SetAttributeF(L"DBS", L"%d", item.startHook);
    e->SetAttributeF(L"DBE", L"%d", item.endHook);
    // An empty value is not written at all.
    e->SetAttribute(L"Wgs", Bends(item.startBends).c_str());
    e->SetAttribute(L"Wgz", Bends(item.endBends).c_str());
    e->SetAttribute(L"Jb", sys::StoredSpecTextOfFile(item.spacing).c_str());
    e->SetAttribute(L"Not", item.pattern.c_str());
    e->SetAttributeF(L"Loc", L"%d", item.layers);
}

void ReadTemplateItem(ErCiXYJ& item, const sys::XmlNode& element) {
    if (!element.NameIs(L"ZPJ", true)) return;
    // The count and the anchor modes are read ahead of the range, whose number of pairs was chosen
    // by the count when it was written; keep this order. A missing count, fraction or hook leaves
    // the item's own value, while a missing "S_E", "Fx", "Jb" or "Loc" gets the fixed default
    // given here.
    item.count = ui::GetIntAttribute(&element, L"Num", item.count);
    item.anchorModes = static_cast<std::uint8_t>(ui::GetIntAttribute(&element, L"S_E", 3));
    const std::wstring direction = element.GetAttribute(L"Fx", L"sp");
    const std::wstring range = element.GetAttribute(L"Range", L"");
    item.SetRangeText(range, direction);
    item.labelFraction = FloatAttribute(element, L"BlX", item.labelFraction);
    item.rowFraction = FloatAttribute(element, L"BlY", item.rowFraction);
    item.spacing.AssignText(element.GetAttribute(L"Jb", L"C8@200"));
    item.startHook = static_cast<std::uint8_t>(ui::GetIntAttribute(&element, L"DBS", item.startHook, &DecimalAttribute));
    item.endHook = static_cast<std::uint8_t>(ui::GetIntAttribute(&element, L"DBE", item.endHook, &DecimalAttribute));
    item.SetBendTexts(element.GetAttribute(L"Wgs", L""), element.GetAttribute(L"Wgz", L""));
    item.pattern = element.GetAttribute(L"Not", L"");
    item.layers = static_cast<std::uint8_t>(ui::GetIntAttribute(&element, L"Loc", 3));
}

bool SaveSecondaryWallTemplate(const std::vector<const ErCiXYJ*>& items, const std::wstring& path) {
    sys::XmlNode root(L"ZQMB");
    for (const ErCiXYJ* item : items)
        if (item != nullptr) WriteTemplateItem(*item, root);
    return root.SaveFile(path.c_str());
}

TemplateLoad LoadSecondaryWallTemplate(ErCiCGGQiangGj& wall, const std::wstring& path, const wchar_t** reason) {
    // A template is read when the user picks it and written only when the user saves one under
    // its name: a damaged one is refused and left as it is, the kept road (damaged_file.h).
    sys::XmlNode root;
    switch (sys::ReadSettingsFile(path, root, L"ZQMB", reason)) {
    case sys::SettingsFileRead::kMissing:
        // An empty file is reported as missing too, so the two are told apart here; the empty one
        // loads with nothing added.
        return IsExistingEmptyFile(path) ? TemplateLoad::kLoaded : TemplateLoad::kUnreadable;
    case sys::SettingsFileRead::kUnreadable: return TemplateLoad::kUnreadable;
    case sys::SettingsFileRead::kDamaged: return TemplateLoad::kDamaged;
    case sys::SettingsFileRead::kLoaded: break;
    }
    for (int i = 0; i < root.ChildCount(); ++i) {
        ErCiXYJ item;
        // The owner is set before the element is read, since the item needs its wall's path and
        // levels to turn the stored anchors into a range.
        item.owner = &wall;
        ReadTemplateItem(item, *root.Child(i));
        wall.barItems.push_back(std::move(item));
    }
    // Run once the vector has stopped growing, and over the rows the wall had before as well.
    for (ErCiXYJ& item : wall.barItems) item.owner = &wall;
    wall.RebuildArcItems();
    return TemplateLoad::kLoaded;
}

void ListWallTemplates(std::vector<std::wstring>& out) {
    std::wstring folder;
    // The list is appended to and never cleared, so without a project the caller's entries stay as
    // they are.
    if (!ProjectFolder(&folder)) return;
    // The closing backslash lets both the search pattern and the found names be joined to the
    // folder directly.
    folder += L"\\墙\\ErCi\\";
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"*.zqmb").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    // FindFirstFileW has already filled in the first entry, so it is handled before the next is
    // asked for. A folder whose name ends in ".zqmb" is passed over.
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) out.push_back(folder + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace durvane
