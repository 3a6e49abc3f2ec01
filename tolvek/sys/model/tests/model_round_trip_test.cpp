// Saving and loading whole models: every stored class, two buildings, the design values and
// the view; what the writer leaves out; per-object errors on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/model/tests/model_test_support.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using namespace modeltest;

void ExpectSameSettings(const sys::DesignSettings& a, const sys::DesignSettings& b) {
    EXPECT_EQ(a.seismicGrade, b.seismicGrade);
    EXPECT_EQ(a.concreteGrades, b.concreteGrades);
    EXPECT_EQ(a.covers, b.covers);
    EXPECT_EQ(a.lengthRounding, b.lengthRounding);
    EXPECT_EQ(a.countRounding, b.countRounding);
    EXPECT_EQ(a.weldLengths, b.weldLengths);
    EXPECT_EQ(a.jointAdjustments, b.jointAdjustments);
    EXPECT_EQ(a.bendAdjustments, b.bendAdjustments);
    EXPECT_EQ(a.defaultStockLength, b.defaultStockLength);
    ASSERT_EQ(a.stockLengths.size(), b.stockLengths.size());
    for (std::size_t i = 0; i < a.stockLengths.size(); ++i) {
        EXPECT_EQ(a.stockLengths[i].spec.grade, b.stockLengths[i].spec.grade);
        EXPECT_EQ(a.stockLengths[i].spec.diameter, b.stockLengths[i].spec.diameter);
        EXPECT_EQ(a.stockLengths[i].length, b.stockLengths[i].length);
    }
    EXPECT_EQ(a.defaultJointKinds, b.defaultJointKinds);
    ASSERT_EQ(a.jointKinds.size(), b.jointKinds.size());
    for (std::size_t i = 0; i < a.jointKinds.size(); ++i)
        EXPECT_EQ(a.jointKinds[i].kinds, b.jointKinds[i].kinds);
}

std::vector<std::string> ClassesOnFloor(sys::InDatabase& db, const sys::InBlockTable& floor) {
    std::vector<std::string> names;
    for (const sys::EntityTable& e : floor.Entries()) {
        const sys::HandledObject* o = db.GetObject(e.handle);
        names.push_back(o ? o->ClassName() : "-");
    }
    return names;
}

