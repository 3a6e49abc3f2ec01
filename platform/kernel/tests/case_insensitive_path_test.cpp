// File names are found without case by every file call, as on Windows: the spelling on the
// disk is found component by component, an exact name wins, names that differ only in case
// resolve the same way every time, new names keep the caller's spelling inside the folders
// found, and nothing but letter case ever changes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kernel/tests/temp_folder.h"
#include "platform/windows.h"

namespace {

namespace fs = std::filesystem;

void PutText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string GetText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The tree every test starts from:
//   Project/Readme.TXT          "readme"
//   Project/楼层/梁设置.xml      "beams"
//   Twins/a.txt, Twins/A.TXT     "lower", "upper"   (names that differ only in case)
//   Äpfel/Übersicht.txt          "latin"
class CaseTest : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        for (const char* folder : {"Project", "Project/楼层", "Twins", "Äpfel"})
            fs::create_directory(Native(folder));
        PutText(Native("Project/Readme.TXT"), "readme");
        PutText(Native("Project/楼层/梁设置.xml"), "beams");
        PutText(Native("Twins/a.txt"), "lower");
        PutText(Native("Twins/A.TXT"), "upper");
        PutText(Native("Äpfel/Übersicht.txt"), "latin");
    }

    // The names in a folder of the tree, sorted byte for byte.
    std::vector<std::string> Names(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Native(folder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The text of the file a Windows path names, read through CreateFileW; the error when
    // it does not open.
    std::string Read(const std::string& name, DWORD* error) {
        *error = ERROR_SUCCESS;
        HANDLE h = CreateFileW(Wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            *error = GetLastError();
            return {};
        }
        char buffer[64];
        DWORD got = 0;
        ReadFile(h, buffer, sizeof buffer, &got, nullptr);
        CloseHandle(h);
        return std::string(buffer, got);
    }
};

} // namespace

