// Model files of older format versions, kept in tests/fixtures/, load through their
// branches and save again as the current version.
//
// The fixtures were written once by the encoder of model_test_support.h (which follows the
// layout field by field, independently of the writer) from the specs below:
//   sys_model_tests --gtest_also_run_disabled_tests --gtest_filter='*WriteFixtures*'
// They are kept as files so that a change of the reader that breaks old files shows.
#include <gtest/gtest.h>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/tests/model_test_support.h"

namespace {

using namespace modeltest;

const fs::path kFixtures = MODEL_FIXTURE_DIR;

// Version 1: no stock lengths, joint kinds, anchorage records, building names or added
// buildings, no linked floors.
ImageSpec Version1() {
    ImageSpec spec;
    spec.magic = "RARO01";
    spec.settings.seismicGrade = 3;
    spec.settings.covers[0] = 50;
    FloorSpec ground = Floor(Handle(1, 2, 0x111), L"基础层", {Handle(1, 4, 0x222), Handle(1, 5, 0x333)});
    ground.elevation = -2000;
    ground.height = 2000;
    spec.defaultFloors = {ground, Floor(Handle(1, 3, 0x444), L"1层", {Handle(1, 6, 0x555)})};
    spec.classes = {{1, "ZrLine2d"}, {2, "ZrCircle"}};
    spec.records = {{Handle(1, 4, 0x222), 1, LineBody(0, 0, 6000, 0)},
                    {Handle(1, 5, 0x333), 2, CircleBody(3000, 0, 400.0f)},
                    {Handle(1, 6, 0x555), 1, LineBody(0, 0, 0, 6000)}};
    return spec;
}

// Version 4: the custom anchorage records, still no building names and no added buildings.
ImageSpec Version4() {
    ImageSpec spec = Version1();
    spec.magic = "RARO04";
    spec.settings.defaultStockLength = 12000;
    spec.settings.stockLengths = {{sys::GradeDiameter(3, 20), 9000}};
    spec.settings.defaultJointKinds = 0x0000000001020304ull;
    spec.settings.jointKinds = {{sys::GradeDiameter(3, 25), 0x0101010101ull}};
    spec.anchorages = {{'C', 3, 35, 40, 44}};
    return spec;
}

// Version 5: building names and added buildings, but no linked floors.
ImageSpec Version5() {
    ImageSpec spec = Version4();
    spec.magic = "RARO05";
    spec.defaultName = L"主楼";
    BuildingSpec annex;
    annex.handle = Handle(1, 7, 0x666);
    annex.name = L"附楼";
    annex.x = 25000.0;
    annex.y = 1000.0;
    annex.angle = 0.25f;
    annex.floors = {Floor(Handle(1, 8, 0x777), L"附楼1层", {Handle(1, 9, 0x888)})};
    spec.buildings = {annex};
    spec.records.push_back({Handle(1, 9, 0x888), 2, CircleBody(25000, 0, 250.0f)});
    return spec;
}

TEST(ModelFixtures, DISABLED_WriteFixtures) {
    RegisterClasses();
    fs::create_directories(kFixtures);
    PutFile(kFixtures / "model_v1.raro", Encode(Version1()));
    PutFile(kFixtures / "model_v4.raro", Encode(Version4()));
    PutFile(kFixtures / "model_v5.raro", Encode(Version5()));
    // The current version, as this build's writer wrote the rich test model.
    TestDocument doc(fs::temp_directory_path());
    BuildRichModel(doc);
    sys::FileStream image;
    doc.model.WriteModel(image);
    PutFile(kFixtures / "model_v6_rich.raro", Image(image));
}

class OldVersionTest : public ModelTest {
protected:
    // Loads a fixture into a fresh project as its model file.
    void LoadFixture(TestDocument& doc, const char* name) {
        const Bytes bytes = FileBytes(kFixtures / name);
        ASSERT_FALSE(bytes.empty()) << name;
        PutFile(doc.ModelFilePath(), bytes);
        ASSERT_TRUE(doc.Load());
        EXPECT_TRUE(doc.shown.empty());
    }
    // Saves as the current version, loads that, and saves to the same bytes again.
    void ExpectCurrentVersionRoundTrip(TestDocument& doc) {
        ASSERT_TRUE(doc.model.SaveModel());
        const Bytes saved = FileBytes(doc.ModelFilePath());
        EXPECT_EQ(std::string(saved.begin(), saved.begin() + 6), "RARO06");
        TestDocument again(doc.project);
        ASSERT_TRUE(again.Load());
        EXPECT_EQ(again.CurrentImage(),
                  WithBuildingHandlesOf(doc.CurrentImage(), *doc.database, *again.database));
    }
    void ExpectCommonFloors(sys::InDatabase& db) {
        sys::InFloors& main = db.DefaultBuilding();
        ASSERT_EQ(main.Floors().size(), 2u);
        EXPECT_EQ(main.Floors()[0], Handle(1, 2, 0x111));
        EXPECT_EQ(db.CurrentFloorId(), Handle(1, 2, 0x111));
        sys::InBlockTable* ground = FloorAt(db, main, 0);
        EXPECT_EQ(ground->Name(), L"基础层");
        EXPECT_EQ(ground->ElevationField(), -2000);
        EXPECT_EQ(ground->Height(), 2000);
        EXPECT_TRUE(ground->LinkedFloors().empty());
        auto* line = dynamic_cast<sys::ZrLine2d*>(db.GetObject(Handle(1, 4, 0x222)));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->End().x, 6000.0);
        EXPECT_EQ(line->BlockId(), ground->Handle());
        auto* circle = dynamic_cast<sys::ZrCircle*>(db.GetObject(Handle(1, 5, 0x333)));
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->Radius(), 400.0);
        EXPECT_NE(db.GetObject(Handle(1, 6, 0x555)), nullptr);
    }
};

