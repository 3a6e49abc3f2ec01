// The whole foundation settings model through its file: the first save of a new project,
// reading in any order and version, damaged files and sections a reading never reached.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

// Keeps one temporary project per test and names its settings file twice: path_ as the wide text
// the module takes, file_ for the standard library. Both must lead to the same place, as tests
// write through one and inspect through the other.
class FoundationSettingsModelTest : public ::testing::Test {
protected:
    FoundationSettingsModelTest() {
        static std::atomic<int> counter{0};
        project_ = fs::temp_directory_path() / ("korvath_foundation_model_" + std::to_string(::getpid()) +
                                                "_" + std::to_string(counter++));
        fs::create_directories(project_ / "楼层");
        // The copy to wide characters is one to one, so the temporary path has to be ASCII; the
        // Chinese part is appended as a wide literal.
        const std::string ascii = project_.string();
        path_ = std::wstring(ascii.begin(), ascii.end()) + L"/楼层/基础设置.xml";
        file_ = project_ / "楼层" / "基础设置.xml";
    }
    // File faults are not reset here, so a test that sets one has to clear it itself before it
    // ends.
    ~FoundationSettingsModelTest() override {
        std::error_code ignored;
        fs::remove_all(project_, ignored);
    }
    void WriteTree(const std::wstring& markup) const {
        sys::XmlNode root;
        root.Parse(markup.c_str());
        ASSERT_TRUE(root.SaveFile(path_.c_str()));
    }
    static std::string Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every section of the model as it would be written.
    static std::vector<std::string> Sections(const FoundationSettings& model) {
        // The serialised text lets two models be compared section by section with one EXPECT_EQ.
        // The cast relies on the section values running from 0 to kFoundationSectionCount - 1
        // without gaps.
        std::vector<std::string> out;
        for (int i = 0; i < kFoundationSectionCount; ++i) {
            const auto section = static_cast<FoundationSection>(i);
            sys::XmlNode node(FoundationSectionName(section));
            model.WriteSection(section, node);
            std::vector<char> bytes;
            node.Serialize(bytes, 0, 936);
            out.emplace_back(bytes.begin(), bytes.end());
        }
        return out;
    }
    // Sets one value in each of seven members, by field, by setter and by text, so that a section
    // which is not written or not read shows up as a difference against a model with defaults.
    static void Change(FoundationSettings* model) {
        model->raft.thickness = 650;
        model->sumpPit.SetDepth(2000);
        model->steppedFooting.tiers[1].height = 450;
        model->stripFooting.W3 = 500;
        model->haunch.name = L"SPY9";
        model->freeRebar.cover = L"30";
        model->beamPileCap.SetText(L"7C25", PileBeamSettings::kTopBars);
    }

    testing::HostFixture host_;
    fs::path project_;
    std::wstring path_;
    fs::path file_;
};

TEST_F(FoundationSettingsModelTest, FirstSaveWritesEverySectionAndReadsBackEqual) {
    FoundationSettings model;
    EXPECT_EQ(LoadFoundationSettingsFile(path_, &model), FoundationSettingsLoad::kMissing);
    Change(&model);
    ASSERT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kSaved);

    sys::XmlNode root;
    ASSERT_TRUE(sys::XmlNode::LoadFile(path_.c_str(), &root));
    EXPECT_STREQ(root.Name(), L"设置");
    EXPECT_STREQ(root.GetAttribute(L"version", nullptr), L"1");
    const wchar_t* order[] = {L"基础工程设置", L"集水坑",   L"筏板",     L"钢筋网",   L"筏板拉钩",
                              L"条形基础",     L"下柱墩",   L"矩形独立", L"坡形独立", L"阶形独立",
                              L"矩形承台",     L"坡形承台", L"阶形承台", L"笼式承台", L"梁式承台",
                              L"水平加腋",     L"自由画"};
    // Change touched seven members, yet all 17 sections are expected, so those left at their
    // defaults are written too. The count is asserted first because Child(i) is then read for each
    // i.
    ASSERT_EQ(root.ChildCount(), 17);
    for (int i = 0; i < 17; ++i)
        EXPECT_STREQ(root.Child(i)->Name(), order[i]) << i;

    FoundationSettings read;
    ASSERT_EQ(LoadFoundationSettingsFile(path_, &read), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(Sections(read), Sections(model));
    EXPECT_EQ(read.raft.thickness, 650);
    EXPECT_EQ(read.stripFooting.W3, 500);
}

