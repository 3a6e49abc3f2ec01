// Test helpers: a scratch folder for saved workbooks, and the entries of a saved package.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// One scratch folder per test, removed afterwards.
class XlsxScratchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path Path(const std::string& name) const { return folder_ / name; }

private:
    std::filesystem::path folder_;
};

// The entries of a zip archive, in archive order, with their inflated bytes; empty when the
// file is no readable archive.
std::vector<std::pair<std::string, std::string>> ReadPackage(const std::filesystem::path& path);
// The bytes of one entry; empty when absent.
std::string PackagePart(const std::filesystem::path& path, const std::string& name);
// What openpyxl reads from the workbook (read_xlsx.py's listing), or its error output.
std::string ReadWithOpenpyxl(const std::filesystem::path& path);
