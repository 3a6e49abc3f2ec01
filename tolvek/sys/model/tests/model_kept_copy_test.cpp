// A model that held records this program could not take in (a class index the table does
// not hold, a handle refused, a record no floor lists) is not lost with the first save: the
// file as it was stays beside the new one, and the open names that copy.
#include "model_test_support.h"

#include "platform/kernel/error.h"

namespace {

using namespace modeltest;

class KeptCopyTest : public ModelTest {
protected:
    // A floor with a line, a record of a class index the table does not hold, and a circle.
    static Bytes ModelWithAFailedRecord() {
        ImageSpec spec;
        spec.defaultFloors.push_back(Floor(Handle(1, 2, 5), L"1层", {Handle(1, 4, 1), Handle(1, 5, 1), Handle(1, 6, 1)}));
        spec.classes = {{2, "ZrLine2d"}, {4, "ZrCircle"}};
        spec.records = {{Handle(1, 4, 1), 2, LineBody(0, 0, 10, 10)},
                        {Handle(1, 5, 1), 3, Bytes{1}},
                        {Handle(1, 6, 1), 4, CircleBody(1, 2, 3.0f)}};
        return Encode(spec);
    }

    fs::path Kept(const TestDocument& doc, const std::string& suffix) const {
        fs::path p = doc.ModelFilePath();
        return p.parent_path() / (p.stem().string() + suffix + ".raro");
    }
};

TEST_F(KeptCopyTest, TheFirstSaveAfterAnUnreadObjectKeepsTheFileAsItWas) {
    TestDocument doc(dir_ / "p");
    const Bytes original = ModelWithAFailedRecord();
    PutFile(doc.ModelFilePath(), original);
    ASSERT_TRUE(doc.Load());
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, doc.FailedTold({{L"读取对象 类型编号 3 时出错！", 1}}));

    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(FileBytes(Kept(doc, "(未读对象)")), original);
    // The model itself is the save: the objects that did read, without the refused one.
    EXPECT_NE(FileBytes(doc.ModelFilePath()), original);

    // Once kept, later saves write the model alone.
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_FALSE(fs::exists(Kept(doc, "(未读对象2)")));
    EXPECT_EQ(FileBytes(Kept(doc, "(未读对象)")), original);

    // Opened again from the same file, the next save keeps a second copy and leaves the first.
    PutFile(doc.ModelFilePath(), original);
    PutFile(Kept(doc, "(未读对象)"), Bytes{1, 2, 3});
    doc.shown.clear();
    ASSERT_TRUE(doc.Load());
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, sys::FailedRecordsText({{L"读取对象 类型编号 3 时出错！", 1}},
                                                        W(Kept(doc, "(未读对象2)").string())));
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(FileBytes(Kept(doc, "(未读对象)")), (Bytes{1, 2, 3}));
    EXPECT_EQ(FileBytes(Kept(doc, "(未读对象2)")), original);
}

TEST_F(KeptCopyTest, AModelThatReadWholeKeepsNoCopy) {
    TestDocument doc(dir_ / "p");
    BuildRichModel(doc);
    ASSERT_TRUE(doc.model.SaveModel());
    TestDocument other(dir_ / "p");
    ASSERT_TRUE(other.Load());
    ASSERT_TRUE(other.model.SaveModel());
    for (const auto& entry : fs::directory_iterator(other.ModelFilePath().parent_path()))
        EXPECT_EQ(entry.path().string().find("未读对象"), std::string::npos) << entry.path();
}

// One damaged byte of a saved model: a record's class index that the table does not hold, or
// a record's handle that no floor lists. That record is not read and the user is told; the
// first save keeps the file as it was aside and holds every other record.
TEST_F(KeptCopyTest, ARecordDamagedInItsIndexOrHandleIsKeptAsideWithItsFile) {
    struct Case {
        const char* name;
        std::size_t offset; // in the record, from its length word
        std::uint8_t value;
        std::wstring told;
    };
    // After its length word a record holds its handle (page low byte, slot in two bytes, tag)
    // and its index: the index's high byte made 0x77, or the slot's high byte 0xEE (slots
    // this model does not use).
    const Case cases[] = {
        {"class index", 13, 0x77, L"读取对象 类型编号 30469 时出错！"},
        {"handle", 6, 0xEE, L"读取对象 ZrCircle 时出错！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDocument doc(dir_ / c.name);
        BuildRichModel(doc);
        ASSERT_TRUE(doc.model.SaveModel());
        Bytes damaged = FileBytes(doc.ModelFilePath());
        const std::vector<StoredRecord> records = StoredRecords(damaged);
        const auto circle = std::find_if(records.begin(), records.end(),
                                         [](const StoredRecord& r) { return r.classText == "ZrCircle"; });
        ASSERT_NE(circle, records.end());
        ASSERT_EQ(circle->index, 5) << "0x7705 = 30469 after the change";
        damaged[circle->at + c.offset] = c.value;
        PutFile(doc.ModelFilePath(), damaged);

        ASSERT_TRUE(doc.Load());
        ASSERT_EQ(doc.shown.size(), 1u);
        EXPECT_EQ(doc.shown[0].text, doc.FailedTold({{c.told, 1}}));
        EXPECT_EQ(doc.database->Lookup(circle->handle), nullptr);

        ASSERT_TRUE(doc.model.SaveModel());
        EXPECT_EQ(FileBytes(Kept(doc, "(未读对象)")), damaged);
        std::vector<StoredRecord> others = records;
        others.erase(others.begin() + (circle - records.begin()));
        EXPECT_EQ(StoredRecords(FileBytes(doc.ModelFilePath())), others);
    }
}

// A copy that cannot be made fails the save before anything is written over: the model
// stays as it was, and the next save tries the copy again.
TEST_F(KeptCopyTest, ACopyThatCannotBeMadeFailsTheSaveAndLeavesTheModel) {
    TestDocument doc(dir_ / "p");
    const Bytes original = ModelWithAFailedRecord();
    PutFile(doc.ModelFilePath(), original);
    ASSERT_TRUE(doc.Load());
    // The copy is the first copy or move of the save.
    PlatformSetFileFaultSteps(PLATFORM_FAULT_MOVE, ERROR_DISK_FULL, 1, FALSE);
    EXPECT_FALSE(doc.model.SaveModel());
    PlatformSetFileFaultSteps(0, 0, 0, FALSE);
    EXPECT_EQ(doc.Count(L"保存文件失败!\n校验不成功!"), 1);
    EXPECT_EQ(FileBytes(doc.ModelFilePath()), original);
    EXPECT_FALSE(fs::exists(Kept(doc, "(未读对象)")));

    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(FileBytes(Kept(doc, "(未读对象)")), original);
}

} // namespace
