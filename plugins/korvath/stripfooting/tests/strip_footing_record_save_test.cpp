// The strip-footing form's record written back to 基础设置 when the form closes: a save that
// writes nothing, or keeps a damaged file aside first, is told to the user.
#include "plugins/korvath/stripfooting/strip_footing_record_save.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "plugins/korvath/common/tests/project_doubles.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/foundation/strip_footing_params.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/stream/kept_file.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

using testing::MessageApplication;
using testing::ProjectDocument;

class StripFootingRecordSave : public ::testing::Test {
protected:
    StripFootingRecordSave() {
        static std::atomic<int> counter{0};
        project_ = fs::temp_directory_path() /
                   ("korvath_strip_save_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(project_ / "楼层");
        const std::string ascii = project_.string();
        document_.folder.assign(ascii.begin(), ascii.end());
        app_.document = &document_;
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app_);
        record_.name = L"TJ7";
        record_.W1 = 900;
    }
    ~StripFootingRecordSave() override {
        PlatformSetFileFault(0, 0, 0);
        sys::ForgetKeptFiles(); // the project ends
        sys::SetAppInstance(previous_);
        std::error_code ignored;
        fs::remove_all(project_, ignored);
    }
    fs::path File() const { return project_ / "楼层" / "基础设置.xml"; }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    struct StripFootingRecord {
        std::wstring name;
        int w1;
    };
    StripFootingRecord ReadBack() const {
        FoundationSettings settings;
        EXPECT_EQ(LoadFoundationSettings(&settings, nullptr), FoundationSettingsLoad::kLoaded);
        return {settings.stripFooting.name, settings.stripFooting.W1};
    }

    fs::path project_;
    ProjectDocument document_;
    MessageApplication app_;
    sys::Application* previous_ = nullptr;
    StripFootingParams record_;
};

TEST_F(StripFootingRecordSave, AGoodSaveSaysNothingAndTheRecordReadsBack) {
    EXPECT_EQ(SaveStripFootingRecord(record_), FoundationFileSave::kSaved);
    EXPECT_TRUE(app_.messages.empty());
    const auto back = ReadBack();
    EXPECT_EQ(back.name, L"TJ7");
    EXPECT_EQ(back.w1, 900);
}

TEST_F(StripFootingRecordSave, AFileThatCannotBeReadIsLeftAndTheUserTold) {
    // The file's place is taken by a folder: it is there but cannot be read.
    fs::create_directories(File());
    EXPECT_EQ(SaveStripFootingRecord(record_), FoundationFileSave::kUnreadable);
    // The file's reading tells which file and why (once: it is kept from then on), the save
    // that the user asked for that it did not save.
    ASSERT_EQ(app_.messages.size(), 2u);
    EXPECT_NE(app_.messages[0].find(L"基础设置.xml无法读取："), std::wstring::npos);
    EXPECT_EQ(app_.messages[1], L"基础设置文件无法读取，基础设置未保存，原文件未改动。");
    EXPECT_EQ(SaveStripFootingRecord(record_), FoundationFileSave::kUnreadable);
    EXPECT_EQ(app_.messages.size(), 3u) << "the kept file is told of once";
    EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(StripFootingRecordSave, ADamagedFileIsKeptAsideAndTheUserTold) {
    std::ofstream(File(), std::ios::binary) << "not a settings file";
    EXPECT_EQ(SaveStripFootingRecord(record_), FoundationFileSave::kSavedDamagedKeptAside);
    ASSERT_EQ(app_.messages.size(), 1u);
    EXPECT_EQ(app_.messages[0].rfind(L"基础设置.xml无法读取：文件头不对。\n其中的内容未载入；原文件已另存为“基础设置.xml.damaged”。\n", 0),
              0u);
    EXPECT_EQ(Bytes(project_ / "楼层" / "基础设置.xml.damaged"), "not a settings file");
    EXPECT_EQ(ReadBack().name, L"TJ7");
}

TEST_F(StripFootingRecordSave, AWriteThatFailsIsToldAndWithoutAProjectNothingIs) {
    // The disk is full: nothing can be created, written or moved.
    PlatformSetFileFault(PLATFORM_FAULT_CREATE | PLATFORM_FAULT_WRITE | PLATFORM_FAULT_MOVE, ERROR_DISK_FULL, 0);
    const FoundationFileSave saved = SaveStripFootingRecord(record_);
    PlatformSetFileFault(0, 0, 0);
    EXPECT_EQ(saved, FoundationFileSave::kFailed);
    ASSERT_EQ(app_.messages.size(), 1u);
    EXPECT_EQ(app_.messages[0], L"基础设置保存失败，原文件未改动。");
    EXPECT_FALSE(fs::exists(File()));

    app_.messages.clear();
    app_.document = nullptr;
    EXPECT_EQ(SaveStripFootingRecord(record_), FoundationFileSave::kFailed);
    EXPECT_TRUE(app_.messages.empty()) << "no project, no file to tell of";
}

} // namespace
} // namespace korvath
