// The wall sections and their table file 墙剖面.f: records of every version, the file in both
// forms, what a damaged or newer file does at project open and at the next save, and the
// levels a section keeps on the floors.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/sections/section_table.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/kept_file.h"

namespace durvane {
namespace {

namespace fs = std::filesystem;
using testing::WallHost;

// Checks wall section records on their own and then the table file that holds them. The record
// tests write into a memory stream, rewind and read back, or edit the bytes to imitate older
// versions; the level tests change a section's bottom and top against a fixed list of floors. The
// file tests use the SectionTableFile fixture, which gives them a project folder and an empty
// module table. That table is global and also remembers a failed load, so the tests clear it
// whenever the next load or save must start afresh.
std::vector<std::uint8_t> Bytes(const sys::FileStream& s) {
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Sets fields in nearly every part of a record, so that one lost or swapped in writing shows up as
// inequality. The version 2 test depends on the length of its last text: a longer or shorter
// middleTopText needs another tail count there.
WallSectionRecord Sample() {
    WallSectionRecord record;
    record.name = L"WQ3";
    record.bottom = -1200;
    record.top = 6000;
    record.levels.resize(2);
    record.levels[1].thickness = 250;
    record.levels[1].middle.vertical = sys::RebarAltSpacingSpec::FromText(L"C10/8@150");
    record.levels[1].layers = 3;
    record.levels[1].ties = sys::RebarTieSpec::FromText(L"C8@400*400");
    record.levels[1].topParts[1].upperText = L"lae";
    record.levels[1].coping = QiangCopingSpec(L"2C18+2C16");
    record.levels[1].offset = -25;
    record.levels[1].joints.rightText = L"1.2Lae";
    record.levels[1].joints.middleKind = 3;
    record.bottomParts[0].bendText = L"15d";
    record.bottomCoping = QiangCopingSpec(L"4C20;4C20;C10@100;400(4)");
    record.middleTopText = L"-300";
    return record;
}

TEST(SectionRecord, ReadsBackEqualAndOlderVersionsFillTheirNewFields) {
    const WallSectionRecord record = Sample();
    // A plus sign joins groups within one list, while a semicolon starts the next list.
    ASSERT_EQ(record.levels[1].coping.topBars.Size(), 2u) << "2C18 and 2C16 in that order";
    sys::FileStream s;
    record.Write(s);
    s.Seek(0);
    WallSectionRecord back;
    back.Read(s);
    EXPECT_TRUE(back == record);
    EXPECT_EQ(back.levels[1].coping.topBars.At(1).diameterByte, 16);

    // The same record as version 2: four texts, the fifth then the first and the sixth the third.
    sys::FileStream old;
    record.Write(old);
    std::vector<std::uint8_t> bytes = Bytes(old);
    bytes[0] = 2;
    // The last two texts are cut off the end: middleBottomText, still its default "200", takes 1 +
    // 3 bytes and middleTopText "-300" takes 1 + 4. With the version byte set to 2, the reader
    // must not look for them and fills them from the right bar's texts.
    const std::size_t tail = 4 + 5; // "200" as a counted block (count and three bytes), "-300" (count and four)
    bytes.resize(bytes.size() - tail);
    sys::FileStream in;
    in.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    in.Seek(0);
    WallSectionRecord two;
    two.Read(in);
    EXPECT_EQ(two.middleBottomText, two.rightBottomText);
    EXPECT_EQ(two.middleTopText, two.rightTopText);
}

// Version 2 holds two heights, then a single text and a single kind. The second height is the
// right bar's; the text and the kind must reach the other bars too, or they would keep their
// defaults.
TEST(SectionRecord, AnOldJointRecordCopiesItsOneTextAndKind) {
    sys::FileStream s;
    s.WriteByte(2);
    s.WriteInt16(-1);
    s.WriteInt16(800);
    s.WriteWString(L"120");
    s.WriteInt16(3);
    s.Seek(0);
    SectionJointSpec joints;
    joints.Read(s);
    EXPECT_EQ(joints.rightHeight, 800);
    EXPECT_EQ(joints.leftText, L"120");
    EXPECT_EQ(joints.middleText, L"120");
    EXPECT_EQ(joints.rightKind, 3);
    EXPECT_EQ(joints.middleKind, 3);
}

// The first group, 2C18, is the same in both, so a comparison that stopped there or looked only at
// the other lists would call them equal. The last check compares two separately parsed objects.
TEST(SectionRecord, CopingsWhoseListsDifferAreUnequal) {
    QiangCopingSpec a(L"2C18+2C16;4C16;C8@200;300");
    QiangCopingSpec b(L"2C18;4C16;C8@200;300");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == QiangCopingSpec(L"2C18+2C16;4C16;C8@200;300"));
}

// Each floor has a name, an id, a bottom and a height, so these three cover 0 to 9000 without
// gaps.
std::vector<SectionFloor> Floors() {
    return {{L"1", 101, 0, 3000}, {L"2", 102, 3000, 3000}, {L"3", 103, 6000, 3000}};
}

TEST(SectionRecord, LevelsFollowTheFloorsTheSectionOverlaps) {
    WallSectionRecord r;
    r.ResetLevels(Floors());
    EXPECT_EQ(r.levels.size(), 1u);
    // One unit into the second floor is enough for a second level.
    r.top = 3001;
    r.ResetLevels(Floors());
    EXPECT_EQ(r.levels.size(), 2u);

    r.levels[0].thickness = 300;
    // SetBottom returns the new number of levels. The old level 1 moves down to index 0, which is
    // why the thickness there is the default 200 and not the 300 just set.
    EXPECT_EQ(r.SetBottom(3000, Floors()), 1) << "raising the bottom past a floor drops the lowest level";
    EXPECT_EQ(r.levels[0].thickness, 200);
    r.levels[0].thickness = 350;
    // Below the lowest floor there is nothing more to overlap, so -500 adds one level for the
    // first floor and no other.
    EXPECT_EQ(r.SetBottom(-500, Floors()), 2);
    EXPECT_EQ(r.levels[0].thickness, 350) << "a copy of the then lowest level";
    r.SetTop(2, 9000, Floors());
    EXPECT_EQ(r.levels.size(), 2u) << "kind 2 changes the top alone";
    r.SetTop(1, 9000, Floors());
    EXPECT_EQ(r.levels.size(), 3u);

    WallSectionRecord low;
    // A top of 0 only touches the first floor's bottom. Touching is no overlap, so no level is
    // made.
    low.top = 0;
    low.ResetLevels(Floors());
    EXPECT_TRUE(low.levels.empty());
    EXPECT_EQ(low.LevelOfFloor(101, Floors()), nullptr);
}

TEST(SectionRecord, RangesLevelOfAFloorOffsetsAndThickness) {
    WallSectionRecord r;
    r.bottom = 1000;
    r.top = 7500;
    r.ResetLevels(Floors());
    ASSERT_EQ(r.levels.size(), 3u);
    std::int32_t bottom = -1, top = -1;
    r.LevelRange(0, Floors(), bottom, top);
    EXPECT_EQ(bottom, 1000);
    EXPECT_EQ(top, 3000);
    r.LevelRange(1, Floors(), bottom, top);
    EXPECT_EQ(bottom, 3000);
    EXPECT_EQ(top, 6000);
    r.LevelRange(2, Floors(), bottom, top);
    EXPECT_EQ(top, 7500);
    // The -1 marks show whether LevelRange wrote anything; a caller has to preset both values,
    // since nothing else tells it that the level does not exist.
    bottom = top = -1;
    r.LevelRange(5, Floors(), bottom, top);
    EXPECT_EQ(bottom, -1) << "past the last floor: unchanged";

    EXPECT_EQ(r.LevelOfFloor(102, Floors()), &r.levels[1]);
    EXPECT_EQ(r.LevelOfFloor(999, Floors()), nullptr);

    r.levels[0].offset = 10;
    r.levels[1].offset = 20;
    // Level 0 stays at the section's own x although its offset is 10.
    EXPECT_EQ(r.LevelX(0, 100), 100);
    EXPECT_EQ(r.LevelX(1, 100), 160) << "level 0's offset counts for the levels above it";
    // The other levels still have the default 200, so a thinner one does not change the maximum.
    r.levels[2].thickness = 150;
    EXPECT_EQ(r.MaxThickness(), 200);
    r.levels[2].thickness = 320;
    EXPECT_EQ(r.MaxThickness(), 320);

    WallSectionLevel level;
    // On a storey of 3000 the untouched heights settle at a quarter for the left bar, 750, and at
    // half for the right, 1500. A height of 2500 is inside the storey and still comes down to
    // 1980, so the upper limit lies well below the storey's top.
    level.ClampJoints(0, 3000);
    EXPECT_EQ(level.joints.leftHeight, 750);
    EXPECT_EQ(level.joints.rightHeight, 1500);
    level.joints.leftHeight = 2500;
    level.ClampJoints(0, 3000);
    EXPECT_EQ(level.joints.leftHeight, 1980);
}

class SectionTableFile : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run side by side apart. The
    // table is cleared after the folder is set, so nothing from an earlier test reaches this one's
    // file.
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / ("durvane_sections_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / fs::path(u8"墙"));
        const std::string folder = root_.string();
        host.document.folder = std::wstring(folder.begin(), folder.end());
        ClearSectionTable();
    }
    void TearDown() override {
        ClearSectionTable();
        // With an error code remove_all does not throw, so a folder that cannot be removed fails
        // no test.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path File() const { return root_ / fs::path(u8"墙") / fs::path(u8"墙剖面.f"); }
    std::vector<std::uint8_t> FileBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Opening for output truncates, so a short file fully replaces a longer one from the step
    // before.
    void WriteFile(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(File(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    WallHost host;
    fs::path root_;
};

TEST_F(SectionTableFile, AnEmptyTableIsSevenBytes) {
    EXPECT_EQ(LoadSectionTable(), TableLoad::kMissing);
    ASSERT_EQ(SaveSectionTable(), SaveOutcome::kSaved);
    // Four bytes of mark, the version 2, and a building count of 0 in two bytes, low byte first.
    EXPECT_EQ(FileBytes(), (std::vector<std::uint8_t>{'P', 'M', 'D', 'O', 2, 0, 0}));
}

TEST_F(SectionTableFile, ListsOfEveryBuildingReadBackInAscendingIds) {
    auto added = std::make_unique<testing::TestBuilding>();
    added->id = 0x10000001;
    // Put at the front, the larger id comes first in the database, so ascending order in the file
    // cannot come from the database's order.
    host.database.buildings.insert(host.database.buildings.begin(), std::move(added));
    ModuleSectionTable()[0x10000001].push_back(Sample());
    // Indexing alone creates the empty list, which must be written and read back as a list of its
    // own.
    ModuleSectionTable()[1];
    ModuleSectionTable()[77].push_back(Sample()); // a building that is gone
    ASSERT_EQ(SaveSectionTable(), SaveOutcome::kSaved);
    EXPECT_EQ(ModuleSectionTable().count(77), 0u) << "dropped at the save";
    const std::vector<std::uint8_t> bytes = FileBytes();
    EXPECT_EQ(bytes[5], 2) << "two buildings, the empty list of building 1 included";
    EXPECT_EQ(bytes[7], 1) << "building 1 first";

    ClearSectionTable();
    ASSERT_EQ(LoadSectionTable(), TableLoad::kLoaded);
    ASSERT_EQ(ModuleSectionTable().size(), 2u);
    EXPECT_TRUE(ModuleSectionTable()[0x10000001].at(0) == Sample());
    EXPECT_TRUE(ModuleSectionTable()[1].empty());
}

// An older file beyond its limit holds no older form: it is refused, not read as empty.
TEST_F(SectionTableFile, OlderFilesGoToTheDefaultBuildingUpToTheirLimit) {
    struct Case {
        std::uint16_t count;
        TableLoad load;
        std::size_t records;
    };
    // An older file has no mark and starts directly with a two-byte record count. One record lands
    // in the list of building 1; 1001 is over the limit and leaves no list behind.
    for (const Case c : {Case{0, TableLoad::kLoaded, 0}, Case{1, TableLoad::kLoaded, 1}, Case{1001, TableLoad::kDamaged, 0}}) {
        sys::FileStream s;
        s.WriteUInt16(c.count);
        if (c.count == 1) Sample().Write(s);
        WriteFile(Bytes(s));
        ClearSectionTable();
        EXPECT_EQ(LoadSectionTable(), c.load) << c.count;
        const auto list = ModuleSectionTable().find(1);
        EXPECT_EQ(list == ModuleSectionTable().end() ? 0u : list->second.size(), c.records) << c.count;
    }
}

TEST_F(SectionTableFile, ADamagedFileIsReportedAndNotOverwritten) {
    ModuleSectionTable()[1].push_back(Sample());
    ASSERT_EQ(SaveSectionTable(), SaveOutcome::kSaved);
    const std::vector<std::uint8_t> good = FileBytes();
    std::vector<std::uint8_t> newer = good;
    newer[4] = 3;
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> newerRecord = good;
    // Offset 18: mark 4, version 1, building count 2, then 11 bytes that open the building's
    // entry, starting with its id. A change to that layout moves this byte.
    newerRecord[4 + 1 + 2 + 8 + 1 + 2] = 4; // the version of the first record
    for (const std::vector<std::uint8_t>& bad : {newer, cut, newerRecord, std::vector<std::uint8_t>{'P'}}) {
        WriteFile(bad);
        ClearSectionTable();
        EXPECT_EQ(LoadSectionTable(), TableLoad::kDamaged);
        EXPECT_TRUE(ModuleSectionTable().empty()) << "what was read is dropped";
        // Gives the save something to write, so that keeping the file is a decision and not the
        // result of an empty table.
        CurrentSectionList().push_back(WallSectionRecord());
        EXPECT_EQ(SaveSectionTable(), SaveOutcome::kKeptUnread);
        EXPECT_EQ(FileBytes(), bad) << "left as it is";
    }
    // The one-byte file is still on disk. Clearing the table forgets the failed load, and so the
    // save writes over it.
    ClearSectionTable();
    EXPECT_EQ(SaveSectionTable(), SaveOutcome::kSaved) << "a new project's table is written";
}

// A kept file and the current building looked at (its list made, empty): nothing is asked.
// Once a section is added the save asks once; No leaves the file as it is, Yes keeps its bytes
// as "墙剖面.f.damaged" and writes the sections.
TEST_F(SectionTableFile, AKeptFileIsReplacedOnlyAfterAnEditAndTheUsersYes) {
    const std::vector<std::uint8_t> newer = {'P', 'M', 'D', 'O', 3, 0, 0};
    // The list of files already told of outlives a test, and an earlier test may have used the
    // same path; without this the message at the open could be missing.
    sys::ForgetKeptFiles(); // a project of its own: its files not told of yet
    WriteFile(newer);
    ASSERT_EQ(LoadSectionTable(), TableLoad::kDamaged);
    ASSERT_EQ(host.app.messages.size(), 1u) << "told at the open";
    CurrentSectionList();
    EXPECT_EQ(SaveSectionTable(), SaveOutcome::kKeptUnread);
    EXPECT_EQ(host.app.messages.size(), 1u) << "a building looked at is no edit";

    CurrentSectionList().push_back(Sample());
    host.app.answer = IDNO;
    EXPECT_EQ(SaveSectionTable(), SaveOutcome::kKeptUnread);
    ASSERT_EQ(host.app.messages.size(), 2u);
    EXPECT_EQ(host.app.messages[1].rfind(L"墙剖面.f在打开工程时未能读取", 0), 0u);
    EXPECT_EQ(FileBytes(), newer);

    // A further edit after the No makes the save ask again. The section added before the No is
    // still in the table, hence two sections at the end.
    CurrentSectionList().push_back(Sample());
    host.app.answer = IDYES;
    EXPECT_EQ(SaveSectionTable(), SaveOutcome::kSaved);
    EXPECT_EQ(host.app.messages.size(), 3u);
    // concat appends to the whole name and gives 墙剖面.f.damaged, where replacing the extension
    // would lose the .f.
    std::ifstream copy(fs::path(File()).concat(".damaged"), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(copy), {}), newer);
    ClearSectionTable();
    ASSERT_EQ(LoadSectionTable(), TableLoad::kLoaded);
    EXPECT_EQ(CurrentSectionList().size(), 2u) << "the sections were written";
}

TEST_F(SectionTableFile, ASaveThatCannotWriteIsAFailure) {
    // Only the host's folder changes; root_ stays, so TearDown still removes the folder SetUp
    // made.
    host.document.folder = L"/proc/no-such-project";
    EXPECT_EQ(SaveSectionTable(), SaveOutcome::kNotWritten);
}

} // namespace
} // namespace durvane
