// A model saved by the program with a member of each of the eight modules (on 1层 an axis
// grid, a shaped node, a beam, an isolated footing and a slab; on 2层 an axis grid, a
// column-wall, a double stair, a raft and a ramp), read with the eight modules loaded into one
// host as the program loads them. Every bit of every record's head (length word, handle,
// class index) is changed in turn, and every record is put under every other class index of
// the file: no member is ever read as another module's member, and the save after the read
// writes every record of the damaged file as it was but those the read counts as failed
// (whose file the open keeps aside).
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/builtin/builtin_classes.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/model/model_file.h"
#include "tolvek/sys/model/tests/model_test_support.h"
#include "tolvek/sys/model/tests/record_head_flips.h"

namespace {

using namespace modeltest;

const char* const kModules[] = {KORVATH_MODULE_PATH, PELLIMOR_MODULE_PATH, ZELMONT_MODULE_PATH, DURVANE_MODULE_PATH,
                                MIRVALE_MODULE_PATH, NOSTREL_MODULE_PATH,  GRAVIK_MODULE_PATH,  HALDRIC_MODULE_PATH};

class EveryModuleModel : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // What the program files at its start, before the modules.
        sys::RegisterBuiltinClasses();
        host_ = new plugintest::HostInProcess("quarnel-every-module-");
        for (const char* path : kModules)
            ASSERT_EQ(host_->Load(path), L"") << path;
        image_ = FileBytes(fs::path(MODEL_FILE_FIXTURE_DIR) / "every_module.raro");
    }
    static void TearDownTestSuite() {
        delete host_;
        host_ = nullptr;
    }

    static std::string Summary(const HeadFlips& flips) {
        std::string text = std::to_string(flips.refused) + " refused, " + std::to_string(flips.kept) + " kept, " +
                           std::to_string(flips.failed) + " failed, " + std::to_string(flips.restored) + " restored, " +
                           std::to_string(flips.read) + " read";
        for (const std::string& pair : flips.alike)
            text += "\nalike: " + pair;
        for (std::size_t i = 0; i < flips.faults.size() && i < 30; ++i)
            text += "\n" + flips.faults[i];
        return text;
    }

    static const StoredRecord& RecordOf(const std::vector<StoredRecord>& records, const std::string& text) {
        for (const StoredRecord& r : records)
            if (r.classText == text) return r;
        ADD_FAILURE() << "no record of " << text;
        return records.front();
    }

    static inline plugintest::HostInProcess* host_ = nullptr;
    static inline Bytes image_;
};

// The file as the program saved it: every record reads as its class, and the save writes it
// back byte for byte.
TEST_F(EveryModuleModel, EveryMemberReadsAsItsClassAndSavesAsItWas) {
    const std::vector<StoredRecord> records = StoredRecords(image_);
    std::set<std::string> modules;
    for (const StoredRecord& r : records)
        if (r.classText.find(':') != std::string::npos) modules.insert(r.classText.substr(0, r.classText.find(':')));
    EXPECT_EQ(modules, (std::set<std::string>{"DURVANE", "GRAVIK", "HALDRIC", "KORVATH", "MIRVALE", "NOSTREL",
                                              "PELLIMOR", "ZELMONT"}));
    sys::MemoryStream stream(image_.data(), static_cast<std::uint32_t>(image_.size()));
    sys::ModelImage image;
    ASSERT_EQ(sys::ReadModelImage(stream, false, nullptr, nullptr, image), sys::ModelReadResult::kRead);
    EXPECT_EQ(image.failedRecords, 0);
    EXPECT_TRUE(image.unreadClasses.empty());
    for (const StoredRecord& r : records) {
        const sys::HandledObject* object = image.database->Lookup(r.handle);
        ASSERT_NE(object, nullptr) << r.classText;
        EXPECT_EQ(sys::ClassText(object->GetClassDesc()), r.classText);
    }
    EXPECT_EQ(WrittenRecords(image), records);
}

