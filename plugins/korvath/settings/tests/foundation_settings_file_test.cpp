// The options section read from and written into 基础设置.xml while every other section of
// the file, read by nobody here, survives the save: whole files, damaged and truncated ones.
#include "plugins/korvath/settings/foundation_settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

// A project's 楼层 folder in a temporary place, removed with the fixture.
class FoundationSettingsFileTest : public ::testing::Test {
protected:
    FoundationSettingsFileTest()
    {
        static std::atomic<int> counter{0};
        const fs::path project = fs::temp_directory_path() / ("korvath_foundation_" + std::to_string(::getpid()) +
                                                               "_" + std::to_string(counter++));
        folder_ = project / "楼层";
        fs::create_directories(folder_);
        // The project's folder is ASCII; the rest as the module spells it.
        const std::string ascii = project.string();
        path_ = std::wstring(ascii.begin(), ascii.end()) + L"/楼层/基础设置.xml";
    }
    ~FoundationSettingsFileTest() override
    {
        PlatformSetFileFault(0, 0, 0);
        std::error_code ignored;
        fs::remove_all(folder_.parent_path(), ignored);
    }

    void WriteBytes(const std::string& bytes, const fs::path& file) const
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void WriteTree(const wchar_t* markup) const
    {
        sys::XmlNode root;
        root.Parse(markup);
        ASSERT_TRUE(root.SaveFile(path_.c_str()));
    }
    std::string Bytes(const fs::path& file) const
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The root of the file as it is now.
    void Load(sys::XmlNode* root) const { ASSERT_TRUE(sys::XmlNode::LoadFile(path_.c_str(), root)); }
    // The serialised form of one element, to compare sections byte for byte.
    static std::string Serialised(const sys::XmlNode& node)
    {
        std::vector<char> out;
        node.Serialize(out, 0, 936);
        return std::string(out.begin(), out.end());
    }

    static FoundationOptions Changed()
    {
        FoundationOptions o;
        o.pileCapColor.AssignInt(111);
        o.lapLength.AssignString(L"50d");
        return o;
    }

    fs::path folder_;
    std::wstring path_;
};

// Sections nobody reads here, in an unusual order, with children, texts and an element of
// a name no reader knows.
constexpr const wchar_t* kWholeFile =
    L"<设置 version=\"7\">"
    L"<集水坑 底筋=\"C12@200\" 坡度=\"45\"/>"
    L"<基础工程设置 搭接长度=\"40d\"><承台基础 颜色=\"5\" 类型=\"类型2\" 透明度=\"20\"/></基础工程设置>"
    L"<筏板 厚度=\"500\"><备注>手写</备注></筏板>"
    L"<自定义 a=\"1\"/>"
    L"<基础工程设置 搭接长度=\"30d\"/>"
    L"<自由画 长度=\"1200\"/>"
    L"</设置>";

TEST_F(FoundationSettingsFileTest, SaveReplacesOnlyTheOptionsAndKeepsEveryOtherSectionAsStored)
{
    WriteTree(kWholeFile);
    sys::XmlNode before;
    Load(&before);

    ASSERT_EQ(SaveFoundationOptionsFile(path_, Changed()), FoundationFileSave::kSaved);

    sys::XmlNode after;
    Load(&after);
    EXPECT_STREQ(after.Name(), L"设置");
    EXPECT_STREQ(after.GetAttribute(L"version", nullptr), L"1");
    // The options in the place of the first copy; the later copy, which a load would read
    // over it, is gone; everything else in its order, byte for byte.
    ASSERT_EQ(after.ChildCount(), 5);
    EXPECT_EQ(Serialised(*after.Child(0)), Serialised(*before.Child(0)));
    EXPECT_STREQ(after.Child(1)->Name(), L"基础工程设置");
    EXPECT_EQ(Serialised(*after.Child(2)), Serialised(*before.Child(2)));
    EXPECT_EQ(Serialised(*after.Child(3)), Serialised(*before.Child(3)));
    EXPECT_EQ(Serialised(*after.Child(4)), Serialised(*before.Child(5)));

    FoundationOptions read;
    ASSERT_EQ(LoadFoundationOptionsFile(path_, &read), FoundationFileLoad::kLoaded);
    EXPECT_EQ(read.pileCapColor.ToInt(), 111);
    EXPECT_STREQ(read.lapLength.GetString(), L"50d");
}

TEST_F(FoundationSettingsFileTest, AFileWithoutOptionsGetsThemFirst)
{
    WriteTree(L"<设置 version=\"1\"><筏板 厚度=\"500\"/></设置>");
    ASSERT_EQ(SaveFoundationOptionsFile(path_, Changed()), FoundationFileSave::kSaved);
    sys::XmlNode after;
    Load(&after);
    ASSERT_EQ(after.ChildCount(), 2);
    EXPECT_STREQ(after.Child(0)->Name(), L"基础工程设置");
    EXPECT_STREQ(after.Child(1)->GetAttribute(L"厚度", nullptr), L"500");
}