TEST_F(ModelTest, RichModelSavesLoadsAndSavesAgainToIdenticalBytes) {
    TestDocument doc(dir_ / "项目");
    BuildRichModel(doc);
    doc.partitionsChanged = true;
    doc.changedSinceBackup = true;
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_TRUE(doc.shown.empty());
    EXPECT_FALSE(doc.changedSinceBackup);
    EXPECT_FALSE(doc.partitionsChanged);
    EXPECT_TRUE(fs::exists(doc.project / "楼层" / "Partition.data"));
    const Bytes first = FileBytes(doc.ModelFilePath());
    ASSERT_EQ(std::string(first.begin(), first.begin() + 6), "RARO06");
    // Nothing but the model and the partitions is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(doc.project / "楼层"), fs::directory_iterator()), 2);

    TestDocument loaded(dir_ / "项目");
    loaded.changedSinceBackup = loaded.partitionsChanged = true;
    ASSERT_TRUE(loaded.Load());
    EXPECT_TRUE(loaded.shown.empty());
    EXPECT_EQ(loaded.toolsEnded, 1);
    EXPECT_FALSE(loaded.changedSinceBackup);
    EXPECT_FALSE(loaded.partitionsChanged);

    sys::InDatabase& db = *loaded.database;
    sys::InFloors& main = db.DefaultBuilding();
    EXPECT_EQ(std::wstring(main.Name()), L"主楼");
    ASSERT_EQ(main.Floors().size(), 4u);
    EXPECT_EQ(db.CurrentFloorId(), main.Floors().front());
    EXPECT_EQ(FloorAt(db, main, 0)->ElevationField(), -1500);
    EXPECT_EQ(FloorAt(db, main, 1)->ElevationField(), 1500); // stored running elevation
    EXPECT_EQ(FloorAt(db, main, 2)->RepeatCount(), 3);
    EXPECT_EQ(FloorAt(db, main, 1)->SeismicGrade(), 2);
    EXPECT_EQ(FloorAt(db, main, 1)->ConcreteGrades()[2], 35);
    EXPECT_EQ(main.View().scale, 12.5);
    EXPECT_EQ(main.View().matrix.m[3][0], -4000.0);
    const std::vector<std::string> every = {"ZrLine2d",   "ZrLine3d",       "ZrText",   "ZrMText", "ZrCircle",
                                            "ZrAxisGrid", "ZrMoldPolyline", "TestBeam", "TestBar", "TestBar"};
    EXPECT_EQ(ClassesOnFloor(db, *FloorAt(db, main, 0)), every);
    EXPECT_EQ(ClassesOnFloor(db, *FloorAt(db, main, 1)), every);

    ASSERT_EQ(db.AddedBuildings().size(), 1u);
    sys::InFloors& annex = *db.AddedBuildings()[0];
    EXPECT_EQ(std::wstring(annex.Name()), L"裙房");
    EXPECT_EQ(annex.OffsetX(), 30000.0);
    EXPECT_EQ(annex.OffsetY(), -5000.0);
    EXPECT_EQ(annex.Angle(), 0.5f);
    EXPECT_EQ(annex.View().scale, 3.25);
    ASSERT_EQ(annex.Floors().size(), 2u);
    sys::InBlockTable* a1 = FloorAt(db, annex, 0);
    EXPECT_EQ(a1->Name(), L"裙房1层");
    EXPECT_EQ(a1->Building(), &annex);
    EXPECT_EQ(a1->LinkedFloors(), std::vector<std::uint64_t>{main.Floors().at(1)});
    EXPECT_EQ(ClassesOnFloor(db, *a1), every);

    // Relinked: entities know their floor, bars are listed cached and hidden.
    for (const sys::EntityTable& e : a1->Entries()) {
        auto* entity = static_cast<sys::Entity*>(db.GetObject(e.handle));
        EXPECT_EQ(entity->BlockId(), a1->Handle());
        EXPECT_EQ(e.flags, sys::IsBar(entity) ? sys::kBarEntryFlags : 0);
    }
    auto* beam = static_cast<TestBeam*>(db.GetObject(a1->Entries()[7].handle));
    auto* bar = static_cast<TestBar*>(db.GetObject(a1->Entries()[9].handle));
    EXPECT_EQ(beam->label, L"KL1(2)");
    EXPECT_EQ(bar->OwnerId(), beam->Handle());
    EXPECT_EQ(bar->count, 5);

    ExpectSameSettings(loaded.settings, doc.settings);
    ASSERT_EQ(loaded.anchorages.size(), 2u);
    EXPECT_EQ(loaded.anchorages[0].steelLetter, 'C');
    EXPECT_EQ(loaded.anchorages[0].seismicGrade, 2);
    EXPECT_EQ(loaded.anchorages[0].concreteGrade, 30);
    EXPECT_EQ(loaded.anchorages[0].factorSmall, 37);
    EXPECT_EQ(loaded.anchorages[0].factorLarge, 41);

    ASSERT_TRUE(loaded.model.SaveModel());
    // The added building is stored under a handle of its own (see the report on the
    // database's missing put-building operation); everything else is byte for byte.
    const Bytes expected = ReplaceHandle(first, doc.database->AddedBuildings()[0]->Handle(), annex.Handle());
    EXPECT_EQ(WithoutTime(FileBytes(loaded.ModelFilePath())), WithoutTime(expected));
}

TEST_F(ModelTest, SettingsOnlyReadTakesTheSettingsAndLeavesTheModel) {
    TestDocument source(dir_ / "源");
    BuildRichModel(source);
    ASSERT_TRUE(source.model.SaveModel());

    TestDocument doc(dir_ / "目标");
    sys::InDatabase* before = doc.database.get();
    const Bytes image = doc.CurrentImage();
    ASSERT_TRUE(doc.model.LoadModel(source.ModelPathW().c_str(), nullptr, true));
    ExpectSameSettings(doc.settings, source.settings);
    EXPECT_EQ(doc.anchorages.size(), 2u);
    EXPECT_EQ(doc.database.get(), before);
    EXPECT_EQ(doc.toolsEnded, 0);
    // Nothing but the settings changed: with them put back, the image is the same.
    doc.settings = sys::DesignSettings();
    doc.anchorages.clear();
    EXPECT_EQ(doc.CurrentImage(), image);
}

