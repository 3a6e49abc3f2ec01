// Undo and redo: records moving between the two bounded stacks, states inverted in place,
// the view record, the refusal while a transaction is open, and records that would free
// an object twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db_test_support.h"
#include "tolvek/sys/db/in_transaction.h"

namespace {

using dbtest::AddLine;
using dbtest::AddMember;
using dbtest::FloorAt;
using dbtest::Image;
using dbtest::TestDocument;
using dbtest::TestLine;
using dbtest::TestMember;

class UndoTest : public ::testing::Test {
protected:
    UndoTest() : db(&document) { floor = FloorAt(db, 0); }

    void SetX(std::uint64_t h, double x) {
        sys::Transaction* t = db.BeginTransaction();
        static_cast<TestLine*>(t->GetObject(h, true))->x = x;
        t->Commit();
    }
    void Erase(std::uint64_t h) { EraseAll({h}); }
    void EraseAll(const std::vector<std::uint64_t>& handles) {
        sys::Transaction* t = db.BeginTransaction();
        for (std::uint64_t h : handles)
            t->GetObject(h, true)->SetErased();
        t->Commit();
    }
    double X(std::uint64_t h) { return static_cast<TestLine*>(db.Lookup(h))->x; }

    TestDocument document;
    sys::InDatabase db;
    sys::InBlockTable* floor = nullptr;
};

TEST_F(UndoTest, TheThirtyFirstRecordPushesOutTheOldest) {
    const std::uint64_t gone = AddLine(db, *floor, 1.0);
    const std::uint64_t kept = AddLine(db, *floor, 0.0);
    db.ClearUndo();
    Erase(gone); // the oldest record keeps this object erased
    sys::UndoRecord* oldest = db.UndoRecords().At(0);
    for (int i = 1; i <= 29; ++i)
        SetX(kept, i);
    EXPECT_EQ(db.UndoRecords().Count(), 30);
    EXPECT_EQ(db.UndoRecords().At(0), oldest);
    EXPECT_NE(db.Lookup(gone), nullptr) << "still erased in its slot while a record can restore it";
    SetX(kept, 30);
    EXPECT_EQ(db.UndoRecords().Count(), 30);
    EXPECT_NE(db.UndoRecords().At(0), oldest);
    EXPECT_EQ(db.Lookup(gone), nullptr) << "the displaced record freed the erased object";
    // Thirty undos reach back to x = 0; the thirty-first finds nothing.
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(db.Undo());
    EXPECT_EQ(X(kept), 0.0);
    EXPECT_FALSE(db.Undo());
    EXPECT_EQ(db.RedoRecords().Count(), 30);
}

TEST_F(UndoTest, UndoAfterRedoAfterUndoRestoresTheSameObjects) {
    const std::uint64_t a = AddLine(db, *floor, 1.0, L"甲");
    const std::uint64_t m = AddMember(db, *floor, L"KL1");
    // One commit that adds, erases and modifies.
    sys::Transaction* t = db.BeginTransaction();
    TestLine added;
    added.text = L"新";
    const std::uint64_t n = t->AddObject(&added);
    floor->AppendEntity(&added);
    t->GetObject(m, true)->SetErased();
    static_cast<TestLine*>(t->GetObject(a, true))->text = L"乙";
    t->Commit();
    const dbtest::Bytes afterCommit = Image(db);
    ASSERT_TRUE(db.Undo());
    const dbtest::Bytes afterUndo = Image(db);
    EXPECT_EQ(db.GetObject(n), nullptr);
    EXPECT_NE(db.GetObject(m), nullptr);
    EXPECT_EQ(static_cast<TestLine*>(db.GetObject(a))->text, L"甲");
    ASSERT_TRUE(db.Redo());
    EXPECT_EQ(Image(db), afterCommit);
    ASSERT_TRUE(db.Undo());
    EXPECT_EQ(Image(db), afterUndo);
}

TEST_F(UndoTest, UndoAndRedoSendTheInverseBits) {
    const std::uint64_t m = AddMember(db, *floor, L"KL1");
    document.changes.clear();
    sys::Transaction* t = db.BeginTransaction();
    t->GetObject(m, true)->SetErased();
    t->Commit();
    ASSERT_TRUE(db.Undo());
    EXPECT_NE(db.GetObject(m), nullptr);
    ASSERT_TRUE(db.Redo());
    EXPECT_EQ(db.GetObject(m), nullptr);
    ASSERT_TRUE(db.Undo()); // the erase is undone again
    t = db.BeginTransaction();
    static_cast<TestMember*>(t->GetObject(m, true))->label = L"KL9";
    t->Commit();
    ASSERT_TRUE(db.Undo());
    EXPECT_EQ(static_cast<TestMember*>(db.GetObject(m))->label, L"KL1");
    const std::vector<std::uint32_t> expected = {
        0x04 | 0x08, // commit: a member erased
        0x01 | 0x02, // undo: it is back
        0x04 | 0x08, // redo: erased again
        0x01 | 0x02, // undo
        0x10 | 0x20, // commit: renumbered
        0x10 | 0x20, // undo of the renumbering
    };
    EXPECT_EQ(document.changes, expected);
}

TEST_F(UndoTest, TheSavedCopyAlternatesBetweenTheTwoVersions) {
    const std::uint64_t h = AddLine(db, *floor, 1.0);
    SetX(h, 2.0);
    EXPECT_EQ(db.LastModifiedId(), h);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(db.Undo());
        EXPECT_EQ(X(h), 1.0);
        ASSERT_TRUE(db.Redo());
        EXPECT_EQ(X(h), 2.0);
    }
    EXPECT_FALSE(db.Redo()) << "nothing left to redo";
}

