// Fuzz target: the reader of the civil-air-defence detail library 人防大样.f (a count and the
// entries, no header), as column_detail_file_fuzz does for 柱大样.f.
// fuzz-link: pellimor_members
#include <cstddef>
#include <cstdint>

#include "fuzz/detail_file_fuzz_support.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/detail_template_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellimor;
    fuzz::DetailFileRun run("renfang_detail_file_fuzz", "人防/人防大样/人防大样.f", data, size);
    if (!run.Ready()) return 0;
    DetailLibraries& libraries = Libraries();
    libraries.OpenRenFangLibrary();
    if (run.Kept()) return 0;
    run.SaveAndCompare([&] { return SaveRenFangDetailDb(*libraries.RenFangDetailDb); },
                       [&] {
                           libraries.ProjectOpened();
                           libraries.OpenRenFangLibrary();
                       });
    return 0;
}
