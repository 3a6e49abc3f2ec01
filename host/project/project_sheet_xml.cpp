// "Sheet.xml" in the project's folder "图纸": where each floor's drawing sheet lies.
//
//   <Sheet>
//     <Floor Name="一层" ID="1a2" File="一层.dwg" OX="1250.0" OY="-300.5"/>
//     ...
//   </Sheet>
//
// One "Floor" per floor that has a sheet, in ascending id; the attributes in this order: the
// floor's name, its id in lowercase hexadecimal, the sheet's file name relative to the
// folder, and the sheet's origin on the floor in millimetres (21 significant digits). The
// reader looks only at the root's children and their "ID", "File", "OX" and "OY" (names
// without regard to case; a missing origin reads as 0).
//
// Sheets are loaded lazily (the current floor's when a project opens, each other floor's
// when it becomes current), so the writer keeps the entries of floors whose sheets were
// never loaded, drops those of floors that are gone, and leaves the file alone when nothing
// changed. A list that is there but does not read, or reads but is no "Sheet" tree (cut,
// random bytes, another file), is kept: its placements are the user's work. The user is told
// as the project opens, with the reason, and saves leave the file as it is while the project
// is open, until a save that would change it is allowed to replace it (asked, the old bytes
// then kept beside it as "Sheet.xml.damaged").
#include "host/project/project_sheet_xml.h"

#include <cwchar>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/project/dwg_helper.h"
#include "host/shell/app_f.h"
#include "host/view/cad_view.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/win_app.h"
#include "platform/kernel/codepage.h"
#include "platform/windows.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/model/model_paths.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/xml/project_xml.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

constexpr wchar_t kSheetFolder[] = L"\\图纸\\";
constexpr wchar_t kSheetFile[] = L"Sheet.xml";
constexpr wchar_t kSheetRoot[] = L"Sheet";
// SetAttributeDouble writes digits + 1 significant digits.
constexpr int kOriginDigits = 20;

struct SheetRecord {
    std::wstring name;
    bool hasFile = false;
    std::wstring file;
    double ox = 0.0;
    double oy = 0.0;
};

sys::InBlockTable* FloorOf(sys::InDatabase& database, std::uint64_t id) {
    sys::HandledObject* object = database.Lookup(id);
    if (!object || object->IsErased() || !object->IsKindOf(&sys::InBlockTable::ClassDesc))
        return nullptr;
    return static_cast<sys::InBlockTable*>(object);
}

// The file's root into tree. A damaged file is kept from here on, the user told once with
// the reason (the sheets' places are the user's: they take the kept road). Missing and
// kept files leave the tree empty.
sys::ProjectFileRead LoadTree(const wchar_t* path, sys::XmlNode& tree) {
    const wchar_t* reason = nullptr;
    switch (sys::ReadProjectXml(path, &tree, kSheetRoot, &reason)) {
    case sys::ProjectXmlRead::kRead: return sys::ProjectFileRead::kRead;
    case sys::ProjectXmlRead::kMissing: return sys::ProjectFileRead::kMissing;
    case sys::ProjectXmlRead::kKept: return sys::ProjectFileRead::kKept;
    case sys::ProjectXmlRead::kDamaged: break;
    }
    sys::KeepDamagedFile(path, reason);
    return sys::ProjectFileRead::kKept;
}

// The id of an entry; 0 when it has none or it is no hexadecimal number.
std::uint64_t EntryId(const sys::XmlNode& entry) {
    const wchar_t* text = entry.GetAttribute(L"ID", nullptr);
    if (!text || !*text)
        return 0;
    wchar_t* end = nullptr;
    const unsigned long long id = std::wcstoull(text, &end, 16);
    return end == text ? 0 : static_cast<std::uint64_t>(id);
}

std::wstring HexId(std::uint64_t id) {
    wchar_t text[24] = {};
    std::swprintf(text, 24, L"%llx", static_cast<unsigned long long>(id));
    return text;
}

