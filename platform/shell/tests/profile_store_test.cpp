// The profile store: values kept across reads, names as the registry compares them, and a
// damaged file read as defaults.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/shell/profile_store.h"
#include "platform/shell/tests/scoped_folder.h"
#include "platform/windows.h"

namespace {

class ProfileStore : public ::testing::Test {
protected:
    ScopedFolder folder;
    // Points the store at the test's own folder, so the user's settings stay untouched and each
    // test starts without a profile file. It is declared after the folder because it uses its
    // path.
    ScopedEnv config{"XDG_CONFIG_HOME", folder.path};

    void WriteFileBytes(const std::string& bytes) {
        // ProfilePath only names the file; an ofstream makes no folders, so without this step
        // nothing would be written in a test that has not yet used the store.
        std::filesystem::create_directories(std::filesystem::path(platform::ProfilePath()).parent_path());
        std::ofstream(platform::ProfilePath(), std::ios::binary) << bytes;
    }
    std::string FileBytes() {
        std::ifstream in(platform::ProfilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The fallback "-" differs from the empty string, so a stored empty text can be told from a
    // missing entry.
    std::wstring GetString(LPCWSTR section, LPCWSTR entry, LPCWSTR fallback = L"-") {
        wchar_t buffer[256];
        PlatformProfileGetString(section, entry, fallback, buffer, 256);
        return buffer;
    }
};

TEST_F(ProfileStore, LivesInTheConfigFolder) {
    EXPECT_EQ(platform::ProfilePath(), folder.path + "/Quarnel3D/profile.ini");
}

TEST_F(ProfileStore, MissingValuesGiveTheirDefaults) {
    // The largest INT as default shows that the value passes through the UINT result unchanged.
    EXPECT_EQ(PlatformProfileGetInt(L"Voice", L"Voice", 2147483647), 2147483647u);
    EXPECT_EQ(PlatformProfileGetInt(L"SYS", L"Expedite", 1), 1u);
    EXPECT_EQ(GetString(L"Recent File List", L"File1", L"none"), L"none");
    EXPECT_EQ(GetString(L"Recent File List", L"File1", nullptr), L"");
    // Starts at a value other than 0 so that the check below proves the call reset it.
    DWORD size = 99;
    EXPECT_FALSE(PlatformProfileGetBinary(L"Workspace", L"Placement", nullptr, &size));
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(std::filesystem::exists(platform::ProfilePath())); // reading creates nothing
}

TEST_F(ProfileStore, ValuesSurviveAReloadAndTheFileIsReplacedWhole) {
    // Bytes that would break a file of text lines if stored raw: NUL, bytes that are not UTF-8, a
    // line break and the '=' that separates name from value.
    const BYTE placement[] = {0, 1, 0xfe, 0xff, '\n', '='};
    ASSERT_TRUE(PlatformProfileWriteInt(L"Voice", L"Voice", 0x0a0b01));
    ASSERT_TRUE(PlatformProfileWriteInt(L"Cover", L"PrintA", 1));
    ASSERT_TRUE(PlatformProfileWriteInt(L"SYS", L"Expedite", 0));
    // PrintA also stands in Cover with the value 1: the same entry name in two sections must stay
    // two values. The negative number returns as the UINT 4294967294, hence the cast when it is
    // read below.
    ASSERT_TRUE(PlatformProfileWriteInt(L"Voice", L"PrintA", -2));
    ASSERT_TRUE(PlatformProfileWriteString(L"Recent File List", L"File1", L"/home/u/工程 1/a.zaz"));
    ASSERT_TRUE(PlatformProfileWriteBinary(L"Workspace", L"Placement", placement, sizeof placement));
    ASSERT_TRUE(PlatformProfileWriteInt(L"Voice", L"Voice", 0x0a0b00)); // overwrites

    // Nothing is cached: every read below parses the file afresh.
    const std::string saved = FileBytes();
    EXPECT_EQ(PlatformProfileGetInt(L"Voice", L"Voice", 7), 0x0a0b00u);
    EXPECT_EQ(PlatformProfileGetInt(L"Cover", L"PrintA", 7), 1u);
    EXPECT_EQ(PlatformProfileGetInt(L"SYS", L"Expedite", 1), 0u);
    EXPECT_EQ(static_cast<INT>(PlatformProfileGetInt(L"Voice", L"PrintA", 7)), -2);
    EXPECT_EQ(GetString(L"Recent File List", L"File1"), L"/home/u/工程 1/a.zaz");
    BYTE back[16] = {};
    // On entry the room in the buffer, 16; afterwards the stored length, 6, so the comparison
    // covers just the bytes that were read.
    DWORD size = sizeof back;
    ASSERT_TRUE(PlatformProfileGetBinary(L"Workspace", L"Placement", back, &size));
    EXPECT_EQ(std::vector<BYTE>(back, back + size),
              std::vector<BYTE>(placement, placement + sizeof placement));

    // Rewriting the file from what was read gives the same bytes; no temporary is left over.
    WriteFileBytes(saved);
    // Writes the value already stored, so the file must come out the same, byte for byte. This
    // holds only while sections and entries keep their order and each value has one written form.
    ASSERT_TRUE(PlatformProfileWriteInt(L"Voice", L"Voice", 0x0a0b00));
    EXPECT_EQ(FileBytes(), saved);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(platform::ProfilePath()).parent_path()))
        ++files;
    // Just the profile file itself; a temporary left beside it would make this 2.
    EXPECT_EQ(files, 1u);
}

TEST_F(ProfileStore, NamesCompareWithoutLetterCaseAndKeepTheirSpelling) {
    ASSERT_TRUE(PlatformProfileWriteInt(L"Voice", L"MenuMode", 1));
    EXPECT_EQ(PlatformProfileGetInt(L"VOICE", L"menumode", 0), 1u);
    ASSERT_TRUE(PlatformProfileWriteInt(L"voice", L"MENUMODE", 0));
    EXPECT_EQ(PlatformProfileGetInt(L"Voice", L"MenuMode", 5), 0u);
    // The second write found the entry under another spelling and changed its value in place,
    // while section and entry keep the spelling of the first write.
    EXPECT_NE(FileBytes().find("[Voice]\nMenuMode=d:0\n"), std::string::npos);
}

TEST_F(ProfileStore, AnyNameAndTextReadsBackUnchanged) {
    // Each text serves as section, entry and value at once, so characters with a meaning in the
    // file must survive in all three places. The seventh is a backslash followed by the letter n,
    // which must not come back as a line break.
    const std::wstring texts[] = {
        L"a]b",           L"[x]", L"k=v",      L"#note",    L"line\nbreak\r\n",
        L"back\\slash\\", L"\\n", L"打印封面", L" spaced ", L"",
    };
    for (const std::wstring& text : texts) {
        ASSERT_TRUE(PlatformProfileWriteString(text.c_str(), text.c_str(), text.c_str()));
        // The added "#" gives the number an entry of its own; under the same name it would replace
        // the string.
        ASSERT_TRUE(PlatformProfileWriteInt(text.c_str(), (text + L"#").c_str(), 42));
    }
    // Reading starts only after all writes, so an entry harmed by a later write shows up too.
    for (const std::wstring& text : texts) {
        EXPECT_EQ(GetString(text.c_str(), text.c_str()), text);
        EXPECT_EQ(PlatformProfileGetInt(text.c_str(), (text + L"#").c_str(), 0), 42u);
    }
}

TEST_F(ProfileStore, AValueOfAnotherTypeGivesTheDefault) {
    // The text "0" is not converted to a number: the answer is the default 1, not 0.
    ASSERT_TRUE(PlatformProfileWriteString(L"SYS", L"Expedite", L"0"));
    EXPECT_EQ(PlatformProfileGetInt(L"SYS", L"Expedite", 1), 1u);
    ASSERT_TRUE(PlatformProfileWriteInt(L"SYS", L"Name", 5));
    EXPECT_EQ(GetString(L"SYS", L"Name", L"dflt"), L"dflt");
    DWORD size = 4;
    EXPECT_FALSE(PlatformProfileGetBinary(L"SYS", L"Name", nullptr, &size));
}

TEST_F(ProfileStore, ShortBuffersAreToldTheSizeNeeded) {
    ASSERT_TRUE(PlatformProfileWriteString(L"S", L"E", L"abcdef"));
    // Filled with 'x' so that the terminator must come from the call. Room for 4 takes "abc" and
    // the NUL, and the answer 6 tells the caller that the text was cut.
    wchar_t small[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(PlatformProfileGetString(L"S", L"E", nullptr, small, 4), 6u);
    EXPECT_EQ(std::wstring(small), L"abc");
    EXPECT_EQ(PlatformProfileGetString(L"S", L"E", nullptr, nullptr, 0), 6u);

    const BYTE data[] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(PlatformProfileWriteBinary(L"S", L"B", data, sizeof data));
    BYTE out[5] = {};
    // Room for 2 of 5 bytes: nothing is copied, not even a part, so out[0] stays 0 although the
    // first stored byte is 1. The size then becomes 5, which the second call uses as its room.
    DWORD size = 2;
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(PlatformProfileGetBinary(L"S", L"B", out, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(out[0], 0);
    EXPECT_TRUE(PlatformProfileGetBinary(L"S", L"B", out, &size));
    EXPECT_EQ(out[4], 5);

    // A binary value of length 0 exists: reading it answers TRUE with size 0, where a missing one
    // answers FALSE with size 0.
    ASSERT_TRUE(PlatformProfileWriteBinary(L"S", L"Empty", nullptr, 0));
    size = 0;
    EXPECT_TRUE(PlatformProfileGetBinary(L"S", L"Empty", nullptr, &size));
    EXPECT_EQ(size, 0u);
}

TEST_F(ProfileStore, NullTextRemovesAnEntryAndNullEntryTheSection) {
    ASSERT_TRUE(PlatformProfileWriteString(L"Recent File List", L"File1", L"a"));
    ASSERT_TRUE(PlatformProfileWriteString(L"Recent File List", L"File2", L"b"));
    ASSERT_TRUE(PlatformProfileWriteInt(L"SYS", L"Expedite", 0));
    // Removal finds its entry without regard to letter case too, as does the removal of the
    // section below.
    ASSERT_TRUE(PlatformProfileWriteString(L"Recent File List", L"file1", nullptr));
    EXPECT_EQ(GetString(L"Recent File List", L"File1"), L"-");
    EXPECT_EQ(GetString(L"Recent File List", L"File2"), L"b");
    ASSERT_TRUE(PlatformProfileWriteString(L"recent file list", nullptr, nullptr));
    EXPECT_EQ(GetString(L"Recent File List", L"File2"), L"-");
    EXPECT_EQ(PlatformProfileGetInt(L"SYS", L"Expedite", 1), 0u);
}

TEST_F(ProfileStore, ADamagedFileGivesDefaultsAndKeepsWhatIsSound) {
    struct Case {
        const char* what;
        std::string bytes;
        UINT voice; // "Voice"/"Voice" with the default 7
    };
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition, and the shift skips the low bits, which repeat soonest in
    // such a generator.
    std::string random(4096, '\0');
    unsigned seed = 12345;
    for (char& c : random)
        c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    // Begins with a sound value and is padded beyond 1048576 bytes; the expected 7 shows that a
    // file over the limit is refused whole, not read up to the limit.
    std::string huge = "[Voice]\nVoice=d:3\n";
    while (huge.size() <= (1u << 20))
        huge += "[Pad]\nx=s:" + std::string(1000, 'p') + "\n";
    // 4294967296 is one more than a UINT holds, and the twelve-digit 3 is refused for its length
    // alone. The NUL case gives its length, 19, because a plain literal would end at the NUL. In
    // the last case bad lines are dropped one by one, and a final line without a line break still
    // counts.
    const Case cases[] = {
        {"random bytes", random, 7},
        {"empty", "", 7},
        {"value before any section", "Voice=d:3\n[Voice]\n", 7},
        {"unclosed section", "[Voice\nVoice=d:3\n", 7},
        {"text after the section", "[Voice] x\nVoice=d:3\n", 7},
        {"number too large", "[Voice]\nVoice=d:4294967296\n", 7},
        {"number too long", "[Voice]\nVoice=d:000000000003\n", 7},
        {"negative number", "[Voice]\nVoice=d:-3\n", 7},
        {"empty number", "[Voice]\nVoice=d:\n", 7},
        {"unknown type", "[Voice]\nVoice=q:3\n", 7},
        {"no type", "[Voice]\nVoice=3\n", 7},
        {"no equals", "[Voice]\nVoice\n", 7},
        {"not UTF-8", "[Vo\xff\xfe]\nVoice=d:3\n[Voice]\nVo\xc0\xafice=d:3\n", 7},
        {"dangling escape", "[Voice\\", 7},
        {"NUL inside", std::string("[Voice]\nVoice=d:3\0\n", 19), 7},
        {"over 1 MiB", huge, 7},
        {"sound line after bad ones", "\xff\xff\n[Voice]\nVoice=b:zz\nVoice=d:3", 3},
    };
    for (const Case& c : cases) {
        WriteFileBytes(c.bytes);
        EXPECT_EQ(PlatformProfileGetInt(L"Voice", L"Voice", 7), c.voice) << c.what;
        // Holds for the last case as well: its sound value is a number, which is no string.
        EXPECT_EQ(GetString(L"Voice", L"Voice", L"d"), L"d") << c.what;
    }
    // A folder where the file should be.
    std::filesystem::remove(platform::ProfilePath());
    std::filesystem::create_directory(platform::ProfilePath());
    EXPECT_EQ(PlatformProfileGetInt(L"Voice", L"Voice", 7), 7u);
    EXPECT_FALSE(PlatformProfileWriteInt(L"Voice", L"Voice", 1));
}

TEST_F(ProfileStore, AWriteThatCannotBeMadeAnswersFalse) {
    ScopedFolder other;
    // A path through a regular file fails for every user, whereas a folder made read-only would
    // not stop a test run as root.
    const std::string blocker = other.path + "/file";
    std::ofstream(blocker) << "x";
    ScopedEnv inside{"XDG_CONFIG_HOME", blocker}; // the config folder would lie inside a file
    // Cleared first so that the error checked below comes from this write.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(PlatformProfileWriteInt(L"Voice", L"Voice", 1));
    EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    // Reading under the same unusable path still gives the default.
    EXPECT_EQ(PlatformProfileGetInt(L"Voice", L"Voice", 7), 7u);
}

} // namespace
