// A record is read as the class its index names only when that class's read ends exactly at
// the record's end: a record whose class index, length or handle was changed, or one a newer
// program wrote, is kept as it was and written back unchanged. No record is read as another
// class, nothing of the file is lost by a read and the save after it, and the user is told
// once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/model/tests/model_test_support.h"
#include "tolvek/sys/model/tests/record_head_flips.h"
#include "tolvek/sys/model/zr_unread_object.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using namespace modeltest;

class RecordEndTest : public ModelTest {
protected:
    // The rich model as a save writes it.
    Bytes RichImage() {
        TestDocument doc(dir_ / "rich");
        BuildRichModel(doc);
        sys::FileStream out;
        doc.model.WriteModel(out);
        return Image(out);
    }
};

std::string Summary(const HeadFlips& flips) {
    std::string text = std::to_string(flips.refused) + " refused, " + std::to_string(flips.kept) + " kept, " +
                       std::to_string(flips.failed) + " failed, " + std::to_string(flips.restored) + " restored, " +
                       std::to_string(flips.read) + " read";
    for (const std::string& pair : flips.alike)
        text += "\nalike: " + pair;
    for (std::size_t i = 0; i < flips.faults.size() && i < 20; ++i)
        text += "\n" + flips.faults[i];
    return text;
}

// Every bit of every record head of a model of every stored class, changed one at a time.
TEST_F(RecordEndTest, NoChangedRecordHeadReadsAsAnotherClassOrLosesARecord) {
    const Bytes image = RichImage();
    const HeadFlips flips = FlipEveryRecordHeadBit(image);
    EXPECT_TRUE(flips.faults.empty()) << Summary(flips);
    // A length changed is refused whole, an index changed to another class kept, a handle or
    // an index the table does not hold failed.
    EXPECT_GT(flips.refused, 0) << Summary(flips);
    EXPECT_GT(flips.kept, 0) << Summary(flips);
    EXPECT_GT(flips.failed, 0) << Summary(flips);
    EXPECT_EQ(flips.read, 0) << Summary(flips);
    EXPECT_TRUE(flips.alike.empty()) << Summary(flips);
}

// Each record under each other class index of the table: never read as that class, but for
// two classes of one record layout.
TEST_F(RecordEndTest, NoRecordReadsAsAnyOtherClassOfTheTable) {
    const Bytes image = RichImage();
    const std::vector<StoredRecord> original = StoredRecords(image);
    std::vector<std::uint16_t> indexes;
    for (const StoredRecord& r : original)
        if (std::find(indexes.begin(), indexes.end(), r.index) == indexes.end()) indexes.push_back(r.index);
    ASSERT_GE(indexes.size(), 9u);
    HeadFlips flips;
    for (std::size_t r = 0; r < original.size(); ++r) {
        for (const std::uint16_t index : indexes) {
            if (index == original[r].index) continue;
            Bytes bytes = image;
            std::memcpy(bytes.data() + original[r].at + 12, &index, 2);
            CheckFlip(original, bytes, r, "record " + std::to_string(r) + " (" + original[r].classText + ") as index " +
                                              std::to_string(index), flips);
        }
    }
    EXPECT_TRUE(flips.faults.empty()) << Summary(flips);
    EXPECT_EQ(flips.failed + flips.refused, 0) << Summary(flips);
    // A multi-line text's record is a text's with the same fields: a changed index between
    // the two reads as the other class, byte for byte the same record (the text and the
    // multi-line text of each of the four filled floors). No other pair of classes shares a
    // layout.
    EXPECT_EQ(flips.alike, (std::set<std::string>{"ZrMText as ZrText", "ZrText as ZrMText"})) << Summary(flips);
    EXPECT_EQ(flips.read, 8) << Summary(flips);
}

