// "料表.lb": the file's layout, round trips, owners that are gone, damaged tables and
// blocks, files cut at every byte, and saves under disk faults.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/partition/tests/file_test_folder.h"
#include "tolvek/sys/rebarrows/rebar_list_file.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using filetest::Bytes;
using sys::RebarRowMap;
using sys::RebarRowTable;

sys::GradeDiameter Spec(int grade, int diameter) {
    sys::GradeDiameter gd;
    gd.grade = static_cast<std::uint8_t>(grade);
    gd.diameter = static_cast<std::uint8_t>(diameter);
    return gd;
}

Bytes TableBytes(RebarRowTable& table) {
    sys::MemoryStream s;
    table.Write(s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// A table of the given name with `rows` rows.
std::unique_ptr<RebarRowTable> MakeTable(const wchar_t* name, int rows) {
    auto table = std::make_unique<RebarRowTable>();
    table->name = name;
    for (int i = 0; i < rows; ++i) {
        auto row = std::make_unique<sys::RebarRow>();
        row->gradeDiameter = Spec(3, 10 + i);
        row->count = 2 + i;
        row->name = L"筋";
        row->shape.resize(2);
        row->shape[0].length = 1000 + i;
        row->shape[1].x = 100;
        table->rows.push_back(std::move(row));
    }
    return table;
}

void Append(Bytes& to, const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    to.insert(to.end(), b, b + n);
}

template <typename T> void AppendValue(Bytes& to, T v) {
    Append(to, &v, sizeof v);
}

Bytes Header(std::int32_t owners) {
    Bytes b;
    Append(b, "RebarRows", 9);
    b.push_back(0);
    AppendValue(b, owners);
    return b;
}

void AppendOwner(Bytes& to, std::uint64_t handle, std::int32_t tables, std::int32_t length,
                 const Bytes& block) {
    AppendValue(to, handle);
    AppendValue(to, tables);
    AppendValue(to, length);
    to.insert(to.end(), block.begin(), block.end());
}

class RebarListFileTest : public filetest::FileTestFolder {
protected:
    void SetUp() override {
        FileTestFolder::SetUp();
        file_ = W(Path("料表.lb"));
        for (auto& m : members_)
            m = db_.AllocHandle(std::make_unique<sys::HandledObject>());
    }

    // Two members with rows: the first with tables "*" and "A", the second with "*".
    void Populate() {
        RebarRowMap& rows = db_.RebarRows();
        rows.AddRebarRow(members_[0], L"*", Spec(3, 8), 1, nullptr);
        sys::RebarRow* r = rows.AddRebarRow(members_[0], L"A", Spec(2, 12), 6, nullptr);
        r->name = L"附加筋";
        r->shape[1].text[0] = u'L';
        rows.AddRebarRow(members_[1], L"*", Spec(3, 25), 3, nullptr);
    }

    std::size_t TableCount(std::uint64_t member) {
        const sys::RebarRowTables* t = db_.RebarRows().FindRowTables(member);
        return t ? t->size() : 0;
    }

    sys::InDatabase db_{nullptr};
    std::uint64_t members_[3] = {};
    std::wstring file_;
};

TEST_F(RebarListFileTest, TwoOwnersGiveTheHeaderAndTwoBlocksAndReadBackToTheSameBytes) {
    Populate();
    ASSERT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    const Bytes first = FileBytes(Path("料表.lb"));

    // Expected: the header, then per owner its handle, table count, block length, tables.
    Bytes expected = Header(2);
    auto& m = db_.RebarRows().Members();
    for (auto& [handle, tables] : m) {
        Bytes block;
        for (auto& t : tables) {
            const Bytes b = TableBytes(*t);
            block.insert(block.end(), b.begin(), b.end());
        }
        AppendOwner(expected, handle, static_cast<std::int32_t>(tables.size()),
                    static_cast<std::int32_t>(block.size()), block);
    }
    EXPECT_EQ(first, expected);

    RebarRowMap loaded;
    loaded.AddRebarRow(999, L"*", Spec(1, 6), 1, nullptr); // replaced by the file's
    EXPECT_TRUE(sys::LoadRebarRows(loaded, file_.c_str()));
    EXPECT_EQ(loaded.FindRowTables(999), nullptr);
    ASSERT_NE(loaded.FindRowTable(members_[0], L"a"), nullptr);
    const sys::RebarRow& row = *loaded.FindRowTable(members_[0], L"A")->rows[0];
    EXPECT_EQ(row.name, L"附加筋");
    EXPECT_EQ(row.count, 6);
    EXPECT_EQ(+row.shape[1].text[0], u'L');

    db_.RebarRows() = std::move(loaded);
    ASSERT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    EXPECT_EQ(FileBytes(Path("料表.lb")), first);
}

// A file opened and saved again keeps its values. Its bulges are stored as integers x 1000
// and read as floats that, multiplied back, can fall short of their integers (251 reads as
// 0.251f, and 0.251f x 1000 is 250.99998): the writer gave 250, so every save changed them.
TEST_F(RebarListFileTest, AFileOpenedAndSavedKeepsItsStoredBulgesAndSecondLengths) {
    const Bytes fixture = FileBytes("fixtures/stored_values.lb"); // one member 0x1234
    ASSERT_EQ(fixture.size(), 103u);
    PutFile(Path("料表.lb"), fixture);
    RebarRowMap& rows = db_.RebarRows();
    ASSERT_TRUE(sys::LoadRebarRows(rows, file_.c_str()));
    ASSERT_NE(rows.FindRowTables(0x1234), nullptr);
    // The member's rows are given to a member of this database, which the save requires.
    rows.Members()[members_[0]] = std::move(rows.Members()[0x1234]);
    rows.Members().erase(0x1234);
    ASSERT_TRUE(sys::SaveRebarRows(rows, db_, file_.c_str()));
    Bytes expected = fixture;
    std::memcpy(expected.data() + 14, &members_[0], 8);
    EXPECT_EQ(FileBytes(Path("料表.lb")), expected);
}

TEST_F(RebarListFileTest, OwnersThatAreGoneAreNotWrittenAndWithNoneLeftTheFileGoes) {
    Populate();
    db_.RebarRows().AddRebarRow(0x77777777, L"*", Spec(3, 8), 1, nullptr); // never stored
    db_.Lookup(members_[1])->SetErased();
    ASSERT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    RebarRowMap loaded;
    ASSERT_TRUE(sys::LoadRebarRows(loaded, file_.c_str()));
    EXPECT_EQ(loaded.Members().size(), 1u);
    EXPECT_NE(loaded.FindRowTables(members_[0]), nullptr);

    db_.Lookup(members_[0])->SetErased();
    EXPECT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    EXPECT_TRUE(Listing().empty());
    // Nothing to write and no file: nothing happens.
    EXPECT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    EXPECT_TRUE(Listing().empty());
}

// The rows of a member the model did not hold when the project opened (its record did not
// read, and its file is kept aside; a list brought from another project) are not this
// project's to drop: every save writes them back as they were. A member the project held and
// erased since loses its rows at the save.
TEST_F(RebarListFileTest, RowsOfMembersTheModelDidNotHoldAreKeptAndThoseOfErasedOnesGo) {
    Populate();
    db_.RebarRows().AddRebarRow(0x77777777, L"*", Spec(3, 8), 2, nullptr);
    db_.RebarRows().UnheldMembers().insert(0x77777777); // written as a file read would leave it
    ASSERT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    const Bytes first = FileBytes(Path("料表.lb"));

    RebarRowMap& rows = db_.RebarRows();
    ASSERT_TRUE(sys::LoadRebarRows(rows, file_.c_str()));
    sys::HoldKeptRebarRows(rows, db_, file_.c_str());
    EXPECT_EQ(rows.UnheldMembers(), (std::set<std::uint64_t>{0x77777777}));
    ASSERT_TRUE(sys::SaveRebarRows(rows, db_, file_.c_str()));
    EXPECT_EQ(FileBytes(Path("料表.lb")), first);

    db_.Lookup(members_[1])->SetErased();
    ASSERT_TRUE(sys::SaveRebarRows(rows, db_, file_.c_str()));
    RebarRowMap loaded;
    ASSERT_TRUE(sys::LoadRebarRows(loaded, file_.c_str()));
    EXPECT_EQ(loaded.Members().size(), 2u);
    EXPECT_NE(loaded.FindRowTables(members_[0]), nullptr);
    EXPECT_NE(loaded.FindRowTables(0x77777777), nullptr);
    EXPECT_EQ(loaded.FindRowTables(members_[1]), nullptr);
}

TEST_F(RebarListFileTest, ADamagedTableEndsOnlyItsOwnersTables) {
    // Owner 1: three tables, the second with a text count of 15 in its first vertex.
    auto t1 = MakeTable(L"*", 1);
    auto t2 = MakeTable(L"b", 2);
    auto t3 = MakeTable(L"c", 1);
    Bytes block1 = TableBytes(*t1);
    const std::size_t second = block1.size();
    const Bytes b2 = TableBytes(*t2);
    block1.insert(block1.end(), b2.begin(), b2.end());
    // version, name (2), row count, grade, diameter, count, name ("筋" in GBK: 3), vertex
    // count, flags (2): the record flags follow.
    const std::size_t recordFlags = second + 1 + 2 + 1 + 1 + 1 + 1 + 3 + 1 + 2;
    ASSERT_EQ(block1[recordFlags], 0x02);
    block1[recordFlags] = 0xF0;
    const Bytes b3 = TableBytes(*t3);
    block1.insert(block1.end(), b3.begin(), b3.end());
    const Bytes block2 = TableBytes(*MakeTable(L"*", 2));

    Bytes file = Header(2);
    AppendOwner(file, members_[0], 3, static_cast<std::int32_t>(block1.size()), block1);
    AppendOwner(file, members_[1], 1, static_cast<std::int32_t>(block2.size()), block2);
    PutFile(Path("料表.lb"), file);

    RebarRowMap& rows = db_.RebarRows();
    EXPECT_FALSE(sys::LoadRebarRows(rows, file_.c_str()));
    ASSERT_EQ(TableCount(members_[0]), 1u);
    EXPECT_EQ(rows.FindRowTables(members_[0])->front()->name, L"*");
    ASSERT_EQ(TableCount(members_[1]), 1u);
    EXPECT_EQ(rows.FindRowTable(members_[1], L"*")->rows.size(), 2u);
}

TEST_F(RebarListFileTest, ATableCountBeyondItsBlockDoesNotReachTheNextOwner) {
    // Owner 1 claims 1000 tables in a block of 20 bytes: the few that fit are read, then
    // the block ends. Owner 2 follows its block and reads whole.
    RebarRowTable small;
    small.name = L"*";
    Bytes block1 = TableBytes(small);
    ASSERT_LT(block1.size(), 20u);
    block1.resize(20, 0x00);
    const Bytes block2 = TableBytes(*MakeTable(L"*", 3));

    Bytes file = Header(2);
    AppendOwner(file, members_[0], 1000, 20, block1);
    AppendOwner(file, members_[1], 1, static_cast<std::int32_t>(block2.size()), block2);
    PutFile(Path("料表.lb"), file);

    RebarRowMap& rows = db_.RebarRows();
    EXPECT_FALSE(sys::LoadRebarRows(rows, file_.c_str()));
    EXPECT_GE(TableCount(members_[0]), 1u);
    ASSERT_EQ(TableCount(members_[1]), 1u);
    EXPECT_EQ(rows.FindRowTable(members_[1], L"*")->rows.size(), 3u);
}

TEST_F(RebarListFileTest, BadOwnerFieldsEndTheReadingAndKeepTheOwnersBefore) {
    const Bytes good = TableBytes(*MakeTable(L"*", 1));
    struct Case {
        const char* name;
        std::int32_t count;
        std::int32_t length;
        std::size_t expectTables; // of the second owner
    };
    const Case cases[] = {
        {"BlockBeyondTheEnd", 1, 1 << 30, 0},
        {"NegativeLength", 1, -1, 0},
        {"NegativeTableCount", -5, static_cast<std::int32_t>(good.size()), 0},
        {"ZeroTables", 0, static_cast<std::int32_t>(good.size()), 0},
    };
    for (const Case& c : cases) {
        Bytes file = Header(3);
        AppendOwner(file, members_[0], 1, static_cast<std::int32_t>(good.size()), good);
        AppendOwner(file, members_[1], c.count, c.length, good);
        PutFile(Path("料表.lb"), file);
        sys::ForgetKeptFiles();
        RebarRowMap rows;
        sys::LoadRebarRows(rows, file_.c_str());
        EXPECT_EQ(rows.FindRowTables(members_[0])->size(), 1u) << c.name;
        const sys::RebarRowTables* second = rows.FindRowTables(members_[1]);
        EXPECT_EQ(second ? second->size() : 0u, c.expectTables) << c.name;
    }
}

TEST_F(RebarListFileTest, ALaterEntryOfTheSameOwnerReplacesTheEarlier) {
    const Bytes one = TableBytes(*MakeTable(L"one", 1));
    const Bytes two = TableBytes(*MakeTable(L"two", 1));
    Bytes file = Header(2);
    AppendOwner(file, members_[0], 1, static_cast<std::int32_t>(one.size()), one);
    AppendOwner(file, members_[0], 1, static_cast<std::int32_t>(two.size()), two);
    PutFile(Path("料表.lb"), file);
    RebarRowMap rows;
    EXPECT_TRUE(sys::LoadRebarRows(rows, file_.c_str()));
    ASSERT_EQ(rows.Members().size(), 1u);
    EXPECT_NE(rows.FindRowTable(members_[0], L"two"), nullptr);
    EXPECT_EQ(rows.FindRowTable(members_[0], L"one"), nullptr);
}

TEST_F(RebarListFileTest, MissingOrEmptyFilesLeaveTheMapEmptySilently) {
    RebarRowMap rows;
    rows.AddRebarRow(5, L"*", Spec(3, 8), 1, nullptr);
    EXPECT_TRUE(sys::LoadRebarRows(rows, file_.c_str()));
    EXPECT_TRUE(rows.Members().empty());
    rows.AddRebarRow(5, L"*", Spec(3, 8), 1, nullptr);
    PutFile(Path("料表.lb"), {});
    EXPECT_TRUE(sys::LoadRebarRows(rows, file_.c_str()));
    EXPECT_TRUE(rows.Members().empty());
    EXPECT_FALSE(sys::IsKeptFile(file_.c_str()));
    EXPECT_TRUE(filetest::Warnings().empty());
}

// A file cut inside its magic, or of another kind, is damage: told with the reason and kept.
TEST_F(RebarListFileTest, CutOrForeignFilesAreToldAndKept) {
    struct Case {
        Bytes bytes;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {Bytes{'R', 'e', 'b'}, L"文件不完整"},
        {Bytes{'R', 'e', 'b', 'a', 'r', 'R', 'o', 'w', 'z', 0, 0, 0, 0, 0}, L"文件头不对"},
    };
    for (const Case& c : cases) {
        sys::ForgetKeptFiles();
        filetest::Warnings().clear();
        RebarRowMap rows;
        rows.AddRebarRow(5, L"*", Spec(3, 8), 1, nullptr);
        PutFile(Path("料表.lb"), c.bytes);
        EXPECT_FALSE(sys::LoadRebarRows(rows, file_.c_str()));
        EXPECT_TRUE(rows.Members().empty());
        EXPECT_TRUE(sys::IsKeptFile(file_.c_str()));
        ASSERT_EQ(filetest::Warnings().size(), 1u);
        EXPECT_NE(filetest::Warnings()[0].find(std::wstring(L"料表.lb无法读取：") + c.reason), std::wstring::npos)
            << filetest::Warnings()[0];
        // Nothing of it is written, nor is it removed for want of rows.
        EXPECT_TRUE(sys::SaveRebarRows(rows, db_, file_.c_str()));
        EXPECT_EQ(FileBytes(Path("料表.lb")), c.bytes);
    }
}

// A damaged list keeps the rows read before the damage, and the file stays through the saves
// until edited rows are saved and the user lets them replace it, its bytes kept beside it.
TEST_F(RebarListFileTest, ADamagedFileIsReplacedOnlyWhenTheUserSaysSo) {
    Populate();
    ASSERT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    Bytes damaged = FileBytes(Path("料表.lb"));
    damaged.resize(damaged.size() - 3);
    PutFile(Path("料表.lb"), damaged);
    RebarRowMap& rows = db_.RebarRows();
    EXPECT_FALSE(sys::LoadRebarRows(rows, file_.c_str()));
    ASSERT_EQ(filetest::Warnings().size(), 1u);
    sys::HoldKeptRebarRows(rows, db_, file_.c_str());

    EXPECT_TRUE(sys::SaveRebarRows(rows, db_, file_.c_str()));
    EXPECT_EQ(FileBytes(Path("料表.lb")), damaged);
    EXPECT_TRUE(filetest::Questions().empty());

    rows.AddRebarRow(members_[2], L"*", Spec(3, 16), 9, nullptr);
    EXPECT_TRUE(sys::SaveRebarRows(rows, db_, file_.c_str()));
    EXPECT_EQ(FileBytes(Path("料表.lb")), damaged);
    ASSERT_EQ(filetest::Questions().size(), 1u);
    EXPECT_NE(filetest::Questions()[0].find(L"料表.lb"), std::wstring::npos);

    rows.AddRebarRow(members_[2], L"*", Spec(3, 12), 2, nullptr);
    app_.answer = IDYES;
    EXPECT_TRUE(sys::SaveRebarRows(rows, db_, file_.c_str()));
    EXPECT_EQ(filetest::Questions().size(), 2u);
    EXPECT_EQ(FileBytes(Path("料表.lb.damaged")), damaged);
    EXPECT_NE(FileBytes(Path("料表.lb")), damaged);
    RebarRowMap back;
    EXPECT_TRUE(sys::LoadRebarRows(back, file_.c_str()));
    EXPECT_NE(back.FindRowTables(members_[2]), nullptr);
}

TEST_F(RebarListFileTest, AFileCutAtAnyByteKeepsTheOwnersReadBeforeTheCut) {
    Populate();
    ASSERT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    const Bytes whole = FileBytes(Path("料表.lb"));
    // Where the second owner's record begins: after the header and the first owner.
    std::uint64_t firstOwner = 0;
    std::int32_t firstBlock = 0;
    std::memcpy(&firstOwner, &whole[14], sizeof firstOwner);
    std::memcpy(&firstBlock, &whole[14 + 12], sizeof firstBlock);
    const std::size_t secondOwner = 14 + 16 + static_cast<std::size_t>(firstBlock);
    const std::uint64_t lastOwner = firstOwner == members_[0] ? members_[1] : members_[0];
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        PutFile(Path("料表.lb"), Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        sys::ForgetKeptFiles();
        RebarRowMap rows;
        const bool read = sys::LoadRebarRows(rows, file_.c_str());
        // An empty file is a missing one; every other cut is damage.
        EXPECT_EQ(read, cut == 0) << cut;
        EXPECT_EQ(rows.FindRowTables(firstOwner) != nullptr, cut >= secondOwner) << cut;
        EXPECT_EQ(rows.FindRowTables(lastOwner), nullptr) << cut;
    }
}

class RebarListSaveFault : public RebarListFileTest,
                           public testing::WithParamInterface<filetest::FaultCase> {};

TEST_P(RebarListSaveFault, FailsAndKeepsTheOldFile) {
    Populate();
    ASSERT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    const Bytes old = FileBytes(Path("料表.lb"));
    db_.RebarRows().AddRebarRow(members_[2], L"*", Spec(3, 16), 9, nullptr);

    PlatformSetFileFault(GetParam().ops, GetParam().error, GetParam().budget);
    EXPECT_FALSE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    PlatformSetFileFault(0, 0, 0);
    EXPECT_EQ(FileBytes(Path("料表.lb")), old);
    EXPECT_EQ(Listing(), std::vector<std::string>{"料表.lb"});
    EXPECT_TRUE(sys::SaveRebarRows(db_.RebarRows(), db_, file_.c_str()));
    EXPECT_NE(FileBytes(Path("料表.lb")), old);
}

INSTANTIATE_TEST_SUITE_P(Faults, RebarListSaveFault, testing::ValuesIn(filetest::kSaveFaults),
                         [](const testing::TestParamInfo<filetest::FaultCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