TEST_F(UndoTest, EmptyStacksAnswerFalseAndChangeNothing) {
    db.ClearUndo();
    const dbtest::Bytes before = Image(db);
    EXPECT_FALSE(db.Undo());
    EXPECT_FALSE(db.Redo());
    EXPECT_EQ(Image(db), before);
    EXPECT_EQ(db.LastModifiedId(), 0u);
}

TEST_F(UndoTest, ApplyingARecordRestoresItsViewRecord) {
    const std::uint64_t h = AddLine(db, *floor, 1.0);
    db.CurrentBuilding().View().scale = 5.0;
    SetX(h, 2.0); // recorded with scale 5
    db.CurrentBuilding().View().scale = 9.0;
    ASSERT_TRUE(db.Undo());
    EXPECT_EQ(db.CurrentBuilding().View().scale, 5.0);
}

TEST_F(UndoTest, UndoAndRedoAreRefusedWhileATransactionIsOpen) {
    const std::uint64_t h = AddLine(db, *floor, 1.0);
    SetX(h, 2.0);
    sys::Transaction* t = db.BeginTransaction();
    static_cast<TestLine*>(t->GetObject(h, true))->y = 7.0;
    const dbtest::Bytes before = Image(db);
    EXPECT_FALSE(db.Undo());
    EXPECT_FALSE(db.Redo());
    EXPECT_EQ(Image(db), before);
    t->Commit();
    EXPECT_EQ(X(h), 2.0) << "the commit did not write a stale copy over an undo";
    EXPECT_TRUE(db.Undo());
}

TEST_F(UndoTest, UndoAndRedoTellTheEntitiesOfEveryRecordInTheOtherStack) {
    const std::uint64_t h = AddLine(db, *floor, 1.0);
    auto* line = static_cast<TestLine*>(db.Lookup(h));
    ASSERT_TRUE(db.Undo()); // the addition: the line is erased, its record in the redo stack
    EXPECT_EQ(line->events, (std::vector<int>{sys::Entity::kEventErased}));
    ASSERT_TRUE(db.Redo());
    EXPECT_EQ(line->events.back(), sys::Entity::kEventCreated);
}

TEST_F(UndoTest, AFloorChangeEmptiesBothStacksOnlyWhenTheFloorChanges) {
    const std::uint64_t h = AddLine(db, *floor, 1.0);
    SetX(h, 2.0);
    ASSERT_TRUE(db.Undo());
    db.SetCurrentFloor(db.CurrentFloorId());
    EXPECT_EQ(db.UndoRecords().Count(), 1);
    EXPECT_EQ(db.RedoRecords().Count(), 1);
    db.SetCurrentFloor(FloorAt(db, 2)->Handle());
    EXPECT_EQ(db.UndoRecords().Count(), 0);
    EXPECT_EQ(db.RedoRecords().Count(), 0);
    EXPECT_EQ(db.CurrentFloorId(), FloorAt(db, 2)->Handle());
}