TEST_F(FoundationSettingsModelTest, OrderExtraElementsAndVersionDoNotMatter) {
    const std::wstring sections =
        L"<筏板 板厚=\"800\"/><其它 x=\"1\"/><自由画 规格=\"C10@150\"/><集水坑 坑深=\"1200\"/>";
    const std::wstring reversed =
        L"<集水坑 坑深=\"1200\"/><自由画 规格=\"C10@150\"/><其它 y=\"2\"/><筏板 板厚=\"800\"/>";
    std::vector<std::vector<std::string>> results;
    // The same three known sections are read as version 1, as version 7 in reverse order, and
    // without a version. 其它 is a name the model does not know and has to leave no trace in the
    // results.
    for (const std::wstring& file :
         {L"<设置 version=\"1\">" + sections + L"</设置>", L"<设置 version=\"7\">" + reversed + L"</设置>",
          L"<设置>" + sections + L"</设置>"}) {
        WriteTree(file);
        FoundationSettings model;
        ASSERT_EQ(LoadFoundationSettingsFile(path_, &model), FoundationSettingsLoad::kLoaded);
        EXPECT_EQ(model.raft.thickness, 800);
        EXPECT_EQ(model.sumpPit.depth, 1200);
        EXPECT_EQ(model.freeRebar.spec, L"C10@150");
        results.push_back(Sections(model));
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);

    // A section that occurs twice is read twice: the later one's attributes, and its
    // missing ones' defaults, win.
    WriteTree(L"<设置><筏板 板厚=\"800\"/><筏板 编号=\"B2\"/></设置>");
    // The second 筏板 carries no 板厚, so the thickness goes to 800 and then back to the default 700,
    // while the name becomes B2.
    FoundationSettings twice;
    LoadFoundationSettingsFile(path_, &twice);
    EXPECT_EQ(twice.raft.thickness, 700);
    EXPECT_EQ(twice.raft.name, L"B2");
}

TEST_F(FoundationSettingsModelTest, ABarSpacingOfZeroIsSavedSoThatItReadsBackAsRead) {
    WriteTree(L"<设置><筏板 U形筋=\"C6@0\"/></设置>");
    FoundationSettings first;
    ASSERT_EQ(LoadFoundationSettingsFile(path_, &first), FoundationSettingsLoad::kLoaded);
    // Makes sure that the zero was taken as read; otherwise the comparison at the end could pass
    // with the default on both sides.
    ASSERT_EQ(first.raft.uBars.number, 0);
    ASSERT_EQ(SaveFoundationSettingsFile(path_, first), FoundationFileSave::kSaved);
    FoundationSettings second;
    ASSERT_EQ(LoadFoundationSettingsFile(path_, &second), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(second.raft.uBars, first.raft.uBars) << "not the default C6@300";
}

TEST_F(FoundationSettingsModelTest, ADamagedFileIsReportedAndKeptAsideBeforeTheNextSave) {
    // The text breaks off inside the second section, after a complete 筏板 with 800. A reader that
    // took sections as it went would leave 800 in the model.
    const std::string damaged = "<设置 version=\"1\"><筏板 板厚=\"800\"/><集水坑 坑深=";
    std::ofstream(file_, std::ios::binary) << damaged;
    const std::string stored = Bytes(file_);

    FoundationSettings model;
    // 555 is neither the default 700 nor the file's 800, so a change by the failed reading shows.
    model.raft.thickness = 555;
    EXPECT_EQ(LoadFoundationSettingsFile(path_, &model), FoundationSettingsLoad::kDamaged);
    EXPECT_EQ(model.raft.thickness, 555) << "nothing read";

    // The save is given only the path and the model, so it has to detect the damage itself and
    // keep the old bytes before it writes.
    ASSERT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kSavedDamagedKeptAside);
    EXPECT_EQ(Bytes(project_ / "楼层" / "基础设置.xml.damaged"), stored)
        << "the damaged file kept whole beside the new one";
    FoundationSettings read;
    EXPECT_EQ(LoadFoundationSettingsFile(path_, &read), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(read.raft.thickness, 555);
}

TEST_F(FoundationSettingsModelTest, AFileThatCannotBeReadIsNeitherReadNorReplaced) {
    WriteTree(L"<设置 version=\"1\"><筏板 板厚=\"800\"/></设置>");
    const std::string stored = Bytes(file_);
    for (const DWORD ops : {DWORD{PLATFORM_FAULT_OPEN_READ}, DWORD{PLATFORM_FAULT_READ}}) {
        FoundationSettings model;
        model.raft.thickness = 555;
        PlatformSetFileFault(ops, ERROR_READ_FAULT, 0);
        EXPECT_EQ(LoadFoundationSettingsFile(path_, &model), FoundationSettingsLoad::kUnreadable);
        EXPECT_EQ(model.raft.thickness, 555) << "nothing read";
        // Set again so that the save meets the same fault from the start, whatever the load used
        // up.
        PlatformSetFileFault(ops, ERROR_READ_FAULT, 0);
        EXPECT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kUnreadable);
        PlatformSetFileFault(0, 0, 0);
        // Only reading was made to fail, so a save that went on to write would have changed these
        // bytes.
        EXPECT_EQ(Bytes(file_), stored) << "the file kept as it was";
        EXPECT_FALSE(fs::exists(project_ / "楼层" / "基础设置.xml.damaged"));
    }
}