TEST_F(ModelTest, WhileViewsAreStackedTheSavedPlanViewIsStored) {
    TestDocument doc(dir_ / "p");
    doc.database->DefaultBuilding().View().scale = 5.0;
    doc.savedPlanView.scale = 7.0;
    const auto scaleIn = [](const Bytes& image) {
        double scale = 0.0;
        std::memcpy(&scale, image.data() + 14 + 128, 8);
        return scale;
    };
    EXPECT_EQ(scaleIn(doc.CurrentImage()), 5.0);
    doc.viewStack.push_back(sys::ViewState());
    EXPECT_EQ(scaleIn(doc.CurrentImage()), 7.0);
}

// The writer's choices, read back through the reader.
class WriterTest : public ModelTest {
protected:
    sys::ModelImage ReadBack(TestDocument& doc) {
        sys::FileStream s;
        doc.model.WriteModel(s);
        sys::ModelImage image;
        EXPECT_EQ(sys::ReadModelImage(s, false, nullptr, nullptr, image),
                  sys::ModelReadResult::kRead);
        return image;
    }
};

TEST_F(WriterTest, ObjectsOfUnmappedClassesAreNeitherNumberedNorWritten) {
    TestDocument doc(dir_ / "p");
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    AddEntity(db, floor, std::make_unique<LocalEntity>());
    const Bytes image = doc.CurrentImage();
    // The tail: first marker, length word 4, K = 0, second marker, N = 0.
    Encoder tail;
    tail.Raw(kMarker, 16).I32(4).I32(0);
    Bytes second(kMarker, kMarker + 16);
    second[0]++;
    tail.Append(second).I32(0);
    ASSERT_GE(image.size(), tail.data.size());
    EXPECT_TRUE(std::equal(tail.data.begin(), tail.data.end(), image.end() - tail.data.size()));
    // Its handle is still listed on the floor; nothing is stored under it.
    sys::ModelImage read = ReadBack(doc);
    sys::InFloors& main = read.database->DefaultBuilding();
    const auto* f = static_cast<sys::InBlockTable*>(read.database->Lookup(main.Floors()[0]));
    ASSERT_EQ(f->Entries().size(), 1u);
    EXPECT_EQ(read.database->Lookup(f->Entries()[0].handle), nullptr);
}

TEST_F(WriterTest, BarOfAnErasedMemberIsListedButNotWritten) {
    TestDocument doc(dir_ / "p");
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    TestBeam* beam = AddEntity(db, floor, std::make_unique<TestBeam>());
    auto made = std::make_unique<TestBar>();
    made->SetOwnerId(beam->Handle());
    TestBar* bar = AddEntity(db, floor, std::move(made));
    beam->SetErased();

    sys::ModelImage read = ReadBack(doc);
    const auto* f =
        static_cast<sys::InBlockTable*>(read.database->Lookup(read.database->DefaultBuilding().Floors()[0]));
    ASSERT_EQ(f->Entries().size(), 1u); // the erased member is not listed, its bar is
    EXPECT_EQ(f->Entries()[0].handle, bar->Handle());
    EXPECT_EQ(read.database->Lookup(bar->Handle()), nullptr);
}

// The first copy of a handle in an image (a floor list comes before the records) made another.
Bytes RenameFirst(Bytes image, std::uint64_t from, std::uint64_t to) {
    std::uint8_t pattern[8];
    std::memcpy(pattern, &from, 8);
    const auto at = std::search(image.begin(), image.end(), pattern, pattern + 8);
    if (at != image.end()) std::memcpy(&*at, &to, 8);
    return image;
}

