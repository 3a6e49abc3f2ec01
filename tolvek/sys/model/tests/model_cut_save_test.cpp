// The two-file save cut anywhere: every step of a save failing alone or together with any
// later one, the process killed at every step, and a model that cannot be replaced. Each
// time, the next open shows the old model with the old partitions or the new model with
// the new partitions, and leaves no file of the cut save behind.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/tests/model_test_support.h"

namespace {

using namespace modeltest;

// Every operation a save makes on the disk, but its reads: a failed read-back is retried
// after a second, and is a plain failed save, tested with the other faults.
constexpr DWORD kSaveSteps = PLATFORM_FAULT_CREATE | PLATFORM_FAULT_WRITE | PLATFORM_FAULT_FLUSH |
                             PLATFORM_FAULT_MOVE | PLATFORM_FAULT_SYNC_FOLDER | PLATFORM_FAULT_DELETE;

std::vector<std::vector<std::wstring>> PartitionNames(sys::InDatabase& db) {
    std::vector<std::vector<std::wstring>> names;
    sys::InFloors& building = db.DefaultBuilding();
    for (std::size_t i = 0; i < building.Floors().size(); ++i) {
        names.emplace_back();
        for (const sys::PartitionTaskPath& path : FloorAt(db, building, i)->Partitions().Paths())
            names.back().push_back(path.name);
    }
    return names;
}

std::vector<std::string> CutListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Saved {
    Bytes image;
    std::vector<std::vector<std::wstring>> partitions;
    bool operator==(const Saved&) const = default;
};

// A project saved once ("old"), then changed in its model and its partitions ("new"); the
// floors folder of the old save is kept to start every cut save from.
class CutSaveTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        doc_ = std::make_unique<TestDocument>(dir_ / "工程");
        BuildRichModel(*doc_);
        sys::InDatabase& db = *doc_->database;
        FloorAt(db, db.DefaultBuilding(), 1)
            ->Partitions()
            .AddPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, L"旧区");
        doc_->partitionsChanged = true;
        ASSERT_TRUE(doc_->model.SaveModel());
        old_ = Reopen();
        floors_ = doc_->project / "楼层";
        base_ = dir_ / "base";
        fs::copy(floors_, base_);
        cleanListing_ = CutListing(floors_);

        AddEntity(db, FloorAt(db, db.DefaultBuilding(), 0),
                  std::make_unique<sys::ZrLine2d>(sys::Point2d{7, 7}, sys::Point2d{8, 8}));
        FloorAt(db, db.DefaultBuilding(), 0)->Partitions().AddPath({{0, 0}, {900, 0}, {900, 600}}, L"新区");
        new_ = Saved{doc_->CurrentImage(), PartitionNames(db)};
        ASSERT_NE(new_.image, old_.image);
        ASSERT_NE(new_.partitions, old_.partitions);
    }

    // What a fresh open of the project shows.
    Saved Reopen() {
        TestDocument reader(doc_->project, doc_->name);
        EXPECT_TRUE(reader.Load());
        return {WithBuildingHandlesOf(reader.CurrentImage(), *reader.database, *doc_->database),
                PartitionNames(*reader.database)};
    }

    // The floors folder as the old save left it, and a document that wants to save both files.
    void Restore() {
        fs::remove_all(floors_);
        fs::copy(base_, floors_);
        doc_->partitionsChanged = true;
    }

    // A save run under the plan; answers what it answered.
    bool SaveUnder(ULONGLONG failing) {
        PlatformSetFileFaultSteps(kSaveSteps, ERROR_WRITE_FAULT, failing, FALSE);
        const bool saved = doc_->model.SaveModel();
        PlatformSetFileFaultSteps(0, 0, 0, FALSE);
        return saved;
    }

    // The steps of a whole save from the old folder.
    ULONGLONG StepsOfASave() {
        Restore();
        PlatformSetFileFaultSteps(kSaveSteps, 0, 0, FALSE);
        EXPECT_TRUE(doc_->model.SaveModel());
        const ULONGLONG steps = PlatformFileFaultStepCount();
        PlatformSetFileFaultSteps(0, 0, 0, FALSE);
        EXPECT_GE(steps, 10u);
        EXPECT_LE(steps, 64u) << "the plan names steps 0 to 63";
        return steps;
    }

    // After a save reported done, the files in place are the new pair; after any save, the
    // next open shows one whole pair and cleans up.
    void ExpectOnePair(bool saved) {
        if (saved) {
            EXPECT_EQ(WithoutTime(FileBytes(floors_ / "工程1.raro")), new_.image);
        }
        const Saved opened = Reopen();
        EXPECT_TRUE(opened == old_ || opened == new_) << "model "
                                                      << (opened.image == old_.image   ? "old"
                                                          : opened.image == new_.image ? "new"
                                                                                       : "other")
                                                      << ", partitions "
                                                      << (opened.partitions == old_.partitions   ? "old"
                                                          : opened.partitions == new_.partitions ? "new"
                                                                                                 : "other");
        if (saved) {
            EXPECT_TRUE(opened == new_);
        }
        EXPECT_EQ(CutListing(floors_), cleanListing_);
    }

    std::unique_ptr<TestDocument> doc_;
    Saved old_;
    Saved new_;
    fs::path floors_;
    fs::path base_;
    std::vector<std::string> cleanListing_;
};