// A sheet's file name must stay inside the sheet folder: no absolute path, drive or store
// prefix, and no ".." step. A file that says otherwise is treated as naming no sheet.
bool IsSheetName(const std::wstring& name) {
    if (name.empty() || name[0] == L'\\' || name[0] == L'/' || name.find(L':') != std::wstring::npos)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of(L"\\/", start);
        if (end == std::wstring::npos)
            end = name.size();
        if (name.compare(start, end - start, L"..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

CADView* ActiveView() {
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame ? dynamic_cast<CADView*>(frame->GetActiveView()) : nullptr;
}

} // namespace

bool WriteSheetXml(const wchar_t* path) {
    sys::DocumentA* document = theAppF.document;
    if (!document || !document->GetInDatabase())
        return true;
    return WriteSheetXml(*document->GetInDatabase(), path);
}

namespace {

// The list a save writes into tree (an empty "Sheet"): the placements of the database's
// floors, and those of the old list's floors whose sheets were not loaded (none when the old
// list is not read).
void BuildSheetTree(sys::InDatabase& database, const sys::XmlNode& old, sys::XmlNode& tree) {
    std::map<std::uint64_t, SheetRecord> records;
    for (std::int32_t b = 0; b < database.BuildingCount(); ++b) {
        sys::BuildingTable* building = database.GetBuilding(b);
        if (!building)
            continue;
        for (std::int32_t i = 0; i < building->FloorCount(); ++i) {
            const std::uint64_t id = building->FloorIdAt(i);
            sys::InBlockTable* floor = FloorOf(database, id);
            if (!floor)
                continue;
            SheetRecord record;
            record.name = floor->Name();
            if (const sys::FloorDrawing* drawing = floor->Drawing()) {
                record.hasFile = true;
                record.file = drawing->Name();
                record.ox = drawing->InsertionPoint().x;
                record.oy = drawing->InsertionPoint().y;
            }
            records[id] = std::move(record);
        }
    }
    for (int i = 0; i < old.ChildCount(); ++i) {
        const sys::XmlNode& entry = *old.Child(i);
        auto found = records.find(EntryId(entry));
        if (found == records.end() || found->second.hasFile)
            continue;
        SheetRecord& record = found->second;
        if (const wchar_t* file = entry.GetAttribute(L"File", nullptr)) {
            record.hasFile = true;
            record.file = file;
        }
        record.ox = entry.GetDoubleAttribute(L"OX", 0.0);
        record.oy = entry.GetDoubleAttribute(L"OY", 0.0);
    }

    for (const auto& [id, record] : records) {
        if (!record.hasFile)
            continue;
        sys::XmlNode* entry = tree.AddChild(L"Floor");
        entry->SetAttribute(L"Name", record.name.c_str());
        entry->SetAttribute(L"ID", HexId(id).c_str());
        entry->SetAttribute(L"File", record.file.c_str());
        entry->SetAttributeDouble(L"OX", record.ox, kOriginDigits);
        entry->SetAttributeDouble(L"OY", record.oy, kOriginDigits);
    }
}

std::vector<char> FileBytes(const sys::XmlNode& tree) {
    std::vector<char> bytes;
    tree.Serialize(bytes, 0, CP_GBK);
    return bytes;
}

} // namespace

bool WriteSheetXml(sys::InDatabase& database, const wchar_t* path) {
    sys::XmlNode old;
    // The entries of floors whose sheets were never loaded live only in the old file.
    const bool kept = LoadTree(path, old) == sys::ProjectFileRead::kKept;
    sys::XmlNode tree(kSheetRoot);
    BuildSheetTree(database, old, tree);
    if (kept) {
        // A kept list is left as it is unless the user lets an edited one replace it.
        const std::vector<char> bytes = FileBytes(tree);
        if (!sys::MayReplaceKeptFile(path, bytes.data(), bytes.size()))
            return true;
    } else if (tree.Equals(&old)) {
        return true;
    }
    return tree.SaveFile(path);
}

void CheckSheetXml() {
    sys::DocumentA* document = theAppF.document;
    if (!document)
        return;
    // A list on the network store is never kept (the store's reply does not tell a failed
    // transfer from a missing file); it is fetched when a floor's sheet is asked for.
    const std::wstring listPath = document->ProjectFolder() + kSheetFolder + kSheetFile;
    if (sys::IsNetworkPath(listPath.c_str()) || !FileExists(listPath))
        return;
    sys::XmlNode tree;
    if (LoadTree(listPath.c_str(), tree) != sys::ProjectFileRead::kKept || !document->GetInDatabase())
        return;
    // What a save would write with no sheet placed or moved: a save that would write
    // anything else asks before it replaces the kept list.
    sys::XmlNode unedited(kSheetRoot);
    BuildSheetTree(*document->GetInDatabase(), tree, unedited);
    const std::vector<char> bytes = FileBytes(unedited);
    sys::HoldKeptContent(listPath.c_str(), bytes.data(), bytes.size());
}

void ReadSheetXml(std::uint64_t floorId, SheetProgress progress) {
    if (CADView* view = ActiveView())
        view->DestroyStartPage();
    sys::DocumentA* document = theAppF.document;
    if (!document || !document->GetInDatabase())
        return;
    sys::InDatabase& database = *document->GetInDatabase();
    const std::wstring folder = document->ProjectFolder() + kSheetFolder;
    const bool network = sys::IsNetworkPath(folder.c_str());
    const std::wstring listPath = folder + kSheetFile;
    if (!network && !FileExists(listPath))
        return;
    sys::XmlNode tree;
    if (LoadTree(listPath.c_str(), tree) != sys::ProjectFileRead::kRead)
        return;

    const sys::XmlNode* entry = nullptr;
    for (int i = 0; i < tree.ChildCount(); ++i) {
        if (progress)
            progress();
        if (EntryId(*tree.Child(i)) == floorId && floorId != 0) {
            entry = tree.Child(i);
            break;
        }
    }
    if (!entry)
        return;
    sys::InBlockTable* floor = FloorOf(database, floorId);
    if (!floor || floor->Drawing())
        return;
    const wchar_t* file = entry->GetAttribute(L"File", nullptr);
    if (!file || !IsSheetName(file))
        return;
    const std::wstring sheetPath = folder + file;
    if (!network && !FileExists(sheetPath)) {
        MessageBoxW(document->ViewWindow(), L"图纸文件丢失！", L"图纸", MB_OK);
        return;
    }

    auto owned = std::make_unique<sys::FloorDrawing>();
    sys::FloorDrawing* drawing = owned.get();
    drawing->SetName(file);
    drawing->SetInsertionPoint(entry->GetDoubleAttribute(L"OX", 0.0), entry->GetDoubleAttribute(L"OY", 0.0));
    database.Drawings().push_back(std::move(owned));
    floor->SetDrawing(drawing);
    ReadDwgFile(sheetPath.c_str(), drawing->Entries(), progress);
}