// Two records that both hold an object erased: a redo applied after a later commit. The
// record that falls out first must leave the object to the one still holding it, which
// can restore it later; the last holder frees it, once (ASan sees a use after free or a
// double free otherwise).
TEST_F(UndoTest, RedoAfterLaterCommitsNeverFreesAnObjectTwice) {
    const std::uint64_t x = AddLine(db, *floor, 1.0);
    const std::uint64_t other = AddLine(db, *floor, 0.0);
    db.ClearUndo();
    Erase(x);               // R1: x erased
    ASSERT_TRUE(db.Undo()); // x back; R1 in the redo stack
    Erase(x);               // R2: x erased again
    ASSERT_TRUE(db.Redo()); // R1 applied after R2: both now hold x erased
    EXPECT_TRUE(db.Lookup(x)->IsErased());
    for (int i = 1; i <= 29; ++i)
        SetX(other, i); // the 31st record pushes out R2; R1 stays
    EXPECT_EQ(db.UndoRecords().Count(), 30);
    EXPECT_NE(db.Lookup(x), nullptr) << "R1 still holds x";
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(db.Undo()); // the last one applies R1
    EXPECT_NE(db.GetObject(x), nullptr) << "R1 restored x";

    // The same pair, both pushed out by later commits.
    const std::uint64_t y = AddLine(db, *floor, 1.0);
    db.ClearUndo();
    Erase(y);
    ASSERT_TRUE(db.Undo());
    Erase(y);
    ASSERT_TRUE(db.Redo());
    for (int i = 1; i <= 31; ++i)
        SetX(other, 100 + i);
    EXPECT_EQ(db.Lookup(y), nullptr) << "freed by the last record that held it";

    // And emptied by a clear of both stacks.
    const std::uint64_t z = AddLine(db, *floor, 1.0);
    db.ClearUndo();
    Erase(z);
    ASSERT_TRUE(db.Undo());
    Erase(z);
    ASSERT_TRUE(db.Redo());
    db.ClearUndo();
    EXPECT_EQ(db.Lookup(z), nullptr);
}

TEST_F(UndoTest, LockRecordsSwapTheLockOfTheirMembers) {
    const std::uint64_t m = AddMember(db, *floor, L"KL1");
    auto* member = static_cast<TestMember*>(db.Lookup(m));
    member->locked = true;
    auto record = std::make_unique<sys::UndoRecord>(db.CurrentBuilding().View());
    record->Add(member, sys::kUndoLocked);
    db.DisposeUndoRecord(db.UndoRecords().Push(std::move(record)));
    document.changes.clear();
    ASSERT_TRUE(db.Undo());
    EXPECT_FALSE(member->locked);
    ASSERT_TRUE(db.Redo());
    EXPECT_TRUE(member->locked);
    EXPECT_EQ(document.changes, (std::vector<std::uint32_t>{0, 0}));
}

// After an undo or a redo every record of the stack it moved to tells its entities, oldest
// first, whether each exists or is erased; an undo or a redo that applied nothing still tells
// those of the other stack.
TEST_F(UndoTest, UndoAndRedoTellTheEntitiesOfEveryRecordOfTheStackOldestFirst) {
    const std::uint64_t a = AddLine(db, *floor, 1.0); // R1
    const std::uint64_t b = AddLine(db, *floor, 2.0); // R2
    auto* lineA = static_cast<TestLine*>(db.Lookup(a));
    auto* lineB = static_cast<TestLine*>(db.Lookup(b));
    std::vector<std::pair<char, int>> told;
    lineA->onEvent = [&](int event) { told.emplace_back('a', event); };
    lineB->onEvent = [&](int event) { told.emplace_back('b', event); };
    using Told = std::vector<std::pair<char, int>>;
    const int created = sys::Entity::kEventCreated;
    const int erased = sys::Entity::kEventErased;

    ASSERT_TRUE(db.Undo()); // R2 to the redo stack: [R2]
    EXPECT_EQ(told, (Told{{'b', erased}}));
    told.clear();
    ASSERT_TRUE(db.Undo()); // R1 above R2: [R2, R1]
    EXPECT_EQ(told, (Told{{'b', erased}, {'a', erased}}));
    told.clear();
    EXPECT_FALSE(db.Undo()); // nothing left to undo: the redo stack is told again
    EXPECT_EQ(told, (Told{{'b', erased}, {'a', erased}}));
    told.clear();
    ASSERT_TRUE(db.Redo()); // R1 back to the undo stack: [R1]
    EXPECT_EQ(told, (Told{{'a', created}}));
    told.clear();
    ASSERT_TRUE(db.Redo()); // R2 above R1: [R1, R2]
    EXPECT_EQ(told, (Told{{'a', created}, {'b', created}}));
    told.clear();
    EXPECT_FALSE(db.Redo()); // nothing to redo: the undo stack is told again
    EXPECT_EQ(told, (Told{{'a', created}, {'b', created}}));
}

