// Where the tests find the drawings made by other programs (../shared/fixtures/drawings beside
// the repository) and the built reader programs.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "dwgexchange/drawing_file_reader.h"

namespace exchange::test {

inline std::string FixturePath(const std::string& name) {
    return (std::filesystem::path(DWGEXCHANGE_FIXTURES) / name).string();
}

// Fails the test, naming the folder, when the shared fixtures are not beside the repository.
#define REQUIRE_DRAWING_FIXTURES()                                                                           \
    do {                                                                                                     \
        if (!std::filesystem::is_directory(DWGEXCHANGE_FIXTURES))                                            \
            FAIL() << "the drawings made by other programs are missing: " << DWGEXCHANGE_FIXTURES            \
                   << " (../shared/fixtures/drawings beside the repository)";                                \
    } while (false)

inline ReaderSetup BuiltReaders() {
    ReaderSetup setup;
    setup.dwgScript = std::string(DWGEXCHANGE_READERS) + "/read_dwg.mjs";
    setup.dxfReader = std::string(DWGEXCHANGE_READERS) + "/ravazudo-dxf";
    return setup;
}

} // namespace exchange::test
