// The automatic ".back" copy and its recovery offer, and the daily copies in "备份".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/kernel/error.h"
#include "platform/kernel/timing.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/daily_backup.h"
#include "tolvek/sys/model/recycle_bin.h"
#include "tolvek/sys/model/tests/model_test_support.h"

namespace {

using namespace modeltest;


// Sorted, because a directory iterator promises no order and the callers compare whole lists.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes the file's last write time later than the other's by the seconds given.
void MakeNewer(const fs::path& file, const fs::path& than, int seconds) {
    // Counted from the other file's time, not from the clock, so the order of the two files does
    // not hang on how fast the test wrote them.
    fs::last_write_time(file, fs::last_write_time(than) + std::chrono::seconds(seconds));
}

// A saved project with one more line added in memory only. The model file and a ".back" copy made
// from the document therefore differ, and a test can tell by content which of the two was read or
// written.
class BackupTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        doc_ = std::make_unique<TestDocument>(dir_ / "工程");
        BuildRichModel(*doc_);
        ASSERT_TRUE(doc_->model.SaveModel());
        // Taken before the line is added: a test that expects the model file untouched compares
        // with these bytes.
        saved_ = FileBytes(doc_->ModelFilePath());
        // A later change, not saved.
        AddEntity(*doc_->database, FloorAt(*doc_->database, doc_->database->DefaultBuilding(), 3),
                  std::make_unique<sys::ZrLine2d>(sys::Point2d{1, 2}, sys::Point2d{3, 4}));
        // Set by hand, since AutoBackup copies only while this flag is set; without it BackupNow
        // would move the tick and write nothing.
        doc_->changedSinceBackup = true;
    }
    void BackupNow() {
        // Puts the last backup 60 s back, past the 50 s interval, so AutoBackup is due at once.
        // The tick is unsigned, so the difference stays right even when the subtraction wraps.
        doc_->backupTick = GetTickCount() - 60000;
        doc_->model.AutoBackup();
    }

    std::unique_ptr<TestDocument> doc_;
    Bytes saved_;
};

TEST_F(BackupTest, AutomaticCopyAtMostEvery50SecondsAndOnlyAfterAChange) {
    // One second short of the interval: no copy may be made, and the change must stay marked for a
    // later call.
    doc_->backupTick = GetTickCount() - 49000;
    doc_->model.AutoBackup();
    EXPECT_FALSE(fs::exists(doc_->BackFilePath()));
    EXPECT_TRUE(doc_->changedSinceBackup);

    BackupNow();
    ASSERT_TRUE(fs::exists(doc_->BackFilePath()));
    EXPECT_FALSE(doc_->changedSinceBackup);
    // BackupNow had set the tick 60000 ms back, so a difference under 10000 shows that AutoBackup
    // itself renewed it.
    EXPECT_LT(GetTickCount() - doc_->backupTick, 10000u);
    EXPECT_EQ(WithoutTime(FileBytes(doc_->BackFilePath())), doc_->CurrentImage());

    // Nothing changed since: only the tick moves.
    fs::remove(doc_->BackFilePath());
    // The copy was deleted just before, so a file here could only come from a new write. The flag
    // is clear since the first copy, and the interval alone must not cause one.
    BackupNow();
    EXPECT_FALSE(fs::exists(doc_->BackFilePath()));
    EXPECT_LT(GetTickCount() - doc_->backupTick, 10000u);
    EXPECT_TRUE(doc_->shown.empty());
}

TEST_F(BackupTest, FailedCopyKeepsTheChangeForTheNextOne) {
    PlatformSetFileFault(PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 0);
    BackupNow();
    PlatformSetFileFault(0, 0, 0);
    EXPECT_FALSE(fs::exists(doc_->BackFilePath()));
    // The flag outlives the failure; that is what lets the second BackupNow, with the fault
    // lifted, write the copy without another edit.
    EXPECT_TRUE(doc_->changedSinceBackup);
    // A failed try renews the tick as well, so the next try waits for the interval instead of
    // running at every call.
    EXPECT_LT(GetTickCount() - doc_->backupTick, 10000u);
    EXPECT_TRUE(doc_->shown.empty());
    BackupNow();
    EXPECT_TRUE(fs::exists(doc_->BackFilePath()));
}