TEST_F(CutSaveTest, AnyOneFailingStepLeavesOnePair) {
    const ULONGLONG steps = StepsOfASave();
    for (ULONGLONG k = 0; k < steps; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        Restore();
        ExpectOnePair(SaveUnder(1ull << k));
    }
}

TEST_F(CutSaveTest, AnyTwoFailingStepsLeaveOnePair) {
    const ULONGLONG steps = StepsOfASave();
    for (ULONGLONG first = 0; first < steps; ++first) {
        for (ULONGLONG second = first + 1; second < steps; ++second) {
            SCOPED_TRACE("steps " + std::to_string(first) + " and " + std::to_string(second));
            Restore();
            ExpectOnePair(SaveUnder((1ull << first) | (1ull << second)));
            if (HasFailure()) return;
        }
    }
}

// A failed save is followed by another: it finishes what the cut one committed, or writes
// its own pair, and reports itself done only with the new pair in place.
TEST_F(CutSaveTest, TheSaveAfterACutOneWritesTheNewPair) {
    const ULONGLONG steps = StepsOfASave();
    for (ULONGLONG k = 0; k < steps; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        Restore();
        SaveUnder(1ull << k);
        doc_->partitionsChanged = true;
        ASSERT_TRUE(doc_->model.SaveModel());
        EXPECT_EQ(CutListing(floors_), cleanListing_);
        EXPECT_TRUE(Reopen() == new_);
    }
}

// The process killed at each step of a save, as a crash or a power cut would stop it.
TEST_F(CutSaveTest, AKillAtAnyStepLeavesOnePair) {
    const ULONGLONG steps = StepsOfASave();
    for (ULONGLONG k = 0; k < steps; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        Restore();
        EXPECT_EXIT(
            {
                PlatformSetFileFaultSteps(kSaveSteps, 0, 1ull << k, TRUE);
                doc_->model.SaveModel();
                std::_Exit(0);
            },
            testing::KilledBySignal(SIGKILL), "");
        ExpectOnePair(false);
    }
}

// A model that cannot be renamed over (held open by a reader that does not share deletion)
// stops the save after its commit: the save fails, and the open once the reader is gone
// finishes it; while the reader holds the model, an open reads the committed new pair.
TEST_F(CutSaveTest, AModelThatCannotBeReplacedIsFinishedByTheNextOpen) {
    Restore();
    HANDLE reader = CreateFileW(doc_->ModelPathW().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(doc_->model.SaveModel());
    EXPECT_EQ(doc_->Count(L"保存文件失败!\n校验不成功!"), 1);
    EXPECT_TRUE(doc_->partitionsChanged);
    EXPECT_TRUE(Reopen() == new_) << "read from the new files while the model is held";
    CloseHandle(reader);
    EXPECT_TRUE(Reopen() == new_);
    EXPECT_EQ(CutListing(floors_), cleanListing_);
}

// A save that only rewrites the model leaves no commit marker and is one rename.
TEST_F(CutSaveTest, AModelAloneNeedsNoCommit) {
    Restore();
    doc_->partitionsChanged = false;
    PlatformSetFileFaultSteps(kSaveSteps, 0, 0, FALSE);
    ASSERT_TRUE(doc_->model.SaveModel());
    const ULONGLONG steps = PlatformFileFaultStepCount();
    PlatformSetFileFaultSteps(0, 0, 0, FALSE);
    // The new model beside the old (create, write, two flushes, rename), then renamed into
    // place with its folder synced, which puts both renames on the disk: no marker.
    EXPECT_EQ(steps, 7u);
    EXPECT_EQ(CutListing(floors_), cleanListing_);
}

} // namespace
