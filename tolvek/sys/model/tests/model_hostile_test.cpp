// Damaged and hostile model files: each gives a clear error or the format's fallback, never
// a crash, and a failed load leaves the open model exactly as it was.
#include <gtest/gtest.h>

#include <random>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/model/tests/model_test_support.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using namespace modeltest;

class HostileTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        doc_ = std::make_unique<TestDocument>(dir_ / "工程");
        // The open model the bad files must not disturb.
        BuildRichModel(*doc_);
        before_ = doc_->CurrentImage();
        database_ = doc_->database.get();
    }

    // Loads bytes as the model file: false, one clear message, the model untouched.
    void ExpectRefused(const Bytes& bytes, const std::string& what) {
        SCOPED_TRACE(what);
        PutFile(doc_->ModelFilePath(), bytes);
        doc_->shown.clear();
        EXPECT_FALSE(doc_->Load());
        ASSERT_EQ(doc_->shown.size(), 1u);
        // The file, and what was wrong with it.
        EXPECT_EQ(doc_->shown[0].text.rfind(L"打开文件失败!\n" + doc_->ModelPathW() + L"\n", 0), 0u)
            << doc_->shown[0].text;
        EXPECT_GT(doc_->shown[0].text.size(), doc_->ModelPathW().size() + 10);
        EXPECT_EQ(doc_->shown[0].kind, sys::ModelMessageKind::kWarning);
        EXPECT_EQ(doc_->database.get(), database_);
        EXPECT_EQ(doc_->CurrentImage(), before_);
        // The settings did not change either (they are part of the image).
    }

    std::unique_ptr<TestDocument> doc_;
    Bytes before_;
    sys::InDatabase* database_ = nullptr;
};

// A small valid file to break: two floors, three records.
ImageSpec SmallModel() {
    ImageSpec spec;
    spec.settings.defaultStockLength = 6000;
    spec.settings.stockLengths = {{sys::GradeDiameter(2, 16), 8000}};
    spec.anchorages = {{'B', 1, 25, 30, 33}};
    spec.defaultFloors = {Floor(Handle(1, 2, 9), L"1层", {Handle(1, 4, 1), Handle(1, 5, 1)}),
                          Floor(Handle(1, 3, 9), L"2层", {Handle(1, 6, 1)})};
    spec.defaultName = L"楼";
    BuildingSpec annex;
    annex.handle = Handle(1, 7, 3);
    annex.name = L"附";
    annex.floors = {Floor(Handle(1, 8, 3), L"附1")};
    spec.buildings = {annex};
    spec.classes = {{1, "ZrLine2d"}, {2, "ZrCircle"}};
    spec.records = {{Handle(1, 4, 1), 1, LineBody(0, 0, 1, 1)},
                    {Handle(1, 5, 1), 2, CircleBody(0, 0, 5.0f)},
                    {Handle(1, 6, 1), 1, LineBody(2, 2, 3, 3)}};
    return spec;
}

// The offsets at which the object records begin, and the end of the last one.
std::vector<std::size_t> RecordBoundaries(const Bytes& image) {
    Bytes second(kMarker, kMarker + 16);
    second[0]++;
    const auto at = std::search(image.begin(), image.end(), second.begin(), second.end());
    std::vector<std::size_t> out;
    if (at == image.end()) return out;
    std::size_t p = static_cast<std::size_t>(at - image.begin()) + 16;
    out.push_back(p); // the count word
    std::int32_t n = 0;
    std::memcpy(&n, image.data() + p, 4);
    p += 4;
    for (std::int32_t i = 0; i < n; ++i) {
        out.push_back(p);
        std::int32_t r = 0;
        std::memcpy(&r, image.data() + p, 4);
        p += 4 + static_cast<std::size_t>(r);
    }
    return out;
}

TEST_F(HostileTest, SmallModelLoads) {
    PutFile(doc_->ModelFilePath(), Encode(SmallModel()));
    ASSERT_TRUE(doc_->Load());
    EXPECT_TRUE(doc_->shown.empty());
    EXPECT_EQ(doc_->database->AddedBuildings().size(), 1u);
}