TEST_F(BackupTest, NewerCopyIsOfferedAndNoReadsTheModel) {
    BackupNow();
    MakeNewer(doc_->BackFilePath(), doc_->ModelFilePath(), 10);
    // A second document on the same project stands for the next open, while doc_ keeps the unsaved
    // line and its own handles for the comparison.
    TestDocument reader(doc_->project);
    reader.answer = false;
    ASSERT_TRUE(reader.Load());
    ASSERT_EQ(reader.shown.size(), 1u);
    EXPECT_EQ(reader.shown[0].text, L"是否恢复文件？");
    EXPECT_EQ(reader.shown[0].caption, L"文件恢复");
    EXPECT_EQ(reader.shown[0].kind, sys::ModelMessageKind::kQuestion);
    EXPECT_EQ(WithoutTime(saved_),
              WithBuildingHandlesOf(reader.CurrentImage(), *reader.database, *doc_->database));
    // Answering No changes nothing on disk: the model is still the first save, byte for byte.
    EXPECT_EQ(FileBytes(doc_->ModelFilePath()), saved_);
}

TEST_F(BackupTest, YesReadsTheCopyWritesItOverTheModelAndIsNotAskedAgain) {
    BackupNow();
    const Bytes copy = FileBytes(doc_->BackFilePath());
    MakeNewer(doc_->BackFilePath(), doc_->ModelFilePath(), 10);
    TestDocument reader(doc_->project);
    reader.answer = true;
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(reader.shown.size(), 1u);
    // The model must equal the copy with nothing stripped, so recovery puts the copy's own bytes
    // in place and does not save the document anew.
    EXPECT_EQ(FileBytes(doc_->ModelFilePath()), copy);
    EXPECT_EQ(WithoutTime(copy),
              WithBuildingHandlesOf(reader.CurrentImage(), *reader.database, *doc_->database));

    TestDocument again(doc_->project);
    again.answer = true;
    ASSERT_TRUE(again.Load());
    // The answer is set to Yes again, yet no question may come: after the recovery the copy no
    // longer counts as newer than the model.
    EXPECT_TRUE(again.shown.empty());
}

// Faults that let the copy be read and keep it from being written over the model.
struct CopyFault {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // This and the next two fields go to PlatformSetFileFault in this order.
    DWORD ops;
    DWORD error;
    ULONGLONG budget;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its reports; otherwise
// it would dump the struct's bytes.
void PrintTo(const CopyFault& c, std::ostream* os) {
    *os << c.name;
}

class RecoveryCopyFault : public BackupTest, public testing::WithParamInterface<CopyFault> {};

TEST_P(RecoveryCopyFault, FailedCopyIsReportedAndOfferedAgain) {
    BackupNow();
    const Bytes copy = FileBytes(doc_->BackFilePath());
    MakeNewer(doc_->BackFilePath(), doc_->ModelFilePath(), 10);
    // Taken before the fault is set: any half-written file that the failed recovery left in the
    // folder would show as an extra name in the second listing.
    const std::vector<std::string> files = Listing(doc_->project / "楼层");
    TestDocument reader(doc_->project);
    reader.answer = true;
    PlatformSetFileFault(GetParam().ops, GetParam().error, GetParam().budget);
    // Kept in a variable so that the fault is lifted before the first ASSERT. A failing ASSERT
    // leaves the test at once and would leave the fault set for the tests after it.
    const bool loaded = reader.Load();
    PlatformSetFileFault(0, 0, 0);

    // The open succeeded with the copy's content; the model file is the old save.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(WithoutTime(copy),
              WithBuildingHandlesOf(reader.CurrentImage(), *reader.database, *doc_->database));
    ASSERT_EQ(reader.shown.size(), 2u);
    // The question comes first, this warning second. It names the model file and ends with the
    // text of the injected error, so each parameter expects its own wording.
    EXPECT_EQ(reader.shown[1].text, std::wstring(L"恢复文件失败!\n写入模型文件不成功!\n") + reader.ModelPathW() + L"\n" +
                                        sys::SaveErrorText(GetParam().error));
    EXPECT_EQ(reader.shown[1].caption, L"文件恢复");
    EXPECT_EQ(reader.shown[1].kind, sys::ModelMessageKind::kWarning);
    EXPECT_EQ(FileBytes(doc_->ModelFilePath()), saved_);
    EXPECT_EQ(FileBytes(doc_->BackFilePath()), copy);
    EXPECT_EQ(Listing(doc_->project / "楼层"), files);

    // The copy is still newer: offered again, and now it becomes the model, once.
    TestDocument again(doc_->project);
    again.answer = true;
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Count(L"是否恢复文件？"), 1);
    // The question is the only message this time: with no fault the write succeeds and there is
    // nothing to warn about.
    EXPECT_EQ(again.shown.size(), 1u);
    EXPECT_EQ(FileBytes(doc_->ModelFilePath()), copy);
    TestDocument third(doc_->project);
    third.answer = true;
    ASSERT_TRUE(third.Load());
    EXPECT_TRUE(third.shown.empty());
}

