// The bytes a save writes, pinned against a file kept in tests/fixtures, so that a change of
// the writer or of the streams under it cannot change the format unnoticed.
//
// The fixture was written once by the build that introduced it:
//   sys_model_tests --gtest_also_run_disabled_tests --gtest_filter='*WriteSavedBytesFixture*'
// Its time of writing (bytes 6 to 13) is zero; every save is compared without its time.
#include <gtest/gtest.h>

#include "platform/kernel/timing.h"
#include "tolvek/sys/db/handle.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/tests/model_test_support.h"

namespace {

using namespace modeltest;

const fs::path kFixtures = MODEL_FIXTURE_DIR;
constexpr char kSavedFixture[] = "model_v6_saved.raro";

// The rich model on fixed handle tags, with everything the writer passes over or patches: an
// object listed on two floors, an erased object, the bar of an erased member, an object whose
// record fails to write (the record count is written again), one of an unmapped class.
void BuildPinnedModel(TestDocument& doc) {
    sys::SeedHandleTags(20240601);
    doc.database = std::make_unique<sys::InDatabase>(nullptr);
    BuildRichModel(doc);
    sys::InDatabase& db = *doc.database;
    sys::InFloors& main = db.DefaultBuilding();
    sys::InBlockTable* floor = FloorAt(db, main, 3);
    auto* twice =
        AddEntity(db, floor, std::make_unique<sys::ZrLine2d>(sys::Point2d{-5, 5}, sys::Point2d{500, 5}));
    FloorAt(db, main, 0)->Entries().push_back({0, twice->Handle(), 0});
    AddEntity(db, floor, std::make_unique<sys::ZrCircle>(sys::Point2d{1, 1}, 2.0))->SetErased();
    AddEntity(db, floor, std::make_unique<UnwritableEntity>());
    AddEntity(db, floor, std::make_unique<LocalEntity>());
    TestBeam* beam = AddEntity(db, floor, std::make_unique<TestBeam>());
    auto bar = std::make_unique<TestBar>();
    bar->SetOwnerId(beam->Handle());
    AddEntity(db, floor, std::move(bar));
    beam->SetErased();
    AddEntity(db, floor, std::make_unique<sys::ZrText>(L"末尾", sys::Point2d{0, -9000}, 300.0f));
}

TEST(ModelFixtures, DISABLED_WriteSavedBytesFixture) {
    RegisterClasses();
    const fs::path project = fs::temp_directory_path() / ("quarnel-pinned-" + std::to_string(::getpid()));
    {
        TestDocument doc(project);
        BuildPinnedModel(doc);
        ASSERT_TRUE(doc.model.SaveModel());
        PutFile(kFixtures / kSavedFixture, WithoutTime(FileBytes(doc.ModelFilePath())));
    }
    fs::remove_all(project);
}

TEST_F(ModelTest, SavesWriteThePinnedBytes) {
    const Bytes pinned = FileBytes(kFixtures / kSavedFixture);
    ASSERT_FALSE(pinned.empty());
    TestDocument doc(dir_ / "工程");
    BuildPinnedModel(doc);

    // Twice, so that whatever the first save leaves behind for the next one cannot change it.
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(doc.model.SaveModel()) << save;
        EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())), pinned) << save;
    }
    EXPECT_EQ(doc.Count(L"写入对象 UnwritableEntity 时出错！"), 2);
    EXPECT_EQ(doc.CurrentImage(), pinned);

    // The automatic copy writes the same image.
    doc.changedSinceBackup = true;
    doc.backupTick = GetTickCount() - 60000;
    doc.model.AutoBackup();
    EXPECT_FALSE(doc.changedSinceBackup);
    EXPECT_EQ(WithoutTime(FileBytes(doc.BackFilePath())), pinned);
}

} // namespace
