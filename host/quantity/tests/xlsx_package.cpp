// Test helpers: scratch folders and reading saved packages back.

#include "xlsx_package.h"

#include <array>
#include <cstdio>
#include <random>

#include <unzip.h>

// Gives each test a randomly named folder and reads saved packages back in two ways. ReadPackage
// walks the archive with minizip, and PackagePart searches that result, so each lookup inflates
// the archive anew. ReadWithOpenpyxl starts a separate process instead and returns the text it
// prints.
void XlsxScratchTest::SetUp() {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("xlsx-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(folder_);
}

void XlsxScratchTest::TearDown() {
    // The error_code overload reports a failed removal here instead of throwing, so cleanup does
    // not fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::pair<std::string, std::string>> ReadPackage(const std::filesystem::path& path) {
    std::vector<std::pair<std::string, std::string>> entries;
    unzFile zip = unzOpen64(path.c_str());
    if (!zip) return entries;
    // Reaching the end of the list or an error both end the loop; entries read before a break are
    // kept.
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        char name[256] = {};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        if (unzOpenCurrentFile(zip) != UNZ_OK) break;
        std::string bytes;
        std::array<char, 4096> buffer;
        int n = 0;
        while ((n = unzReadCurrentFile(zip, buffer.data(), buffer.size())) > 0) bytes.append(buffer.data(), n);
        // Once an entry has been read to its end, closing it reports a checksum mismatch, so an
        // entry with damaged bytes is not listed.
        const bool crcOk = unzCloseCurrentFile(zip) == UNZ_OK;
        if (n < 0 || !crcOk) break;
        entries.emplace_back(name, std::move(bytes));
    }
    unzClose(zip);
    return entries;
}

std::string PackagePart(const std::filesystem::path& path, const std::string& name) {
    for (auto& [entry, bytes] : ReadPackage(path)) {
        if (entry == name) return bytes;
    }
    return {};
}

std::string ReadWithOpenpyxl(const std::filesystem::path& path) {
    // The script lies beside the tests, which run in their own folder. Debian's interpreter
    // is named, as openpyxl comes from Debian's package.
    const std::string command = "timeout 60 /usr/bin/python3 read_xlsx.py '" + path.string() + "' 2>&1";
    // The command redirects stderr into the pipe, so a Python traceback arrives in the returned
    // text.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run python3";
    std::string out;
    std::array<char, 4096> buffer;
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}
