// Saving under file faults: a failed save says so once, answers false and leaves the old
// model and partitions files whole and the partitions byte set.
#include <gtest/gtest.h>

#include "platform/kernel/error.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/tests/model_test_support.h"

namespace {

using namespace modeltest;

struct FaultCase {
    const char* name;
    DWORD ops;
    DWORD error;
    ULONGLONG budget;
};

const FaultCase kFaults[] = {
    {"DiskFullAtOnce", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 0},
    {"ShortWrite", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 20},
    {"ReadOnlyFolder", PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0},
    {"FlushFails", PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0},
    {"RenameFails", PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0},
};

class SaveFaultTest : public ModelTest, public testing::WithParamInterface<FaultCase> {};

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(SaveFaultTest, FailedSaveLeavesTheOldFilesWhole) {
    TestDocument doc(dir_ / "工程");
    BuildRichModel(doc);
    doc.partitionsChanged = true;
    ASSERT_TRUE(doc.model.SaveModel());
    const fs::path floors = doc.project / "楼层";
    const Bytes model = FileBytes(doc.ModelFilePath());
    const Bytes partitions = FileBytes(floors / "Partition.data");
    const std::vector<std::string> files = Listing(floors);

    // A change to the model and to the partitions, then a save that fails.
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    AddEntity(db, floor, std::make_unique<sys::ZrLine2d>(sys::Point2d{7, 7}, sys::Point2d{8, 8}));
    floor->Partitions().AddPath({{0, 0}, {9000, 0}, {9000, 6000}, {0, 6000}}, L"一区");
    doc.partitionsChanged = true;
    doc.changedSinceBackup = true;
    PlatformSetFileFault(GetParam().ops, GetParam().error, GetParam().budget);
    EXPECT_FALSE(doc.model.SaveModel());
    PlatformSetFileFault(0, 0, 0);

    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, L"保存文件失败!\n校验不成功!");
    EXPECT_EQ(doc.shown[0].caption, L"保存文件");
    EXPECT_EQ(doc.shown[0].kind, sys::ModelMessageKind::kWarning);
    EXPECT_EQ(FileBytes(doc.ModelFilePath()), model);
    EXPECT_EQ(FileBytes(floors / "Partition.data"), partitions);
    EXPECT_EQ(Listing(floors), files); // no half-written file left beside them
    EXPECT_TRUE(doc.partitionsChanged);
    EXPECT_TRUE(doc.changedSinceBackup);

    // Once the fault is gone the next save writes both.
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_FALSE(doc.partitionsChanged);
    EXPECT_NE(FileBytes(floors / "Partition.data"), partitions);
    EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())), doc.CurrentImage());
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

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
    EXPECT_EQ(doc.Count(L"保存文件失败!\n校验不成功!"), 1);
    EXPECT_EQ(FileBytes(doc.ModelFilePath()), model);
    EXPECT_EQ(Listing(doc.project / "楼层"), (std::vector<std::string>{"工程1.raro"}));
}

TEST_F(ModelTest, SaveToAnUnreachableStoreFailsOnce) {
    TestDocument doc(dir_ / "x", L"远程");
    doc.folder = L"IP:/127.0.0.1:1\\工程";
    EXPECT_FALSE(doc.model.SaveModel());
    EXPECT_EQ(doc.Count(L"保存文件失败!\n校验不成功!"), 1);
    EXPECT_EQ(doc.storeTimeStamp, 0u);
}

TEST_F(ModelTest, SaveWithoutDatabaseWritesNothing) {
    TestDocument doc(dir_ / "工程");
    doc.database.reset();
    EXPECT_FALSE(doc.model.SaveModel());
    EXPECT_FALSE(fs::exists(doc.ModelFilePath()));
}

} // namespace
