// Objects of a class that no loaded module knows (a plug-in missing or damaged): kept as they
// were read, written back unchanged by every save, read whole again once the module is
// there, told once, and left alone by everything that draws, lists or edits entities.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/classes/class_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/draw_stream_hash.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/model/tests/model_test_support.h"

namespace {

using namespace modeltest;

// The rich model has a member and two bars of the test module on each of its four filled floors.
constexpr int kMembers = 4;
constexpr int kBars = 8;

const wchar_t kTestModuleMissing[] = L"工程中有 12 个对象不能显示（其程序模块未加载或不认识其类型），保存工程时原样保留：\n"
                                     L"TESTMOD:TestBar 8 个（未加载程序模块 TESTMOD）\n"
                                     L"TESTMOD:TestBeam 4 个（未加载程序模块 TESTMOD）";

class UnreadTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        writer_ = std::make_unique<TestDocument>(dir_ / "p");
        BuildRichModel(*writer_);
        ASSERT_TRUE(writer_->model.SaveModel());
        original_ = FileBytes(writer_->ModelFilePath());
    }

    // The rich model read with the test module's classes forgotten (the module not loaded).
    std::unique_ptr<TestDocument> ReadWithoutTheModule() {
        sys::ForgetClassModule("TESTMOD");
        auto doc = std::make_unique<TestDocument>(dir_ / "p");
        EXPECT_TRUE(doc->Load());
        return doc;
    }

    // The records of the original file of the test module's classes.
    std::vector<StoredRecord> ModuleRecords() const {
        std::vector<StoredRecord> out;
        for (const StoredRecord& r : StoredRecords(original_))
            if (r.classText.rfind("TESTMOD:", 0) == 0) out.push_back(r);
        return out;
    }

    static const sys::ZrUnreadObject* Kept(sys::InDatabase& db, std::uint64_t handle) {
        const sys::HandledObject* object = db.Lookup(handle);
        return sys::IsUnreadObject(object) ? static_cast<const sys::ZrUnreadObject*>(object) : nullptr;
    }

    // The rich model, as it was written.
    std::unique_ptr<TestDocument> writer_;
    Bytes original_;
};

TEST_F(UnreadTest, RecordsOfAModuleNotLoadedAreKeptSavedAsTheyWereAndReadWholeOnceItIs) {
    std::unique_ptr<TestDocument> doc = ReadWithoutTheModule();
    ASSERT_EQ(doc->shown.size(), 1u);
    EXPECT_EQ(doc->shown[0].text, kTestModuleMissing);
    EXPECT_EQ(doc->shown[0].caption, L"打开文件");

    const std::vector<StoredRecord> records = ModuleRecords();
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kMembers + kBars));
    for (const StoredRecord& r : records) {
        const sys::ZrUnreadObject* kept = Kept(*doc->database, r.handle);
        ASSERT_NE(kept, nullptr) << r.classText;
        EXPECT_EQ(kept->ClassText(), r.classText);
        EXPECT_EQ(kept->Record(), r.body);
        EXPECT_STREQ(kept->ClassName(), "ZrUnreadObject");
        const auto* written = static_cast<const sys::Entity*>(writer_->database->Lookup(r.handle));
        EXPECT_EQ(kept->BlockId(), written->BlockId());
    }

    // Saved as they were, in their places; nothing failed, so nothing is kept aside.
    ASSERT_TRUE(doc->model.SaveModel());
    const Bytes saved = FileBytes(doc->ModelFilePath());
    EXPECT_EQ(StoredRecords(saved), StoredRecords(original_));
    EXPECT_EQ(WithoutTime(saved), WithoutTime(original_));
    for (const auto& entry : fs::directory_iterator(doc->ModelFilePath().parent_path()))
        EXPECT_EQ(entry.path().string().find("未读对象"), std::string::npos) << entry.path();

    // With the module loaded again, the objects are the members and bars that were written.
    RegisterClasses();
    TestDocument again(dir_ / "p");
    ASSERT_TRUE(again.Load());
    EXPECT_TRUE(again.shown.empty());
    for (const StoredRecord& r : records) {
        const sys::HandledObject* read = again.database->Lookup(r.handle);
        const sys::HandledObject* written = writer_->database->Lookup(r.handle);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(std::string(read->ClassName()), written->ClassName());
        if (r.classText == "TESTMOD:TestBeam") {
            EXPECT_EQ(static_cast<const TestBeam*>(read)->label, static_cast<const TestBeam*>(written)->label);
            EXPECT_EQ(static_cast<const TestBeam*>(read)->length, static_cast<const TestBeam*>(written)->length);
        } else {
            EXPECT_EQ(static_cast<const TestBar*>(read)->OwnerId(), static_cast<const TestBar*>(written)->OwnerId());
            EXPECT_EQ(static_cast<const TestBar*>(read)->count, static_cast<const TestBar*>(written)->count);
        }
    }
    EXPECT_EQ(again.CurrentImage(), WithoutTime(original_));
}

