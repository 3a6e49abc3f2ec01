// The connection schematics: their records, the floor items and the choice of a bar's
// schematic, the foundation-top text, and 连接示意图.f with its damaged, older and newer forms.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/schematics/connection_schematic.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

namespace fs = std::filesystem;

// Copies the whole buffer from its start, wherever the stream's position stands, so the written
// bytes can be looked at before or after a read.
std::vector<std::uint8_t> Bytes(const sys::MemoryStream& stream) {
    return std::vector<std::uint8_t>(stream.Data(), stream.Data() + stream.Size());
}

// Makes a schematic without floor items. Letter 0 with diameter 0 gives a default schematic, a
// letter such as 'C' with a diameter gives a user one; the record tests lean on that pair, since
// nothing else in a record they build marks it as the default.
ConnectionSchematic Schematic(std::uint8_t letter, std::uint8_t diameter) {
    ConnectionSchematic s;
    s.reserved = ConnectionSchematic::kReserved;
    s.gradeLetter = letter;
    s.minDiameter = diameter;
    return s;
}

// Holds the cases a record must carry: two floor items of which one has an empty text, a non-ASCII
// text, a user schematic with no items and a negative foundation top. The grades stand as C then
// B, unsorted, so a reader that reordered them would fail the comparisons by index.
BuildingSchematics SampleBuilding() {
    BuildingSchematics b;
    b.defaultSchematic = Schematic(0, 0);
    b.defaultSchematic.items = {{750, 1500, L"1.4*Lae", 2, 0x201}, {500, 1000, L"", 1, 0x202}};
    b.userSchematics = {Schematic('C', 18), Schematic('B', 25)};
    b.userSchematics[0].items = {{600, 1200, L"双面焊", 4, 0x201}};
    b.foundationTop = -1500;
    return b;
}

bool SameSchematic(const ConnectionSchematic& a, const ConnectionSchematic& b) {
    // The item counts are compared here, before the loop, which can then index both lists with the
    // same i.
    if (a.reserved != b.reserved || a.gradeLetter != b.gradeLetter || a.minDiameter != b.minDiameter ||
        a.items.size() != b.items.size())
        return false;
    // Items are matched by position, so the same items in another order count as a different
    // schematic.
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        const ConnectionFloorItem& x = a.items[i];
        const ConnectionFloorItem& y = b.items[i];
        if (x.lowHeight != y.lowHeight || x.highHeight != y.highHeight || x.lengthText != y.lengthText ||
            x.jointType != y.jointType || x.floorId != y.floorId)
            return false;
    }
    return true;
}

// The foundation top closes the building record, so its bytes can be checked from the end, however
// long the schematics before it are.
TEST(ConnectionSchematicRecords, ABuildingRoundTripsAndItsFoundationTopIsAVarInt) {
    const BuildingSchematics written = SampleBuilding();
    sys::MemoryStream stream;
    WriteBuildingSchematics(written, stream);
    const std::vector<std::uint8_t> bytes = Bytes(stream);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 3) << "record version";
    EXPECT_EQ(bytes[bytes.size() - 2], 0x9C) << "-1500";
    EXPECT_EQ(bytes.back(), 0x5D);
    // Writing leaves the position behind the last byte, so the read has to be sent back to the
    // start.
    stream.Seek(0);
    BuildingSchematics read;
    ReadBuildingSchematics(read, stream);
    EXPECT_TRUE(SameSchematic(read.defaultSchematic, written.defaultSchematic));
    ASSERT_EQ(read.userSchematics.size(), 2u);
    EXPECT_TRUE(SameSchematic(read.userSchematics[0], written.userSchematics[0]));
    EXPECT_TRUE(SameSchematic(read.userSchematics[1], written.userSchematics[1]));
    EXPECT_EQ(read.foundationTop, -1500);

    // A fresh building carries the not-set mark, and that mark is written out too: it fills the
    // record's last five bytes, where -1500 took two.
    BuildingSchematics unset;
    sys::MemoryStream unsetStream;
    WriteBuildingSchematics(unset, unsetStream);
    const std::vector<std::uint8_t> tail(unsetStream.Data() + unsetStream.Size() - 5,
                                         unsetStream.Data() + unsetStream.Size());
    EXPECT_EQ(tail, (std::vector<std::uint8_t>{0xC0, 0, 0, 0, 0x08})) << "not set";
}