TEST_F(FoundationSettingsModelTest, SectionsAReadingNeverReachedAreWrittenBackAsStored) {
    WriteTree(L"<设置><筏板 板厚=\"800\" 手写=\"是\"/></设置>");
    sys::XmlNode root;
    ASSERT_TRUE(sys::XmlNode::LoadFile(path_.c_str(), &root));

    FoundationSettings model;
    auto kept = std::make_unique<sys::XmlNode>();
    // The extra attribute 手写 tells the two sources apart: it comes from the kept element, not from
    // the model's default raft.
    kept->Parse(L"<筏板 板厚=\"800\" 手写=\"是\"/>");
    model.KeepUnread(FoundationSection::kRaft, std::move(kept));
    EXPECT_TRUE(model.HasUnread());
    ASSERT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kSaved);
    ASSERT_TRUE(sys::XmlNode::LoadFile(path_.c_str(), &root));
    // 筏板 is the third section in the written order, hence child 2, although it was the only one in
    // the file before.
    EXPECT_STREQ(root.Child(2)->GetAttribute(L"手写", L""), L"是") << "written as the file held it";

    // A form that replaces the section has its own values written.
    model.raft.thickness = 900;
    // Ends the hold of the kept element on this section: from here the fields count, and 900 is
    // written instead of the kept 800.
    model.Replaced(FoundationSection::kRaft);
    ASSERT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kSaved);
    ASSERT_TRUE(sys::XmlNode::LoadFile(path_.c_str(), &root));
    EXPECT_STREQ(root.Child(2)->GetAttribute(L"板厚", L""), L"900");
}

TEST_F(FoundationSettingsModelTest, ASectionWithNothingToWriteDoesNotCutOffTheOthers) {
    FoundationSettings model;
    // Gives empty texts to the section that stands directly before 自由画 in the written order, so a
    // reading that stopped at it would leave the spec at its default.
    model.haunch = HaunchSettings{L"", L"", L""};
    model.freeRebar.spec = L"C12@120";
    ASSERT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kSaved);
    FoundationSettings read;
    ASSERT_EQ(LoadFoundationSettingsFile(path_, &read), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(read.freeRebar.spec, L"C12@120") << "the section after the empty one is read";
}