TEST_F(CaseTest, OpeningFindsTheNameWhateverItsCase) {
    struct Case {
        const char* name; // '/' becomes '\' as callers write it
        const char* text;
        DWORD error;
    };
    const Case cases[] = {
        {"Project/Readme.TXT", "readme", ERROR_SUCCESS},     // exact
        {"PROJECT/readme.txt", "readme", ERROR_SUCCESS},     // every component differs
        {"project/楼层/梁设置.XML", "beams", ERROR_SUCCESS}, // Chinese has no case
        {"äPFEL/übersicht.TXT", "latin", ERROR_SUCCESS},     // Latin letters fold too
        {"Twins/a.txt", "lower", ERROR_SUCCESS},             // exact wins over the twin
        {"Twins/A.TXT", "upper", ERROR_SUCCESS},             // exact wins over the twin
        {"twins/a.TXT", "upper", ERROR_SUCCESS},             // neither exact: first by code point
        {"twins/A.txt", "upper", ERROR_SUCCESS},             // the same one every time
        {"Project/../TWINS/../project/README.txt", "readme", ERROR_SUCCESS}, // ".." stays
        {"Project/Missing/Readme.TXT", "", ERROR_PATH_NOT_FOUND},            // a missing middle folder
        {"Project/Nothing.txt", "", ERROR_FILE_NOT_FOUND},
        {"Project/Readme.TXT.", "", ERROR_FILE_NOT_FOUND},   // trailing dots are kept
        {"Project/Readme.TXT ", "", ERROR_FILE_NOT_FOUND},   // so are trailing spaces
        {"Project/楼/梁设置.xml", "", ERROR_PATH_NOT_FOUND}, // no partial matches
    };
    for (const Case& c : cases) {
        DWORD error = 0;
        EXPECT_EQ(Read(c.name, &error), c.text) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST_F(CaseTest, EveryFileCallResolvesTheSameWay) {
    struct Case {
        const char* what;
        std::function<bool()> call;
        const char* folder;             // a folder of the tree afterwards...
        std::vector<std::string> names; // ...and exactly the names in it
    };
    const Case cases[] = {
        {"a new file in a differently spelled folder keeps the new name's spelling",
         [this] {
             HANDLE h = CreateFileW(Wide("PROJECT/楼层/New.Txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
             return h != INVALID_HANDLE_VALUE && CloseHandle(h);
         },
         "Project/楼层",
         {"New.Txt", "梁设置.xml"}},
        {"overwriting a name of another case writes the existing file",
         [this] {
             HANDLE h = CreateFileW(Wide("project/README.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
             const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
             return h != INVALID_HANDLE_VALUE && CloseHandle(h) && existed &&
                    GetText(Native("Project/Readme.TXT")).empty();
         },
         "Project",
         {"Readme.TXT", "楼层"}},
        {"a new folder inside differently spelled ones",
         [this] { return CreateDirectoryW(Wide("PROJECT/楼层/新建").c_str(), nullptr) != FALSE; },
         "Project/楼层",
         {"新建", "梁设置.xml"}},
        {"a rename into a differently spelled folder",
         [this] {
             return MoveFileExW(Wide("project/readme.txt").c_str(), Wide("ÄPFEL/Readme.md").c_str(), 0) !=
                    FALSE;
         },
         "Äpfel",
         {"Readme.md", "Übersicht.txt"}},
        {"a rename that only changes the case of a name",
         [this] {
             return MoveFileExW(Wide("Project/Readme.TXT").c_str(), Wide("project/README.txt").c_str(), 0) !=
                    FALSE;
         },
         "Project",
         {"README.txt", "楼层"}},
        {"a replaced file keeps its own spelling",
         [this] {
             return MoveFileExW(Wide("äpfel/übersicht.txt").c_str(), Wide("project/readme.TXT").c_str(),
                                MOVEFILE_REPLACE_EXISTING) != FALSE &&
                    GetText(Native("Project/Readme.TXT")) == "latin";
         },
         "Project",
         {"Readme.TXT", "楼层"}},
        {"a copy into a differently spelled folder",
         [this] {
             return CopyFileW(Wide("PROJECT/楼层/梁设置.XML").c_str(), Wide("twins/Copy.xml").c_str(),
                              TRUE) != FALSE &&
                    GetText(Native("Twins/Copy.xml")) == "beams";
         },
         "Twins",
         {"A.TXT", "Copy.xml", "a.txt"}},
        {"deleting the exact one of two names that differ only in case",
         [this] { return DeleteFileW(Wide("Twins/a.txt").c_str()) != FALSE; },
         "Twins",
         {"A.TXT"}},
        {"deleting through another spelling",
         [this] { return DeleteFileW(Wide("ÄPFEL/ÜBERSICHT.TXT").c_str()) != FALSE; },
         "Äpfel",
         {}},
        {"removing a folder through another spelling",
         [this] {
             return DeleteFileW(Wide("äpfel/übersicht.txt").c_str()) &&
                    RemoveDirectoryW(Wide("ÄPFEL").c_str());
         },
         "",
         {"Project", "Twins"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        EXPECT_TRUE(c.call());
        EXPECT_EQ(Names(c.folder), c.names);
    }
}

TEST_F(CaseTest, NamesOfAnotherCaseAreTheExistingOnes) {
    // Creating a name that exists in another case finds the existing file or folder.
    HANDLE h = CreateFileW(Wide("PROJECT/README.TXT").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_FALSE(CreateDirectoryW(Wide("project/楼层").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(MoveFileExW(Wide("Twins/a.txt").c_str(), Wide("PROJECT/readme.txt").c_str(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));

    // A copy onto the same file under another spelling is refused and loses nothing.
    EXPECT_FALSE(CopyFileW(Wide("Project/Readme.TXT").c_str(), Wide("project/README.txt").c_str(), FALSE));
    EXPECT_EQ(GetText(Native("Project/Readme.TXT")), "readme");

    // Attributes are read and set through any spelling.
    EXPECT_EQ(GetFileAttributesW(Wide("project/楼层").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    ASSERT_TRUE(SetFileAttributesW(Wide("PROJECT/readme.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesW(Wide("Project/Readme.TXT").c_str()),
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    SetFileAttributesW(Wide("Project/Readme.TXT").c_str(), FILE_ATTRIBUTE_NORMAL);

    // A listing of a differently spelled folder gives the names as the disk spells them.
    WIN32_FIND_DATAW found{};
    HANDLE find = FindFirstFileW(Wide("project/楼层/*.XML").c_str(), &found);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(found.cFileName, L"梁设置.xml");
    EXPECT_FALSE(FindNextFileW(find, &found));
    FindClose(find);
}