TEST_F(EveryModuleModel, NoChangedRecordHeadReadsAsAnotherMemberOrLosesARecord) {
    const HeadFlips flips = FlipEveryRecordHeadBit(image_);
    EXPECT_TRUE(flips.faults.empty()) << Summary(flips);
    EXPECT_TRUE(flips.alike.empty()) << Summary(flips);
    EXPECT_EQ(flips.read, 0) << Summary(flips);
    EXPECT_GT(flips.kept, 0) << Summary(flips);
    EXPECT_GT(flips.refused, 0) << Summary(flips);
    EXPECT_GT(flips.failed, 0) << Summary(flips);
}

TEST_F(EveryModuleModel, NoRecordReadsAsAnyOtherClassOfTheFile) {
    const std::vector<StoredRecord> original = StoredRecords(image_);
    std::set<std::uint16_t> indexes;
    for (const StoredRecord& r : original)
        indexes.insert(r.index);
    ASSERT_EQ(indexes.size(), 9u);
    HeadFlips flips;
    for (std::size_t r = 0; r < original.size(); ++r) {
        for (const std::uint16_t index : indexes) {
            if (index == original[r].index) continue;
            Bytes bytes = image_;
            std::memcpy(bytes.data() + original[r].at + 12, &index, 2);
            CheckFlip(original, bytes, r, original[r].classText + " as index " + std::to_string(index), flips);
        }
    }
    EXPECT_TRUE(flips.faults.empty()) << Summary(flips);
    EXPECT_TRUE(flips.alike.empty()) << Summary(flips);
    EXPECT_EQ(flips.kept, static_cast<int>(original.size() * (indexes.size() - 1))) << Summary(flips);
}

// The two changes seen in a saved project: the beam's class index made the footing's, and one
// bit of the stair's index. Opened, each record is kept as it was, the user is told once, and
// the save writes the model with the records of the file, byte for byte, keeping no copy.
TEST_F(EveryModuleModel, ABeamUnderTheFootingsIndexAndAStairUnderAnotherAreKeptAndSavedAsTheyWere) {
    const std::vector<StoredRecord> records = StoredRecords(image_);
    const StoredRecord& beam = RecordOf(records, "ZELMONT:ZrdMBFouces");
    const StoredRecord& footing = RecordOf(records, "KORVATH:ZrdFoot");
    const StoredRecord& stair = RecordOf(records, "MIRVALE:CMirvale_SP");
    Bytes damaged = image_;
    std::memcpy(damaged.data() + beam.at + 12, &footing.index, 2);
    damaged[stair.at + 12] ^= 1; // 7, the stair's, to 6, the column-wall's
    const std::vector<StoredRecord> changed = StoredRecords(damaged);
    ASSERT_EQ(RecordOf(records, "DURVANE:CGGQiangGj").index, stair.index ^ 1);

    const fs::path folder = host_->Folder() / "beam-and-stair";
    TestDocument doc(folder, L"新工程");
    PutFile(doc.ModelFilePath(), damaged);
    ASSERT_TRUE(doc.Load());
    ASSERT_EQ(doc.shown.size(), 1u);
    EXPECT_EQ(doc.shown[0].text, L"工程中有 2 个对象不能显示（其记录与其类型不符），保存工程时原样保留：\n"
                                 L"KORVATH:ZrdFoot 1 个（记录与此类型不符）\n"
                                 L"DURVANE:CGGQiangGj 1 个（记录与此类型不符）");
    for (const StoredRecord* r : {&beam, &stair})
        EXPECT_TRUE(sys::IsUnreadObject(doc.database->Lookup(r->handle))) << r->classText;
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(StoredRecords(FileBytes(doc.ModelFilePath())), changed);
    EXPECT_FALSE(fs::exists(doc.KeptCopyPath()));
}

} // namespace
