// Fuzz target: the column settings file 柱设置.xml as the column module reads it: the project
// settings, the civil-air-defence covers and the floor entries. The input is the file. A file
// that parses is read into fresh records, which are written into a new tree; what that tree
// reads back must be written again to the same text (after one round, since a project list
// the file does not name reads as one default entry).
// fuzz-link: pellimor_members
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/settings/column_settings_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

using namespace pellimor;

struct Records {
    ColumnProjectSettings project;
    RenFangSettings covers;
    FloorSettingsTable floors;
};

void ReadAll(Records& r, const sys::XmlNode& root) {
    ReadProjectColumnSettings(r.project, root);
    ReadRenFangSettings(r.covers, root);
    ReadFloorSettings(r.floors, root);
}

// The records as a file's text; the floors as the writer puts them, without names.
std::string Written(const Records& r) {
    sys::XmlNode root(L"柱设置");
    WriteProjectColumnSettings(r.project, root);
    WriteRenFangSettings(r.covers, root);
    sys::XmlNode* floors = root.AddChild(L"楼层设置");
    for (const auto& [id, entry] : r.floors) {
        sys::XmlNode* floor = floors->AddChild(L"Floor");
        floor->SetAttributeF(L"ID", L"%llu", static_cast<unsigned long long>(id));
        floor->SetAttribute(L"上加密", entry.topDenseZone.c_str());
        floor->SetAttribute(L"下加密", entry.bottomDenseZone.c_str());
        floor->SetAttribute(L"箍筋数量调整", entry.adjustStirrupCount ? L"True" : L"False");
        floor->SetAttribute(L"箍筋数量", FormatStirrupCounts(entry.stirrupCounts).c_str());
    }
    std::vector<char> out;
    root.Serialize(out, 0, 936);
    return std::string(out.begin(), out.end());
}

// The records read from a file's text; false when it does not parse.
bool ReadText(const std::string& text, Records& r) {
    const std::wstring wide =
        fuzz::WideFromCodePage(936, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    sys::XmlNode root;
    try {
        root.Parse(wide.c_str());
    } catch (...) {
        return false;
    }
    ReadAll(r, root);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    Records first;
    if (!ReadText(std::string(reinterpret_cast<const char*>(data), size), first)) return 0;
    Records second;
    if (!ReadText(Written(first), second)) fuzz::Fail("column_settings_fuzz", "written settings do not parse");
    const std::string text = Written(second);
    Records third;
    if (!ReadText(text, third)) fuzz::Fail("column_settings_fuzz", "written settings do not parse");
    if (Written(third) != text) fuzz::Fail("column_settings_fuzz", "written settings read back differently");
    return 0;
}
