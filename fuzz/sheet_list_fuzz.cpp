// Fuzz target: the project's records of its drawing sheets. The input is the sheet list
// "Sheet.xml" that the next save merges with the floors' sheets, and the record of the
// sheets' order "Directory.xml". The save must write a list whose every entry names a floor
// of the project, once, and a file; the order must list every sheet file of the folder
// exactly once, whatever the record says.
// fuzz-link: host_project
//
// Input: the bytes of both files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "host/project/project_sheet_xml.h"
#include "host/shell/sheet_list.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

fuzz::ScratchFolder* g_folder = nullptr;
sys::InDatabase* g_database = nullptr;
std::set<std::uint64_t> g_floors;
const char* const kSheets[] = {"一层.dwg", "b.dwg", "a.dwg", "二层(1).dwg"};

void CheckWrittenList(const std::wstring& path) {
    sys::XmlNode tree;
    if (!sys::XmlNode::LoadFile(path.c_str(), &tree)) return; // nothing to write: no file
    if (tree.ChildCount() > 0 && !tree.NameIs(L"Sheet", true))
        fuzz::Fail("sheet_list_fuzz", "the written list has another root");
    std::set<std::uint64_t> seen;
    for (int i = 0; i < tree.ChildCount(); ++i) {
        const sys::XmlNode& entry = *tree.Child(i);
        const wchar_t* id = entry.GetAttribute(L"ID", nullptr);
        const wchar_t* file = entry.GetAttribute(L"File", nullptr);
        if (!id || !file) fuzz::Fail("sheet_list_fuzz", "an entry without its floor or file");
        const std::uint64_t floor = std::wcstoull(id, nullptr, 16);
        if (!g_floors.count(floor))
            fuzz::Fail("sheet_list_fuzz", "an entry of a floor the project does not have");
        if (!seen.insert(floor).second) fuzz::Fail("sheet_list_fuzz", "a floor written twice");
    }
}

void CheckOrder(const std::wstring& project) {
    std::vector<std::wstring> listed;
    ListDrawingFilesOf(project, listed);
    std::vector<std::wstring> names;
    for (const std::wstring& path : listed)
        names.push_back(path.substr(path.find_last_of(L"\\/") + 1));
    std::vector<std::wstring> expected;
    for (const char* sheet : kSheets)
        expected.push_back(fuzz::ScratchFolder::Wide(sheet));
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    if (names != expected) fuzz::Fail("sheet_list_fuzz", "the order does not list every sheet once");
}

// A damaged list is told in a box, which nobody answers here: the first button at once.
int CALLBACK AnswerAtOnce(void*, HWND, LPCWSTR, LPCWSTR, UINT type) {
    const UINT buttons = type & 0xF;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDNO : IDOK;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PlatformSetMessageBoxHook(&AnswerAtOnce, nullptr);
    g_folder = new fuzz::ScratchFolder; // for the run
    std::filesystem::create_directories(g_folder->Path() / "图纸");
    for (const char* sheet : kSheets) {
        const std::string path = (g_folder->Path() / "图纸" / sheet).string();
        fuzz::ScratchFolder::Put(path, reinterpret_cast<const std::uint8_t*>("dwg"), 3);
    }
    g_database = new sys::InDatabase(nullptr);
    for (std::int32_t b = 0; b < g_database->BuildingCount(); ++b) {
        sys::BuildingTable* building = g_database->GetBuilding(b);
        for (std::int32_t i = 0; building && i < building->FloorCount(); ++i)
            g_floors.insert(building->FloorIdAt(i));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::filesystem::path sheets = g_folder->Path() / "图纸";
    const std::string list = (sheets / "Sheet.xml").string();
    if (!fuzz::ScratchFolder::Put(list, data, size) ||
        !fuzz::ScratchFolder::Put((sheets / "Directory.xml").string(), data, size))
        fuzz::Fail("sheet_list_fuzz", "the scratch files cannot be written");
    const std::wstring listPath = fuzz::ScratchFolder::Wide(list);
    // Each input is a project of its own: a list kept for the one before is read again.
    sys::ForgetKeptFiles();
    WriteSheetXml(*g_database, listPath.c_str());
    if (sys::IsKeptFile(listPath.c_str())) {
        // A list that did not read is kept as it was: the save leaves its bytes alone.
        if (fuzz::ScratchFolder::Read(list) != std::string(reinterpret_cast<const char*>(data), size))
            fuzz::Fail("sheet_list_fuzz", "a list that did not read was written over");
    } else {
        CheckWrittenList(listPath);
    }
    CheckOrder(fuzz::ScratchFolder::Wide(g_folder->Path().string()));
    return 0;
}