// A record longer than its class reads, one cut short, and one under another class's index:
// each kept as it was on its floor, told once, and saved byte for byte; no copy is kept
// aside, as nothing was lost.
TEST_F(RecordEndTest, RecordsThatDoNotReadToTheirEndAreKeptAndSavedAsTheyWere) {
    Encoder beam;
    beam.U8(0).I32(0).Text(L"KL1").F64(6000.0);
    Bytes longer = beam.data;
    longer.insert(longer.end(), {1, 2, 3});
    const Bytes cut(beam.data.begin(), beam.data.end() - 3);
    ImageSpec spec;
    spec.defaultFloors.push_back(Floor(Handle(1, 2, 5), L"1层",
                                       {Handle(1, 3, 1), Handle(1, 4, 1), Handle(1, 5, 1), Handle(1, 6, 1), Handle(1, 7, 1)}));
    spec.classes = {{1, "TESTMOD:TestBeam"}, {2, "ZrCircle"}, {3, "ZrLine2d"}};
    spec.records = {{Handle(1, 3, 1), 1, beam.data},
                    {Handle(1, 4, 1), 1, longer},
                    {Handle(1, 5, 1), 1, cut},
                    {Handle(1, 6, 1), 2, LineBody(0, 0, 5, 5)}, // a line under the circle's index
                    {Handle(1, 7, 1), 3, LineBody(1, 1, 2, 2)}};
    TestDocument doc(dir_ / "p");
    const Bytes original = Encode(spec);
    PutFile(doc.ModelFilePath(), original);
    ASSERT_TRUE(doc.Load());
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, L"工程中有 3 个对象不能显示（其记录与其类型不符），保存工程时原样保留：\n"
                                 L"TESTMOD:TestBeam 2 个（记录与此类型不符）\n"
                                 L"ZrCircle 1 个（记录与此类型不符）");
    EXPECT_EQ(doc.shown[0].caption, L"打开文件");
    sys::InDatabase& db = *doc.database;
    ASSERT_TRUE(db.Lookup(Handle(1, 3, 1))->IsKindOf(&TestBeam::ClassDesc));
    EXPECT_EQ(static_cast<TestBeam*>(db.Lookup(Handle(1, 3, 1)))->label, L"KL1");
    EXPECT_TRUE(db.Lookup(Handle(1, 7, 1))->IsKindOf(&sys::ZrLine2d::ClassDesc));
    const struct {
        std::uint64_t handle;
        const char* text;
        Bytes body;
    } kept[] = {{Handle(1, 4, 1), "TESTMOD:TestBeam", longer},
                {Handle(1, 5, 1), "TESTMOD:TestBeam", cut},
                {Handle(1, 6, 1), "ZrCircle", LineBody(0, 0, 5, 5)}};
    for (const auto& k : kept) {
        const sys::HandledObject* object = db.Lookup(k.handle);
        ASSERT_TRUE(sys::IsUnreadObject(object)) << k.handle;
        const auto* unread = static_cast<const sys::ZrUnreadObject*>(object);
        EXPECT_EQ(unread->ClassText(), k.text);
        EXPECT_EQ(unread->Record(), k.body);
        EXPECT_EQ(unread->BlockId(), Handle(1, 2, 5));
    }

    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(StoredRecords(FileBytes(doc.ModelFilePath())), StoredRecords(original));
    EXPECT_FALSE(fs::exists(doc.KeptCopyPath()));
    // Read again, the same: kept again, told again, saved the same.
    TestDocument again(dir_ / "p");
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.shown.size(), 1u);
    ASSERT_TRUE(again.model.SaveModel());
    EXPECT_EQ(StoredRecords(FileBytes(again.ModelFilePath())), StoredRecords(original));
}