// A record cut anywhere is refused: cut short, or with a count its bytes cannot hold.
TEST(ConnectionSchematicRecords, CutShortOrNewerIsAStreamFailure) {
    sys::MemoryStream stream;
    WriteBuildingSchematics(SampleBuilding(), stream);
    const std::vector<std::uint8_t> bytes = Bytes(stream);
    // n stops one short of the full size, so every proper prefix is tried, the empty one included.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        sys::MemoryStream cut(bytes.data(), static_cast<std::uint32_t>(n));
        BuildingSchematics read;
        // Stays null when the read throws nothing, so a prefix that is wrongly accepted fails the
        // assertion below, which names its length.
        const wchar_t* reason = nullptr;
        try {
            ReadBuildingSchematics(read, cut);
        } catch (...) {
            // The helper is handed the stream and not the exception, so it is called while the
            // exception is still being handled.
            reason = sys::CaughtDamageReason(cut);
        }
        ASSERT_NE(reason, nullptr) << "cut at " << n;
        EXPECT_TRUE(std::wstring(reason) == sys::kDamageCutShort || std::wstring(reason) == sys::kDamageCountPastEnd)
            << "cut at " << n;
    }
    // Byte 0 is 3 in the sample and becomes 4. Byte 3 belongs to the first schematic, so a newer
    // schematic inside a building record of known version must be refused as well.
    for (std::size_t at : {std::size_t{0}, std::size_t{3}}) {
        std::vector<std::uint8_t> newer = bytes;
        newer[at] += 1; // the building record's version, then the first schematic's
        sys::MemoryStream view(newer.data(), static_cast<std::uint32_t>(newer.size()));
        BuildingSchematics read;
        EXPECT_THROW(ReadBuildingSchematics(read, view), const char*) << at;
    }
}

TEST(ConnectionSchematicRecords, TextsAreCutTo20UnitsAndEndAtANul) {
    ConnectionSchematic s = Schematic(0, 0);
    // 25 digits go in and the first 20 come back, so the cut takes the end of the text and not its
    // start.
    s.items = {{1, 2, L"1234567890123456789012345", 2, 7}};
    sys::MemoryStream stream;
    WriteConnectionSchematic(s, stream);
    stream.Seek(0);
    ConnectionSchematic read;
    ReadConnectionSchematic(read, stream);
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(read.items[0].lengthText, L"12345678901234567890");
    // A block with a NUL and filler after the text.
    const std::uint8_t record[] = {2, 150, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0,
                                   5, 'L', 'a', 'e', 0, 'x', 3, 9, 0, 0, 0, 0, 0, 0, 0};
    // The text block is 5 bytes long: "Lae", a NUL and an 'x'. The reader must step over all five
    // although the text ends after three; if it stopped at the NUL, the joint type 3 and the floor
    // id 9 behind the block would be read from the wrong bytes.
    sys::MemoryStream view(record, sizeof record);
    ConnectionSchematic withFiller;
    ReadConnectionSchematic(withFiller, view);
    ASSERT_EQ(withFiller.items.size(), 1u);
    EXPECT_EQ(withFiller.items[0].lengthText, L"Lae");
    EXPECT_EQ(withFiller.items[0].jointType, 3);
    EXPECT_EQ(withFiller.items[0].floorId, 9u);
}

TEST(ConnectionSchematicRecords, ADefaultRecordAnywhereReplacesTheDefault) {
    BuildingSchematics b;
    b.userSchematics = {Schematic('C', 16)};
    b.defaultSchematic = Schematic(0, 0);
    b.defaultSchematic.items = {{1, 1, L"", 0, 1}};
    sys::MemoryStream stream;
    WriteBuildingSchematics(b, stream);
    // Turn the user schematic (the second record) into a default one with an item-less body.
    BuildingSchematics swapped = b;
    // An entry of the user list with letter 0 and diameter 0 goes into the file as a second
    // default record, behind the real one. The 77 differs from the mark of the first, so the check
    // below can tell which of the two survived.
    swapped.userSchematics[0] = Schematic(0, 0);
    swapped.userSchematics[0].reserved = 77;
    sys::MemoryStream second;
    WriteBuildingSchematics(swapped, second);
    second.Seek(0);
    BuildingSchematics read;
    ReadBuildingSchematics(read, second);
    // The record is taken as the default alone and does not also stay behind as a user schematic.
    EXPECT_TRUE(read.userSchematics.empty());
    EXPECT_EQ(read.defaultSchematic.reserved, 77) << "the later default record wins";
}

