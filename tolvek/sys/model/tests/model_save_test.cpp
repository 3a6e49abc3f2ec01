// Saving under file faults: a failed save says so once, answers false and leaves the old
// model and partitions files whole and the partitions byte set.
#include <gtest/gtest.h>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/model_messages.h"
#include "tolvek/sys/model/tests/model_test_support.h"
#include "tolvek/sys/partition/partition_file.h"
#include "tolvek/sys/stream/kept_file.h"

namespace {

using namespace modeltest;

struct FaultCase {
    const char* name;
    DWORD ops;
    DWORD error;
    ULONGLONG budget;
    // The budget counts from the end of the partitions file: that file is written whole,
    // and the model after it fails.
    bool afterPartitions = false;
    // The model holds many more bytes than the save writes ahead while it builds its image
    // (AddBulk), so that the fault meets the writes made during the build.
    bool bulk = false;
};

// The most bytes of the model file that a save writes ahead of its image's end
// (sys::FileDeparture::kChunk): a fault budget past it fails a write made while the image
// is built.
constexpr ULONGLONG kWrittenAhead = 1024 * 1024;

// Some 4 MB of lines on the floor, for a model image of several of the chunks that go out
// while it is built.
void AddBulk(sys::InDatabase& db, sys::InBlockTable* floor) {
    for (int i = 0; i < 60000; ++i)
        AddEntity(db, floor, std::make_unique<sys::ZrLine2d>(sys::Point2d{double(i), 0}, sys::Point2d{double(i), 500}));
}

const FaultCase kFaults[] = {
    {"DiskFullAtOnce", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 0},
    {"ShortWrite", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 20},
    {"ReadOnlyFolder", PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0},
    {"FlushFails", PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0},
    {"RenameFails", PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0},
    {"PartitionsWrittenModelFails", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 20, true},
    {"DiskFullWhileTheImageIsBuilt", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, kWrittenAhead + 1000, false, true},
    {"DiskFullAfterTheImageIsBuilt", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 3 * kWrittenAhead, false, true},
    {"FlushOfALargeModelFails", PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0, false, true},
    {"RenameOfALargeModelFails", PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0, false, true},
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveFaultTest : public ModelTest, public testing::WithParamInterface<FaultCase> {};

std::vector<std::string> SaveListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The partition names of every floor of the default building, floor by floor.
std::vector<std::vector<std::wstring>> ModelSavePartitionNames(sys::InDatabase& db) {
    std::vector<std::vector<std::wstring>> names;
    sys::InFloors& building = db.DefaultBuilding();
    for (std::size_t i = 0; i < building.Floors().size(); ++i) {
        names.emplace_back();
        for (const sys::PartitionTaskPath& path : FloorAt(db, building, i)->Partitions().Paths())
            names.back().push_back(path.name);
    }
    return names;
}

// What a fresh open of the project shows: the model's image and the partitions.
struct Reopened {
    Bytes image;
    std::vector<std::vector<std::wstring>> partitions;
};

Reopened Reopen(const TestDocument& saved) {
    TestDocument reader(saved.project, saved.name);
    EXPECT_TRUE(reader.Load());
    return {WithBuildingHandlesOf(reader.CurrentImage(), *reader.database, *saved.database),
            ModelSavePartitionNames(*reader.database)};
}

// The size of the partitions file that a save of this database writes.
ULONGLONG PartitionsFileSize(sys::InDatabase& db, const fs::path& scratch) {
    EXPECT_TRUE(sys::WritePartitions(db, W(scratch.string()).c_str()));
    const ULONGLONG size = FileBytes(scratch).size();
    fs::remove(scratch);
    return size;
}

TEST_P(SaveFaultTest, FailedSaveLeavesTheOldFilesWhole) {
    TestDocument doc(dir_ / "工程");
    BuildRichModel(doc);
    if (GetParam().bulk) AddBulk(*doc.database, FloorAt(*doc.database, doc.database->DefaultBuilding(), 1));
    doc.partitionsChanged = true;
    ASSERT_TRUE(doc.model.SaveModel());
    const fs::path floors = doc.project / "楼层";
    const Bytes model = FileBytes(doc.ModelFilePath());
    const Bytes partitions = FileBytes(floors / "Partition.data");
    const std::vector<std::string> files = SaveListing(floors);
    const Reopened old = Reopen(doc);

    // A change to the model and to the partitions, then a save that fails.
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    AddEntity(db, floor, std::make_unique<sys::ZrLine2d>(sys::Point2d{7, 7}, sys::Point2d{8, 8}));
    floor->Partitions().AddPath({{0, 0}, {9000, 0}, {9000, 6000}, {0, 6000}}, L"一区");
    doc.partitionsChanged = true;
    doc.changedSinceBackup = true;
    ULONGLONG budget = GetParam().budget;
    if (GetParam().afterPartitions) budget += PartitionsFileSize(db, dir_ / "scratch.data");
    PlatformSetFileFault(GetParam().ops, GetParam().error, budget);
    EXPECT_FALSE(doc.model.SaveModel());
    PlatformSetFileFault(0, 0, 0);

    // One text for every step that fails: the partitions, the write, the flush, the rename.
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, L"保存文件失败!\n校验不成功!");
    EXPECT_EQ(doc.shown[0].caption, L"保存文件");
    EXPECT_EQ(doc.shown[0].kind, sys::ModelMessageKind::kWarning);
    EXPECT_EQ(FileBytes(doc.ModelFilePath()), model);
    EXPECT_EQ(FileBytes(floors / "Partition.data"), partitions);
    EXPECT_EQ(SaveListing(floors), files); // no half-written file left beside them
    EXPECT_TRUE(doc.partitionsChanged);
    EXPECT_TRUE(doc.changedSinceBackup);
    // The project opens as the old save, model and partitions together.
    const Reopened after = Reopen(doc);
    EXPECT_EQ(after.image, old.image);
    EXPECT_EQ(after.partitions, old.partitions);

    // Once the fault is gone the next save writes both.
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_FALSE(doc.partitionsChanged);
    EXPECT_NE(FileBytes(floors / "Partition.data"), partitions);
    EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())), doc.CurrentImage());
    const Reopened saved = Reopen(doc);
    EXPECT_EQ(saved.image, doc.CurrentImage());
    EXPECT_EQ(saved.partitions, ModelSavePartitionNames(db));
    EXPECT_EQ(SaveListing(floors), files);
}