// The bars of a member that is kept as it was are kept with it, as they were: nothing reads a
// bar whose member stands for no class, and both go back at the save. The bars of a member
// that reads stay bars.
TEST_F(RecordEndTest, TheBarsOfAKeptMemberAreKeptWithIt) {
    Encoder beam;
    beam.U8(0).I32(0).Text(L"KL1").F64(6000.0);
    Bytes broken = beam.data;
    broken.push_back(9);
    const auto bar = [](std::uint64_t owner, std::int32_t count) {
        Encoder e;
        e.U8(0).U64(owner).I32(count);
        return e.data;
    };
    ImageSpec spec;
    spec.defaultFloors.push_back(Floor(Handle(1, 2, 5), L"1层",
                                       {Handle(1, 3, 1), Handle(1, 4, 1), Handle(1, 5, 1), Handle(1, 6, 1), Handle(1, 7, 1),
                                        Handle(1, 8, 1)}));
    spec.classes = {{1, "TESTMOD:TestBeam"}, {2, "TESTMOD:TestBar"}};
    // The kept member's bar before it and after it, a bar of that bar, and a member that reads
    // with its bar.
    spec.records = {{Handle(1, 3, 1), 2, bar(Handle(1, 4, 1), 1)}, {Handle(1, 4, 1), 1, broken},
                    {Handle(1, 5, 1), 2, bar(Handle(1, 4, 1), 2)}, {Handle(1, 6, 1), 2, bar(Handle(1, 5, 1), 3)},
                    {Handle(1, 7, 1), 1, beam.data},             {Handle(1, 8, 1), 2, bar(Handle(1, 7, 1), 4)}};
    TestDocument doc(dir_ / "p");
    const Bytes original = Encode(spec);
    PutFile(doc.ModelFilePath(), original);
    ASSERT_TRUE(doc.Load());
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, L"工程中有 4 个对象不能显示（其记录与其类型不符），保存工程时原样保留：\n"
                                 L"TESTMOD:TestBar 3 个（记录与此类型不符）\n"
                                 L"TESTMOD:TestBeam 1 个（记录与此类型不符）");
    sys::InDatabase& db = *doc.database;
    for (std::uint32_t slot : {3u, 4u, 5u, 6u}) {
        const sys::HandledObject* object = db.Lookup(Handle(1, slot, 1));
        ASSERT_TRUE(sys::IsUnreadObject(object)) << slot;
        EXPECT_EQ(static_cast<const sys::Entity*>(object)->BlockId(), Handle(1, 2, 5)) << slot;
    }
    EXPECT_EQ(static_cast<const sys::ZrUnreadObject*>(db.Lookup(Handle(1, 3, 1)))->Record(), bar(Handle(1, 4, 1), 1));
    EXPECT_TRUE(db.Lookup(Handle(1, 7, 1))->IsKindOf(&TestBeam::ClassDesc));
    ASSERT_TRUE(db.Lookup(Handle(1, 8, 1))->IsKindOf(&TestBar::ClassDesc));
    EXPECT_EQ(static_cast<TestBar*>(db.Lookup(Handle(1, 8, 1)))->count, 4);
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(StoredRecords(FileBytes(doc.ModelFilePath())), StoredRecords(original));
    EXPECT_FALSE(fs::exists(doc.KeptCopyPath()));
}

// The writer writes nothing after the last record: bytes there (a record whose length word
// was made smaller leaves the rest of it behind) would be lost by the next save, so the file
// is refused whole and stays as it was.
TEST_F(RecordEndTest, BytesAfterTheLastRecordRefuseTheFile) {
    ImageSpec spec;
    spec.defaultFloors.push_back(Floor(Handle(1, 2, 5), L"1层", {Handle(1, 3, 1)}));
    spec.classes = {{1, "ZrLine2d"}};
    spec.records = {{Handle(1, 3, 1), 1, LineBody(0, 0, 1, 1)}};
    const Bytes whole = Encode(spec);
    TestDocument doc(dir_ / "p");
    for (const Bytes& extra : {Bytes{0}, Bytes(100, 0xAA)}) {
        Bytes bytes = whole;
        bytes.insert(bytes.end(), extra.begin(), extra.end());
        PutFile(doc.ModelFilePath(), bytes);
        doc.shown.clear();
        EXPECT_FALSE(doc.Load());
        ASSERT_EQ(doc.shown.size(), 1u);
        EXPECT_EQ(doc.shown[0].text, L"打开文件失败!\n" + doc.ModelPathW() + L"\n文件末尾有多余的数据。");
        EXPECT_EQ(FileBytes(doc.ModelFilePath()), bytes);
    }
    PutFile(doc.ModelFilePath(), whole);
    EXPECT_TRUE(doc.Load());
}

