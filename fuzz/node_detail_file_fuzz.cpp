// Fuzz target: the reader of the shaped-node detail library 线条造型大样.f (with the magic
// "ZXDO" or in the older form without it), as column_detail_file_fuzz does for 柱大样.f.
// fuzz-link: pellimor_members
#include <cstddef>
#include <cstdint>

#include "fuzz/detail_file_fuzz_support.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/detail_template_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellimor;
    fuzz::DetailFileRun run("node_detail_file_fuzz", "线条造型/线条造型大样/线条造型大样.f", data, size);
    if (!run.Ready()) return 0;
    DetailLibraries& libraries = Libraries();
    libraries.OpenNodeLibrary();
    if (run.Kept()) return 0;
    run.SaveAndCompare([&] { return SaveNodeDetailDb(libraries.NodeDetailDb); },
                       [&] {
                           libraries.ProjectOpened();
                           libraries.OpenNodeLibrary();
                       });
    return 0;
}