// What the fuzz target checks, over mutations of a sample file: a file that reads is written
// again, and that reads back and is written to the same bytes; a damaged one is refused with
// the stream's failure or a reason of its own.
TEST(ConnectionSchematicRecords, MutatedFilesReadOrFailAndWhatReadsRoundTrips) {
    BuildingSchematicsMap sample;
    sample[0x100] = SampleBuilding();
    // One character outside the 16-bit range, one Chinese character and 19 digits: 21 characters,
    // or 22 UTF-16 units. The text is over the limit of 20 by either count, so the seed file
    // already holds a text that was cut.
    sample[0x100].userSchematics[1].items = {{1, 2, L"\U0001F600\u4E2D" L"1234567890123456789", 3, 4}};
    sample[0x555].foundationTop = 2000;
    sys::MemoryStream stream;
    WriteConnectionSchematicFile(sample, stream);
    const std::vector<std::uint8_t> seed = Bytes(stream);
    // The fixed start makes each run try the same 4000 files, so the round number in a failure is
    // enough to find the input again.
    std::uint32_t state = 53;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, the lowest one simply alternating.
        // Dropping eight of them keeps the small remainders taken below from falling into a
        // pattern.
        return state >> 8;
    };
    const auto written = [](const BuildingSchematicsMap& map) {
        sys::MemoryStream out;
        WriteConnectionSchematicFile(map, out);
        return Bytes(out);
    };
    int reads = 0;
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::uint8_t> bytes = seed;
        // One to four changes a round, each made on the result of the one before.
        for (int k = 1 + static_cast<int>(next() % 4); k > 0; --k) {
            const std::size_t at = next() % bytes.size();
            switch (next() % 3) {
            case 0: bytes[at] = static_cast<std::uint8_t>(next()); break;
            case 1: bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at)); break;
            // An insertion goes in front of an existing byte, so a single one never adds to the
            // very end of the file.
            default: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(next()));
            }
            // Erasing may take the last byte, and the next turn would then divide by a size of
            // zero.
            if (bytes.empty()) bytes.push_back(0);
        }
        BuildingSchematicsMap first;
        sys::MemoryStream view(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        try {
            // The two handlers below stand for the permitted refusals. An exception of another
            // type leaves the test and fails it.
            ReadConnectionSchematicFile(view, first, 0x100);
        } catch (const char*) {
            continue;
        } catch (const sys::FileDamage&) {
            continue;
        }
        ++reads;
        // The comparison is with this second writing and not with the mutated bytes, since a file
        // may read well and still be written differently: filler behind a NUL in a text, for one,
        // is lost on reading.
        const std::vector<std::uint8_t> again = written(first);
        BuildingSchematicsMap second;
        sys::MemoryStream view2(again.data(), static_cast<std::uint32_t>(again.size()));
        ASSERT_NO_THROW(ReadConnectionSchematicFile(view2, second, 0x100)) << round;
        ASSERT_EQ(written(second), again) << round;
    }
    // Without this the test would also pass if the reader refused every mutated file.
    EXPECT_GT(reads, 100);
}

// Three floors of a building with id 1: the foundation floor (1200), then 1499 and 1500 mm.
class SchematicRules : public ::testing::Test {
protected:
    // The schematics map belongs to the module and outlives a test, so it is cleared here and
    // again in the destructor. The current floor is one of the building's own floors, so that the
    // host's current building is this one.
    SchematicRules() : project(L"/tmp") {
        auto& database = project.document.database;
        database.buildings[0] = std::make_unique<testing::ProjectBuilding>(1);
        floors[0].storeyHeight = 1200;
        floors[1].storeyHeight = 1499;
        floors[2].storeyHeight = 1500;
        floors[1].name = L"1F";
        for (int i = 0; i < 3; ++i) {
            database.Store(kFloors[i], &floors[i]);
            database.buildings[0]->floors.push_back(kFloors[i]);
        }
        database.currentFloor = kFloors[1];
        ClearConnectionSchematics();
    }
    ~SchematicRules() override { ClearConnectionSchematics(); }
    static constexpr std::uint64_t kFloors[3] = {0x301, 0x302, 0x303};
    testing::OpenProject project;
    testing::ProjectFloor floors[3];
};

