// One document saving and loading models of very different sizes one after the other: the
// memory the file image is built and read in serves them all, and no model's bytes may
// reach another's file or load.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/tests/model_test_support.h"

namespace {

using namespace modeltest;

std::size_t EntitiesOf(sys::InDatabase& db) {
    std::size_t n = 0;
    for (std::uint64_t floor : db.DefaultBuilding().Floors())
        n += static_cast<sys::InBlockTable*>(db.Lookup(floor))->Entries().size();
    return n;
}

TEST_F(ModelTest, SavesAndLoadsOfDifferentSizesEachWriteAndReadTheirOwnModel) {
    TestDocument doc(dir_ / "项目");
    BuildRichModel(doc);
    for (int i = 0; i < 300; ++i)
        FillFloor(*doc.database, FloorAt(*doc.database, doc.database->DefaultBuilding(), 3), 1000.0 * i);
    const std::size_t largeEntities = EntitiesOf(*doc.database);
    const std::uint64_t annex = doc.database->AddedBuildings().at(0)->Handle();
    ASSERT_TRUE(doc.model.SaveModel());
    const Bytes large = FileBytes(doc.ModelFilePath());
    EXPECT_EQ(WithoutTime(large), doc.CurrentImage());

    // A far smaller model after it, then the large one again.
    doc.database = std::make_unique<sys::InDatabase>(nullptr);
    FillFloor(*doc.database, FloorAt(*doc.database, doc.database->DefaultBuilding(), 0), 0.0);
    const std::size_t smallEntities = EntitiesOf(*doc.database);
    ASSERT_TRUE(doc.model.SaveModel());
    const Bytes small = FileBytes(doc.ModelFilePath());
    ASSERT_LT(small.size() * 8, large.size());
    EXPECT_EQ(WithoutTime(small), doc.CurrentImage());

    const fs::path largePath = dir_ / "大.raro";
    PutFile(largePath, large);
    ASSERT_TRUE(doc.model.LoadModel(W(largePath.string()).c_str(), nullptr, false));
    EXPECT_EQ(EntitiesOf(*doc.database), largeEntities);
    ASSERT_TRUE(doc.Load()); // the small model's file
    EXPECT_EQ(EntitiesOf(*doc.database), smallEntities);
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())), WithoutTime(small));

    ASSERT_TRUE(doc.model.LoadModel(W(largePath.string()).c_str(), nullptr, false));
    EXPECT_EQ(EntitiesOf(*doc.database), largeEntities);
    ASSERT_TRUE(doc.model.SaveModel());
    // The added building read takes a handle of its own.
    EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())),
              ReplaceHandle(WithoutTime(large), annex, doc.database->AddedBuildings().at(0)->Handle()));
}

} // namespace