// One row for each way the replacement can stop: the write at two budgets, the flush, and the
// rename. All of them must end with the old model, the whole copy and the same folder listing.
INSTANTIATE_TEST_SUITE_P(
    Faults, RecoveryCopyFault,
    testing::Values(CopyFault{"DiskFullAtOnce", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 0},
                    CopyFault{"ShortWrite", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 100},
                    CopyFault{"FlushFails", PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0},
                    CopyFault{"RenameFails", PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0}),
    [](const testing::TestParamInfo<CopyFault>& info) { return info.param.name; });

// A torn copy, newer than the model and answered Yes, never replaces the model: the user is
// told that it did not read and why, and the model is opened as it is.
TEST_F(BackupTest, TornCopyIsToldAndTheModelOpensAsItIs) {
    BackupNow();
    const Bytes copy = FileBytes(doc_->BackFilePath());
    PutFile(doc_->BackFilePath(), Bytes(copy.begin(), copy.end() - 30)); // inside the last record
    MakeNewer(doc_->BackFilePath(), doc_->ModelFilePath(), 10);
    // The load runs on doc_ itself, which still holds the unsaved line, so the later comparison
    // also shows that loading replaced what was in memory.
    doc_->answer = true;
    doc_->shown.clear();
    EXPECT_TRUE(doc_->Load());
    ASSERT_EQ(doc_->shown.size(), 2u);
    EXPECT_EQ(doc_->shown[0].text, L"是否恢复文件？");
    const std::wstring told = doc_->shown[1].text;
    // rfind with position 0 matches only at the start, so this is a prefix test. The next check
    // finds the closing part anywhere, which leaves the wording of the reason between them open.
    EXPECT_EQ(told.rfind(L"恢复文件失败!\n" + W(doc_->BackFilePath().string()) + L"\n", 0), 0u) << told;
    EXPECT_NE(told.find(L"打开原模型文件：\n" + doc_->ModelPathW()), std::wstring::npos) << told;
    EXPECT_EQ(doc_->shown[1].caption, L"文件恢复");
    EXPECT_EQ(FileBytes(doc_->ModelFilePath()), saved_);
    // What the document holds is the model file's content.
    TestDocument model(doc_->project);
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(doc_->CurrentImage(), model.CurrentImage());
    // The copy was not made the model, so it is still newer and offered at the next open
    // (it may hold work that is nowhere else); No reads the model.
    doc_->shown.clear();
    doc_->answer = false;
    ASSERT_TRUE(doc_->Load());
    EXPECT_EQ(doc_->Count(L"是否恢复文件？"), 1);
    EXPECT_EQ(doc_->shown.size(), 1u);
    EXPECT_EQ(FileBytes(doc_->ModelFilePath()), saved_);
}

// A copy with a record that cannot be read (its class index one the class table does not
// hold) loads, with its error shown, but does not become the model.
TEST_F(BackupTest, CopyWithFailedRecordsIsNotWrittenOverTheModel) {
    BackupNow();
    Bytes copy = FileBytes(doc_->BackFilePath());
    const std::vector<StoredRecord> records = StoredRecords(copy);
    ASSERT_FALSE(records.empty());
    // Only one byte of the last record changes and the file keeps its length, so the records
    // before it still read as they were.
    copy[records.back().at + 13] = 0x77; // the index's high byte
    PutFile(doc_->BackFilePath(), copy);
    MakeNewer(doc_->BackFilePath(), doc_->ModelFilePath(), 10);
    TestDocument reader(doc_->project);
    reader.answer = true;
    ASSERT_TRUE(reader.Load());
    ASSERT_EQ(reader.shown.size(), 2u);
    // With 0x77 as high byte, an index of 5 would be reported as 0x7705, that is 30469. The text
    // after the number gives the count of failed records.
    EXPECT_EQ(reader.shown[1].text.rfind(L"读取对象 类型编号 " + std::to_wstring(0x7700 | records.back().index) +
                                             L" 时出错！（1 个）\n",
                                         0),
              0u)
        << reader.shown[1].text;
    EXPECT_EQ(FileBytes(doc_->ModelFilePath()), saved_);
}

