// The modules' settings files as their readers and saves first meet them: each way a file can
// stand (none, empty, not parsing, no element, another root, unreadable) has one answer, and a
// save copies a damaged file aside whole before it may replace it, or does not replace it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/plugin/settings_file_save.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

namespace fs = std::filesystem;
using sys::SettingsFileRead;
using sys::SettingsSaveStart;
using sys::SettingsTreeRead;

// The first call only measures and the second fills. Because the length is passed explicitly, no
// terminator is counted or written, and the string has exactly the converted size; an empty input
// gives an empty string.
std::wstring Wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// Records each message and answers at once, so a test can check how often the user was told and
// with what words. The count is kept apart from the texts because a test may clear the texts
// between its cases while the count runs on.
class QuietApplication : public test::FakeApplication {
public:
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t) override {
        ++told;
        texts.emplace_back(text);
        return 1;
    }
    int told = 0;
    std::vector<std::wstring> texts;
};

class SettingsTreeTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for the tests within one process.
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("quarnel-settings-tree-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        sys::SetAppInstance(&app_);
        // The marks on kept files belong to the process, not to the fixture, so those of an
        // earlier test must be gone before this one starts.
        sys::ForgetKeptFiles();
    }
    void TearDown() override {
        // A failed ASSERT leaves the test body early, perhaps with a fault still set; clearing it
        // here keeps it from reaching the next test.
        PlatformSetFileFault(0, 0, 0);
        sys::ForgetKeptFiles();
        // The instance points into this fixture, so it is withdrawn before app_ is destroyed.
        sys::SetAppInstance(nullptr);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::wstring W(const std::string& name) const { return Wide((dir_ / name).string()); }
    // The files are in code page 936, as the modules write them.
    void Put(const std::string& name, const std::string& utf8) const {
        const std::wstring text = Wide(utf8);
        // A character takes at most two bytes in code page 936, so twice the length is enough
        // room; the string is then cut to the bytes really produced. Empty text makes an empty
        // file, which the cases need to tell apart from no file.
        std::string bytes(text.size() * 2, '\0');
        const int n = WideCharToMultiByte(CP_GBK, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                          static_cast<int>(bytes.size()), nullptr, nullptr);
        bytes.resize(static_cast<std::size_t>(n > 0 ? n : 0));
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }
    // A file that does not exist gives an empty string, the same as an empty file, so tests that
    // care about the difference also ask Exists.
    std::string Bytes(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path dir_;
    QuietApplication app_;
    int writes_ = 0;
};

// One file is put to three calls in turn: the tree read, which knows no root name, the file read,
// which checks it, and the start of a save.
struct Case {
    const char* what;
    const char* text; // null: no file
    SettingsTreeRead tree;
    SettingsFileRead file;       // under the root name 设置
    SettingsSaveStart saveStart; // under the root name 设置
    const wchar_t* reason;       // what was wrong, for a damaged file
};

// A file of no bytes counts as missing, yet one holding only white space is damaged, since a save
// would destroy something. Another file's tree parses well and fails only at the root name. A
// declaration line ahead of the root is not accepted: the tree read finds no element there.
const Case kCases[] = {
    {"no file", nullptr, SettingsTreeRead::kMissing, SettingsFileRead::kMissing, SettingsSaveStart::kWrite, nullptr},
    {"an empty file", "", SettingsTreeRead::kMissing, SettingsFileRead::kMissing, SettingsSaveStart::kWrite, nullptr},
    {"the file's own tree", "<设置 version=\"1\"><项目设置 字高=\"200\"/></设置>", SettingsTreeRead::kRead,
     SettingsFileRead::kLoaded, SettingsSaveStart::kWrite, nullptr},
    {"another file's tree", "<梁设置 version=\"1\"/>", SettingsTreeRead::kRead, SettingsFileRead::kDamaged,
     SettingsSaveStart::kWriteDamagedKeptAside, sys::kDamageWrongHeader},
    {"markup that breaks off", "<设置 version=\"1\"><项目设置 字高=\"200\"", SettingsTreeRead::kBroken,
     SettingsFileRead::kDamaged, SettingsSaveStart::kWriteDamagedKeptAside, sys::kDamageCutShort},
    {"an unclosed element", "<设置><项目设置></设置>", SettingsTreeRead::kBroken, SettingsFileRead::kDamaged,
     SettingsSaveStart::kWriteDamagedKeptAside, sys::kDamageBrokenMarkup},
    {"a declaration line first", "<?xml version=\"1.0\"?>\n<设置/>", SettingsTreeRead::kNoElement,
     SettingsFileRead::kDamaged, SettingsSaveStart::kWriteDamagedKeptAside, sys::kDamageWrongHeader},
    {"white space alone", " \r\n", SettingsTreeRead::kNoElement, SettingsFileRead::kDamaged,
     SettingsSaveStart::kWriteDamagedKeptAside, sys::kDamageWrongHeader},
    {"plain text", "user's notes", SettingsTreeRead::kNoElement, SettingsFileRead::kDamaged,
     SettingsSaveStart::kWriteDamagedKeptAside, sys::kDamageWrongHeader},
};

TEST_F(SettingsTreeTest, EachWayAFileStandsHasOneAnswer) {
    int damaged = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // All cases use one path, so whatever the previous case left must go first: a mark, its
        // messages and both files. A left-over copy would break the check that an intact file gets
        // none.
        sys::ForgetKeptFiles();
        app_.texts.clear();
        fs::remove(dir_ / "设置.xml");
        fs::remove(dir_ / "设置.xml.damaged");
        if (c.text != nullptr) Put("设置.xml", c.text);
        const std::wstring path = W("设置.xml");
        const std::string before = Bytes("设置.xml");

        sys::XmlNode root;
        EXPECT_EQ(sys::ReadSettingsTree(path, root), c.tree);
        // The root's name doubles as the sign of success: after any answer but kRead the node is
        // empty, so a caller cannot mistake a partly parsed tree for settings.
        EXPECT_EQ(root.Name()[0] != L'\0', c.tree == SettingsTreeRead::kRead) << "no tree but a read one";
        const wchar_t* reason = nullptr;
        EXPECT_EQ(sys::ReadSettingsFile(path, root, L"设置", &reason), c.file);
        if (c.reason != nullptr) EXPECT_STREQ(reason, c.reason);
        else EXPECT_EQ(reason, nullptr);
        // Without a root name, any read tree is the file's.
        EXPECT_EQ(sys::ReadSettingsFile(path, root),
                  c.tree == SettingsTreeRead::kRead ? SettingsFileRead::kLoaded : c.file);

        sys::XmlNode stored;
        // Starting a save prepares it without writing the settings file: a damaged file is copied
        // aside, and the answer says whether the new tree may go over the original.
        EXPECT_EQ(sys::BeginSettingsSave(path, stored, L"设置"), c.saveStart);
        if (c.saveStart == SettingsSaveStart::kWriteDamagedKeptAside) {
            EXPECT_EQ(Bytes("设置.xml.damaged"), before) << "the copy is the file byte for byte";
            // Told once, with the file and the reason, however often the save starts.
            EXPECT_EQ(sys::BeginSettingsSave(path, stored, L"设置"), c.saveStart);
            ++damaged;
            // The texts were cleared before the two reads, so this one message covers those reads
            // and both starts together.
            ASSERT_EQ(app_.texts.size(), 1u);
            EXPECT_EQ(app_.texts[0], std::wstring(L"设置.xml无法读取：") + c.reason +
                                         L"。\n其中的内容未载入；原文件已另存为“设置.xml.damaged”。\n" + path);
        } else {
            EXPECT_FALSE(Exists("设置.xml.damaged"));
        }
        EXPECT_EQ(Bytes("设置.xml"), before) << "the save's start leaves the file";
        // Damage does not mark the file as kept. That mark would block the save, while a damaged
        // file may be replaced once its copy exists.
        EXPECT_FALSE(sys::IsKeptFile(path.c_str()));
    }
    // The count was never reset in the loop, so it must equal the 6 damaged cases; the other 3 add
    // nothing.
    EXPECT_EQ(app_.told, damaged) << "a message for each damaged file, none for the others";
}

