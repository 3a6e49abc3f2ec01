#include "host/shell/sheet_list.h"

#include <algorithm>

#include "host/project/network_store.h"
#include "host/shell/app_f.h"
#include "platform/windows.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/net/network_path.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/xml/project_xml.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

// The names that "Directory.xml" records, in display order; empty when there is no record.
// A record that is there but does not read is kept (the user told once): the order the user
// arranged is not written over until the user, having arranged the sheets again, lets it
// be. A damaged record orders nothing, the sheets coming as they are listed: it takes the
// copied road of damaged files (the order is a setting the listing stands in for well),
// its bytes kept as "Directory.xml.damaged" and the user told once with the reason.
std::vector<std::wstring> RecordedOrder(const std::wstring& sheetFolder) {
    std::vector<std::wstring> order;
    sys::XmlNode root;
    const std::wstring path = sheetFolder + L"Directory.xml";
    const wchar_t* reason = nullptr;
    switch (sys::ReadProjectXml(path.c_str(), &root, L"Directory", &reason)) {
    case sys::ProjectXmlRead::kRead: break;
    case sys::ProjectXmlRead::kDamaged:
        // Told once while the project is open, however often the list is made (the copy is
        // made again each time, of the same bytes).
        sys::SetDamagedFileAside(path.c_str(), reason);
        return order;
    case sys::ProjectXmlRead::kMissing:
    case sys::ProjectXmlRead::kKept: return order;
    }
    for (int i = 0; i < root.ChildCount(); ++i) {
        const std::wstring text = root.Child(i)->Text();
        if (!text.empty()) order.push_back(text);
    }
    return order;
}

std::vector<std::wstring> ListedNames(const std::wstring& sheetFolder) {
    std::vector<std::wstring> names;
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    // Sheets are DWG files, or DXF files (what the exchange library writes).
    if (const int head = sys::ParseNetworkPath(sheetFolder.c_str(), address, port); head > 0) {
        for (const wchar_t* pattern : {L"*.dwg", L"*.dxf"}) {
            std::vector<std::wstring> listed;
            NetStoreListFiles(address, port, (sheetFolder.substr(static_cast<std::size_t>(head)) + pattern).c_str(),
                              listed);
            names.insert(names.end(), listed.begin(), listed.end());
        }
        return names;
    }
    const DWORD attributes = GetFileAttributesW(sheetFolder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return names;
    for (const wchar_t* pattern : {L"*.dwg", L"*.dxf"}) {
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((sheetFolder + pattern).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do {
            names.emplace_back(found.cFileName);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return names;
}

} // namespace

void ListDrawingFilesOf(const std::wstring& projectFolder, std::vector<std::wstring>& out) {
    const std::wstring sheetFolder = projectFolder + L"\\图纸\\";
    const std::vector<std::wstring> recorded = RecordedOrder(sheetFolder);
    int next = static_cast<int>(recorded.size());

    std::vector<SheetEntry> entries;
    for (std::wstring& name : ListedNames(sheetFolder)) {
        // A record names a sheet without its last four characters (".dwg", ".dxf").
        int order = -1;
        if (name.size() >= 4) {
            const std::size_t stem = name.size() - 4;
            for (std::size_t i = 0; i < recorded.size() && order < 0; ++i) {
                if (recorded[i].size() == stem && name.compare(0, stem, recorded[i]) == 0) order = static_cast<int>(i);
            }
        }
        entries.push_back(SheetEntry{std::move(name), order >= 0 ? order : next++});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SheetEntry& a, const SheetEntry& b) { return a.order < b.order; });
    for (const SheetEntry& entry : entries) out.push_back(sheetFolder + entry.fileName);
}

void ListDrawingFiles(std::vector<std::wstring>& out) {
    sys::Document* document = theAppF.GetDocument();
    if (!document) return;
    wchar_t folder[256]{};
    document->Query(6, folder);
    ListDrawingFilesOf(folder, out);
}
