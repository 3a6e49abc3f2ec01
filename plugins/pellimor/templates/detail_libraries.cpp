#include "plugins/pellimor/templates/detail_libraries.h"

#include <string>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/templates/detail_template_files.h"

namespace pellimor {

namespace {

void ReportDamaged(const wchar_t* fileName) {
    ShowWarning(std::wstring(fileName) + L" 已损坏，只读出了其中一部分大样；保存工程时不会覆盖该文件。",
                kProductTitle);
}

} // namespace

DetailLibraries& Libraries() {
    static DetailLibraries libraries;
    return libraries;
}

void DetailLibraries::ProjectOpened() {
    ColumnDetailDb.Clear();
    NodeDetailDb.Clear();
    RenFangDetailDb.reset();
    ColumnDetailDbLoaded = NodeDetailDbLoaded = RenFangDetailDbLoaded = false;
    ReadDetailDbVersion = 0;
    ColumnDetailDbKept = NodeDetailDbKept = RenFangDetailDbKept = false;
}

void DetailLibraries::Detach() {
    ColumnDetailDb.Clear();
    RenFangDetailDb.reset();
    NodeDetailDb.Clear();
}

bool DetailLibraries::Save() {
    bool saved = SaveColumnDetailDb(ColumnDetailDb, false);
    if (RenFangDetailDb != nullptr) saved = SaveRenFangDetailDb(*RenFangDetailDb) && saved;
    saved = SaveNodeDetailDb(NodeDetailDb) && saved;
    return saved;
}

void DetailLibraries::OpenColumnLibrary() {
    if (ColumnDetailDbLoaded) return;
    ColumnDetailDbLoaded = true;
    ColumnDetailDb.Clear();
    try {
        LoadColumnDetailDb(ColumnDetailDb);
    } catch (const char*) {
        ReportDamaged(L"柱大样.f");
    }
}

void DetailLibraries::OpenNodeLibrary() {
    if (NodeDetailDbLoaded) return;
    NodeDetailDbLoaded = true;
    NodeDetailDb.Clear();
    try {
        LoadNodeDetailDb(NodeDetailDb);
    } catch (const char*) {
        ReportDamaged(L"线条造型大样.f");
    }
}

DataListEx& DetailLibraries::OpenRenFangLibrary() {
    if (!RenFangDetailDbLoaded || RenFangDetailDb == nullptr) {
        RenFangDetailDbLoaded = true;
        RenFangDetailDb = std::make_unique<DataListEx>();
        try {
            LoadRenFangDetailDb(*RenFangDetailDb);
        } catch (const char*) {
            ReportDamaged(L"人防大样.f");
        }
    }
    return *RenFangDetailDb;
}

} // namespace pellimor