TEST_F(FoundationSettingsFileTest, NoFileIsMadeWithTheOptions)
{
    fs::remove_all(folder_);
    FoundationOptions untouched = Changed();
    EXPECT_EQ(LoadFoundationOptionsFile(path_, &untouched), FoundationFileLoad::kMissing);
    EXPECT_EQ(untouched.pileCapColor.ToInt(), 111) << "nothing read";

    ASSERT_EQ(SaveFoundationOptionsFile(path_, Changed()), FoundationFileSave::kSaved);
    FoundationOptions read;
    ASSERT_EQ(LoadFoundationOptionsFile(path_, &read), FoundationFileLoad::kLoaded);
    EXPECT_EQ(read.pileCapColor.ToInt(), 111);
    EXPECT_EQ(LoadFoundationOptionsFile(L"", &read), FoundationFileLoad::kMissing);
    EXPECT_EQ(SaveFoundationOptionsFile(L"", read), FoundationFileSave::kFailed);
}

// Files the reader cannot take whole: the save must not turn what they held into defaults.
TEST_F(FoundationSettingsFileTest, AFileThatDoesNotParseOrStopsPartWayIsKeptAsideWhole)
{
    const std::string cases[] = {
        "this is no settings file",
        // Cut in the middle of the third section: the first two would parse.
        "<设置 version=\"1\">\n  <基础工程设置 搭接长度=\"40d\"/>\n  <集水坑 底筋=\"C12@200\"/>\n  <筏板 厚度=\"5",
        "<设置><筏板></设置>",
    };
    for (const std::string& original : cases) {
        WriteBytes(original, folder_ / "基础设置.xml");
        fs::remove(folder_ / "基础设置.xml.damaged");

        FoundationOptions read = Changed();
        EXPECT_EQ(LoadFoundationOptionsFile(path_, &read), FoundationFileLoad::kDamaged) << original;
        EXPECT_EQ(read.pileCapColor.ToInt(), 111) << "nothing read: " << original;

        EXPECT_EQ(SaveFoundationOptionsFile(path_, Changed()), FoundationFileSave::kSavedDamagedKeptAside) << original;
        EXPECT_EQ(Bytes(folder_ / "基础设置.xml.damaged"), original) << "kept whole beside the new file";
        FoundationOptions back;
        EXPECT_EQ(LoadFoundationOptionsFile(path_, &back), FoundationFileLoad::kLoaded) << original;
        EXPECT_EQ(back.pileCapColor.ToInt(), 111);
    }
}

TEST_F(FoundationSettingsFileTest, ADamagedFileThatCannotBeKeptAsideIsNotReplaced)
{
    const std::string original = "<设置><筏板 厚度=\"5";
    WriteBytes(original, folder_ / "基础设置.xml");
    // The copy's name is taken by a folder: the copy fails.
    fs::create_directories(folder_ / "基础设置.xml.damaged" / "x");
    EXPECT_EQ(SaveFoundationOptionsFile(path_, Changed()), FoundationFileSave::kFailed);
    EXPECT_EQ(Bytes(folder_ / "基础设置.xml"), original);
}

// A file that is there but fails to read (a device answering EIO on opening, at once or
// part-way through): nothing read, and a save neither writes over it nor keeps a copy of
// what it could not read. The faults are on reading only, so a save that wrote would show.
TEST_F(FoundationSettingsFileTest, AFileThatCannotBeReadIsNeitherReadNorReplaced)
{
    WriteTree(L"<设置 version=\"1\"><集水坑 底筋=\"C12@200\"/><基础工程设置 搭接长度=\"40d\"/></设置>");
    const std::string original = Bytes(folder_ / "基础设置.xml");
    struct Case {
        const char* what;
        DWORD ops;
        ULONGLONG budget;
    };
    for (const Case& c : {Case{"open", PLATFORM_FAULT_OPEN_READ, 0}, Case{"read", PLATFORM_FAULT_READ, 0},
                          Case{"read part-way", PLATFORM_FAULT_READ, 20}}) {
        SCOPED_TRACE(c.what);
        PlatformSetFileFault(c.ops, ERROR_READ_FAULT, c.budget);
        FoundationOptions read = Changed();
        EXPECT_EQ(LoadFoundationOptionsFile(path_, &read), FoundationFileLoad::kUnreadable);
        EXPECT_EQ(read.pileCapColor.ToInt(), 111) << "nothing read";
        PlatformSetFileFault(c.ops, ERROR_READ_FAULT, c.budget);
        EXPECT_EQ(SaveFoundationOptionsFile(path_, FoundationOptions()), FoundationFileSave::kUnreadable);
        PlatformSetFileFault(0, 0, 0);
        EXPECT_EQ(Bytes(folder_ / "基础设置.xml"), original);
        EXPECT_FALSE(fs::exists(folder_ / "基础设置.xml.damaged"));
    }
}

} // namespace
} // namespace korvath