// Every cut of a file, read in memory: nothing reads past the data and nothing is kept.
TEST_F(HostileTest, EveryPrefixOfAFileIsRefusedWithoutHarm) {
    const Bytes whole = Encode(SmallModel());
    for (std::size_t n = 0; n < whole.size(); ++n) {
        // Each cut in a block of its own size, so that a read past its end is one past the
        // block (which the address checks of the test build report).
        const Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        sys::MemoryStream cut(bytes.data(), static_cast<std::uint32_t>(n));
        sys::ModelImage image;
        const sys::ModelReadResult result =
            sys::ReadModelImage(cut, false, nullptr, nullptr, image);
        ASSERT_NE(result, sys::ModelReadResult::kRead) << n;
        ASSERT_EQ(image.database, nullptr);
    }
}

// The rich model cut at every record boundary and at random points.
TEST_F(HostileTest, RichFileCutAnywhereIsRefused) {
    ASSERT_TRUE(doc_->model.SaveModel());
    const Bytes whole = FileBytes(doc_->ModelFilePath());
    std::vector<std::size_t> cuts = RecordBoundaries(whole);
    ASSERT_GT(cuts.size(), 30u);
    std::mt19937 random(4711);
    for (int i = 0; i < 100; ++i)
        cuts.push_back(random() % whole.size());
    for (std::size_t n : cuts) {
        sys::MemoryStream cut(whole.data(), static_cast<std::uint32_t>(n));
        sys::ModelImage image;
        ASSERT_NE(sys::ReadModelImage(cut, false, nullptr, nullptr, image),
                  sys::ModelReadResult::kRead)
            << n;
    }
}

TEST_F(HostileTest, FilesCutAtRecordBoundariesAndInsideFieldsLeaveTheModel) {
    const Bytes whole = Encode(SmallModel());
    std::vector<std::size_t> cuts = RecordBoundaries(whole);
    ASSERT_EQ(cuts.size(), 4u);
    // Inside the header, the settings, the buildings block and the class table too.
    for (std::size_t n : {7u, 14u, 100u, 191u, 246u, 260u, 300u, 330u})
        cuts.push_back(n);
    for (std::size_t n : cuts)
        ExpectRefused(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n)),
                      "cut at " + std::to_string(n));
}

TEST_F(HostileTest, RandomDamageNeverCrashes) {
    ASSERT_TRUE(doc_->model.SaveModel());
    const Bytes whole = FileBytes(doc_->ModelFilePath());
    std::mt19937 random(12345);
    for (int i = 0; i < 100; ++i) {
        Bytes damaged = whole;
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int k = 0; k < flips; ++k)
            damaged[6 + random() % (damaged.size() - 6)] = static_cast<std::uint8_t>(random());
        sys::MemoryStream stream(damaged.data(), static_cast<std::uint32_t>(damaged.size()));
        sys::ModelImage image;
        sys::ReadModelImage(stream, false, nullptr, nullptr, image);
    }
}

TEST_F(HostileTest, WrongMagicIsNoModel) {
    for (const char* magic : {"RARX06", "RARO6x", "raro06", "PK\x03\x04\x00\x00"}) {
        ImageSpec spec = SmallModel();
        Bytes bytes = Encode(spec);
        std::memcpy(bytes.data(), magic, 6);
        ExpectRefused(bytes, magic);
    }
    // Missing and empty files are no model either: each is said for what it is.
    doc_->shown.clear();
    fs::remove(doc_->ModelFilePath());
    EXPECT_FALSE(doc_->Load());
    PutFile(doc_->ModelFilePath(), {});
    EXPECT_FALSE(doc_->Load());
    ASSERT_EQ(doc_->shown.size(), 2u);
    EXPECT_EQ(doc_->shown[0].text, L"文件不存在！\n" + doc_->ModelPathW());
    EXPECT_EQ(doc_->shown[1].text, L"打开文件失败!\n" + doc_->ModelPathW() + L"\n文件为空。");
    EXPECT_EQ(doc_->CurrentImage(), before_);
}