TEST_F(OldVersionTest, Version1GivesDefaultsForWhatItDoesNotHold) {
    TestDocument doc(dir_ / "v1");
    // Values the file does not hold are replaced, not kept from before.
    doc.settings.defaultStockLength = 1;
    doc.settings.stockLengths = {{sys::GradeDiameter(1, 8), 1}};
    doc.settings.jointKinds = {{sys::GradeDiameter(1, 8), 1}};
    doc.settings.defaultJointKinds = 99;
    doc.anchorages = {{'A', 1, 20, 1, 1}};
    LoadFixture(doc, "model_v1.raro");
    EXPECT_EQ(doc.settings.seismicGrade, 3);
    EXPECT_EQ(doc.settings.covers[0], 50);
    EXPECT_EQ(doc.settings.defaultStockLength, 9000);
    EXPECT_TRUE(doc.settings.stockLengths.empty());
    EXPECT_EQ(doc.settings.defaultJointKinds, 0u);
    EXPECT_TRUE(doc.settings.jointKinds.empty());
    EXPECT_TRUE(doc.anchorages.empty());
    EXPECT_TRUE(doc.database->AddedBuildings().empty());
    EXPECT_EQ(std::wstring(doc.database->DefaultBuilding().Name()), L"");
    EXPECT_EQ(doc.database->DefaultBuilding().View().scale, 2.0);
    ExpectCommonFloors(*doc.database);
    ExpectCurrentVersionRoundTrip(doc);
}