// The same save for a caller that says the failures of a save of many files at once: nothing
// is shown, and the caller learns the files not written and the system's reason.
TEST_P(SaveFaultTest, AFailedSaveTellsItsCallerTheFilesAndWhy) {
    TestDocument doc(dir_ / "工程");
    BuildRichModel(doc);
    if (GetParam().bulk) AddBulk(*doc.database, FloorAt(*doc.database, doc.database->DefaultBuilding(), 1));
    ASSERT_TRUE(doc.model.SaveModel());
    const Bytes model = FileBytes(doc.ModelFilePath());
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    floor->Partitions().AddPath({{0, 0}, {9000, 0}, {9000, 6000}, {0, 6000}}, L"一区");
    doc.partitionsChanged = true;
    ULONGLONG budget = GetParam().budget;
    if (GetParam().afterPartitions) budget += PartitionsFileSize(db, dir_ / "scratch.data");
    PlatformSetFileFault(GetParam().ops, GetParam().error, budget);
    sys::SaveFailure failure;
    EXPECT_FALSE(doc.model.SaveModel(&failure));
    PlatformSetFileFault(0, 0, 0);
    EXPECT_TRUE(doc.shown.empty());
    // The partitions and the model go together: both are named.
    const std::wstring floors = doc.folder + L"\\楼层\\";
    EXPECT_EQ(failure.path, floors + L"Partition.data\n" + floors + L"工程1.raro");
    EXPECT_EQ(failure.reason, sys::SaveErrorText(GetParam().error));
    EXPECT_EQ(FileBytes(doc.ModelFilePath()), model);
    EXPECT_TRUE(doc.partitionsChanged);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// An object that fails to write once the records before it went out to the file: the
// record count at the front is written again, and the file is the model's image, written
// once (a file that did not hold the image would read back otherwise and be written again:
// a save with more renames than one that met no such object).
TEST_F(ModelTest, AnObjectThatFailsToWriteLateStillGivesTheWholeImage) {
    TestDocument doc(dir_ / "工程");
    BuildRichModel(doc);
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 1);
    AddBulk(db, floor);
    const auto renamesOfASave = [&doc] {
        PlatformSetFileFaultSteps(PLATFORM_FAULT_MOVE, 0, 0, FALSE);
        EXPECT_TRUE(doc.model.SaveModel());
        const ULONGLONG renames = PlatformFileFaultStepCount();
        PlatformSetFileFaultSteps(0, 0, 0, FALSE);
        return renames;
    };
    const ULONGLONG plain = renamesOfASave();
    AddEntity(db, floor, std::make_unique<UnwritableEntity>());
    EXPECT_EQ(renamesOfASave(), plain);
    EXPECT_EQ(doc.Count(L"写入对象 UnwritableEntity 时出错！"), 1);
    const Bytes image = doc.CurrentImage();
    ASSERT_GT(image.size(), 3 * kWrittenAhead);
    EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())), image);
    // A count left as it went out would name a record the file does not hold.
    TestDocument reader(doc.project, doc.name);
    EXPECT_TRUE(reader.Load());
    EXPECT_TRUE(reader.shown.empty());
    EXPECT_EQ(SaveListing(doc.project / "楼层").size(), 1u); // nothing but the model
}