// Many records that fail alike, and many kept alike: one message for the open, with a line
// per kind and its count, and the copy the first save keeps.
TEST_F(RecordEndTest, ThousandsOfBadRecordsAreToldInOneMessage) {
    constexpr std::uint32_t kEach = 9999;
    ImageSpec spec;
    FloorSpec floor = Floor(Handle(1, 2, 5), L"1层");
    spec.classes = {{1, "TESTMOD:TestBeam"}, {2, "ZrCircle"}};
    for (std::uint32_t i = 0; i < kEach; ++i) {
        // A beam record cut short, and a circle under an index the table does not hold.
        spec.records.push_back({Handle(2, 1 + i, 1), 1, Bytes{0, 0, 0}});
        spec.records.push_back({Handle(3, 1 + i, 1), 7, CircleBody(i, 0, 1.0f)});
        floor.entities.push_back(Handle(2, 1 + i, 1));
        floor.entities.push_back(Handle(3, 1 + i, 1));
    }
    spec.records.push_back({Handle(4, 1, 1), 2, CircleBody(0, 0, 2.0f)});
    floor.entities.push_back(Handle(4, 1, 1));
    spec.defaultFloors.push_back(floor);
    TestDocument doc(dir_ / "p");
    PutFile(doc.ModelFilePath(), Encode(spec));
    ASSERT_TRUE(doc.Load());
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, doc.FailedTold({{L"读取对象 类型编号 7 时出错！", kEach}}) +
                                     L"\n\n工程中有 9999 个对象不能显示（其记录与其类型不符），保存工程时原样保留：\n"
                                     L"TESTMOD:TestBeam 9999 个（记录与此类型不符）");
    EXPECT_EQ(doc.shown[0].kind, sys::ModelMessageKind::kWarning);
    EXPECT_NE(doc.database->GetObject(Handle(4, 1, 1)), nullptr);
}

TEST(FailedRecordsText, ALinePerTextTheMostRecordsFirstThenTheCopyKept) {
    EXPECT_EQ(sys::FailedRecordsText({{L"读取对象 类型编号 17 时出错！", 1}, {L"读取对象 ZrdMBFouces 时出错！", 9999}},
                                     L"/p/楼层/工程(未读对象).raro"),
              L"读取对象 ZrdMBFouces 时出错！（9999 个）\n"
              L"读取对象 类型编号 17 时出错！（1 个）\n"
              L"以上对象未能读入；保存工程时原模型文件另存为：\n"
              L"/p/楼层/工程(未读对象).raro");
    // No copy to keep (the network store): the save drops them, and says so.
    EXPECT_EQ(sys::FailedRecordsText({{L"读取对象 ZrCircle 时出错！", 2}}, L""),
              L"读取对象 ZrCircle 时出错！（2 个）\n以上对象未能读入，保存工程后不再保留。");
    std::vector<sys::FailedRecordCount> many;
    for (std::uint32_t i = 1; i <= 12; ++i)
        many.push_back({L"读取对象 类型编号 " + std::to_wstring(i) + L" 时出错！", i});
    std::wstring expected;
    for (std::uint32_t i = 12; i >= 3; --i)
        expected += L"读取对象 类型编号 " + std::to_wstring(i) + L" 时出错！（" + std::to_wstring(i) + L" 个）\n";
    expected += L"等 12 类\n以上对象未能读入；保存工程时原模型文件另存为：\nK";
    EXPECT_EQ(sys::FailedRecordsText(many, L"K"), expected);
}

} // namespace