// A bar is written while its member exists. A damaged file can hold the bar without its
// member: the member's record missing (here: a member of a class no module maps, listed but
// not written), or the record there but listed on no floor (its floor entry renamed), so that
// no save writes it. The read drops that bar (and the unlisted member) as failed records, so
// that the first save keeps the file aside, and the saved model saves again to the same bytes.
TEST_F(WriterTest, ABarReadWithoutItsMemberIsDroppedAndTheModelSavesAgainToTheSameBytes) {
    for (const bool memberRecordThere : {false, true}) {
        SCOPED_TRACE(memberRecordThere ? "the member on no floor" : "no record of the member");
        TestDocument doc(dir_ / (memberRecordThere ? "unlisted" : "missing"));
        sys::InDatabase& db = *doc.database;
        sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
        TestBeam* beam = AddEntity(db, floor, std::make_unique<TestBeam>());
        auto kept = std::make_unique<TestBar>();
        kept->SetOwnerId(beam->Handle());
        TestBar* keptBar = AddEntity(db, floor, std::move(kept));
        sys::Entity* gone = memberRecordThere ? static_cast<sys::Entity*>(AddEntity(db, floor, std::make_unique<TestBeam>()))
                                              : AddEntity(db, floor, std::make_unique<LocalEntity>());
        auto orphan = std::make_unique<TestBar>();
        orphan->SetOwnerId(gone->Handle());
        TestBar* orphanBar = AddEntity(db, floor, std::move(orphan));
        AddEntity(db, floor, std::make_unique<sys::ZrCircle>(sys::Point2d{5, 6}, 7.0));
        const std::uint64_t orphanHandle = orphanBar->Handle(), keptHandle = keptBar->Handle(),
                            beamHandle = beam->Handle(), goneHandle = gone->Handle();
        ASSERT_TRUE(doc.model.SaveModel());
        if (memberRecordThere)
            PutFile(doc.ModelFilePath(), RenameFirst(FileBytes(doc.ModelFilePath()), goneHandle, goneHandle + 0x10000));

        const Bytes original = FileBytes(doc.ModelFilePath());
        ASSERT_TRUE(doc.Load());
        EXPECT_EQ(doc.database->GetObject(goneHandle), nullptr);
        EXPECT_EQ(doc.database->GetObject(orphanHandle), nullptr);
        EXPECT_NE(doc.database->GetObject(keptHandle), nullptr);
        EXPECT_NE(doc.database->GetObject(beamHandle), nullptr);
        std::vector<sys::FailedRecordCount> expected{{L"读取对象 TestBar 时出错！", 1}};
        if (memberRecordThere) expected.insert(expected.begin(), {L"读取对象 TestBeam 时出错！", 1});
        ASSERT_EQ(doc.shown.size(), 1u);
        EXPECT_EQ(doc.shown[0].text, doc.FailedTold(expected));
        ASSERT_TRUE(doc.model.SaveModel());
        EXPECT_EQ(FileBytes(doc.KeptCopyPath()), original);
        const Bytes first = WithoutTime(FileBytes(doc.ModelFilePath()));
        ASSERT_TRUE(doc.Load());
        ASSERT_TRUE(doc.model.SaveModel());
        EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())), first);
    }
}

// A bar can name another bar as its member. Here the second's member is of a class no module maps
// (there while the model is open, never written), so the file holds both bars and neither member;
// the first bar comes first. The read drops the second and the first with it, in either order, and
// the model saves again to the same bytes.
TEST_F(WriterTest, ABarOwnedByADroppedBarIsDroppedToo) {
    TestDocument doc(dir_ / "p");
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    AddEntity(db, floor, std::make_unique<sys::ZrLine2d>(sys::Point2d{1, 2}, sys::Point2d{3, 4}));
    sys::Entity* local = AddEntity(db, floor, std::make_unique<LocalEntity>());
    TestBar* first = AddEntity(db, floor, std::make_unique<TestBar>());
    auto second = std::make_unique<TestBar>();
    second->SetOwnerId(local->Handle());
    TestBar* secondBar = AddEntity(db, floor, std::move(second));
    first->SetOwnerId(secondBar->Handle());
    const std::uint64_t firstHandle = first->Handle(), secondHandle = secondBar->Handle();
    ASSERT_TRUE(doc.model.SaveModel());

    ASSERT_TRUE(doc.Load());
    EXPECT_EQ(doc.database->GetObject(secondHandle), nullptr);
    EXPECT_EQ(doc.database->GetObject(firstHandle), nullptr);
    ASSERT_TRUE(doc.model.SaveModel());
    const Bytes saved = WithoutTime(FileBytes(doc.ModelFilePath()));
    ASSERT_TRUE(doc.Load());
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())), saved);
}

