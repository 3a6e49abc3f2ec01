// A side-panel form's sections written back into the project's 基础设置: the other sections
// stay as stored, and a save that writes nothing or keeps a damaged file aside is told.
#include "plugins/korvath/settings/foundation_sections_save.h"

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
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/stream/kept_file.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

using testing::MessageApplication;
using testing::ProjectDocument;

// Gives each test a project folder of its own and an application whose open document points to it,
// since the save finds the file and shows its messages through the application instance.
// SaveHaunchName makes the edit and ReadBack loads the result from disk.
class FoundationSectionsSave : public ::testing::Test {
protected:
    FoundationSectionsSave() {
        // Process id plus counter keep the folders of parallel runs and of successive tests apart.
        static std::atomic<int> counter{0};
        project_ = fs::temp_directory_path() /
                   ("korvath_sections_save_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(project_ / "楼层");
        const std::string ascii = project_.string();
        // Widens character by character, which gives the right path only while the temporary
        // folder's name is ASCII.
        document_.folder.assign(ascii.begin(), ascii.end());
        app_.document = &document_;
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app_);
    }
    ~FoundationSectionsSave() override {
        // Faults and the instance pointer outlive the fixture, so both are reset here; app_ is a
        // member and must not stay installed once it is destroyed.
        PlatformSetFileFault(0, 0, 0);
        sys::ForgetKeptFiles();
        sys::SetAppInstance(previous_);
        std::error_code ignored;
        fs::remove_all(project_, ignored);
    }
    fs::path File() const { return project_ / "楼层" / "基础设置.xml"; }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The haunch form's one field, as a form would put it.
    FoundationFileSave SaveHaunchName(const wchar_t* name) {
        return SaveFoundationSections([&](FoundationSettings& settings) {
            // Counts the runs of the callback, so a test can tell a save that refused before
            // editing from one that edited and then failed.
            ++edits_;
            settings.haunch.name = name;
        });
    }
    struct Names {
        std::wstring haunch;
        std::wstring freeBar;
    };
    Names ReadBack() const {
        FoundationSettings settings;
        // EXPECT rather than ASSERT, as a fatal check cannot return from a function that yields a
        // value. With a null folder the open document decides which project is read.
        EXPECT_EQ(LoadFoundationSettings(&settings, nullptr), FoundationSettingsLoad::kLoaded);
        return {settings.haunch.name, settings.freeRebar.name};
    }

    fs::path project_;
    ProjectDocument document_;
    MessageApplication app_;
    sys::Application* previous_ = nullptr;
    int edits_ = 0;
};

TEST_F(FoundationSectionsSave, TheFormsSectionGoesInAndTheOthersStayAsStored) {
    FoundationSettings stored;
    stored.freeRebar.name = L"JIN7";
    ASSERT_EQ(SaveFoundationSettings(stored), FoundationFileSave::kSaved);

    // The callback sets the haunch alone, so JIN7 can only survive if the stored settings are
    // loaded before the edit.
    EXPECT_EQ(SaveHaunchName(L"SPY3"), FoundationFileSave::kSaved);
    EXPECT_TRUE(app_.messages.empty());
    const Names back = ReadBack();
    EXPECT_EQ(back.haunch, L"SPY3");
    EXPECT_EQ(back.freeBar, L"JIN7") << "another form's section is carried over";
}

TEST_F(FoundationSectionsSave, AFileThatCannotBeReadIsNeitherEditedNorWritten) {
    // The file's place is taken by a folder: it is there but cannot be read.
    fs::create_directories(File());
    EXPECT_EQ(SaveHaunchName(L"SPY3"), FoundationFileSave::kUnreadable);
    EXPECT_EQ(edits_, 0);
    // Guards back(), which is undefined on an empty list.
    ASSERT_FALSE(app_.messages.empty());
    EXPECT_EQ(app_.messages.back(), L"基础设置文件无法读取，基础设置未保存，原文件未改动。");
    EXPECT_TRUE(fs::is_directory(File()));
}

// What each failing save tells the user (nothing, when no project is open).
TEST_F(FoundationSectionsSave, EachFailingSaveIsToldOnce) {
    struct Case {
        const char* name;
        bool damaged;
        bool diskFull;
        bool project;
        FoundationFileSave answer;
        const wchar_t* message; // nullptr: nothing said
    };
    const Case cases[] = {
        {"damaged file", true, false, true, FoundationFileSave::kSavedDamagedKeptAside,
         L"基础设置.xml无法读取：文件头不对。\n其中的内容未载入；原文件已另存为“基础设置.xml.damaged”。\n"},
        {"disk full", false, true, true, FoundationFileSave::kFailed, L"基础设置保存失败，原文件未改动。"},
        {"no project", false, false, false, FoundationFileSave::kFailed, nullptr},
    };
    // Every case starts with no file, no kept copy and no messages. Disk full and no project
    // therefore have nothing to read, and their answer comes from the failing write or the missing
    // project.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        fs::remove(File(), ignored);
        fs::remove(project_ / "楼层" / "基础设置.xml.damaged", ignored);
        sys::ForgetKeptFiles();
        app_.messages.clear();
        app_.document = c.project ? &document_ : nullptr;
        if (c.damaged) std::ofstream(File(), std::ios::binary) << "not a settings file";
        if (c.diskFull)
            PlatformSetFileFault(PLATFORM_FAULT_CREATE | PLATFORM_FAULT_WRITE | PLATFORM_FAULT_MOVE, ERROR_DISK_FULL, 0);
        const FoundationFileSave answer = SaveHaunchName(L"SPY3");
        // Cleared before the checks so that they and the next case work on the real disk.
        PlatformSetFileFault(0, 0, 0);
        EXPECT_EQ(answer, c.answer);
        if (c.message == nullptr) {
            EXPECT_TRUE(app_.messages.empty());
        } else {
            ASSERT_EQ(app_.messages.size(), 1u);
            // rfind from position 0 tests for a prefix: the told text may go on after the expected
            // part.
            EXPECT_EQ(app_.messages[0].rfind(c.message, 0), 0u);
        }
        if (c.damaged) {
            EXPECT_EQ(Bytes(project_ / "楼层" / "基础设置.xml.damaged"), "not a settings file");
            app_.document = &document_;
            EXPECT_EQ(ReadBack().haunch, L"SPY3");
        }
    }
}

} // namespace
} // namespace korvath
