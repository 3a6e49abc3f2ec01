// The store of the floors' formwork formulas and their files in the project's "模板" folder:
// file names, writing and reading back, erased members, and a save that fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/tests/mold_test_support.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"

namespace {

using moldtest::MoldTest;
using moldtest::Spec;

// The name is the low 32 bits in upper-case hexadecimal right-aligned in 10 characters: the
// blanks are part of it, as other programs reading the project's folder expect.
TEST(MoldDataFileName, IsTheLow32BitsInUpperCaseHexPaddedWithBlanksToTen) {
    struct Case {
        std::uint64_t id;
        const wchar_t* unpadded; // what some versions wrote
        const wchar_t* name;
    } cases[] = {
        {0x5A000301, L"5A000301.dt", L"  5A000301.dt"},
        {0x1F, L"1F.dt", L"        1F.dt"},
        {0x77000000FFFFFFFFull, L"FFFFFFFF.dt", L"  FFFFFFFF.dt"},
        {0, L"0.dt", L"         0.dt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoldDataFileName(c.id), c.name) << std::hex << c.id;
        EXPECT_EQ(UnpaddedMoldDataFileName(c.id), c.unpadded) << std::hex << c.id;
    }
}

class MoldDataStoreTest : public MoldTest {};

TEST_F(MoldDataStoreTest, AWrittenFloorReadsBackAfterTheStoreIsEmptied) {
    const std::uint64_t floor = Database().CurrentFloorId();
    const std::uint64_t a = AddMember(Spec().Label(L"KL1"));
    const std::uint64_t b = AddMember(Spec().Label(L"KL2"));
    FloorMoldData& data = GetFloorMoldData(floor);
    EXPECT_TRUE(data.members.empty()) << "no file yet";
    data.SetAreaFormula(a, 0, L"1*2");
    data.SetVolumeFormula(a, 0, L"0.5");
    data.SetAreaFormula(b, 2, L"3");
    data.modified = true;
    ASSERT_TRUE(WriteMoldData(data));
    EXPECT_FALSE(data.modified);
    EXPECT_TRUE(std::filesystem::is_regular_file(MoldFolder() / std::filesystem::path(MoldDataFileName(floor))));

    ClearMoldData();
    FloorMoldData& again = GetFloorMoldData(floor);
    EXPECT_NE(&again, &data);
    ASSERT_EQ(again.members.size(), 2u);
    EXPECT_EQ(again.Find(a)->front().volumeFormula, L"0.5");
    EXPECT_EQ(again.Find(b)->front().partition, 2);
    EXPECT_EQ(&GetFloorMoldData(floor), &again) << "one record per floor";
}

TEST_F(MoldDataStoreTest, AnErasedMemberStaysInMemoryButNotInTheFile) {
    const std::uint64_t floor = Database().CurrentFloorId();
    const std::uint64_t kept = AddMember(Spec().Label(L"KL1"));
    const std::uint64_t gone = AddMember(Spec().Label(L"KL2"));
    FloorMoldData& data = GetFloorMoldData(floor);
    data.SetAreaFormula(kept, 0, L"1");
    data.SetAreaFormula(gone, 0, L"2");
    data.SetAreaFormula(0x7777, 0, L"never issued");
    Erase(gone);
    ASSERT_TRUE(WriteMoldData(data));
    EXPECT_EQ(data.members.size(), 3u);

    std::ifstream in(MoldFolder() / std::filesystem::path(MoldDataFileName(floor)), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes[5], 1) << "the count says one record";
    ClearMoldData();
    const FloorMoldData& back = GetFloorMoldData(floor);
    EXPECT_EQ(back.members.size(), 1u);
    EXPECT_NE(back.Find(kept), nullptr);
}

// A project saved by a version that wrote the digits without blanks keeps its formulas under
// that name: it is read when there is no file of the padded name, and the next save leaves
// only the padded one.
TEST_F(MoldDataStoreTest, AFileOfTheUnpaddedNameIsReadAndReplacedBySaving) {
    const std::uint64_t floor = Database().CurrentFloorId();
    const std::uint64_t a = AddMember(Spec().Label(L"KL1"));
    FloorMoldData& data = GetFloorMoldData(floor);
    data.SetAreaFormula(a, 0, L"1*2");
    ASSERT_TRUE(WriteMoldData(data));
    const std::filesystem::path current = MoldFolder() / std::filesystem::path(MoldDataFileName(floor));
    const std::filesystem::path unpadded = MoldFolder() / std::filesystem::path(UnpaddedMoldDataFileName(floor));
    std::filesystem::rename(current, unpadded); // as such a version left it

    ClearMoldData();
    FloorMoldData& read = GetFloorMoldData(floor);
    ASSERT_NE(read.Find(a), nullptr) << "read from the unpadded name";
    EXPECT_EQ(read.Find(a)->front().areaFormula, L"1*2");

    read.SetAreaFormula(a, 0, L"3");
    ASSERT_TRUE(WriteMoldData(read));
    EXPECT_TRUE(std::filesystem::is_regular_file(current));
    EXPECT_FALSE(std::filesystem::exists(unpadded)) << "no second file with older formulas";
    ClearMoldData();
    EXPECT_EQ(GetFloorMoldData(floor).Find(a)->front().areaFormula, L"3");
}

// A save that fails must not pass for a saved one: the record stays modified, so that the
// next project save writes it again.
TEST_F(MoldDataStoreTest, AFailedSaveKeepsTheModifiedFlag) {
    const std::uint64_t floor = Database().CurrentFloorId();
    const std::uint64_t a = AddMember(Spec());
    // A file where the folder should be: neither the folder nor the file can be made.
    std::ofstream(MoldFolder()) << "in the way";
    FloorMoldData& data = GetFloorMoldData(floor);
    data.SetAreaFormula(a, 0, L"1");
    data.modified = true;
    EXPECT_FALSE(WriteMoldData(data));
    EXPECT_TRUE(data.modified);
    EXPECT_FALSE(SaveModifiedMoldData());
    EXPECT_TRUE(data.modified);

    std::filesystem::remove(MoldFolder());
    EXPECT_TRUE(SaveModifiedMoldData());
    EXPECT_FALSE(data.modified);
}

TEST_F(MoldDataStoreTest, SavingWritesOnlyTheModifiedFloors) {
    const std::uint64_t a = AddMember(Spec());
    FloorMoldData& first = GetFloorMoldData(FloorAt(0).Handle());
    FloorMoldData& second = GetFloorMoldData(FloorAt(1).Handle());
    first.SetAreaFormula(a, 0, L"1");
    second.SetAreaFormula(a, 0, L"2");
    second.modified = true;
    EXPECT_TRUE(SaveModifiedMoldData());
    EXPECT_FALSE(std::filesystem::exists(MoldFolder() / std::filesystem::path(MoldDataFileName(first.floorId))));
    EXPECT_TRUE(std::filesystem::exists(MoldFolder() / std::filesystem::path(MoldDataFileName(second.floorId))));
}

TEST_F(MoldDataStoreTest, ADamagedFileGivesTheRecordsBeforeTheDamage) {
    const std::uint64_t floor = Database().CurrentFloorId();
    const std::uint64_t a = AddMember(Spec());
    const std::uint64_t b = AddMember(Spec());
    FloorMoldData& data = GetFloorMoldData(floor);
    data.SetAreaFormula(a, 0, L"1");
    data.SetAreaFormula(b, 0, L"2");
    ASSERT_TRUE(WriteMoldData(data));
    const std::filesystem::path file = MoldFolder() / std::filesystem::path(MoldDataFileName(floor));
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
    ClearMoldData();
    const FloorMoldData& back = GetFloorMoldData(floor);
    // Records go in ascending id order: the first one stands.
    ASSERT_EQ(back.members.size(), 1u) << a << " " << b;
    EXPECT_EQ(back.members.begin()->first, std::min(a, b)) << a << " " << b;
}

} // namespace