TEST_F(SchematicRules, NewItemsTakeTheirHeightsFromTheStoreyAndTheRestFromANeighbour) {
    ConnectionSchematic s = Schematic('C', 16);
    project.document.jointCode = 1; // 套筒
    // The schematic is still empty here, so no neighbour can supply the type and text and the
    // project's joint is asked.
    ConnectionFloorItem& low = GetOrAddFloorItem(s, kFloors[1]);
    // 1499 is below 1500, so both heights are half the storey in whole millimetres: 1499 / 2 =
    // 749.
    EXPECT_EQ(low.lowHeight, 749);
    EXPECT_EQ(low.highHeight, 749);
    EXPECT_EQ(low.jointType, 1) << "the project's joint, counted from 0";
    EXPECT_TRUE(low.lengthText.empty());
    // The item is changed before the next floor is asked for: adding an item may move the others
    // in memory, after which this reference must not be used.
    low.lengthText = L"35d";
    low.jointType = 4;
    ConnectionFloorItem& high = GetOrAddFloorItem(s, kFloors[2]);
    // 1500 is not below the limit, so the fixed pair applies. Together with the 1499 storey this
    // pins the limit to the millimetre.
    EXPECT_EQ(high.lowHeight, 750);
    EXPECT_EQ(high.highHeight, 1500);
    EXPECT_EQ(high.lengthText, L"35d") << "from the floor below";
    EXPECT_EQ(high.jointType, 4);
    EXPECT_EQ(&GetOrAddFloorItem(s, kFloors[2]), &s.items[1]) << "an item is made once";
    // The foundation floor is the lowest and has nothing below it, so the 1F item above serves.
    // Its own height still decides the levels: 1200 / 2 = 600.
    ConnectionFloorItem& foundation = GetOrAddFloorItem(s, kFloors[0]);
    EXPECT_EQ(foundation.jointType, 4) << "from the floor above when none is below";
    EXPECT_EQ(foundation.lowHeight, 600);

    // A new schematic is needed here, because the items of the first one would be taken as
    // neighbours and hide the project's joint.
    ConnectionSchematic lap = Schematic('C', 16);
    project.document.jointCode = 0; // 搭接
    EXPECT_EQ(GetOrAddFloorItem(lap, kFloors[2]).lengthText, L"1.4*Lae");
}

// A new item with no neighbour asks the project's joint table for the schematic's bar by its
// grade number: 'A' is grade 1, so 'C' is 3 and 'E' is 5; the default schematic asks for the
// empty bar (grade 0, diameter 0).
TEST_F(SchematicRules, ANewItemAsksTheJointTableForTheSchematicsGradeNumber) {
    struct Case {
        std::uint8_t letter, diameter, grade;
    };
    for (const Case c : {Case{'A', 12, 1}, Case{'C', 25, 3}, Case{'E', 32, 5}, Case{0, 0, 0}}) {
        ConnectionSchematic s = Schematic(c.letter, c.diameter);
        // A bar that none of the cases expects. Without it, a call that never reached the joint
        // table could pass on the value left by an earlier turn.
        project.document.lastJointBar = sys::GradeDiameter(9, 9);
        GetOrAddFloorItem(s, kFloors[1]);
        EXPECT_EQ(project.document.lastJointBar.grade, c.grade) << c.letter;
        EXPECT_EQ(project.document.lastJointBar.diameter, c.diameter) << c.letter;
    }
}