// A damaged file can give a record a handle with bits above the 56 that an id word keeps: the
// object answers to its low bits, and a bar so read is checked for its member like any other.
TEST_F(WriterTest, ABarWhoseRecordHandleHasHighBitsIsCheckedForItsMemberToo) {
    TestDocument doc(dir_ / "p");
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    AddEntity(db, floor, std::make_unique<sys::ZrLine2d>(sys::Point2d{1, 2}, sys::Point2d{3, 4}));
    sys::Entity* local = AddEntity(db, floor, std::make_unique<LocalEntity>());
    auto bar = std::make_unique<TestBar>();
    bar->SetOwnerId(local->Handle());
    const std::uint64_t barHandle = AddEntity(db, floor, std::move(bar))->Handle();
    ASSERT_TRUE(doc.model.SaveModel());
    // The floor list names the bar first, its record second.
    Bytes image = FileBytes(doc.ModelFilePath());
    std::uint8_t pattern[8];
    std::memcpy(pattern, &barHandle, 8);
    const auto listed = std::search(image.begin(), image.end(), pattern, pattern + 8);
    ASSERT_NE(listed, image.end());
    const auto record = std::search(listed + 8, image.end(), pattern, pattern + 8);
    ASSERT_NE(record, image.end());
    record[7] = 0xad;
    PutFile(doc.ModelFilePath(), image);

    ASSERT_TRUE(doc.Load());
    EXPECT_EQ(doc.database->GetObject(barHandle), nullptr) << "its member is not in the file";
    ASSERT_TRUE(doc.model.SaveModel());
    const Bytes saved = WithoutTime(FileBytes(doc.ModelFilePath()));
    ASSERT_TRUE(doc.Load());
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())), saved);
}

TEST_F(WriterTest, ObjectThatFailsToWriteIsLeftOutAndCounted) {
    TestDocument doc(dir_ / "p");
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    auto* line =
        AddEntity(db, floor, std::make_unique<sys::ZrLine2d>(sys::Point2d{1, 2}, sys::Point2d{3, 4}));
    AddEntity(db, floor, std::make_unique<UnwritableEntity>());
    auto* circle = AddEntity(db, floor, std::make_unique<sys::ZrCircle>(sys::Point2d{5, 6}, 7.0));

    sys::ModelImage read = ReadBack(doc);
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, L"写入对象 UnwritableEntity 时出错！");
    EXPECT_EQ(doc.shown[0].caption, L"保存文件");
    EXPECT_EQ(doc.shown[0].kind, sys::ModelMessageKind::kNotice);
    EXPECT_EQ(read.failedRecords, 0);
    EXPECT_NE(read.database->GetObject(line->Handle()), nullptr);
    EXPECT_NE(read.database->GetObject(circle->Handle()), nullptr);
    // The count word holds the two records written.
    const Bytes image = doc.CurrentImage();
    Bytes second(kMarker, kMarker + 16);
    second[0]++;
    const auto at = std::search(image.begin(), image.end(), second.begin(), second.end());
    ASSERT_NE(at, image.end());
    std::int32_t count = 0;
    std::memcpy(&count, &*(at + 16), 4);
    EXPECT_EQ(count, 2);
}

