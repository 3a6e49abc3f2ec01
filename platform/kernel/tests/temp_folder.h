// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pfiles-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    // The UTF-8 path of `name` inside the folder.
    std::string Native(const std::string& name) const { return root_ + "/" + name; }
    // The same path in the wide Windows form, with '\' separators.
    std::wstring Wide(const std::string& name) const {
        std::string utf8 = Native(name);
        std::wstring out(utf8.size() + 1, L'\0');
        int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, out.data(), static_cast<int>(out.size()));
        out.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
        for (wchar_t& c : out)
            if (c == L'/') c = L'\\';
        return out;
    }

    std::string root_;
};
