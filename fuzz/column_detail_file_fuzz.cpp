// Fuzz target: the reader of the column detail library 柱大样.f. The input is the file in a
// project's folder; the library reads it as its window's first use does (a damaged file is
// reported and kept). What was read whole is saved, must read back, and its second save
// must give the same bytes as the first.
// fuzz-link: pellimor_members
#include <cstddef>
#include <cstdint>

#include "fuzz/detail_file_fuzz_support.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/detail_template_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellimor;
    fuzz::DetailFileRun run("column_detail_file_fuzz", "柱/柱大样/柱大样.f", data, size);
    if (!run.Ready()) return 0;
    DetailLibraries& libraries = Libraries();
    libraries.OpenColumnLibrary();
    if (run.Kept() || libraries.ReadDetailDbVersion != DetailDbVersion) return 0;
    run.SaveAndCompare([&] { return SaveColumnDetailDb(libraries.ColumnDetailDb, false); },
                       [&] {
                           libraries.ProjectOpened();
                           libraries.OpenColumnLibrary();
                       });
    return 0;
}