// The new files are whole and in place before their folder is synced: a folder that
// cannot be synced leaves a finished save, reported as done.
TEST_F(ModelTest, SaveWhoseFolderCannotBeSyncedIsDone) {
    TestDocument doc(dir_ / "工程");
    BuildRichModel(doc);
    sys::InDatabase& db = *doc.database;
    FloorAt(db, db.DefaultBuilding(), 0)->Partitions().AddPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, L"一区");
    doc.partitionsChanged = true;
    doc.changedSinceBackup = true;
    PlatformSetFileFault(PLATFORM_FAULT_SYNC_FOLDER, ERROR_WRITE_FAULT, 0);
    EXPECT_TRUE(doc.model.SaveModel());
    PlatformSetFileFault(0, 0, 0);
    EXPECT_TRUE(doc.shown.empty());
    EXPECT_FALSE(doc.partitionsChanged);
    EXPECT_FALSE(doc.changedSinceBackup);
    const Reopened saved = Reopen(doc);
    EXPECT_EQ(saved.image, doc.CurrentImage());
    EXPECT_EQ(saved.partitions, ModelSavePartitionNames(db));
    EXPECT_EQ(SaveListing(doc.project / "楼层"), (std::vector<std::string>{"Partition.data", "工程1.raro"}));
}

// A file that does not read back as written is written again, three times in all.
TEST_F(ModelTest, SaveThatDoesNotReadBackIsRetriedAndFails) {
    TestDocument doc(dir_ / "工程");
    BuildRichModel(doc);
    ASSERT_TRUE(doc.model.SaveModel());
    const Bytes model = FileBytes(doc.ModelFilePath());
    AddEntity(*doc.database, FloorAt(*doc.database, doc.database->DefaultBuilding(), 1),
              std::make_unique<sys::ZrCircle>(sys::Point2d{1, 1}, 2.0));
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    EXPECT_FALSE(doc.model.SaveModel());
    PlatformSetFileFault(0, 0, 0);
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, L"保存文件失败!\n校验不成功!");
    EXPECT_EQ(FileBytes(doc.ModelFilePath()), model);
    EXPECT_EQ(SaveListing(doc.project / "楼层"), (std::vector<std::string>{"工程1.raro"}));
}

// The store's own word names why: an unreachable store is no read-back that differed.
TEST_F(ModelTest, SaveToAnUnreachableStoreFailsOnceWithTheStoresReason) {
    TestDocument doc(dir_ / "x", L"远程");
    doc.folder = L"IP:/127.0.0.1:1\\工程";
    const sys::HostHooks saved = sys::GetHostHooks();
    sys::GetHostHooks().userId = [] { return L"U0000000007"; };
    EXPECT_FALSE(doc.model.SaveModel());
    sys::GetHostHooks().userId = saved.userId;
    EXPECT_EQ(doc.CountSaveFailed(L"无法连接服务器"), 1);
    EXPECT_EQ(doc.CountSaveFailed(L"校验不成功!"), 0);
    EXPECT_EQ(doc.storeTimeStamp, 0u);
    // Without an id nothing is sent, and that is what is said.
    EXPECT_FALSE(doc.model.SaveModel());
    EXPECT_EQ(doc.CountSaveFailed(L"没有用户编号（须为11个字符）"), 1);
}