// A save made while the module is back (its classes registered after the read) gives a kept
// object's text the index of the registered class: one entry per text.
TEST_F(UnreadTest, AKeptTextAndTheRegisteredClassOfThatTextShareOneEntry) {
    std::unique_ptr<TestDocument> doc = ReadWithoutTheModule();
    RegisterClasses();
    sys::InDatabase& db = *doc->database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    auto beam = std::make_unique<TestBeam>();
    beam->label = L"KL2";
    const std::uint64_t added = AddEntity(db, floor, std::move(beam))->Handle();
    ASSERT_TRUE(doc->model.SaveModel());

    const std::vector<StoredRecord> saved = StoredRecords(FileBytes(doc->ModelFilePath()));
    std::uint16_t beamIndex = 0;
    for (const StoredRecord& r : saved) {
        if (r.classText != "TESTMOD:TestBeam") continue;
        if (beamIndex == 0) beamIndex = r.index;
        EXPECT_EQ(r.index, beamIndex) << r.handle;
    }
    TestDocument again(dir_ / "p");
    ASSERT_TRUE(again.Load());
    EXPECT_TRUE(again.shown.empty());
    ASSERT_TRUE(again.database->Lookup(added)->IsKindOf(&TestBeam::ClassDesc));
    EXPECT_EQ(static_cast<TestBeam*>(again.database->Lookup(added))->label, L"KL2");
}

TEST_F(UnreadTest, ErasingAFloorOrABuildingTakesItsKeptObjects) {
    std::unique_ptr<TestDocument> doc = ReadWithoutTheModule();
    sys::InDatabase& db = *doc->database;
    std::vector<std::uint64_t> onFirst, inAnnex;
    for (const StoredRecord& r : ModuleRecords()) {
        const std::uint64_t floor = Kept(db, r.handle)->BlockId();
        if (floor == db.DefaultBuilding().Floors()[0]) onFirst.push_back(r.handle);
        if (std::count(db.AddedBuildings()[0]->Floors().begin(), db.AddedBuildings()[0]->Floors().end(), floor))
            inAnnex.push_back(r.handle);
    }
    ASSERT_EQ(onFirst.size(), 3u);
    ASSERT_EQ(inAnnex.size(), 6u);
    db.DefaultBuilding().RemoveFloor(db.DefaultBuilding().Floors()[0]);
    db.RemoveBuilding(db.AddedBuildings()[0]);
    for (std::uint64_t h : onFirst)
        EXPECT_EQ(db.Lookup(h), nullptr);
    for (std::uint64_t h : inAnnex)
        EXPECT_EQ(db.Lookup(h), nullptr);

    // The save holds the three kept on the floor that is left, and reads back whole.
    ASSERT_TRUE(doc->model.SaveModel());
    int module = 0;
    for (const StoredRecord& r : StoredRecords(FileBytes(doc->ModelFilePath())))
        module += r.classText.rfind("TESTMOD:", 0) == 0;
    EXPECT_EQ(module, 3);
    RegisterClasses();
    sys::ModelImage image;
    const Bytes saved = FileBytes(doc->ModelFilePath());
    sys::MemoryStream stream(saved.data(), static_cast<std::uint32_t>(saved.size()));
    ASSERT_EQ(sys::ReadModelImage(stream, false, nullptr, nullptr, image),
              sys::ModelReadResult::kRead);
    EXPECT_EQ(image.failedRecords, 0);
}

