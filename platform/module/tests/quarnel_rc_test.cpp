/*
 * Runs the resource compiler as a child process on small scripts and checks its exit status, its
 * messages and the files it writes. Compile writes the script into the test's scratch folder,
 * spawns the tool with its standard error sent to a log, waits for it and returns both results in
 * an Outcome. Files stay in the folder between runs of one test, so the loops over bad scripts
 * delete the output source before each run. Cases are given as a script and a part of the message
 * expected for it.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

// Passed on to posix_spawn so that the tool runs with the environment of the test program.
extern char** environ;

namespace {

struct Outcome {
    // This is the raw wait status, to be read with WIFEXITED and WEXITSTATUS. When the spawn fails
    // it stays -1, which WIFEXITED does not take for a normal exit.
    int status = -1;
    std::string errors;
};

// A file that cannot be opened gives an empty string, so a search for text in it fails the test in
// the ordinary way.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A scratch folder with a script and a data file; runs quarnel-rc on the script.
class ResourceCompiler : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quarnel-rc-test-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // writable buffer, and folder is set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::ofstream(folder / "data.bin", std::ios::binary) << "data";
    }
    void TearDown() override { fs::remove_all(folder); }

    Outcome Compile(const std::string& script) {
        // The temporary stream closes at the end of the statement, so the script is fully written
        // before the tool starts.
        std::ofstream(folder / "test.resources", std::ios::binary) << script;
        const std::string tool = PLATFORM_MODULE_RC;
        const std::string in = (folder / "test.resources").string();
        const std::string out = (folder / "out.cpp").string();
        const std::string dep = (folder / "out.cpp.d").string();
        const std::string log = (folder / "errors.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 of the child goes to the log. O_TRUNC drops the messages of an earlier run,
        // which could otherwise satisfy a later case.
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The array only borrows the strings above, so they must outlive the spawn. The tool gets
        // the script, the output source and the depfile in that order, and the null ends the list.
        char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(in.c_str()),
                        const_cast<char*>(out.c_str()), const_cast<char*>(dep.c_str()), nullptr};
        pid_t pid = 0;
        Outcome run;
        // posix_spawn returns an error number and 0 on success. Only then is there a child to wait
        // for.
        if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ) == 0)
            waitpid(pid, &run.status, 0);
        posix_spawn_file_actions_destroy(&actions);
        run.errors = ReadAll(log);
        return run;
    }

    fs::path folder;
};

} // namespace

TEST_F(ResourceCompiler, AGoodScriptGivesASourceAndADepfileNamingItsFiles) {
    // The script mixes both kinds of line ending, a comment, a blank line and an indented entry,
    // and all of them must be accepted.
    const Outcome run = Compile("# comment\r\n\n  DATA 1 data.bin\r\nSTRING 7 \"x\"\n");
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.errors;
    EXPECT_NE(ReadAll(folder / "out.cpp").find("PlatformRegisterResources"), std::string::npos);
    const std::string depfile = ReadAll(folder / "out.cpp.d");
    EXPECT_NE(depfile.find((folder / "data.bin").string()), std::string::npos);
    EXPECT_NE(depfile.find((folder / "test.resources").string()), std::string::npos);
}

TEST_F(ResourceCompiler, BadScriptsFailOnTheirLineAndWriteNothing) {
    struct Case {
        const char* script;
        const char* message;
        int line = 2;
    };
    const Case cases[] = {
        {"DATA 1 missing.bin", "cannot read"},
        {"DATA 1 \"a\"\nDATA 1 \"b\"", "twice", 3},
        {"STRING 3 \"a\"\nSTRING 3 \"b\"", "twice", 3},
        {"DATA 0 \"a\"", "1..65535"},
        {"DATA 70000 \"a\"", "1..65535"},
        {"0 1 \"a\"", "1..65535"},
        {"DATA 1 \"open", "unterminated"},
        {"DATA 1 \"a\\q\"", "escape"},
        {"DATA 1 bold \"a\"", "unknown option"},
        {"DATA 1", "expected"},
        {"STRING NAME \"a\"", "STRING id is a number"},
        {"STRING 1 cp936 \"a\"", "cp936"},
        {"TEXT 1 cp936 \"\xF0\x9F\x98\x80\"", "no code page 936 form"},
        {"STRING 1 \"\xC3\"", "malformed UTF-8"},
        {"DATA 1 lang=0x10000 \"a\"", "language"},
        {"DATA #5 \"a\"", "cannot begin with '#'"},
    };
    for (const Case& c : cases) {
        // A source left by an earlier run would make the last check of the loop fail.
        fs::remove(folder / "out.cpp");
        const Outcome run = Compile(std::string("# line 1\n") + c.script);
        // Status 1 is required exactly, so a tool killed by a signal does not count as having
        // refused the script.
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << c.script;
        const std::string where = "test.resources:" + std::to_string(c.line) + ":";
        EXPECT_NE(run.errors.find(where), std::string::npos) << c.script << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << "\n" << run.errors;
        EXPECT_FALSE(fs::exists(folder / "out.cpp")) << c.script;
    }
}

TEST_F(ResourceCompiler, AcceleratorTablesWrittenAsTextFailOnTheirOwnLine) {
    std::ofstream(folder / "keys.accel", std::ios::binary) << "# keys\n\"N\", 57600, VIRTKEY, CONTROL\n\"N\" 1 BOLD\n";
    struct Case {
        const char* script;
        const char* message;
    };
    // Inline tables are escaped twice, once for C++ and once for the script. The case for 70000
    // reaches the tool as "\"a\", 70000", and the table text it holds is "a", 70000.
    const Case cases[] = {
        {"ACCELERATORS 1 keys.accel", "keys.accel line 3: unknown accelerator flag BOLD"},
        {"ACCELERATORS 1 \"# nothing but a comment\"", "at least one entry"},
        {"ACCELERATORS 1 \"\\\"N\\\", 1, SHIFT\"", "CONTROL and SHIFT need VIRTKEY"},
        {"ACCELERATORS 1 \"VK_F1, 1\"", "VK_F1 needs VIRTKEY"},
        {"ACCELERATORS 1 \"VK_F99, 1, VIRTKEY\"", "unknown key VK_F99"},
        {"ACCELERATORS 1 \"\\\"^C\\\", 1, VIRTKEY\"", "not a VIRTKEY"},
        {"ACCELERATORS 1 \"\\\"^1\\\", 1\"", "followed by a letter"},
        {"ACCELERATORS 1 \"\\\"+\\\", 1, VIRTKEY\"", "a letter or a digit"},
        {"ACCELERATORS 1 \"\\\"ab\\\", 1\"", "one character"},
        {"ACCELERATORS 1 \"\\\"a\\\", 70000\"", "0..65535"},
        {"ACCELERATORS 1 \"\\\"a\\\"\"", "expected <key>, <command id>"},
        {"ACCELERATORS 1 \"0, 5\"", "is not 1..65535"},
        {"ACCELERATORS 1 \"\\\"a\\\", 1, VIRTKEY, ASCII\"", "not both"},
        {"ACCELERATORS 1 cp936 \"\\\"a\\\", 1\"", "cp936"},
    };
    for (const Case& c : cases) {
        fs::remove(folder / "out.cpp");
        const Outcome run = Compile(std::string("# line 1\n") + c.script);
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << c.script;
        EXPECT_NE(run.errors.find("test.resources:2:"), std::string::npos) << c.script << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << "\n" << run.errors;
        EXPECT_FALSE(fs::exists(folder / "out.cpp")) << c.script;
    }
    // The same table without the bad line compiles, and the raw ACCELERATOR type keeps bytes.
    std::ofstream(folder / "keys.accel", std::ios::binary) << "\"N\", 57600, VIRTKEY, CONTROL # 新建\n";
    // There is no comment line in front this time, and data.bin holds the plain word data, which
    // the raw type must take although it is no table text.
    const Outcome good = Compile("ACCELERATORS 1 keys.accel\nACCELERATOR 2 data.bin\n");
    EXPECT_TRUE(WIFEXITED(good.status) && WEXITSTATUS(good.status) == 0) << good.errors;
}