TEST_F(SchematicRules, TheBarsSchematicIsTheLargestDiameterOfItsGradeNotAboveIt) {
    BuildingSchematics& b = GetCurrentBuildingSchematics();
    // For a bar of grade 3 and diameter 20, the C schematics of 16 and 18 qualify and 25 does not,
    // so 18 wins. The B schematic of 10 is small enough for each bar asked below, yet must never
    // be chosen for grade 3.
    b.userSchematics = {Schematic('C', 16), Schematic('C', 18), Schematic('C', 25), Schematic('B', 10)};
    EXPECT_EQ(FindSchematicForBar(sys::GradeDiameter(3, 20)).minDiameter, 18);
    // An equal diameter counts as not above the bar's.
    EXPECT_EQ(FindSchematicForBar(sys::GradeDiameter(3, 25)).minDiameter, 25);
    // Set before the fallback is asked for, because refreshing the default schematic takes the
    // joint types from the project at that moment.
    project.document.jointCode = 1;
    ConnectionSchematic& fallback = FindSchematicForBar(sys::GradeDiameter(3, 12));
    EXPECT_EQ(&fallback, &b.defaultSchematic);
    EXPECT_EQ(fallback.reserved, 150);
    // Three items, so the foundation floor gets one too, although the floor list leaves it out
    // unless asked.
    ASSERT_EQ(fallback.items.size(), 3u) << "refreshed for every floor";
    for (const ConnectionFloorItem& item : fallback.items)
        EXPECT_EQ(item.jointType, 1);
    // 30 is above every diameter in the list, so the missing grade alone sends this bar to the
    // default schematic, known by its diameter of 0.
    EXPECT_EQ(FindSchematicForBar(sys::GradeDiameter(4, 30)).minDiameter, 0) << "no schematic of grade D";
}

TEST_F(SchematicRules, TheFloorListLeavesOutTheFoundationFloorOfTheDefaultBuilding) {
    std::vector<SchematicFloor> list;
    EXPECT_EQ(BuildSchematicFloorList(list, false), 2);
    EXPECT_EQ(list[0].floorId, kFloors[1]);
    EXPECT_EQ(list[0].name, L"1F");
    // Elevations count from the first floor listed. With the foundation floor left out, 1F starts
    // at 0 and the next floor at 1F's height.
    EXPECT_EQ(list[0].elevation, 0);
    EXPECT_EQ(list[1].elevation, 1499);
    // The vector still holds the two floors of the first call. Were the list added to instead of
    // replaced, its third entry would be the foundation floor at 0 and not the top floor at 2699.
    EXPECT_EQ(BuildSchematicFloorList(list, true), 3);
    EXPECT_EQ(list[2].elevation, 1200 + 1499);
    // The current floor moves along with the shortened list, so that it remains a floor of the
    // building.
    project.document.database.buildings[0]->floors = {kFloors[0]};
    project.document.database.currentFloor = kFloors[0];
    EXPECT_EQ(BuildSchematicFloorList(list, false), 1) << "a building of one floor lists it";
}

TEST(FoundationTop, TextsBothWays) {
    BuildingSchematics b;
    EXPECT_EQ(FoundationTopText(b), L"基础顶");
    // At least one decimal is shown and further trailing zeros are dropped. A level of 0 reads
    // "0.0" and so stays apart from a level that is not set.
    const struct {
        std::int32_t value;
        const wchar_t* text;
    } shown[] = {{-1500, L"-1.5"}, {2000, L"2.0"}, {1234, L"1.234"}, {0, L"0.0"}, {-5, L"-0.005"}};
    for (const auto& s : shown) {
        b.foundationTop = s.value;
        EXPECT_EQ(FoundationTopText(b), s.text) << s.value;
    }
}

