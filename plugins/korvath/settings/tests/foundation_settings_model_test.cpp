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
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

class FoundationSettingsModelTest : public ::testing::Test {
protected:
    FoundationSettingsModelTest() {
        static std::atomic<int> counter{0};
        project_ = fs::temp_directory_path() / ("korvath_foundation_model_" + std::to_string(::getpid()) +
                                                "_" + std::to_string(counter++));
        fs::create_directories(project_ / "楼层");
        const std::string ascii = project_.string();
        path_ = std::wstring(ascii.begin(), ascii.end()) + L"/楼层/基础设置.xml";
        file_ = project_ / "楼层" / "基础设置.xml";
    }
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
    FoundationSettings twice;
    LoadFoundationSettingsFile(path_, &twice);
    EXPECT_EQ(twice.raft.thickness, 700);
    EXPECT_EQ(twice.raft.name, L"B2");
}

TEST_F(FoundationSettingsModelTest, ADamagedFileIsReportedAndKeptAsideBeforeTheNextSave) {
    const std::string damaged = "<设置 version=\"1\"><筏板 板厚=\"800\"/><集水坑 坑深=";
    std::ofstream(file_, std::ios::binary) << damaged;
    const std::string stored = Bytes(file_);

    FoundationSettings model;
    model.raft.thickness = 555;
    EXPECT_EQ(LoadFoundationSettingsFile(path_, &model), FoundationSettingsLoad::kDamaged);
    EXPECT_EQ(model.raft.thickness, 555) << "nothing read";

    ASSERT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kSavedDamagedKeptAside);
    EXPECT_EQ(Bytes(project_ / "楼层" / "基础设置.xml.damaged"), stored)
        << "the damaged file kept whole beside the new one";
    FoundationSettings read;
    EXPECT_EQ(LoadFoundationSettingsFile(path_, &read), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(read.raft.thickness, 555);
}

TEST_F(FoundationSettingsModelTest, SectionsAReadingNeverReachedAreWrittenBackAsStored) {
    WriteTree(L"<设置><筏板 板厚=\"800\" 手写=\"是\"/></设置>");
    sys::XmlNode root;
    ASSERT_TRUE(sys::XmlNode::LoadFile(path_.c_str(), &root));

    FoundationSettings model;
    auto kept = std::make_unique<sys::XmlNode>();
    kept->Parse(L"<筏板 板厚=\"800\" 手写=\"是\"/>");
    model.KeepUnread(FoundationSection::kRaft, std::move(kept));
    EXPECT_TRUE(model.HasUnread());
    ASSERT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kSaved);
    ASSERT_TRUE(sys::XmlNode::LoadFile(path_.c_str(), &root));
    EXPECT_STREQ(root.Child(2)->GetAttribute(L"手写", L""), L"是") << "written as the file held it";

    // A form that replaces the section has its own values written.
    model.raft.thickness = 900;
    model.Replaced(FoundationSection::kRaft);
    ASSERT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kSaved);
    ASSERT_TRUE(sys::XmlNode::LoadFile(path_.c_str(), &root));
    EXPECT_STREQ(root.Child(2)->GetAttribute(L"板厚", L""), L"900");
}

TEST_F(FoundationSettingsModelTest, ASectionWithNothingToWriteDoesNotCutOffTheOthers) {
    FoundationSettings model;
    model.haunch = HaunchSettings{L"", L"", L""};
    model.freeRebar.spec = L"C12@120";
    ASSERT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kSaved);
    FoundationSettings read;
    ASSERT_EQ(LoadFoundationSettingsFile(path_, &read), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(read.freeRebar.spec, L"C12@120") << "the section after the empty one is read";
}

TEST_F(FoundationSettingsModelTest, AFailedWriteReachesTheCaller) {
    // The file's place is taken by a folder: nothing can be written there.
    fs::create_directories(file_);
    FoundationSettings model;
    EXPECT_EQ(SaveFoundationSettingsFile(path_, model), FoundationFileSave::kFailed);
    EXPECT_EQ(SaveFoundationSettingsFile(L"", model), FoundationFileSave::kFailed);
}

TEST_F(FoundationSettingsModelTest, TheProjectsFileByFolder) {
    WriteTree(L"<设置><水平加腋 名称=\"SPY5\"/></设置>");
    FoundationSettings model;
    const std::string ascii = project_.string();
    const std::wstring folder(ascii.begin(), ascii.end());
    EXPECT_EQ(LoadFoundationSettings(&model, folder.c_str()), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(model.haunch.name, L"SPY5");
}

} // namespace
} // namespace korvath