// Whatever a file held, what was read saves to a file that reads and saves the same again.
TEST_F(FoundationSettingsModelTest, ASavedFileReadsAndSavesTheSameAgain)
{
    // Mixes ordinary values with ones outside the limits, such as a width of -1 and a slope height
    // of 9000, and omits many attributes. The first reading settles all of these.
    WriteTree(L"<设置 version=\"1\"><基础工程设置 搭接长度=\"40d\"><承台基础 颜色=\"5\" 透明度=\"20\"/></基础工程设置><集水坑 编号=\"JSK1+#\" 延伸宽度=\"h+200\" 角度=\"300\" 坑深=\"70000\" 坑口筋=\"C16@200\"/><筏板 编号=\"B1+\" U形筋=\"C6@300\" 侧面纵筋=\"3C8\" 混凝土强度=\"C35\" 底标高=\"-200\" 板厚=\"20\" 封边类型=\"U型封边\" 端部弯钩=\"12d\" U形封边弯钩=\"max(15d,200)\" 放坡高度=\"9000\"/><钢筋网 编号=\"自动\" 角度=\"-90\" 类型=\"底加筋\" X向=\"C18@200\" Y向=\"C16/18@200\"/><筏板拉钩 类型=\"马凳\" 规格=\"C6@600*600矩\" 起步距=\"S/2\"/><条形基础 编号=\"TJ1\" H1=\"400\" H2=\"-1\" W1=\"500\" W2=\"240\" W3=\"-1\" 横向=\"C12@150\" 纵向=\"A10@200\"/><下柱墩 名称=\"柱墩-1+\" 识别规格=\"是\" X向=\"C8@200\" Y向=\"C8@200\" 水平筋=\"同主筋\" 宽=\"3000\" 长=\"3000\" 坡宽=\"450\" 坑深=\"300\"/><矩形独立 编号=\"DJ-1\" X向=\"C8@150\" Y向=\"C8@150\" 长=\"200\" 宽=\"1400\" 高=\"300\"/><坡形独立 编号=\"DJp-1\" X向=\"C8@150\" 长=\"1400\" 宽=\"1400\" 高=\"300\" X=\"467\" Y=\"467\" 二层长=\"466\" 二层宽=\"466\" 二层高=\"300\"/><阶形独立 编号=\"DJj-1\" 长=\"1400\" 宽=\"1400\" 高=\"300\"/><矩形承台 编号=\"CT-1\" 面筋弯钩=\"10d\" 底筋弯钩=\"10d\" X向底筋=\"C8@200\" 筏板底筋=\"是\" 长=\"1400\" 宽=\"1400\" 高=\"300\"/><坡形承台 编号=\"CTp-1\" X向面筋=\"C8/10@150\" 长=\"1400\" 宽=\"1400\" 高=\"300\" X=\"0\"/><阶形承台 编号=\"CTj-1\" 长=\"1400\" 宽=\"1400\" 高=\"300\"/><笼式承台 编号=\"CTl-1\" X向筋=\"C8@150\" Y向筋=\"C8@150\" 长=\"1400\" 宽=\"1400\" 高=\"200\"/><梁式承台 编号=\"CTL1\" 截面=\"600x800/700\" 面筋=\"6C22\" 面筋弯钩=\"10d\" 底筋=\"6C25\" 底筋弯钩=\"10d\" 腰筋=\"G4C8\" 腰筋弯钩=\"10d\" 箍筋=\"C8@150/200(2)\" 拉钩=\"LC6@300\"/><水平加腋 名称=\"SPY1+\" 配筋=\"3C18\" 纵筋=\"C8@100\"/><自由画 名称=\"JIN1+\" 左索引=\"300\" 右索引=\"1\" 规格=\"C8@200\" 保护层=\"25\" 起步距=\"50\"/></设置>");
    FoundationSettings first;
    ASSERT_EQ(LoadFoundationSettingsFile(path_, &first), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(first.stripFooting.W3, 0) << "a negative width reads as its minimum";
    EXPECT_EQ(first.raft.SlopeHeight(), RaftParams::kMaxSlopeHeight);
    EXPECT_TRUE(first.raft.IsUEdgeClosure());
    ASSERT_EQ(SaveFoundationSettingsFile(path_, first), FoundationFileSave::kSaved);
    // The first saved file is the reference, not the input, because limits and defaults have
    // already changed the values. From then on reading and saving must not alter a byte.
    const std::string once = Bytes(file_);
    FoundationSettings second;
    ASSERT_EQ(LoadFoundationSettingsFile(path_, &second), FoundationSettingsLoad::kLoaded);
    ASSERT_EQ(SaveFoundationSettingsFile(path_, second), FoundationFileSave::kSaved);
    EXPECT_EQ(Bytes(file_), once);
}

TEST_F(FoundationSettingsModelTest, AFailedWriteReachesTheCaller) {
    // The file's place is taken by a folder: nothing can be read or written there, and the
    // save says so before it tries.
    fs::create_directories(file_);
    FoundationSettings model;
    // A folder in the file's place is unreadable, while an empty path, which names no file, is a
    // plain failure.
    EXPECT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kUnreadable);
    EXPECT_TRUE(fs::is_directory(file_));
    EXPECT_EQ(SaveFoundationSettingsFile(L"", model), FoundationFileSave::kFailed);
}

TEST_F(FoundationSettingsModelTest, TheProjectsFileByFolder) {
    WriteTree(L"<设置><水平加腋 名称=\"SPY5\"/></设置>");
    FoundationSettings model;
    const std::string ascii = project_.string();
    const std::wstring folder(ascii.begin(), ascii.end());
    // Only the project's root is passed; the load adds 楼层/基础设置.xml itself and so reaches the file
    // written through path_.
    EXPECT_EQ(LoadFoundationSettings(&model, folder.c_str()), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(model.haunch.name, L"SPY5");
}

} // namespace
} // namespace korvath