// Transactions, undo and copied floors copy objects through their own records: a kept object
// keeps its class text and bytes through all of them.
TEST_F(UnreadTest, CopiesThroughRecordsKeepTheClassTextAndTheBytes) {
    std::unique_ptr<TestDocument> doc = ReadWithoutTheModule();
    sys::InDatabase& db = *doc->database;
    const StoredRecord r = ModuleRecords().front();
    const sys::ZrUnreadObject* kept = Kept(db, r.handle);
    ASSERT_NE(kept, nullptr);

    std::unique_ptr<sys::HandledObject> clone(sys::CloneBySerialising(kept, nullptr));
    ASSERT_TRUE(sys::IsUnreadObject(clone.get()));
    EXPECT_TRUE(kept->IsEqual(clone.get()));
    EXPECT_EQ(static_cast<sys::ZrUnreadObject*>(clone.get())->Record(), r.body);

    sys::Transaction* t = db.BeginTransaction();
    sys::HandledObject* copy = t->GetObject(r.handle, true);
    ASSERT_TRUE(sys::IsUnreadObject(copy));
    EXPECT_EQ(static_cast<sys::ZrUnreadObject*>(copy)->ClassText(), r.classText);
    EXPECT_EQ(static_cast<sys::ZrUnreadObject*>(copy)->Record(), r.body);
    copy->SetErased();
    t->Commit();
    EXPECT_TRUE(db.Lookup(r.handle)->IsErased());
    ASSERT_TRUE(db.Undo());
    kept = Kept(db, r.handle);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->IsErased());
    EXPECT_EQ(kept->ClassText(), r.classText);
    EXPECT_EQ(kept->Record(), r.body);

    // A building made from the default one copies its floors' members but not the kept
    // objects: one may be a bar or name the template's bars, which a copy would tie to the
    // copied floor once the module is back. The template's floor keeps them.
    const sys::InBlockTable* source = FloorAt(db, db.DefaultBuilding(), 0);
    std::size_t before = 0;
    for (const sys::EntityTable& e : source->Entries())
        if (Kept(db, e.handle)) ++before;
    ASSERT_GT(before, 0u);
    sys::InFloors* copyBuilding = db.AddBuilding(L"复制楼", &db.DefaultBuilding());
    ASSERT_NE(copyBuilding, nullptr);
    std::size_t copied = 0;
    for (const sys::EntityTable& e : FloorAt(db, *copyBuilding, 0)->Entries())
        if (Kept(db, e.handle)) ++copied;
    EXPECT_EQ(copied, 0u);
    std::size_t still = 0;
    for (const sys::EntityTable& e : FloorAt(db, db.DefaultBuilding(), 0)->Entries())
        if (Kept(db, e.handle)) ++still;
    EXPECT_EQ(still, before);
}

class CountingRows : public sys::EntityPropertyList {
public:
    void Add(const wchar_t*, const wchar_t*, const sys::Variant*, const wchar_t*, const wchar_t*) override { ++rows; }
    int rows = 0;
};

// A kept object is no member and no bar, the display filter does not list it, and it draws,
// shows and takes nothing: it does not stand for its class anywhere.
TEST_F(UnreadTest, NothingListsDrawsOrEditsAKeptObject) {
    std::unique_ptr<TestDocument> doc = ReadWithoutTheModule();
    sys::InDatabase& db = *doc->database;
    RegisterClasses(); // what the filter would list if the objects passed for their classes
    sys::ClassFilterMap filter;
    db.DefaultBuilding().CollectClasses(filter, true);
    EXPECT_FALSE(filter.empty());
    for (const char* name : {"ZrUnreadObject", "TestBeam", "TestBar"})
        EXPECT_EQ(filter.count(name), 0u) << name;

    for (const StoredRecord& r : ModuleRecords()) {
        auto* kept = static_cast<sys::ZrUnreadObject*>(db.Lookup(r.handle));
        ASSERT_TRUE(sys::IsUnreadObject(kept));
        EXPECT_TRUE(sys::IsEntityObject(kept));
        EXPECT_FALSE(sys::IsRebarOwner(kept));
        EXPECT_FALSE(sys::IsBar(kept));
        EXPECT_EQ(kept->DisplayName(), nullptr);
        sys::DrawStreamHash drawn(0, 0);
        const std::uint64_t nothing = drawn.Value();
        kept->WorldDraw(&drawn, 0);
        kept->DrawInPenColor(&drawn, nullptr);
        EXPECT_EQ(drawn.Value(), nothing);
        CountingRows rows;
        kept->GetProperties(&rows);
        EXPECT_EQ(rows.rows, 0);
        sys::Variant colour = sys::Variant::FromUInt(0xFF);
        EXPECT_FALSE(kept->SetProperty(L"颜色", &colour));
    }
    // The entity clipboard's table names classes by descriptor: a kept object has none.
    sys::FileStream table;
    sys::ClassTableWriter classes;
    EXPECT_EQ(classes.IndexOf(db.Lookup(ModuleRecords().front().handle)->GetClassDesc(), table), 0);
}