TEST_F(HostileTest, CountsBeyondTheFileAreRefused) {
    struct Case {
        const char* name;
        void (*apply)(ImageSpec&);
    };
    const Case cases[] = {
        {"records", [](ImageSpec& s) { s.recordCount = 1000000000; }},
        {"negative records", [](ImageSpec& s) { s.recordCount = -1; }},
        {"classes", [](ImageSpec& s) { s.classCount = 1000000000; }},
        {"negative classes", [](ImageSpec& s) { s.classCount = -5; }},
        {"entities of a floor", [](ImageSpec& s) { s.defaultFloors[0].entityCount = 1000000000; }},
        {"negative entities", [](ImageSpec& s) { s.defaultFloors[1].entityCount = -1; }},
        {"buildings", [](ImageSpec& s) { s.buildingCount = 1000000; }},
        {"negative buildings", [](ImageSpec& s) { s.buildingCount = INT32_MIN; }},
        {"stock rows", [](ImageSpec& s) { s.stockRowCount = 0x0FFFFFFF; }},
    };
    for (const Case& c : cases) {
        ImageSpec spec = SmallModel();
        c.apply(spec);
        ExpectRefused(Encode(spec), c.name);
    }
}

TEST_F(HostileTest, RecordLengthsThatDoNotFitAreRefused) {
    for (std::int32_t length : {-1, 0, 9, 0x7FFFFFFF}) {
        Bytes bytes = Encode(SmallModel());
        const std::size_t at = RecordBoundaries(bytes)[2];
        std::memcpy(bytes.data() + at, &length, 4);
        ExpectRefused(bytes, "record length " + std::to_string(length));
    }
}

TEST_F(HostileTest, MarkerMismatchKeepsTheOldModel) {
    for (int which = 0; which < 2; ++which) {
        Bytes bytes = Encode(SmallModel());
        Bytes marker(kMarker, kMarker + 16);
        marker[0] = static_cast<std::uint8_t>(marker[0] + which);
        const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
        ASSERT_NE(at, bytes.end());
        *(at + 15) ^= 0xFF;
        ExpectRefused(bytes, which == 0 ? "first marker" : "second marker");
    }
}

TEST_F(HostileTest, ClassTextOf300BytesIsRefused) {
    ImageSpec spec = SmallModel();
    spec.classes[1].second = "TESTMOD:" + std::string(292, 'X');
    ExpectRefused(Encode(spec), "class text");
}

// A record of a class that no loaded module knows is kept as it was, on its floor, and the
// user is told once; the records around it read as ever.
TEST_F(HostileTest, UnknownClassInTheTableKeepsItsRecordsAndSaysSoOnce) {
    ImageSpec spec = SmallModel();
    spec.classes[1].second = "ABSENT:ZrCircle";
    PutFile(doc_->ModelFilePath(), Encode(spec));
    ASSERT_TRUE(doc_->Load());
    ASSERT_EQ(doc_->shown.size(), 1u);
    EXPECT_EQ(doc_->shown[0].text, L"工程中有 1 个对象不能显示（其程序模块未加载或不认识其类型），保存工程时原样保留：\n"
                                   L"ABSENT:ZrCircle 1 个（未加载程序模块 ABSENT）");
    EXPECT_EQ(doc_->shown[0].caption, L"打开文件");
    const sys::HandledObject* kept = doc_->database->Lookup(Handle(1, 5, 1));
    ASSERT_TRUE(sys::IsUnreadObject(kept));
    const auto* unread = static_cast<const sys::ZrUnreadObject*>(kept);
    EXPECT_EQ(unread->ClassText(), "ABSENT:ZrCircle");
    EXPECT_EQ(unread->Record(), CircleBody(0, 0, 5.0f));
    EXPECT_EQ(unread->BlockId(), Handle(1, 2, 9));
    EXPECT_NE(doc_->database->GetObject(Handle(1, 4, 1)), nullptr);
    EXPECT_NE(doc_->database->GetObject(Handle(1, 6, 1)), nullptr);
}

