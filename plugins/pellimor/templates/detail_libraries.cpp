/*
 * Holds one process-wide set of detail libraries and decides when the template file functions run.
 * Opening a project resets the loaded flags, the first use of a library then reads its file, and
 * Save writes all three in turn.
 */
#include "plugins/pellimor/templates/detail_libraries.h"

#include <string>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/templates/detail_template_files.h"

namespace pellimor {

DetailLibraries& Libraries() {
    static DetailLibraries libraries;
    return libraries;
}

void DetailLibraries::ProjectOpened() {
    ColumnDetailDb.Clear();
    NodeDetailDb.Clear();
    RenFangDetailDb.reset();
    ColumnDetailDbLoaded = NodeDetailDbLoaded = RenFangDetailDbLoaded = false;
    // With 0 here, SaveColumnDetailDb skips an empty column library.
    ReadDetailDbVersion = 0;
}

void DetailLibraries::Detach() {
    ColumnDetailDb.Clear();
    RenFangDetailDb.reset();
    NodeDetailDb.Clear();
}

bool DetailLibraries::Save() {
    bool saved = SaveColumnDetailDb(ColumnDetailDb, false);
    // The save call stands before && so that it runs even after an earlier failure.
    if (RenFangDetailDb != nullptr) saved = SaveRenFangDetailDb(*RenFangDetailDb) && saved;
    saved = SaveNodeDetailDb(NodeDetailDb) && saved;
    return saved;
}

void DetailLibraries::OpenColumnLibrary() {
    if (ColumnDetailDbLoaded) return;
    // Set before loading, so a refused file is not read again at the next use.
    ColumnDetailDbLoaded = true;
    ColumnDetailDb.Clear();
    LoadColumnDetailDb(ColumnDetailDb);
}

void DetailLibraries::OpenNodeLibrary() {
    if (NodeDetailDbLoaded) return;
    NodeDetailDbLoaded = true;
    NodeDetailDb.Clear();
    LoadNodeDetailDb(NodeDetailDb);
}

DataListEx& DetailLibraries::OpenRenFangLibrary() {
    // Detach drops the list but leaves the flag set, hence the null test.
    if (!RenFangDetailDbLoaded || RenFangDetailDb == nullptr) {
        RenFangDetailDbLoaded = true;
        RenFangDetailDb = std::make_unique<DataListEx>();
        LoadRenFangDetailDb(*RenFangDetailDb);
    }
    return *RenFangDetailDb;
}

} // namespace pellimor
