// Damaged project files: the reasons a reader gives, the two roads (kept, copied aside) each
// told once with the file and the reason, and the question a save asks before it replaces a
// kept file whose content was edited.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

namespace fs = std::filesystem;

std::wstring Wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

class AnsweringApplication : public test::FakeApplication {
public:
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t type) override {
        told.emplace_back(text);
        types.push_back(type);
        return (type & MB_TYPEMASK) == MB_YESNO ? answer : IDOK;
    }
    std::vector<std::wstring> told;
    std::vector<std::int32_t> types;
    int answer = IDNO;
};

class DamagedFileTest : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("quarnel-damaged-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        sys::SetAppInstance(&app_);
        sys::ForgetKeptFiles();
    }
    void TearDown() override {
        PlatformSetFileFault(0, 0, 0);
        sys::ForgetKeptFiles();
        sys::SetAppInstance(nullptr);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::wstring W(const std::string& name) const { return Wide((dir_ / name).string()); }
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string Bytes(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static bool Save(const std::wstring& path, const std::string& text) {
        const sys::MemoryStream stream(text.data(), static_cast<std::uint32_t>(text.size()));
        return stream.SaveFile(path.c_str());
    }
    // What a save of `text` over `path` does: asks where it must, then writes when it may.
    static bool SaveAsked(const std::wstring& path, const std::string& text) {
        if (!sys::MayReplaceKeptFile(path.c_str(), text.data(), text.size())) return false;
        return Save(path, text);
    }
    bool Told(std::size_t i, const std::wstring& part) const {
        return i < app_.told.size() && app_.told[i].find(part) != std::wstring::npos;
    }

    fs::path dir_;
    AnsweringApplication app_;
};

// A reader's refusal carries its reason; the stream's own "err" is a cut file where the data
// ran out, and a record that refused itself elsewhere.
TEST_F(DamagedFileTest, TheReasonOfARefusal) {
    const std::string bytes("\x05\x00\x01\x02", 4);
    struct Case {
        const char* what;
        void (*read)(sys::MemoryStream&);
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"the data ends inside a value", [](sys::MemoryStream& s) { s.ReadUInt16(); s.ReadUInt32(); },
         sys::kDamageCutShort},
        {"a record refuses itself", [](sys::MemoryStream& s) { s.ReadByte(); throw "err"; }, sys::kDamageUnknownRecord},
        {"a header refused", [](sys::MemoryStream&) { throw sys::FileDamage{sys::kDamageWrongHeader}; },
         sys::kDamageWrongHeader},
        {"a count past the bytes", [](sys::MemoryStream& s) { sys::CheckCountFits(s, s.ReadUInt16(), 1); },
         sys::kDamageCountPastEnd},
        {"bytes after the last record", [](sys::MemoryStream& s) { s.ReadUInt16(); sys::CheckAtEnd(s); },
         sys::kDamageTrailingBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys::MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        const wchar_t* reason = nullptr;
        try {
            c.read(s);
        } catch (...) {
            reason = sys::CaughtDamageReason(s);
        }
        EXPECT_STREQ(reason, c.reason);
    }
    // A count that fits, and a stream read to its end, are no damage.
    sys::MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.ReadUInt16();
    EXPECT_NO_THROW(sys::CheckCountFits(s, 2, 1));
    EXPECT_THROW(sys::CheckCountFits(s, 2, 2), sys::FileDamage);
    s.ReadUInt16();
    EXPECT_NO_THROW(sys::CheckAtEnd(s));
}

// The kept road: told once however often the file is refused, left by saves and removals.
TEST_F(DamagedFileTest, AKeptDamagedFileIsToldOnceAndLeftBySaves) {
    Put("墙表.f", "QBDO\x07 damaged");
    const std::wstring path = W("墙表.f");
    sys::KeepDamagedFile(path.c_str(), sys::kDamageNewerVersion);
    sys::KeepDamagedFile(path.c_str(), sys::kDamageNewerVersion);
    EXPECT_TRUE(sys::IsKeptFile(path.c_str()));
    EXPECT_TRUE(Save(path, "empty table"));
    EXPECT_TRUE(sys::RemoveProjectFile(path.c_str()));
    EXPECT_EQ(Bytes("墙表.f"), "QBDO\x07 damaged");
    ASSERT_EQ(app_.told.size(), 1u);
    EXPECT_EQ(app_.told[0], L"墙表.f无法读取：需要新版程序打开。\n其中的内容未载入；保存工程时不改写该文件。\n" + path);
    EXPECT_FALSE(fs::exists(dir_ / "墙表.f.damaged"));

    // The next project's files are told of anew.
    sys::ForgetKeptFiles();
    sys::KeepDamagedFile(path.c_str(), sys::kDamageCutShort);
    EXPECT_EQ(app_.told.size(), 2u);
}

// The copied road: the bytes go aside at once, the user is told once, and saves write the file.
TEST_F(DamagedFileTest, ACopiedDamagedFileGoesAsideAndIsWritten) {
    Put("梁设置.xml", "<梁设置><设置一");
    const std::wstring path = W("梁设置.xml");
    EXPECT_TRUE(sys::SetDamagedFileAside(path.c_str(), sys::kDamageCutShort));
    EXPECT_TRUE(sys::SetDamagedFileAside(path.c_str(), sys::kDamageCutShort));
    EXPECT_EQ(Bytes("梁设置.xml.damaged"), "<梁设置><设置一");
    EXPECT_FALSE(sys::IsKeptFile(path.c_str()));
    EXPECT_TRUE(Save(path, "<梁设置/>"));
    EXPECT_EQ(Bytes("梁设置.xml"), "<梁设置/>");
    ASSERT_EQ(app_.told.size(), 1u);
    EXPECT_EQ(app_.told[0], L"梁设置.xml无法读取：文件不完整。\n其中的内容未载入；原文件已另存为“梁设置.xml.damaged”。\n" + path);
}

// Where no copy can be made (a folder stands in its place) the file is kept instead.
TEST_F(DamagedFileTest, ADamagedFileThatCannotGoAsideIsKept) {
    Put("柱设置.xml", "random");
    fs::create_directories(dir_ / "柱设置.xml.damaged" / "in the way");
    const std::wstring path = W("柱设置.xml");
    EXPECT_FALSE(sys::SetDamagedFileAside(path.c_str(), sys::kDamageWrongHeader));
    EXPECT_TRUE(sys::IsKeptFile(path.c_str()));
    EXPECT_TRUE(Save(path, "<柱设置/>"));
    EXPECT_EQ(Bytes("柱设置.xml"), "random");
    ASSERT_EQ(app_.told.size(), 1u);
    EXPECT_TRUE(Told(0, L"柱设置.xml无法读取：文件头不对。"));
    EXPECT_TRUE(Told(0, L"无法另存为“柱设置.xml.damaged”，保存工程时不改写该文件"));
}

// The replace question: an unedited kept file is left unasked; an edited one is asked of once
// per edit; No leaves it, Yes puts the old bytes aside and writes the new content.
TEST_F(DamagedFileTest, AnEditedKeptFileIsReplacedOnlyWhenTheUserSaysYes) {
    Put("连接示意图.f", "LSDO damaged");
    const std::wstring path = W("连接示意图.f");
    sys::KeepDamagedFile(path.c_str(), sys::kDamageCutShort);
    sys::HoldKeptContent(path.c_str(), "empty", 5);
    app_.told.clear();
    app_.types.clear();

    EXPECT_FALSE(SaveAsked(path, "empty")) << "nothing edited";
    EXPECT_TRUE(app_.told.empty());

    app_.answer = IDNO;
    EXPECT_FALSE(SaveAsked(path, "edited"));
    ASSERT_EQ(app_.told.size(), 1u);
    EXPECT_TRUE(Told(0, L"连接示意图.f在打开工程时未能读取"));
    EXPECT_TRUE(Told(0, L"“连接示意图.f.damaged”"));
    EXPECT_TRUE(Told(0, path));
    EXPECT_EQ(app_.types[0] & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(app_.types[0] & MB_DEFMASK, MB_DEFBUTTON2) << "No is the answer of a key press";
    EXPECT_FALSE(SaveAsked(path, "edited")) << "answered for this content";
    EXPECT_EQ(app_.told.size(), 1u);
    EXPECT_EQ(Bytes("连接示意图.f"), "LSDO damaged");
    EXPECT_FALSE(fs::exists(dir_ / "连接示意图.f.damaged"));

    app_.answer = IDYES;
    EXPECT_TRUE(SaveAsked(path, "edited twice"));
    EXPECT_EQ(app_.told.size(), 2u);
    EXPECT_EQ(Bytes("连接示意图.f.damaged"), "LSDO damaged");
    EXPECT_EQ(Bytes("连接示意图.f"), "edited twice");
    EXPECT_FALSE(sys::IsKeptFile(path.c_str()));
    EXPECT_TRUE(SaveAsked(path, "and again")) << "no longer kept: written unasked";
    EXPECT_EQ(app_.told.size(), 2u);
}

// An edit the save cannot compare (a settings page applied), on a file that did not read:
// asked once; Yes copies what the device reads now.
TEST_F(DamagedFileTest, AMarkedEditOfAnUnreadFileAsksAtTheSave) {
    Put("板设置.xml", "<板设置 a=\"1\"/>");
    const std::wstring path = W("板设置.xml");
    sys::MemoryStream read;
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    EXPECT_EQ(sys::ReadProjectFile(path.c_str(), &read), sys::ProjectFileRead::kKept);
    PlatformSetFileFault(0, 0, 0);
    ASSERT_EQ(app_.told.size(), 1u);

    EXPECT_FALSE(sys::MayReplaceKeptFile(path.c_str(), nullptr, 0)) << "no edit marked";
    EXPECT_EQ(app_.told.size(), 1u);
    sys::KeptContentEdited(path.c_str());
    app_.answer = IDNO;
    EXPECT_FALSE(sys::MayReplaceKeptFile(path.c_str(), nullptr, 0));
    EXPECT_FALSE(sys::MayReplaceKeptFile(path.c_str(), nullptr, 0));
    EXPECT_EQ(app_.told.size(), 2u) << "one question for one edit";

    sys::KeptContentEdited(path.c_str());
    app_.answer = IDYES;
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    EXPECT_FALSE(sys::MayReplaceKeptFile(path.c_str(), nullptr, 0)) << "no copy can be made";
    PlatformSetFileFault(0, 0, 0);
    ASSERT_EQ(app_.told.size(), 4u);
    EXPECT_TRUE(Told(3, L"板设置.xml无法另存为“板设置.xml.damaged”，该文件未改写。"));
    EXPECT_TRUE(sys::IsKeptFile(path.c_str()));

    sys::KeptContentEdited(path.c_str());
    EXPECT_TRUE(sys::MayReplaceKeptFile(path.c_str(), nullptr, 0));
    EXPECT_EQ(Bytes("板设置.xml.damaged"), "<板设置 a=\"1\"/>");
    EXPECT_FALSE(sys::IsKeptFile(path.c_str()));
}

} // namespace