// A copy with a record that does not read as its class keeps that record as it was: nothing
// of the copy is lost when it becomes the model, so it does.
TEST_F(BackupTest, CopyWithARecordKeptAsItWasIsWrittenOverTheModel) {
    // Added before the backup, so the copy holds this record too; the flag set in SetUp is still
    // on and makes BackupNow write.
    AddEntity(*doc_->database, FloorAt(*doc_->database, doc_->database->DefaultBuilding(), 3),
              std::make_unique<UnreadableEntity>());
    BackupNow();
    const Bytes copy = FileBytes(doc_->BackFilePath());
    MakeNewer(doc_->BackFilePath(), doc_->ModelFilePath(), 10);
    TestDocument reader(doc_->project);
    reader.answer = true;
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(reader.Count(L"工程中有 1 个对象不能显示（其记录与其类型不符），保存工程时原样保留：\n"
                           L"TESTMOD:UnreadableEntity 1 个（记录与此类型不符）"),
              1);
    // Unlike a failed record, a kept one does not stop the copy from replacing the model, although
    // the user gets a message in both cases.
    EXPECT_EQ(FileBytes(doc_->ModelFilePath()), copy);
}

// Whatever follows the last dot is replaced, even when shorter than four characters, and the dot
// in the folder "a.b" is left alone. A path without a dot gives no backup name.
TEST(ModelBackupPath, FourCharactersAfterTheLastDotBecomeBack) {
    EXPECT_EQ(sys::ModelBackupPath(L"/p/楼层/工程.raro"), L"/p/楼层/工程.back");
    EXPECT_EQ(sys::ModelBackupPath(L"/p/a.b/工程.ra"), L"/p/a.b/工程.back");
    EXPECT_EQ(sys::ModelBackupPath(L"/p/工程"), L"");
}

// ---------------------------------------------------------------------------------------
// Daily copies

class DailyBackupTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        model_ = dir_ / "楼层" / "工程.raro";
        // Nine bytes are enough: the daily copy is checked as plain bytes and this fixture never
        // loads the model.
        PutFile(model_, Bytes{'R', 'A', 'R', 'O', '0', '6', 1, 2, 3});
        backups_ = dir_ / "楼层" / "备份";
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        oldData_ = old ? old : "";
        hadData_ = old != nullptr;
        // Moves the trash under the test's own folder, so the user's real trash is never touched.
        setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    }
    void TearDown() override {
        // A variable that was unset is unset again, not set to an empty string; hadData_ keeps the
        // two cases apart.
        if (hadData_)
            setenv("XDG_DATA_HOME", oldData_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ModelTest::TearDown();
    }
    // Noon of a local calendar day.
    static std::time_t Day(int year, int month, int day) {
        std::tm t{};
        // tm counts years from 1900 and months from 0: 1 March 2030 is stored as 130, 2, 1.
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = 12;
        // Lets mktime find out whether summer time applies. At noon an hour either way could not
        // change the date.
        t.tm_isdst = -1;
        return std::mktime(&t);
    }
    void Run(std::time_t now) { sys::DailyBackupAt(W(model_.string()).c_str(), now); }
    std::vector<std::string> Backups() const {
        std::vector<std::string> names;
        // A missing folder gives an empty list, where the iterator would throw. Subfolders are
        // listed too.
        if (fs::exists(backups_))
            for (const auto& e : fs::directory_iterator(backups_))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path model_;
    fs::path backups_;
    std::string oldData_;
    bool hadData_ = false;
};

TEST_F(DailyBackupTest, NothingOnTheDayTheModelWasWritten) {
    Run(std::time(nullptr));
    EXPECT_FALSE(fs::exists(backups_));
}

TEST_F(DailyBackupTest, FirstCopyMakesTheFolderAndIsNamedAfterTheDayBefore) {
    Run(Day(2030, 3, 1));
    // The day before 1 March 2030 is 28 February, as 2030 is no leap year.
    EXPECT_EQ(Backups(), std::vector<std::string>{"工程(20300228).raro"});
    EXPECT_EQ(FileBytes(backups_ / "工程(20300228).raro"), FileBytes(model_));
    // A copy of that name exists: nothing more.
    PutFile(model_, Bytes{'R', 'A', 'R', 'O', '0', '6', 9});
    Run(Day(2030, 3, 1));
    // The model now has seven bytes and the first copy had nine, so a size of 9 shows that the
    // copy was not overwritten.
    EXPECT_EQ(FileBytes(backups_ / "工程(20300228).raro").size(), 9u);
}

TEST_F(DailyBackupTest, CalendarDayBeforeAcrossYearAndLeapDay) {
    Run(Day(2031, 1, 1));
    PutFile(model_, Bytes{'R', 'A', 'R', 'O', '0', '6', 7}); // differs: a new copy, no rename
    Run(Day(2032, 3, 1));
    EXPECT_EQ(Backups(), (std::vector<std::string>{"工程(20301231).raro", "工程(20320229).raro"}));
}

TEST_F(DailyBackupTest, AtMostSixCopiesTheOldestGoesToTheTrash) {
    fs::create_directories(backups_);
    // Each copy holds its day number as its only byte, so the one found in the trash can be told
    // by its content, and none equals the model.
    for (int day = 1; day <= 6; ++day)
        PutFile(backups_ / ("工程(2030010" + std::to_string(day) + ").raro"),
                Bytes{static_cast<std::uint8_t>(day)});
    fs::create_directories(backups_ / "old.raro"); // a folder is no copy
    Run(Day(2030, 2, 1));
    // Six copies and the new one make seven, so 20300101 leaves and six remain beside the folder.
    // "old.raro" sorts first because its bytes are lower than the UTF-8 bytes of the other names.
    EXPECT_EQ(Backups(), (std::vector<std::string>{"old.raro", "工程(20300102).raro", "工程(20300103).raro",
                                                   "工程(20300104).raro", "工程(20300105).raro",
                                                   "工程(20300106).raro", "工程(20300131).raro"}));
    EXPECT_EQ(FileBytes(backups_ / "工程(20300131).raro"), FileBytes(model_));
    const fs::path trashed = dir_ / "data" / "Trash" / "files" / "工程(20300101).raro";
    ASSERT_TRUE(fs::exists(trashed));
    EXPECT_EQ(FileBytes(trashed), Bytes{1});
    const Bytes info = FileBytes(dir_ / "data" / "Trash" / "info" / "工程(20300101).raro.trashinfo");
    const std::string text(info.begin(), info.end());
    EXPECT_EQ(text.rfind("[Trash Info]\nPath=/", 0), 0u) << text;
    // The record keeps the path percent-encoded, parentheses included, with the slashes left bare.
    EXPECT_NE(text.find("%E5%A4%87%E4%BB%BD/%E5%B7%A5%E7%A8%8B%2820300101%29.raro\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("DeletionDate="), std::string::npos);
}

TEST_F(DailyBackupTest, ModelEqualToTheNewestCopyRenamesIt) {
    fs::create_directories(backups_);
    PutFile(backups_ / "工程(20300101).raro", Bytes{1});
    PutFile(backups_ / "工程(20300102).raro", FileBytes(model_));
    Run(Day(2030, 2, 1));
    // The copy with the latest date takes the new name instead of a second equal copy being made;
    // the older one, which differs, stays.
    EXPECT_EQ(Backups(), (std::vector<std::string>{"工程(20300101).raro", "工程(20300131).raro"}));
}

TEST_F(DailyBackupTest, NetworkPathsAreLeftAlone) {
    sys::DailyBackupAt(L"IP:/127.0.0.1:1\\楼层\\工程.raro", Day(2030, 2, 1));
    sys::DailyBackupAt(nullptr, Day(2030, 2, 1));
    EXPECT_FALSE(fs::exists(backups_));
}

TEST_F(DailyBackupTest, TrashNamesDoNotCollide) {
    for (int i = 0; i < 2; ++i) {
        const fs::path file = dir_ / "a.raro";
        PutFile(file, Bytes{static_cast<std::uint8_t>(i)});
        ASSERT_TRUE(sys::MoveToRecycleBin(W(file.string())));
        EXPECT_FALSE(fs::exists(file));
    }
    // The loop wrote 0 and then 1 into files of the same name. The first keeps its name in the
    // trash, and the second gets ".2" after its extension, in its record's name too.
    EXPECT_EQ(FileBytes(dir_ / "data" / "Trash" / "files" / "a.raro"), Bytes{0});
    EXPECT_EQ(FileBytes(dir_ / "data" / "Trash" / "files" / "a.raro.2"), Bytes{1});
    EXPECT_TRUE(fs::exists(dir_ / "data" / "Trash" / "info" / "a.raro.2.trashinfo"));
    EXPECT_FALSE(sys::MoveToRecycleBin(W((dir_ / "missing.raro").string())));
    // A failed move must leave no record behind, or the trash would list a file it does not hold.
    EXPECT_FALSE(fs::exists(dir_ / "data" / "Trash" / "info" / "missing.raro.trashinfo"));
}

} // namespace