TEST_F(OldVersionTest, Version4HasAnchorageRecordsButNoBuildings) {
    TestDocument doc(dir_ / "v4");
    LoadFixture(doc, "model_v4.raro");
    EXPECT_EQ(doc.settings.defaultStockLength, 12000);
    ASSERT_EQ(doc.settings.stockLengths.size(), 1u);
    EXPECT_EQ(doc.settings.stockLengths[0].length, 9000);
    EXPECT_EQ(doc.settings.defaultJointKinds, 0x01020304u);
    ASSERT_EQ(doc.settings.jointKinds.size(), 1u);
    ASSERT_EQ(doc.anchorages.size(), 1u);
    EXPECT_EQ(doc.anchorages[0].steelLetter, 'C');
    EXPECT_EQ(doc.anchorages[0].seismicGrade, 3);
    EXPECT_EQ(doc.anchorages[0].concreteGrade, 35);
    EXPECT_EQ(doc.anchorages[0].factorSmall, 40);
    EXPECT_EQ(doc.anchorages[0].factorLarge, 44);
    EXPECT_TRUE(doc.database->AddedBuildings().empty());
    EXPECT_EQ(std::wstring(doc.database->DefaultBuilding().Name()), L"");
    ExpectCommonFloors(*doc.database);
    ExpectCurrentVersionRoundTrip(doc);
}

TEST_F(OldVersionTest, Version5HasBuildingsButNoLinkedFloors) {
    TestDocument doc(dir_ / "v5");
    LoadFixture(doc, "model_v5.raro");
    sys::InDatabase& db = *doc.database;
    EXPECT_EQ(std::wstring(db.DefaultBuilding().Name()), L"主楼");
    ExpectCommonFloors(db);
    ASSERT_EQ(db.AddedBuildings().size(), 1u);
    sys::InFloors& annex = *db.AddedBuildings()[0];
    EXPECT_EQ(std::wstring(annex.Name()), L"附楼");
    EXPECT_EQ(annex.OffsetX(), 25000.0);
    EXPECT_EQ(annex.Angle(), 0.25f);
    EXPECT_EQ(annex.View().centre.z, 30.0);
    ASSERT_EQ(annex.Floors().size(), 1u);
    EXPECT_EQ(annex.Floors()[0], Handle(1, 8, 0x777));
    auto* circle = dynamic_cast<sys::ZrCircle*>(db.GetObject(Handle(1, 9, 0x888)));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->BlockId(), Handle(1, 8, 0x777));
    ExpectCurrentVersionRoundTrip(doc);
}

// A file this version wrote reads back and is written again byte for byte (but for the
// added building's handle and the time).
TEST_F(OldVersionTest, Version6FileOfThisWriterWritesBackTheSame) {
    TestDocument doc(dir_ / "v6");
    LoadFixture(doc, "model_v6_rich.raro");
    sys::InDatabase& db = *doc.database;
    EXPECT_EQ(std::wstring(db.DefaultBuilding().Name()), L"主楼");
    ASSERT_EQ(db.AddedBuildings().size(), 1u);
    EXPECT_EQ(std::wstring(db.AddedBuildings()[0]->Name()), L"裙房");
    EXPECT_EQ(FloorAt(db, *db.AddedBuildings()[0], 0)->LinkedFloors().size(), 1u);
    const Bytes kept = FileBytes(kFixtures / "model_v6_rich.raro");
    // The file's building handle: the 8 bytes after the default building's name and count.
    sys::FileStream written;
    doc.model.WriteModel(written);
    Bytes image = Image(written);
    ASSERT_EQ(image.size(), kept.size());
    std::size_t differ = 0;
    for (std::size_t i = 14; i < image.size(); ++i)
        differ += image[i] != kept[i];
    EXPECT_LE(differ, 8u); // at most the bytes of the added building's handle
}

TEST_F(OldVersionTest, NewerVersionIsReadAsVersion6AndTheOldMagicAsWell) {
    for (const char* magic : {"RARO07", "RARO99", "MDIN06"}) {
        ImageSpec spec = Version5();
        spec.magic = magic;
        TestDocument doc(dir_ / magic);
        PutFile(doc.ModelFilePath(), Encode(spec));
        ASSERT_TRUE(doc.Load()) << magic;
        EXPECT_EQ(doc.database->AddedBuildings().size(), 1u) << magic;
    }
}

} // namespace