// The record a copy carries: class text, count and bytes; one cut short or with a text the
// class table could not hold is refused.
TEST(UnreadObjectRecord, CarriesTheClassTextAndTheBytesAndRefusesWhatDoesNotFit) {
    const sys::ZrUnreadObject source("GRAVIK:CSlabClass", Bytes{1, 2, 3, 0, 255});
    sys::FileStream stream;
    source.Write(&stream);
    const Bytes record = Image(stream);
    Encoder expected;
    expected.Bytes8("GRAVIK:CSlabClass").I32(5).Raw("\x01\x02\x03\x00\xFF", 5);
    EXPECT_EQ(record, expected.data);

    sys::ZrUnreadObject read;
    stream.Seek(0);
    read.Read(&stream);
    EXPECT_EQ(read.ClassText(), "GRAVIK:CSlabClass");
    EXPECT_EQ(read.Record(), source.Record());
    EXPECT_TRUE(source.IsEqual(&read));
    const sys::ZrUnreadObject otherBytes("GRAVIK:CSlabClass", Bytes{1, 2, 3, 0, 254});
    const sys::ZrUnreadObject otherText("GRAVIK:CSlab", source.Record());
    EXPECT_FALSE(source.IsEqual(&otherBytes));
    EXPECT_FALSE(source.IsEqual(&otherText));

    const sys::ZrUnreadObject empty("", Bytes{});
    sys::FileStream second;
    empty.Write(&second);
    second.Seek(0);
    read.Read(&second);
    EXPECT_EQ(read.ClassText(), "");
    EXPECT_TRUE(read.Record().empty());

    Encoder longText;
    longText.Bytes8(std::string(256, 'T')).I32(0);
    Encoder huge;
    huge.Bytes8("X").I32(-1).Raw("abc", 3);
    for (const Bytes& bad : {Bytes(record.begin(), record.end() - 1), longText.data, huge.data}) {
        sys::MemoryStream view(bad.data(), static_cast<std::uint32_t>(bad.size()));
        sys::FileStream in;
        view.ReadSubStream(in, static_cast<std::uint32_t>(bad.size()));
        sys::ZrUnreadObject target;
        bool thrown = false;
        try {
            target.Read(&in);
        } catch (const char*) {
            thrown = true;
        }
        EXPECT_TRUE(thrown);
    }
}

TEST(UnreadObjectsText, NamesEachClassAndWhyTheMostObjectsFirst) {
    sys::RegisterClassModule(&TestBeam::ClassDesc, "TESTMOD");
    EXPECT_EQ(sys::UnreadObjectsText({{"TESTMOD:NoSuch", 2}, {"ABSENT:Thing", 5}, {"ZrFuture", 1}, {"", 1}}),
              L"工程中有 9 个对象不能显示（其程序模块未加载或不认识其类型），保存工程时原样保留：\n"
              L"ABSENT:Thing 5 个（未加载程序模块 ABSENT）\n"
              L"TESTMOD:NoSuch 2 个（程序模块 TESTMOD 不认识此类型）\n"
              L"ZrFuture 1 个（本程序不认识此类型）\n"
              L"（空类型名） 1 个（本程序不认识此类型）");

    // A class this program knows: its records did not read as it.
    EXPECT_EQ(sys::UnreadObjectsText({{"TESTMOD:TestBeam", 2}}),
              L"工程中有 2 个对象不能显示（其记录与其类型不符），保存工程时原样保留：\n"
              L"TESTMOD:TestBeam 2 个（记录与此类型不符）");
    EXPECT_EQ(sys::UnreadObjectsText({{"ABSENT:Thing", 1}, {"TESTMOD:TestBeam", 2}}),
              L"工程中有 3 个对象不能显示（其程序模块未加载、不认识其类型或其记录与其类型不符），保存工程时原样保留：\n"
              L"TESTMOD:TestBeam 2 个（记录与此类型不符）\n"
              L"ABSENT:Thing 1 个（未加载程序模块 ABSENT）");

    // Twelve classes: the ten with the most objects, then how many there are.
    std::vector<sys::UnreadClassCount> many;
    for (int i = 1; i <= 12; ++i)
        many.push_back({"ABSENT:C" + std::to_string(i), static_cast<std::uint32_t>(i)});
    const std::wstring text = sys::UnreadObjectsText(many);
    std::wstring expected = L"工程中有 78 个对象不能显示（其程序模块未加载或不认识其类型），保存工程时原样保留：";
    for (int i = 12; i >= 3; --i)
        expected += L"\nABSENT:C" + std::to_wstring(i) + L" " + std::to_wstring(i) + L" 个（未加载程序模块 ABSENT）";
    expected += L"\n等 12 类";
    EXPECT_EQ(text, expected);
}

} // namespace
