// The beam module's settings follow the open project: each project open starts from the
// defaults and reads the project's files, a module that kept the address of a published
// variable reads each project's value there, and a save never turns the foundation file's
// other sections into defaults.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "plugins/korvath/entry/tests/recording_host.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath::testing {
namespace {

namespace fs = std::filesystem;

std::wstring FromUtf8(const std::string& utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

class ProjectSettingsTest : public ::testing::Test {
protected:
    ProjectSettingsTest()
    {
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("korvath_entry_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(root_);
        app_.document = &document_;
    }
    ~ProjectSettingsTest() override
    {
        PlatformSetFileFault(0, 0, 0);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // A project folder; with markup, its 基础设置.xml holds that tree.
    fs::path Project(const std::string& name, const wchar_t* markup = nullptr)
    {
        const fs::path folder = root_ / name;
        fs::create_directories(folder / "楼层");
        if (markup != nullptr) {
            sys::XmlNode tree;
            tree.Parse(markup);
            EXPECT_TRUE(tree.SaveFile((Wide(folder.string()) + L"/楼层/基础设置.xml").c_str()));
        }
        return folder;
    }
    void Open(const fs::path& folder) { document_.folder = Wide(folder.string()); }

    static std::string Bytes(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root_;
    ProjectDocument document_;
    RecordingApplication app_;
};

const wchar_t* PileColorFile(int colour)
{
    static std::wstring text;
    text = L"<设置 version=\"1\"><基础工程设置 搭接长度=\"40d\"><承台基础 颜色=\"" + std::to_wstring(colour) +
           L"\" 类型=\"类型2\" 透明度=\"20\"/></基础工程设置></设置>";
    return text.c_str();
}

TEST_F(ProjectSettingsTest, AReaderThatFetchedPileColorOnceSeesEachOpenedProjectsValue)
{
    LoadedModule korvath(KORVATH_MODULE_PATH, app_, "KORVATH");
    LoadedModule reader(KORVATH_READER_MODULE_PATH, app_, "READER");
    ASSERT_TRUE(korvath.Loaded());
    ASSERT_TRUE(reader.Loaded());
    // The frame is ready: the reader fetches the address once.
    korvath.Send(8);
    reader.Send(8);

    const fs::path first = Project("first", PileColorFile(111));
    const fs::path second = Project("second", PileColorFile(222));
    // A file without the pile caps' element, and no file at all: the default, not the value
    // of the project open before.
    const fs::path partial = Project("partial", L"<设置 version=\"1\"><基础工程设置 搭接长度=\"40d\"/></设置>");
    const fs::path none = Project("none");
    for (const fs::path& project : {first, second, partial, first, none}) {
        Open(project);
        std::wstring folder = document_.folder;
        // Opened: every module in ascending name order.
        korvath.Send(4, folder.data());
        reader.Send(4, folder.data());
    }
    EXPECT_EQ(app_.prompts, (std::vector<std::wstring>{L"pilecolor=111", L"pilecolor=222", L"pilecolor=226756",
                                                       L"pilecolor=111", L"pilecolor=226756"}));
    EXPECT_TRUE(app_.messages.empty());
}

TEST_F(ProjectSettingsTest, SettingsImportedFromAnotherProjectAreReadFromItsFolder)
{
    LoadedModule korvath(KORVATH_MODULE_PATH, app_, "KORVATH");
    ASSERT_TRUE(korvath.Loaded());
    Open(Project("open", PileColorFile(111)));
    const fs::path other = Project("other", PileColorFile(333));
    std::wstring folder = Wide(other.string());
    korvath.Send(7, folder.data());
    const auto* colour = static_cast<const sys::Variant*>(app_.FindModuleData("korvath", "pilecolor"));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->ToInt(), 333);
}

TEST_F(ProjectSettingsTest, SavingKeepsTheOtherFoundationSectionsAndWritesTheBeamSettings)
{
    LoadedModule korvath(KORVATH_MODULE_PATH, app_, "KORVATH");
    ASSERT_TRUE(korvath.Loaded());
    const fs::path project = Project(
        "whole", L"<设置 version=\"1\"><集水坑 底筋=\"C12@200\"/><基础工程设置 搭接长度=\"40d\"/>"
                 L"<筏板 厚度=\"500\"><备注>手写</备注></筏板></设置>");
    Open(project);
    std::wstring folder = document_.folder;
    korvath.Send(4, folder.data());
    korvath.Send(5, folder.data());

    EXPECT_TRUE(fs::exists(project / "楼层" / "梁设置.xml"));
    sys::XmlNode saved;
    ASSERT_TRUE(sys::XmlNode::LoadFile((folder + L"/楼层/基础设置.xml").c_str(), &saved));
    ASSERT_EQ(saved.ChildCount(), 3);
    EXPECT_STREQ(saved.Child(0)->GetAttribute(L"底筋", nullptr), L"C12@200");
    EXPECT_STREQ(saved.Child(1)->GetAttribute(L"搭接长度", nullptr), L"40d") << "the options as loaded";
    EXPECT_STREQ(saved.Child(2)->GetAttribute(L"厚度", nullptr), L"500");
    ASSERT_EQ(saved.Child(2)->ChildCount(), 1);
    EXPECT_STREQ(saved.Child(2)->Child(0)->Text(), L"手写");
    EXPECT_TRUE(app_.messages.empty());
}

// Each of the three settings files damaged every way: the open sends it aside as
// "<name>.damaged" and tells the user once, naming the file and what was wrong; the defaults
// stand, the save writes them and tells nothing more, and the other two files read and save
// as ever.
TEST_F(ProjectSettingsTest, ADamagedSettingsFileGoesAsideAndIsToldOnceWithItsReason)
{
    LoadedModule korvath(KORVATH_MODULE_PATH, app_, "KORVATH");
    ASSERT_TRUE(korvath.Loaded());
    const fs::path made = Project("made", PileColorFile(111));
    Open(made);
    std::wstring madeFolder = document_.folder;
    korvath.Send(4, madeFolder.data());
    korvath.Send(5, madeFolder.data());
    ASSERT_TRUE(app_.messages.empty());
    const char* const files[] = {"梁设置.xml", "屋面板设置.xml", "基础设置.xml"};
    std::map<std::string, std::string> good;
    for (const char* file : files) good[file] = Bytes(made / "楼层" / file);

    struct Damage {
        const char* what;
        std::string (*make)(const std::string& good);
        const wchar_t* reason;
    };
    const Damage damages[] = {
        {"cut to half", [](const std::string& g) { return g.substr(0, g.size() / 2); }, L"文件不完整"},
        {"cut to 3 bytes", [](const std::string& g) { return g.substr(0, 3); }, L"文件不完整"},
        {"random bytes of its length",
         [](const std::string& g) {
             std::string out(g.size(), '\0');
             std::uint32_t state = 124;
             for (char& c : out) {
                 state = state * 1664525u + 1013904223u;
                 c = static_cast<char>(state >> 24);
             }
             return out;
         },
         L"文件头不对"},
        {"plain text", [](const std::string&) { return std::string("not a settings file"); }, L"文件头不对"},
    };
    int n = 0;
    for (const char* file : files) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(file) + ": " + damage.what);
            const fs::path project = Project("case" + std::to_string(n++));
            for (const auto& [name, bytes] : good) std::ofstream(project / "楼层" / name, std::ios::binary) << bytes;
            const std::string bad = damage.make(good[file]);
            // The cut files end inside their trees.
            ASSERT_NE(bad.back(), '>');
            std::ofstream(project / "楼层" / file, std::ios::binary) << bad;
            Open(project);
            std::wstring folder = document_.folder;
            app_.messages.clear();

            korvath.Send(4, folder.data());
            ASSERT_EQ(app_.messages.size(), 1u) << "told at open";
            const std::wstring name = FromUtf8(file);
            EXPECT_EQ(app_.messages[0].rfind(name + L"无法读取：" + damage.reason + L"。\n其中的内容未载入；原文件已另存为“" +
                                                 name + L".damaged”。\n",
                                             0),
                      0u);
            EXPECT_NE(app_.messages[0].find(name), std::wstring::npos);
            EXPECT_EQ(Bytes(project / "楼层" / (std::string(file) + ".damaged")), bad) << "aside at once";
            const auto* colour = static_cast<const sys::Variant*>(app_.FindModuleData("korvath", "pilecolor"));
            ASSERT_NE(colour, nullptr);
            EXPECT_EQ(colour->ToInt() == 111, std::string(file) != "基础设置.xml") << "the other files are read";

            korvath.Send(5, folder.data());
            EXPECT_EQ(app_.messages.size(), 1u) << "told once";
            EXPECT_EQ(Bytes(project / "楼层" / (std::string(file) + ".damaged")), bad);
            sys::XmlNode saved;
            EXPECT_TRUE(sys::XmlNode::LoadFile((folder + L"/楼层/" + name).c_str(), &saved));
            EXPECT_NE(saved.Name()[0], L'\0') << "the defaults are saved";
            for (const auto& [other, bytes] : good)
                if (other != file) EXPECT_EQ(Bytes(project / "楼层" / other), bytes) << other << " saved as it was";
        }
    }
}

// Settings files that are there but cannot be read when the project opens: the open says
// so for each, and the project's saves leave both as they were, even once the device reads
// again, until a later open has read them.
TEST_F(ProjectSettingsTest, SettingsFilesThatCannotBeReadAtOpenAreNotWrittenOver)
{
    LoadedModule korvath(KORVATH_MODULE_PATH, app_, "KORVATH");
    ASSERT_TRUE(korvath.Loaded());
    const fs::path project = Project("unread", PileColorFile(111));
    Open(project);
    std::wstring folder = document_.folder;
    korvath.Send(4, folder.data());
    korvath.Send(5, folder.data()); // both files written as they were read
    const std::string beam = Bytes(project / "楼层" / "梁设置.xml");
    const std::string foundation = Bytes(project / "楼层" / "基础设置.xml");
    ASSERT_FALSE(beam.empty());
    ASSERT_TRUE(app_.messages.empty());

    PlatformSetFileFault(PLATFORM_FAULT_OPEN_READ, ERROR_READ_FAULT, 0);
    korvath.Send(4, folder.data());
    PlatformSetFileFault(0, 0, 0);
    // Told once for each file, its name and the system's reason, and not again at saving.
    ASSERT_EQ(app_.messages.size(), 3u) << "told at open, one for each file";
    for (const wchar_t* file : {L"梁设置.xml无法读取", L"屋面板设置.xml无法读取", L"基础设置.xml无法读取"}) {
        int told = 0;
        for (const std::wstring& message : app_.messages)
            told += message.find(file) != std::wstring::npos && message.find(L"系统无法从指定的设备上读取") != std::wstring::npos;
        EXPECT_EQ(told, 1);
    }
    const std::string roof = Bytes(project / "楼层" / "屋面板设置.xml");
    for (int save = 0; save < 2; ++save) {
        korvath.Send(5, folder.data());
        EXPECT_EQ(Bytes(project / "楼层" / "梁设置.xml"), beam);
        EXPECT_EQ(Bytes(project / "楼层" / "基础设置.xml"), foundation);
        EXPECT_EQ(Bytes(project / "楼层" / "屋面板设置.xml"), roof);
    }
    EXPECT_EQ(app_.messages.size(), 3u) << "the saves tell nothing more";

    app_.messages.clear();
    korvath.Send(4, folder.data());
    korvath.Send(5, folder.data());
    EXPECT_TRUE(app_.messages.empty());
    const auto* colour = static_cast<const sys::Variant*>(app_.FindModuleData("korvath", "pilecolor"));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->ToInt(), 111) << "read again, and so written again";
}