TEST_F(WriterTest, ObjectListedTwiceIsWrittenOnce) {
    TestDocument doc(dir_ / "p");
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    auto* line =
        AddEntity(db, floor, std::make_unique<sys::ZrLine2d>(sys::Point2d{1, 2}, sys::Point2d{3, 4}));
    FloorAt(db, db.DefaultBuilding(), 1)->Entries().push_back({0, line->Handle(), 0});
    sys::ModelImage read = ReadBack(doc);
    EXPECT_EQ(read.failedRecords, 0);
    EXPECT_NE(read.database->GetObject(line->Handle()), nullptr);
}

// A record of a class no module knows and one that does not read as its class are kept; one
// of an index the class table does not hold fails. All three are told in one message after the
// read, the failed one with the copy the first save keeps.
TEST_F(ModelTest, RecordsOfUnknownClassesAreKeptAndFailedOnesReported) {
    ImageSpec spec;
    spec.defaultFloors.push_back(Floor(Handle(1, 2, 5), L"1层",
                                       {Handle(1, 3, 1), Handle(1, 4, 1), Handle(1, 5, 1), Handle(1, 6, 1), Handle(1, 7, 1)}));
    spec.classes = {{1, "NOSUCH:Thing"}, {2, "ZrLine2d"}, {3, "TESTMOD:UnreadableEntity"}, {4, "ZrCircle"}};
    spec.records = {{Handle(1, 3, 1), 1, Bytes(40, 0xAB)},
                    {Handle(1, 4, 1), 2, LineBody(0, 0, 10, 10)},
                    {Handle(1, 5, 1), 3, Bytes{1}},
                    {Handle(1, 6, 1), 4, CircleBody(1, 2, 3.0f)},
                    {Handle(1, 7, 1), 9, CircleBody(4, 5, 6.0f)}};
    TestDocument doc(dir_ / "p");
    PutFile(doc.ModelFilePath(), Encode(spec));
    ASSERT_TRUE(doc.Load());
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text,
              doc.FailedTold({{L"读取对象 类型编号 9 时出错！", 1}}) +
                  L"\n\n工程中有 2 个对象不能显示（其程序模块未加载、不认识其类型或其记录与其类型不符），保存工程时原样保留：\n"
                  L"NOSUCH:Thing 1 个（未加载程序模块 NOSUCH）\n"
                  L"TESTMOD:UnreadableEntity 1 个（记录与此类型不符）");
    EXPECT_EQ(doc.shown[0].caption, L"打开文件");
    EXPECT_EQ(doc.shown[0].kind, sys::ModelMessageKind::kWarning);
    sys::InDatabase& db = *doc.database;
    EXPECT_TRUE(sys::IsUnreadObject(db.Lookup(Handle(1, 3, 1))));
    ASSERT_TRUE(sys::IsUnreadObject(db.Lookup(Handle(1, 5, 1))));
    EXPECT_EQ(static_cast<const sys::ZrUnreadObject*>(db.Lookup(Handle(1, 5, 1)))->Record(), Bytes{1});
    EXPECT_EQ(db.Lookup(Handle(1, 7, 1)), nullptr);
    ASSERT_NE(db.GetObject(Handle(1, 4, 1)), nullptr);
    auto* circle = static_cast<sys::ZrCircle*>(db.GetObject(Handle(1, 6, 1)));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Radius(), 3.0);
    EXPECT_EQ(circle->BlockId(), Handle(1, 2, 5));
}

// The progress is called once before the read and then at most every 50 ms, not per floor,
// class entry and record (model_progress_test.cpp): a read this short calls it once.
TEST_F(ModelTest, ProgressIsCalledBeforeTheReadAndNotPerRecord) {
    static int calls;
    calls = 0;
    TestDocument doc(dir_ / "p");
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    AddEntity(db, floor, std::make_unique<sys::ZrLine2d>());
    AddEntity(db, floor, std::make_unique<sys::ZrCircle>());
    ASSERT_TRUE(doc.model.SaveModel());
    TestDocument other(dir_ / "p");
    ASSERT_TRUE(other.model.LoadModel(
        other.ModelPathW().c_str(), [] { ++calls; }, false));
    EXPECT_EQ(calls, 1);
}

} // namespace