// The reader of a project's settings file sends a damaged one aside at once, tells of it, and
// leaves the defaults: the save then writes the file and tells nothing more.
TEST_F(SettingsTreeTest, AProjectsDamagedSettingsFileGoesAsideWhenRead) {
    // The text breaks off inside an attribute's name, which is reported as an incomplete file.
    Put("设置.xml", "<设置 version=\"1\"><项目设置 字");
    const std::string before = Bytes("设置.xml");
    const std::wstring path = W("设置.xml");
    sys::XmlNode root;
    EXPECT_EQ(sys::ReadProjectSettingsFile(path, root, L"设置"), SettingsFileRead::kDamaged);
    EXPECT_EQ(root.Name()[0], L'\0');
    EXPECT_EQ(Bytes("设置.xml.damaged"), before);
    // The bytes are already in the copy, so the file stays free to be replaced by the next save.
    EXPECT_FALSE(sys::IsKeptFile(path.c_str()));
    ASSERT_EQ(app_.told, 1);
    EXPECT_NE(app_.texts[0].find(L"设置.xml无法读取：文件不完整。"), std::wstring::npos);
    // The save still reports the damaged copy although the read made it. The damaged file is in
    // place until now, so the save meets it again, without a second message.
    EXPECT_EQ(sys::SaveSettingsFile(path, L"设置", [](sys::XmlNode& r) { r.AddChild(L"项目设置")->SetAttribute(L"a", L"1"); }),
              sys::SettingsFileSave::kSavedDamagedKeptAside);
    // The copy must still hold the damaged bytes after the save, not the new tree.
    EXPECT_EQ(Bytes("设置.xml.damaged"), before);
    EXPECT_EQ(app_.told, 1);

    // The file's own tree and no file read as they are.
    EXPECT_EQ(sys::ReadProjectSettingsFile(path, root, L"设置"), SettingsFileRead::kLoaded);
    EXPECT_EQ(sys::ReadProjectSettingsFile(W("none.xml"), root, L"设置"), SettingsFileRead::kMissing);
    EXPECT_EQ(app_.told, 1);
}