// A foundation top typed into the schematic is the decimal at the start of the text in metres,
// cut to the millimetre (1.2345 is 1234); 0 from a text without the digit 0 leaves it not set.
// Nothing is said, but for a level that 32-bit millimetres cannot hold, which would wrap: it is
// refused on the prompt line and the level kept.
TEST(FoundationTop, ATextIsItsLeadingNumberOfMetres) {
    testing::OpenProject project(L"/tmp");
    BuildingSchematics b;
    // "abc" and "x0" both read as 0, but the digit in the second makes it a real level of 0.
    // "0.0004" is 0.4 mm and is cut to 0, still a set level. 2147483.648 m is one millimetre more
    // than 32 bits hold.
    const struct {
        const wchar_t* text;
        bool taken;
        std::int32_t value;
    } cases[] = {
        {L"0", true, 0},
        {L"基础顶", true, kFoundationTopNotSet},
        {L"", true, kFoundationTopNotSet},
        {L"-1.5", true, -1500},
        {L" 基础顶 ", true, kFoundationTopNotSet},
        {L"2m", true, 2000},
        {L"abc", true, kFoundationTopNotSet},
        {L"1.5x", true, 1500},
        {L"1.2345", true, 1234},
        {L"0.0004", true, 0},
        {L"x0", true, 0},
        {L"-2147483.647", true, -2147483647},
        {L"1e30", false, 42},
        {L"2147483.648", false, 42},
        {L"1e999", false, 42},
    };
    for (const auto& c : cases) {
        // A level that no accepted text here produces, so a refusal that changed it, or an
        // accepted text that was not stored, would show.
        b.foundationTop = 42;
        project.app.prompts.clear();
        EXPECT_EQ(SetFoundationTopFromText(b, c.text), c.taken) << ::testing::PrintToString(c.text);
        EXPECT_EQ(b.foundationTop, c.value) << ::testing::PrintToString(c.text);
        // An accepted text must leave the prompt line empty; a refused one must give exactly one
        // line, which repeats the text as typed.
        const std::vector<std::wstring> said =
            c.taken ? std::vector<std::wstring>{}
                    : std::vector<std::wstring>{L"基础顶 " + std::wstring(c.text) +
                                                L" 不在 -2147483.647～2147483.647 之间，请重新输入"};
        EXPECT_EQ(project.app.prompts, said) << ::testing::PrintToString(c.text);
    }
}

