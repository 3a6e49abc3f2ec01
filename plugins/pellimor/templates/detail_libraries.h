// The module's three detail template databases of the open project, and when they are
// loaded, kept and emptied. Each is loaded from its file the first time a window of its
// library needs it, and written when the project is saved.
//
// A file that could not be read whole (damaged, or written by a newer program) is kept:
// its library stays empty, the user is told once with the reason, and saving the project
// leaves the file alone until the user, asked at a save after details were added, chooses to
// replace it (detail_template_files.h).
#pragma once

#include <memory>

#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail/dong_data_list_ex.h"

namespace pellimor {

// The version of 柱大样.f this module writes and the newest it reads.
constexpr int DetailDbVersion = 2;

struct DetailLibraries {
    Dong_DataListEx ColumnDetailDb;              // column details by building
    Dong_DataListEx NodeDetailDb;                // shaped-node details by building
    std::unique_ptr<DataListEx> RenFangDetailDb; // civil-air-defence details, made on first use
    bool ColumnDetailDbLoaded = false;
    bool NodeDetailDbLoaded = false;
    bool RenFangDetailDbLoaded = false;
    // The version the last header check of 柱大样.f found since the project was opened.
    int ReadDetailDbVersion = 0;

    // A project was opened: everything of the previous one goes; nothing is read yet.
    void ProjectOpened();
    // The module goes: the libraries are emptied.
    void Detach();
    // The project was saved: every library that holds details, or whose file was read,
    // is written. False when a file could not be written (the user has been told).
    bool Save();

    // The first use of a library in the opened project: loads it from its file once. A
    // damaged file is reported and kept, the library left empty.
    void OpenColumnLibrary();
    void OpenNodeLibrary();
    DataListEx& OpenRenFangLibrary();
};

// The module's one set of libraries.
DetailLibraries& Libraries();

} // namespace pellimor