TEST_F(SettingsTreeTest, AnUnreadableFileIsKeptAndNeverCopiedOrReplaced) {
    Put("设置.xml", "<设置 version=\"1\"/>");
    const std::wstring path = W("设置.xml");
    sys::XmlNode root;
    // The file is there but cannot be opened, so its content is unknown. That is neither missing,
    // which would allow a plain overwrite, nor damaged, which would call for a copy.
    PlatformSetFileFault(PLATFORM_FAULT_OPEN_READ, ERROR_ACCESS_DENIED, 0);
    EXPECT_EQ(sys::ReadSettingsTree(path, root), SettingsTreeRead::kKept);
    PlatformSetFileFault(0, 0, 0);
    EXPECT_TRUE(sys::IsKeptFile(path.c_str()));
    EXPECT_EQ(app_.told, 1) << "told once, where it was read";
    // A later read that would work does not lift the mark.
    EXPECT_EQ(sys::ReadSettingsFile(path, root, L"设置"), SettingsFileRead::kUnreadable);
    sys::XmlNode stored;
    EXPECT_EQ(sys::BeginSettingsSave(path, stored, L"设置"), SettingsSaveStart::kUnreadable);
    EXPECT_FALSE(Exists("设置.xml.damaged"));
    EXPECT_EQ(app_.told, 1);
}

TEST_F(SettingsTreeTest, ADamagedFileThatCannotBeCopiedAsideStopsTheSave) {
    Put("设置.xml", "<设置><broken");
    const std::wstring path = W("设置.xml");
    sys::XmlNode stored;
    // Creating files fails while reading still works, so the damage is recognised but the copy
    // cannot be made. The start then answers kFailed, and the original, the only holder of the
    // content, stays.
    PlatformSetFileFault(PLATFORM_FAULT_CREATE, ERROR_DISK_FULL, 0);
    EXPECT_EQ(sys::BeginSettingsSave(path, stored, L"设置"), SettingsSaveStart::kFailed);
    PlatformSetFileFault(0, 0, 0);
    EXPECT_FALSE(Exists("设置.xml.damaged"));
    EXPECT_FALSE(Bytes("设置.xml").empty());
    EXPECT_FALSE(sys::CopyDamagedFile(L"")) << "no path, no copy";
}

TEST_F(SettingsTreeTest, NoPathIsNoFile) {
    // The node starts with a name to show that the read empties it even when there is no path to
    // read.
    sys::XmlNode root(L"left over");
    EXPECT_EQ(sys::ReadSettingsTree(L"", root), SettingsTreeRead::kMissing);
    EXPECT_EQ(root.Name()[0], L'\0');
    EXPECT_EQ(sys::ReadSettingsFile(L"", root, L"设置"), SettingsFileRead::kMissing);
}