// A record's class index that the table does not hold (below it, in a gap, just past its
// last index, the largest there is) fails that record alone, and says which index.
TEST_F(HostileTest, RecordsOfIndexesOutsideTheTableFailAlone) {
    for (const int index : {0, 3, 5, 65535}) {
        SCOPED_TRACE(index);
        ImageSpec spec = SmallModel();
        spec.classes.push_back({4, "ZrCircle"});
        spec.records[1].index = static_cast<std::uint16_t>(index);
        const Bytes bytes = Encode(spec);
        sys::MemoryStream stream(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        sys::ModelImage image;
        ASSERT_EQ(sys::ReadModelImage(stream, false, nullptr, nullptr, image),
                  sys::ModelReadResult::kRead);
        EXPECT_EQ(image.failedRecords, 1);
        EXPECT_TRUE(image.unreadClasses.empty());

        PutFile(doc_->ModelFilePath(), bytes);
        doc_->shown.clear();
        ASSERT_TRUE(doc_->Load());
        ASSERT_EQ(doc_->shown.size(), 1u);
        EXPECT_EQ(doc_->shown[0].text, doc_->FailedTold({{L"读取对象 类型编号 " + std::to_wstring(index) + L" 时出错！", 1}}));
        EXPECT_EQ(doc_->database->Lookup(Handle(1, 5, 1)), nullptr);
        EXPECT_NE(doc_->database->GetObject(Handle(1, 4, 1)), nullptr);
        EXPECT_NE(doc_->database->GetObject(Handle(1, 6, 1)), nullptr);
    }
}

// Every listed entity knows the floor that lists it, the last one where several do; an entry
// naming the slot of a record under another tag names nothing.
TEST_F(HostileTest, EntitiesKnowTheLastFloorThatListsThem) {
    ImageSpec spec = SmallModel();
    // The line of the second floor is listed first on the first floor too, out of the
    // order of the records.
    spec.defaultFloors[0].entities.insert(spec.defaultFloors[0].entities.begin(), Handle(1, 6, 1));
    spec.buildings[0].floors[0].entities = {Handle(1, 4, 1)};
    spec.defaultFloors[1].entities.push_back(Handle(1, 5, 2)); // the circle's slot, another tag
    PutFile(doc_->ModelFilePath(), Encode(spec));
    ASSERT_TRUE(doc_->Load());
    EXPECT_TRUE(doc_->shown.empty());
    auto entity = [&](std::uint64_t h) { return static_cast<sys::Entity*>(doc_->database->GetObject(h)); };
    EXPECT_EQ(entity(Handle(1, 4, 1))->BlockId(), Handle(1, 8, 3)); // the annex's floor, read last
    EXPECT_EQ(entity(Handle(1, 5, 1))->BlockId(), Handle(1, 2, 9));
    EXPECT_EQ(entity(Handle(1, 6, 1))->BlockId(), Handle(1, 3, 9));
    EXPECT_EQ(doc_->database->Lookup(Handle(1, 5, 2)), nullptr);
}

// The writer stores only what the floors list: a record that no list names (a handle changed
// in the record or in the list) is a failed record, an entity and an object that is no
// entity alike, and what it owns goes with it; what the lists name reads as ever.
TEST_F(HostileTest, ObjectsThatNoFloorListsAreFailedRecords) {
    ImageSpec spec = SmallModel();
    spec.classes.push_back({3, "TESTMOD:TestSetting"});
    spec.classes.push_back({4, "TESTMOD:TestBeam"});
    spec.classes.push_back({5, "TESTMOD:TestBar"});
    spec.records.push_back({Handle(1, 9, 1), 3, {}});
    spec.records.push_back({Handle(1, 10, 1), 1, LineBody(5, 5, 6, 6)});
    // An unlisted member with its listed bar, and a record of an unknown class on no floor.
    Encoder beam;
    beam.U8(0).I32(0).Text(L"KL9").F64(100.0);
    spec.records.push_back({Handle(1, 11, 1), 4, beam.data});
    Encoder bar;
    bar.U8(0).U64(Handle(1, 11, 1)).I32(2);
    spec.defaultFloors[1].entities.push_back(Handle(1, 12, 1));
    spec.records.push_back({Handle(1, 12, 1), 5, bar.data});
    spec.classes.push_back({6, "ABSENT:Thing"});
    spec.records.push_back({Handle(1, 13, 1), 6, Bytes(7, 0x5A)});
    const Bytes bytes = Encode(spec);

    sys::MemoryStream stream(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    sys::ModelImage image;
    ASSERT_EQ(sys::ReadModelImage(stream, false, nullptr, nullptr, image),
              sys::ModelReadResult::kRead);
    EXPECT_EQ(image.failedRecords, 5);
    EXPECT_TRUE(image.unreadClasses.empty()) << "the only one kept was on no floor";

    PutFile(doc_->ModelFilePath(), bytes);
    ASSERT_TRUE(doc_->Load());
    // One message: a line each, then the copy kept.
    ASSERT_EQ(doc_->shown.size(), 1u);
    const std::wstring& told = doc_->shown[0].text;
    for (const wchar_t* text : {L"读取对象 ABSENT:Thing 时出错！（1 个）\n", L"读取对象 TestBar 时出错！（1 个）\n",
                                L"读取对象 TestBeam 时出错！（1 个）\n", L"读取对象 TestSetting 时出错！（1 个）\n",
                                L"读取对象 ZrLine2d 时出错！（1 个）\n"})
        EXPECT_NE(told.find(text), std::wstring::npos) << text;
    const std::wstring kept = L"\n以上对象未能读入；保存工程时原模型文件另存为：\n" + W(doc_->KeptCopyPath().string());
    ASSERT_GT(told.size(), kept.size());
    EXPECT_EQ(told.substr(told.size() - kept.size()), kept);
    for (std::uint32_t slot : {9u, 10u, 11u, 12u, 13u})
        EXPECT_EQ(doc_->database->Lookup(Handle(1, slot, 1)), nullptr) << slot;
    for (std::uint32_t slot : {4u, 5u, 6u})
        EXPECT_NE(doc_->database->GetObject(Handle(1, slot, 1)), nullptr) << slot;
}

// A record's handle that the database refuses is that record's error; the rest is read.
TEST_F(HostileTest, BadObjectHandlesAreRecordErrors) {
    struct Case {
        const char* name;
        std::uint64_t handle;
    };
    const Case cases[] = {
        {"page 0x0200", Handle(0x0200, 4, 1)},
        {"page 0", Handle(0, 4, 1)},
        {"duplicate of an earlier record", Handle(1, 6, 1)},
        {"a floor's handle", Handle(1, 2, 9)},
        {"the default building", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageSpec spec = SmallModel();
        spec.records.push_back({c.handle, 2, CircleBody(9, 9, 1.0f)});
        PutFile(doc_->ModelFilePath(), Encode(spec));
        doc_->shown.clear();
        ASSERT_TRUE(doc_->Load());
        ASSERT_EQ(doc_->shown.size(), 1u);
        EXPECT_EQ(doc_->shown[0].text, doc_->FailedTold({{L"读取对象 ZrCircle 时出错！", 1}}));
        EXPECT_NE(doc_->database->GetObject(Handle(1, 4, 1)), nullptr);
        EXPECT_NE(doc_->database->GetObject(Handle(1, 6, 1)), nullptr);
        EXPECT_TRUE(doc_->database->GetObject(Handle(1, 2, 9))->IsKindOf(&sys::InBlockTable::ClassDesc));
    }
}

// A floor or building the database cannot take under its handle fails the whole load.
TEST_F(HostileTest, BadFloorAndBuildingHandlesFailTheLoad) {
    struct Case {
        const char* name;
        void (*apply)(ImageSpec&);
    };
    const Case cases[] = {
        {"floor with handle 1", [](ImageSpec& s) { s.defaultFloors[0].handle = 1; }},
        {"floor on page 0x0200", [](ImageSpec& s) { s.defaultFloors[0].handle = Handle(0x0200, 2, 9); }},
        {"floor on page 0", [](ImageSpec& s) { s.defaultFloors[1].handle = Handle(0, 3, 9); }},
        {"two floors, one handle",
         [](ImageSpec& s) { s.defaultFloors[1].handle = s.defaultFloors[0].handle; }},
        {"floor on the layer table's slot",
         [](ImageSpec& s) { s.buildings[0].floors[0].handle = Handle(1, 1, 0); }},
        {"building with handle 1", [](ImageSpec& s) { s.buildings[0].handle = 1; }},
        {"building on page 0x0200", [](ImageSpec& s) { s.buildings[0].handle = Handle(0x0200, 7, 3); }},
        {"entity list naming a floor",
         [](ImageSpec& s) { s.defaultFloors[0].entities.push_back(Handle(1, 3, 9)); }},
        {"entity list naming the default building",
         [](ImageSpec& s) { s.defaultFloors[1].entities.push_back(1); }},
        {"entity list naming a record that is no entity",
         [](ImageSpec& s) {
             s.classes.push_back({3, "TESTMOD:TestSetting"});
             s.records.push_back({Handle(1, 9, 1), 3, {}});
             s.buildings[0].floors[0].entities.push_back(Handle(1, 9, 1));
         }},
    };
    for (const Case& c : cases) {
        ImageSpec spec = SmallModel();
        c.apply(spec);
        ExpectRefused(Encode(spec), c.name);
    }
}

TEST_F(HostileTest, FailedReadKeepsTheDesignSettings) {
    doc_->settings.covers[2] = 77;
    const Bytes image = doc_->CurrentImage();
    ImageSpec spec = SmallModel();
    spec.recordCount = 999;
    PutFile(doc_->ModelFilePath(), Encode(spec));
    EXPECT_FALSE(doc_->Load());
    EXPECT_EQ(doc_->settings.covers[2], 77);
    EXPECT_EQ(doc_->CurrentImage(), image);
    // Cut inside the stock length rows, a settings-only read refuses as well.
    const Bytes whole = Encode(SmallModel());
    PutFile(doc_->ModelFilePath(), Bytes(whole.begin(), whole.begin() + 248));
    EXPECT_FALSE(doc_->Load(true));
    EXPECT_EQ(doc_->CurrentImage(), image);
    // Damage after the settings does not concern a settings-only read.
    PutFile(doc_->ModelFilePath(), Encode(spec));
    EXPECT_TRUE(doc_->Load(true));
    EXPECT_EQ(doc_->settings.defaultStockLength, 6000);
    EXPECT_EQ(doc_->database.get(), database_);
}

// Taking another project's settings from a model that does not read tells the user once which
// file and why (the settings dialog stays open with nothing taken): a silent refusal would
// leave the user thinking the settings were taken.
TEST_F(HostileTest, ASettingsOnlyReadThatFailsSaysSoOnce) {
    doc_->settings.covers[2] = 77;
    const Bytes image = doc_->CurrentImage();
    const Bytes whole = Encode(SmallModel());
    struct Case {
        const char* name;
        bool write;  // false: no model file at all
        std::size_t cut; // the bytes of a whole file that are kept
        const wchar_t* head;
    };
    const Case cases[] = {
        {"missing", false, 0, L"文件不存在！\n"},
        {"cut inside the stock length rows", true, 248, L"打开文件失败!\n"},
        {"cut inside the magic", true, 4, L"打开文件失败!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        fs::remove(doc_->ModelFilePath(), error);
        if (c.write) PutFile(doc_->ModelFilePath(), Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.cut)));
        doc_->shown.clear();
        EXPECT_FALSE(doc_->Load(true));
        ASSERT_EQ(doc_->shown.size(), 1u);
        EXPECT_EQ(doc_->shown[0].text.rfind(std::wstring(c.head) + doc_->ModelPathW(), 0), 0u) << doc_->shown[0].text;
        EXPECT_EQ(doc_->shown[0].caption, L"打开文件");
        EXPECT_EQ(doc_->shown[0].kind, sys::ModelMessageKind::kWarning);
        EXPECT_EQ(doc_->settings.covers[2], 77);
        EXPECT_EQ(doc_->CurrentImage(), image);
    }
}

} // namespace