// The host's save learns from the module's answer whether the module's files were written:
// 1 when all three were, 0 when the disk took none of them, each named to the user and each
// left as it was on the disk.
TEST_F(ProjectSettingsTest, ASaveThatCannotWriteTheSettingsAnswersTheHostWithAFailure)
{
    LoadedModule korvath(KORVATH_MODULE_PATH, app_, "KORVATH");
    ASSERT_TRUE(korvath.Loaded());
    const fs::path project = Project("full", PileColorFile(111));
    Open(project);
    std::wstring folder = document_.folder;
    korvath.Send(4, folder.data());
    EXPECT_EQ(korvath.Send(5, folder.data()), 1);
    ASSERT_TRUE(app_.messages.empty());
    const char* const files[] = {"梁设置.xml", "屋面板设置.xml", "基础设置.xml"};
    std::map<std::string, std::string> before;
    for (const char* file : files) before[file] = Bytes(project / "楼层" / file);

    PlatformSetFileFault(PLATFORM_FAULT_CREATE | PLATFORM_FAULT_WRITE | PLATFORM_FAULT_MOVE, ERROR_DISK_FULL, 0);
    const int answer = korvath.Send(5, folder.data());
    PlatformSetFileFault(0, 0, 0);
    EXPECT_EQ(answer, 0);
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::wstring name = FromUtf8(file).substr(0, FromUtf8(file).size() - 4);
        int told = 0;
        for (const std::wstring& message : app_.messages) told += message.find(name) != std::wstring::npos;
        EXPECT_GE(told, 1);
        EXPECT_EQ(Bytes(project / "楼层" / file), before[file]);
    }

    app_.messages.clear();
    EXPECT_EQ(korvath.Send(5, folder.data()), 1) << "the disk takes them again";
    EXPECT_TRUE(app_.messages.empty());
}

} // namespace
} // namespace korvath::testing