// The file in a project folder of the test's own, with two buildings.
class SchematicFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, the counter the tests of
        // one program. A folder left by an earlier process with the same id is removed first.
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("pellimor_schematics_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        project_ = std::make_unique<testing::OpenProject>(folder_.wstring());
        // The second building used by the tests. An id such as 0x999, which is never added, stands
        // for a building outside the project.
        project_->document.database.AddBuilding(0x555);
        ClearConnectionSchematics();
    }
    void TearDown() override {
        ClearConnectionSchematics();
        // The project is closed before its folder is deleted.
        project_.reset();
        fs::remove_all(folder_);
    }
    fs::path File() const { return folder_ / "柱" / "连接示意图.f"; }
    void Put(const std::vector<std::uint8_t>& bytes) {
        // A test may put a file in place before any save has made the folder.
        fs::create_directories(folder_ / "柱");
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // disk before the code under test opens the file.
        std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> Get() const {
        // A file that cannot be opened gives an empty vector and no error.
        std::ifstream in(File(), std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    fs::path folder_;
    std::unique_ptr<testing::OpenProject> project_;
};

TEST_F(SchematicFile, SavedAndLoadedAgain) {
    ConnectionSchematics()[0x100] = SampleBuilding();
    ConnectionSchematics()[0x555].foundationTop = 2000;
    ConnectionSchematics()[0x999] = SampleBuilding(); // a building the project no longer has
    ASSERT_TRUE(SaveConnectionSchematics());
    ASSERT_TRUE(fs::exists(File())) << "the first save makes 柱/";
    const std::vector<std::uint8_t> bytes = Get();
    // The header takes seven bytes: four of magic, the version, then the number of buildings in
    // two bytes, low byte first.
    ASSERT_GE(bytes.size(), 7u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "LSDO");
    EXPECT_EQ(bytes[4], 2);
    EXPECT_EQ(bytes[5], 2) << "the removed building is dropped";
    // The save takes the entry out of the map as well, not just out of the file.
    EXPECT_EQ(ConnectionSchematics().count(0x999), 0u);
    ClearConnectionSchematics();
    LoadConnectionSchematics();
    ASSERT_EQ(ConnectionSchematics().size(), 2u);
    EXPECT_TRUE(SameSchematic(ConnectionSchematics()[0x100].userSchematics[0], SampleBuilding().userSchematics[0]));
    EXPECT_EQ(ConnectionSchematics()[0x555].foundationTop, 2000);
    EXPECT_TRUE(project_->app.messages.empty());

    // Saving an empty map still replaces the earlier file, and leaves the bare header with a count
    // of 0.
    ClearConnectionSchematics();
    ASSERT_TRUE(SaveConnectionSchematics());
    EXPECT_EQ(Get(), (std::vector<std::uint8_t>{'L', 'S', 'D', 'O', 2, 0, 0})) << "an empty map";
}

// A file's schematics of buildings the project did not hold when it opened are not this
// project's to drop: the save writes them back as they were, beside those of its buildings.
TEST_F(SchematicFile, SchematicsOfBuildingsTheProjectNeverHeldAreKept) {
    ConnectionSchematics()[0x100] = SampleBuilding();
    ConnectionSchematics()[0x999] = SampleBuilding();
    sys::MemoryStream written;
    // The bytes are made with the writer directly, because a save would drop 0x999. Here that
    // entry reaches the map by loading, and this is what makes the later save keep it.
    WriteConnectionSchematicFile(ConnectionSchematics(), written);
    Put(std::vector<std::uint8_t>(written.Data(), written.Data() + written.Size()));
    ClearConnectionSchematics();
    LoadConnectionSchematics();
    ASSERT_EQ(ConnectionSchematics().size(), 2u);
    ASSERT_TRUE(SaveConnectionSchematics());
    EXPECT_EQ(Get(), std::vector<std::uint8_t>(written.Data(), written.Data() + written.Size()));
    EXPECT_EQ(ConnectionSchematics().count(0x999), 1u);
}

TEST_F(SchematicFile, TheOlderForm) {
    sys::MemoryStream stream;
    // The older form has no magic, version or building id: just a two-byte count and the
    // schematics. The default one comes second here, so it must be recognised by its content and
    // not by its place.
    stream.WriteInt16(2);
    ConnectionSchematic user = Schematic('C', 20);
    ConnectionSchematic fallback = Schematic(0, 0);
    fallback.items = {{100, 200, L"", 1, 3}};
    WriteConnectionSchematic(user, stream);
    WriteConnectionSchematic(fallback, stream);
    Put(Bytes(stream));
    LoadConnectionSchematics();
    // With no id in the file, the schematics go to building 0x100. The older form holds no
    // foundation top either, so that stays not set.
    const BuildingSchematics& first = ConnectionSchematics()[0x100];
    ASSERT_EQ(first.userSchematics.size(), 1u);
    EXPECT_EQ(first.defaultSchematic.items.size(), 1u);
    EXPECT_EQ(first.foundationTop, kFoundationTopNotSet);

    EXPECT_TRUE(project_->app.messages.empty());

    // Beyond its limit a file holds no older form: it is refused and told, not read as empty.
    ClearConnectionSchematics();
    Put({0xE9, 0x03, 2}); // 1001 schematics
    LoadConnectionSchematics();
    EXPECT_TRUE(ConnectionSchematics().empty());
    ASSERT_EQ(project_->app.messages.size(), 1u);
    // rfind with position 0 tests that the message begins with this text.
    EXPECT_EQ(project_->app.messages[0].text.rfind(L"连接示意图.f无法读取：文件头不对。", 0), 0u);
}

// Each damage is refused whole and told once with the file and the reason; the schematics stay
// empty and the save leaves the file as it is, asking nothing while nothing was edited.
TEST_F(SchematicFile, ADamagedOrNewerFileIsToldAndNeverWrittenOver) {
    ConnectionSchematics()[0x100] = SampleBuilding();
    ASSERT_TRUE(SaveConnectionSchematics());
    const std::vector<std::uint8_t> good = Get();
    ClearConnectionSchematics();
    // The cases are put together from pieces of a good file: bytes 0 to 3 are the magic, byte 4
    // the version, bytes 5 and 6 the building count, and the first building starts at 7.
    const auto part = [&good](std::size_t from, std::size_t to) {
        return std::vector<std::uint8_t>(good.begin() + static_cast<std::ptrdiff_t>(from),
                                         good.begin() + static_cast<std::ptrdiff_t>(to));
    };
    const auto join = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The same bytes on each run. They are taken from the top of the generator's state, where they
    // vary the most.
    std::vector<std::uint8_t> random(good.size());
    std::uint32_t state = 124;
    for (std::uint8_t& b : random) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const wchar_t* reason;
    };
    // The three bytes "LSD" are the start of a right header and count as a cut file, while the
    // single byte 7 cannot begin one and is a wrong header. The count case claims 65535 buildings
    // in front of the bytes of one.
    const Case cases[] = {
        {"cut to half", part(0, good.size() / 2), L"文件不完整"},
        {"cut to 3 bytes", part(0, 3), L"文件不完整"},
        {"random bytes of its length", random, L"文件头不对"},
        {"another magic", join({'X', 'S', 'D', 'O'}, part(4, good.size())), L"文件头不对"},
        {"a newer file", join(join(part(0, 4), {3}), part(5, good.size())), L"需要新版程序打开"},
        {"a building count past its bytes", join(join(part(0, 5), {0xFF, 0xFF}), part(7, good.size())),
         L"记录数超出文件长度"},
        {"bytes after its end", join(good, {1, 2}), L"文件末尾有多余的数据"},
        {"a single byte", {7}, L"文件头不对"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What is remembered about unreadable files would otherwise carry over from one case to
        // the next under the same path.
        sys::ForgetKeptFiles(); // each case a project of its own
        ClearConnectionSchematics();
        project_->app.messages.clear();
        Put(c.bytes);
        EXPECT_NO_THROW(LoadConnectionSchematics());
        EXPECT_TRUE(ConnectionSchematics().empty()) << "nothing of it is taken in";
        ASSERT_EQ(project_->app.messages.size(), 1u) << "told at project open";
        const std::wstring path = ConnectionSchematicPath();
        EXPECT_EQ(project_->app.messages[0].text, std::wstring(L"连接示意图.f无法读取：") + c.reason +
                                                      L"。\n其中的内容未载入；保存工程时不改写该文件。\n" + path);
        // Leaving the file alone counts as a successful save, so saving the project is not held up
        // by it.
        EXPECT_TRUE(SaveConnectionSchematics());
        EXPECT_EQ(Get(), c.bytes) << "the file is left as it was";
        EXPECT_EQ(project_->app.messages.size(), 1u) << "nothing edited: nothing asked";
    }
}

// Schematics edited over a kept file: the save asks once; No leaves the file, Yes keeps the
// damaged bytes as "连接示意图.f.damaged" and writes the schematics.
TEST_F(SchematicFile, AnEditedKeptFileIsReplacedOnlyWhenTheUserSaysYes) {
    // A right header announcing one building, followed by a single byte of it: enough to be
    // recognised and too short to be read.
    const std::vector<std::uint8_t> damaged = {'L', 'S', 'D', 'O', 2, 1, 0, 0x00};
    Put(damaged);
    LoadConnectionSchematics();
    ASSERT_EQ(project_->app.messages.size(), 1u);
    GetCurrentBuildingSchematics().userSchematics.push_back(Schematic('C', 16));
    project_->app.messageAnswer = 7; // IDNO
    EXPECT_TRUE(SaveConnectionSchematics());
    ASSERT_EQ(project_->app.messages.size(), 2u);
    EXPECT_EQ(project_->app.messages[1].text.rfind(L"连接示意图.f在打开工程时未能读取", 0), 0u);
    EXPECT_EQ(Get(), damaged);
    // The map has not changed since the user said No, so the answer still holds. The next edit
    // brings the question back.
    EXPECT_TRUE(SaveConnectionSchematics());
    EXPECT_EQ(project_->app.messages.size(), 2u) << "asked once for one edit";

    GetCurrentBuildingSchematics().userSchematics.push_back(Schematic('C', 20));
    project_->app.messageAnswer = 6; // IDYES
    EXPECT_TRUE(SaveConnectionSchematics());
    EXPECT_EQ(project_->app.messages.size(), 3u);
    // concat adds to the name without a separator, which gives the full file name plus ".damaged"
    // in the same folder.
    std::ifstream in(fs::path(File()).concat(".damaged"), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), damaged);
    ClearConnectionSchematics();
    LoadConnectionSchematics();
    // Both edits are in the new file: saying No kept the first one out of the file but not out of
    // memory.
    EXPECT_EQ(GetCurrentBuildingSchematics().userSchematics.size(), 2u) << "the schematics were written";
}

TEST_F(SchematicFile, AFailedSaveIsTold) {
    // A file where the folder 柱 should be.
    std::ofstream(folder_ / "柱") << "x";
    // A folder cannot be made where a plain file has its name, so the save has no place to write
    // to; it must answer false and tell the user once.
    EXPECT_FALSE(SaveConnectionSchematics());
    ASSERT_EQ(project_->app.messages.size(), 1u);
    EXPECT_NE(project_->app.messages[0].text.find(L"保存文件失败"), std::wstring::npos);
}

} // namespace
} // namespace pellimor
