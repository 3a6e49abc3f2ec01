// ShellExecuteW: the file reaches xdg-open as one argument, never through a shell. A fake
// xdg-open early on PATH records the arguments it was given.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/shell/shell_execute.h"
#include "platform/shell/tests/scoped_folder.h"
#include "platform/windows.h"

namespace {

// Runs ShellExecuteW against a fake xdg-open and checks both the returned code and the exact
// arguments that program received. The fixture puts the fake's folder first on PATH and passes it
// the record's path through the environment; the fake writes one line per argument there. Tests
// that expect a start compare the list from Recorded, which waits for the record, while the
// failure test checks that none appears.
class ShellExecute : public ::testing::Test {
protected:
    // Member order matters: the later members are built from these folders, and destruction in
    // reverse order restores the environment before the folders are deleted.
    ScopedFolder bin, work;
    std::string record = work.path + "/argv.record";
    ScopedEnv path{"PATH",
                   bin.path + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")};
    ScopedEnv recordEnv{"FAKE_XDG_OPEN_RECORD", record};

    void SetUp() override {
        const std::string script = bin.path + "/xdg-open";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before anything runs it. Its final mv makes the record appear already whole, so Recorded
        // can take its existence as the sign that it is ready.
        std::ofstream(script)
            << "#!/bin/sh\n"
               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$FAKE_XDG_OPEN_RECORD.part\"\n"
               "mv \"$FAKE_XDG_OPEN_RECORD.part\" \"$FAKE_XDG_OPEN_RECORD\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    // The arguments the fake xdg-open got, waiting for it (bounded).
    std::vector<std::string> Recorded() {
        // At most 1000 waits of 10 ms, about ten seconds; without a record the list stays empty
        // and the caller's comparison fails instead of hanging.
        for (int i = 0; i < 1000 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::ifstream in(record);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The HINSTANCE carries a status number here: above 32 is success, anything else an error
    // code.
    static INT_PTR Code(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result); }
};

TEST_F(ShellExecute, HandsTheFileOverAsOneArgumentWithoutAShell) {
    const std::string name = "a b; touch pwned1 $(touch pwned2) `touch pwned3` 'q\" | & > out.txt";
    const std::string file = work.path + "/" + name;
    std::ofstream(file) << "x";
    const std::wstring wide(file.begin(), file.end());
    EXPECT_GT(Code(ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL)), 32);
    EXPECT_EQ(Recorded(), std::vector<std::string>{file});
    // A shell would create these relative names in its current folder, so the test's own folder is
    // checked as well as the item's.
    for (const char* planted : {"pwned1", "pwned2", "pwned3", "out.txt"}) {
        EXPECT_FALSE(std::filesystem::exists(work.path + "/" + planted)) << planted;
        EXPECT_FALSE(std::filesystem::exists(planted)) << planted;
    }
}

TEST_F(ShellExecute, ARelativeNameIsMadeAbsoluteSoItIsNeverAnOption) {
    std::filesystem::create_directory(work.path + "/--manual");
    const std::wstring folder(work.path.begin(), work.path.end());
    // The relative name is resolved against the folder argument; passed on bare, xdg-open would
    // read it as its --manual option.
    EXPECT_GT(Code(ShellExecuteW(nullptr, nullptr, L"--manual", L"", folder.c_str(), SW_SHOWNORMAL)), 32);
    EXPECT_EQ(Recorded(), std::vector<std::string>{work.path + "/--manual"});
}

TEST_F(ShellExecute, BackslashesSeparateFolders) {
    std::filesystem::create_directories(work.path + "/楼层/图纸");
    std::wstring path = L"";
    for (char c : work.path)
        path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    path += L"\\楼层\\图纸";
    // The capitals check that the verb is matched without regard to case.
    EXPECT_GT(Code(ShellExecuteW(nullptr, L"OPEN", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)), 32);
    EXPECT_EQ(Recorded(), std::vector<std::string>{work.path + "/楼层/图纸"});
}

TEST_F(ShellExecute, AWebAddressIsHandedOverAsItStands) {
    // No file of that name: the address goes to xdg-open unchanged, slashes, case and all,
    // and is not made a path of the current folder.
    EXPECT_GT(Code(ShellExecuteW(nullptr, L"open", L"HTTPS://example.org/a\\b?q=1&r=2", nullptr, nullptr,
                                 SW_SHOWNORMAL)),
              32);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"HTTPS://example.org/a\\b?q=1&r=2"});
}

TEST_F(ShellExecute, FailuresAnswer32OrLessAndStartNothing) {
    const std::string file = work.path + "/present.txt";
    std::ofstream(file) << "x";
    const std::wstring present(file.begin(), file.end());
    const std::wstring missing = present + L".missing";
    const std::wstring noFolder(work.path.begin(), work.path.end());
    struct Case {
        LPCWSTR verb;
        std::wstring file;
        LPCWSTR parameters;
        INT_PTR expected;
    };
    const Case cases[] = {
        {L"open", missing, nullptr, SE_ERR_FNF},
        {L"open", noFolder + L"/no/such/file", nullptr, SE_ERR_PNF},
        {L"open", L"", nullptr, SE_ERR_FNF},
        {L"open", L"http://", nullptr, SE_ERR_PNF},            // a scheme without an address: a path
        {L"open", L"ftp://example.org/a", nullptr, SE_ERR_PNF}, // not the web: a path
        {L"open", L"https://example.org/", L"--extra", SE_ERR_NOASSOC},
        {L"edit", present, nullptr, SE_ERR_NOASSOC},
        {L"open", present, L"--extra", SE_ERR_NOASSOC},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Code(ShellExecuteW(nullptr, c.verb, c.file.c_str(), c.parameters, nullptr, SW_SHOWNORMAL)),
                  c.expected)
            << std::string(c.file.begin(), c.file.end());
    // A program started by mistake would write its record slightly later, so it gets 100 ms;
    // Recorded would spend its full ten seconds here.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(record));

    // Hides the fixture's PATH until this test ends. The file exists, so the missing program is
    // what must cause the error.
    ScopedEnv noPath{"PATH", work.path}; // no xdg-open anywhere
    EXPECT_EQ(Code(ShellExecuteW(nullptr, L"open", present.c_str(), nullptr, nullptr, SW_SHOWNORMAL)),
              SE_ERR_NOASSOC);
}

} // namespace