// The whole save: each start it can meet, what it answers, and whether the new tree went over
// the file (the writer is asked only when it does).
TEST_F(SettingsTreeTest, AWholeSaveWritesItsTreeOnlyWhereNothingIsLost) {
    using sys::SettingsFileSave;
    // Counts its calls and writes 250, where the stored file of the second case has 200, so the
    // old value cannot pass for the new one.
    const auto write = [this](sys::XmlNode& root) {
        ++writes_;
        root.AddChild(L"项目设置")->SetAttribute(L"字高", L"250");
    };
    // The file is read back as the modules read it (code page 936): the written tree, whole.
    const auto holdsWrittenTree = [this] {
        sys::XmlNode back;
        if (sys::ReadSettingsFile(W("设置.xml"), back, L"设置") != SettingsFileRead::kLoaded) return false;
        if (back.ChildCount() != 1) return false;
        const wchar_t* height = back.Child(0)->GetAttribute(L"字高", nullptr);
        return height != nullptr && std::wstring(height) == L"250";
    };
    struct SaveCase {
        const char* what;
        const char* text; // null: no file
        SettingsFileSave saved;
        bool replaced;
    };
    const SaveCase cases[] = {
        {"no file", nullptr, SettingsFileSave::kSaved, true},
        {"the file's own tree", "<设置 version=\"1\"><项目设置 字高=\"200\"/></设置>", SettingsFileSave::kSaved, true},
        {"markup that breaks off", "<设置><项目设置", SettingsFileSave::kSavedDamagedKeptAside, true},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "设置.xml");
        fs::remove(dir_ / "设置.xml.damaged");
        if (c.text != nullptr) Put("设置.xml", c.text);
        writes_ = 0;
        EXPECT_EQ(sys::SaveSettingsFile(W("设置.xml"), L"设置", write), c.saved);
        // The writer must run once for each save, since a second run on the same root would add
        // the child again.
        EXPECT_EQ(writes_, 1);
        EXPECT_TRUE(holdsWrittenTree());
        EXPECT_EQ(Exists("设置.xml.damaged"), c.saved == SettingsFileSave::kSavedDamagedKeptAside);
    }

    // From here to the check for 0 further down, every save is turned away before its tree is
    // built: no path, a damaged file that cannot be copied, and an unreadable file.
    writes_ = 0;
    EXPECT_EQ(sys::SaveSettingsFile(L"", L"设置", write), SettingsFileSave::kNoProject);

    Put("设置.xml", "<设置><broken");
    const std::string damaged = Bytes("设置.xml");
    PlatformSetFileFault(PLATFORM_FAULT_CREATE, ERROR_DISK_FULL, 0);
    EXPECT_EQ(sys::SaveSettingsFile(W("设置.xml"), L"设置", write), SettingsFileSave::kFailed)
        << "the damaged file could not go aside";
    PlatformSetFileFault(0, 0, 0);
    EXPECT_EQ(Bytes("设置.xml"), damaged);

    Put("设置.xml", "<设置 version=\"1\"/>");
    const std::string unread = Bytes("设置.xml");
    sys::XmlNode root;
    // The fault is needed only for this read, which sets the mark. The save that follows runs
    // without a fault and is refused by the mark alone.
    PlatformSetFileFault(PLATFORM_FAULT_OPEN_READ, ERROR_ACCESS_DENIED, 0);
    EXPECT_EQ(sys::ReadSettingsTree(W("设置.xml"), root), SettingsTreeRead::kKept);
    PlatformSetFileFault(0, 0, 0);
    EXPECT_EQ(sys::SaveSettingsFile(W("设置.xml"), L"设置", write), SettingsFileSave::kUnreadable);
    EXPECT_EQ(Bytes("设置.xml"), unread);
    EXPECT_EQ(writes_, 0);

    // The mark from the step before would stand in the way, so it is dropped and the file removed;
    // this save then meets nothing but the failing create.
    sys::ForgetKeptFiles();
    fs::remove(dir_ / "设置.xml");
    PlatformSetFileFault(PLATFORM_FAULT_CREATE, ERROR_DISK_FULL, 0);
    EXPECT_EQ(sys::SaveSettingsFile(W("设置.xml"), L"设置", write), SettingsFileSave::kFailed)
        << "the new tree could not be written";
    PlatformSetFileFault(0, 0, 0);
    // With no damaged file to copy first, the tree is built before the create fails. A call of the
    // writer therefore does not prove that anything was saved; only the returned answer does.
    EXPECT_EQ(writes_, 1);
}

} // namespace