TEST_F(UndoTest, EntitiesWhoseDataIsPutBackAreToldBeforeAnyOfTheRecordAndAfterAllOfIt) {
    const std::uint64_t a = AddLine(db, *floor, 1.0);
    const std::uint64_t b = AddLine(db, *floor, 2.0);
    {
        sys::Transaction* t = db.BeginTransaction();
        static_cast<TestLine*>(t->GetObject(a, true))->x = 10.0;
        static_cast<TestLine*>(t->GetObject(b, true))->x = 20.0;
        t->Commit();
    }
    auto* lineA = static_cast<TestLine*>(db.Lookup(a));
    auto* lineB = static_cast<TestLine*>(db.Lookup(b));
    // What both lines held when each event came: {event, x of a, x of b}.
    std::vector<std::vector<double>> seen;
    const auto record = [&](int event) { seen.push_back({double(event), X(a), X(b)}); };
    lineA->onEvent = record;
    lineB->onEvent = record;
    const double before = sys::Entity::kEventBeforeRestore;
    const double after = sys::Entity::kEventAfterRestore;

    ASSERT_TRUE(db.Undo());
    EXPECT_EQ(seen, (std::vector<std::vector<double>>{
                        {before, 10, 20}, {before, 10, 20}, {after, 1, 2}, {after, 1, 2}}));
    ASSERT_EQ(lineA->stamps.size(), 2u);
    EXPECT_EQ(lineA->stamps[0], lineA->stamps[1]) << "one stamp for the undo";
    EXPECT_EQ(lineB->stamps, lineA->stamps);
    seen.clear();
    ASSERT_TRUE(db.Redo());
    // The undo stack below the change holds the two additions, told first that their lines
    // exist.
    const double created = sys::Entity::kEventCreated;
    EXPECT_EQ(seen, (std::vector<std::vector<double>>{{before, 1, 2},
                                                      {before, 1, 2},
                                                      {created, 10, 20},
                                                      {created, 10, 20},
                                                      {after, 10, 20},
                                                      {after, 10, 20}}));
    // An added or erased line is told as before, and nothing else.
    seen.clear();
    const std::uint64_t c = AddLine(db, *floor, 3.0);
    auto* lineC = static_cast<TestLine*>(db.Lookup(c));
    ASSERT_TRUE(db.Undo());
    EXPECT_EQ(lineC->events, (std::vector<int>{sys::Entity::kEventErased}));
    EXPECT_TRUE(seen.empty());
}

// A record that falls out frees the objects it erased that no other record can restore,
// and only those, whichever of the two records holds more entries.
struct HeldCase {
    const char* name;
    int erasedWithXByTheKeeper; // other lines the record that stays erases along with x
    int erasedWithXByTheLeaver; // other lines the record that falls out erases along with x
};

class UndoHeldTest : public UndoTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(UndoHeldTest, ARecordThatFallsOutFreesOnlyWhatNoOtherRecordHolds) {
    const HeldCase& c = GetParam();
    const std::uint64_t x = AddLine(db, *floor, 1.0);
    const std::uint64_t other = AddLine(db, *floor, 0.0);
    std::vector<std::uint64_t> keeper{x}, leaver{x};
    for (int i = 0; i < c.erasedWithXByTheKeeper; ++i)
        keeper.push_back(AddLine(db, *floor, 10.0 + i));
    for (int i = 0; i < c.erasedWithXByTheLeaver; ++i)
        leaver.push_back(AddLine(db, *floor, 20.0 + i));
    db.ClearUndo();
    EraseAll(keeper);       // K
    ASSERT_TRUE(db.Undo()); // K in the redo stack
    EraseAll(leaver);       // L
    ASSERT_TRUE(db.Redo()); // K above L: both hold x erased
    for (int i = 1; i <= 29; ++i)
        SetX(other, i); // pushes out L
    ASSERT_EQ(db.UndoRecords().Count(), 30);

    EXPECT_NE(db.Lookup(x), nullptr) << "K still holds x";
    for (std::size_t i = 1; i < leaver.size(); ++i)
        EXPECT_EQ(db.Lookup(leaver[i]), nullptr) << "held by L alone";
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(db.Undo()); // the last one applies K
    for (std::uint64_t h : keeper)
        EXPECT_NE(db.GetObject(h), nullptr) << "K restored it";
}

INSTANTIATE_TEST_SUITE_P(Sizes, UndoHeldTest,
                         ::testing::Values(HeldCase{"BothAlone", 0, 0}, HeldCase{"KeeperLarger", 6, 0},
                                           HeldCase{"LeaverLarger", 0, 6}, HeldCase{"BothLarger", 6, 3}),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

} // namespace