// A model on a store that does not answer is no missing file: the open names the store's
// path and why, as the store's own word for a model it lacks is "文件不存在！".
TEST_F(ModelTest, AModelOnAStoreThatIsGoneIsNotTakenForAMissingFile) {
    TestDocument doc(dir_ / "x", L"远程");
    const std::wstring path = L"IP:/127.0.0.1:1\\工程\\楼层\\远程.raro";
    const sys::HostHooks saved = sys::GetHostHooks();
    sys::GetHostHooks().userId = [] { return L"U0000000007"; };
    EXPECT_FALSE(doc.model.LoadModel(path.c_str(), nullptr, false));
    sys::GetHostHooks().userId = saved.userId;
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, sys::ModelOpenFailedText(path, L"无法连接服务器"));
    EXPECT_EQ(doc.shown[0].text.find(L"文件不存在"), std::wstring::npos);
}

TEST_F(ModelTest, SaveWithoutDatabaseWritesNothing) {
    TestDocument doc(dir_ / "工程");
    doc.database.reset();
    EXPECT_FALSE(doc.model.SaveModel());
    EXPECT_FALSE(fs::exists(doc.ModelFilePath()));
}

// A model file that is there but does not read is said by its path and the system's reason,
// for each way the read can fail (also midway through the file, and not as a damaged
// file); the open fails and the file stays as it was. One that is not there is said to be
// missing.
TEST_F(ModelTest, AModelFileThatDoesNotReadSaysWhichFileAndWhy) {
    TestDocument saved(dir_ / "工程");
    BuildRichModel(saved);
    ASSERT_TRUE(saved.model.SaveModel());
    const Bytes model = FileBytes(saved.ModelFilePath());
    struct Case {
        const char* what;
        DWORD ops;
        DWORD error;
        const wchar_t* reason;
        std::size_t budget; // the bytes that still read
    };
    const wchar_t* const deviceFails = L"系统无法从指定的设备上读取。";
    for (const Case& c :
         {Case{"a device that fails", PLATFORM_FAULT_READ, ERROR_READ_FAULT, deviceFails, 0},
          Case{"a device that fails midway", PLATFORM_FAULT_READ, ERROR_READ_FAULT, deviceFails,
               model.size() / 2},
          Case{"no permission", PLATFORM_FAULT_OPEN_READ, ERROR_ACCESS_DENIED, L"拒绝访问。", 0}}) {
        SCOPED_TRACE(c.what);
        TestDocument doc(dir_ / "工程");
        PlatformSetFileFault(c.ops, c.error, c.budget);
        EXPECT_FALSE(doc.Load());
        PlatformSetFileFault(0, 0, 0);
        ASSERT_EQ(doc.shown.size(), 1u);
        EXPECT_NE(doc.shown[0].text.find(doc.ModelPathW()), std::wstring::npos);
        EXPECT_NE(doc.shown[0].text.find(c.reason), std::wstring::npos);
        EXPECT_EQ(doc.shown[0].text.find(L"文件不存在"), std::wstring::npos);
        EXPECT_EQ(FileBytes(saved.ModelFilePath()), model);
    }
    TestDocument none(dir_ / "无");
    EXPECT_FALSE(none.Load());
    ASSERT_EQ(none.shown.size(), 1u);
    EXPECT_EQ(none.shown[0].text.rfind(L"文件不存在！", 0), 0u);
}

// A save names a file error as every reader does, in the system's words; a write that the
// system did not fail (a transfer that did not arrive) says only that it did not succeed.
TEST(SaveErrorText, TheFileLayersTextsAndAWriteWithoutAnError) {
    for (const unsigned long error : {ERROR_DISK_FULL, ERROR_WRITE_FAULT, ERROR_ACCESS_DENIED, ERROR_READ_FAULT})
        EXPECT_EQ(sys::SaveErrorText(error), sys::FileErrorText(error)) << error;
    EXPECT_EQ(sys::SaveErrorText(ERROR_DISK_FULL), L"磁盘空间不足。");
    EXPECT_EQ(sys::SaveErrorText(ERROR_WRITE_FAULT), L"系统无法写入指定的设备。");
    EXPECT_EQ(sys::SaveErrorText(ERROR_SUCCESS), L"写入不成功。");
}

} // namespace
