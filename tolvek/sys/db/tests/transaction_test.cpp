// Transactions: private copies for writing, objects added, the outermost commit with its
// change bits and undo record, nesting, abort, and misuse.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "db_test_support.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction_scope.h"

namespace {

using dbtest::AddLine;
using dbtest::AddMember;
using dbtest::FloorAt;
using dbtest::Image;
using dbtest::TestBar;
using dbtest::TestDocument;
using dbtest::TestLine;
using dbtest::TestMember;

// Each test starts with one line and one member on floor 0 and with no recorded changes or undo
// records, so counts and change bits checked in a test come from that test's own transactions.
class TransactionTest : public ::testing::Test {
protected:
    TransactionTest() : db(&document) {
        floor = FloorAt(db, 0);
        line = AddLine(db, *floor, 10.0, L"a");
        member = AddMember(db, *floor, L"KL1");
        // Tests compare the whole list of change bits, so bits sent while the two entities were
        // added must not remain in it.
        document.changes.clear();
        db.ClearUndo();
    }

    // Goes through GetObject, which answers null once the line is erased. A test that needs the
    // object after its erasure has to keep the pointer from before, or use Lookup.
    TestLine* StoredLine() { return static_cast<TestLine*>(db.GetObject(line)); }

    // Declared before db, which is given its address: members are built in this order and
    // destroyed in reverse, so the document outlives the database.
    TestDocument document;
    sys::InDatabase db;
    sys::InBlockTable* floor = nullptr;
    // Handles rather than pointers, so that a test can ask the database and the transaction for
    // the same object and compare the answers.
    std::uint64_t line = 0;
    std::uint64_t member = 0;
};

TEST_F(TransactionTest, EveryOperationThrowsErrWhileNoTransactionIsOpen) {
    // The pointer is used again after its only level has ended. The calls below must reach a live
    // transaction object that refuses them, not a deleted one.
    sys::Transaction* t = db.BeginTransaction();
    t->Commit();
    EXPECT_THROW(t->GetObject(line, false), const char*);
    EXPECT_THROW(t->GetObject(line, true), const char*);
    TestLine fresh;
    EXPECT_THROW(t->AddObject(&fresh), const char*);
    EXPECT_THROW(t->ReadObject(line), const char*);
    EXPECT_THROW(t->Commit(), const char*);
    EXPECT_THROW(db.CurrentTransaction().Abort(), const char*);
    // EXPECT_THROW checks only the type of what is thrown, so the text needs a catch of its own.
    // That Commit throws at all is already asserted above.
    try {
        t->Commit();
    } catch (const char* text) {
        EXPECT_STREQ(text, "err");
    }
}

TEST_F(TransactionTest, ACopyForWritingIsPrivateUntilTheOutermostCommit) {
    sys::Transaction* t = db.BeginTransaction();
    auto* copy = static_cast<TestLine*>(t->GetObject(line, true));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, StoredLine());
    EXPECT_EQ(t->GetObject(line, true), copy) << "one copy per transaction";
    EXPECT_EQ(copy->Handle(), line);
    copy->x = 99.0;
    // Asking without write access bypasses the copy even while one exists; ReadObject is the call
    // that prefers the copy.
    EXPECT_EQ(t->GetObject(line, false), StoredLine());
    EXPECT_EQ(StoredLine()->x, 10.0) << "the stored object is unchanged until commit";
    // Taken before the commit, so that the address can be compared afterwards. The commit has to
    // write the copy's state into this object instead of putting the copy in its place.
    TestLine* stored = StoredLine();
    t->Commit();
    EXPECT_EQ(StoredLine(), stored) << "the stored object keeps its address";
    EXPECT_EQ(stored->x, 99.0);
    EXPECT_EQ(stored->BlockId(), floor->Handle()) << "entity fields travel with the copy";
    EXPECT_EQ(db.UndoRecords().Count(), 1);
    EXPECT_EQ(document.changes, (std::vector<std::uint32_t>{0x10}));
}

// Later work of one transaction reads what earlier work wrote: the copy while there is one,
// the stored object otherwise, nothing once the copy is erased.
TEST_F(TransactionTest, ReadingWithinTheTransactionSeesItsOwnCopies) {
    sys::Transaction* t = db.BeginTransaction();
    EXPECT_EQ(t->ReadObject(line), StoredLine()) << "untouched: the stored object";
    EXPECT_EQ(t->ReadObject(line), t->GetObject(line, false));
    auto* copy = static_cast<TestLine*>(t->GetObject(line, true));
    copy->x = 42.0;
    EXPECT_EQ(t->ReadObject(line), copy);
    EXPECT_EQ(t->GetObject(line, false), StoredLine()) << "slot 0 still reads the stored object";
    TestLine fresh;
    const std::uint64_t added = t->AddObject(&fresh);
    EXPECT_EQ(t->ReadObject(added), db.GetObject(added)) << "an added object is stored at once";
    // Only the copy is marked erased. The transaction therefore reads null for the member while
    // the database still returns the stored one until the commit.
    static_cast<TestMember*>(t->GetObject(member, true))->SetErased();
    EXPECT_EQ(t->ReadObject(member), nullptr) << "erased in the transaction";
    EXPECT_NE(db.GetObject(member), nullptr);
    EXPECT_EQ(t->ReadObject(0), nullptr);
    t->Commit();
    EXPECT_EQ(StoredLine()->x, 42.0);
}

TEST_F(TransactionTest, ACommitThatChangedNothingLeavesNoRecordAndSendsNoBits) {
    // Two kinds of empty commit: first a transaction that touched nothing, then one that took a
    // copy but left it equal to the stored line.
    sys::Transaction* t = db.BeginTransaction();
    t->Commit();
    auto* copy = static_cast<TestLine*>(db.BeginTransaction()->GetObject(line, true));
    // The fixture stored x as 10.0, so x goes 10, 5, 10. Taking a copy and writing to it is not
    // enough to count as a change; the state at commit decides.
    copy->x = 5.0;
    copy->x = 10.0; // back to what is stored: equal byte for byte
    db.CurrentTransaction().Commit();
    EXPECT_EQ(db.UndoRecords().Count(), 0);
    EXPECT_TRUE(document.changes.empty());
    EXPECT_EQ(db.CurrentTransaction().NestingCount(), 0);
}

// Change bits by what a transaction does.
TEST_F(TransactionTest, ChangeBitsTellWhatKindOfObjectChangedHow) {
    struct Case {
        const char* what;
        std::function<void(sys::Transaction*)> change;
        std::uint32_t bits;
    };
    // The bits add up by kind of change: 0x01 for an addition, 0x04 for an erasure, 0x10 for a
    // modification. A member adds 0x02 or 0x08 to the first two, but 0x20 to a modification only
    // when its label changes, so a new width alone gives 0x10.
    const Case cases[] = {
        {"add a line", [&](sys::Transaction* t) { TestLine l; t->AddObject(&l); }, 0x01},
        {"add a member", [&](sys::Transaction* t) { TestMember m; t->AddObject(&m); }, 0x01 | 0x02},
        {"erase a line", [&](sys::Transaction* t) { t->GetObject(line, true)->SetErased(); }, 0x04},
        {"erase a member", [&](sys::Transaction* t) { t->GetObject(member, true)->SetErased(); }, 0x04 | 0x08},
        {"modify a line", [&](sys::Transaction* t) { static_cast<TestLine*>(t->GetObject(line, true))->y = 1; },
         0x10},
        {"modify a member's width",
         [&](sys::Transaction* t) { static_cast<TestMember*>(t->GetObject(member, true))->width = 1; }, 0x10},
        {"renumber a member",
         [&](sys::Transaction* t) { static_cast<TestMember*>(t->GetObject(member, true))->label = L"KL2"; },
         0x10 | 0x20},
    };
    // Every case gets its own document and database, so its single commit must yield exactly one
    // entry in the change list.
    for (const Case& c : cases) {
        TestDocument doc;
        sys::InDatabase fresh(&doc);
        sys::InBlockTable* f = FloorAt(fresh, 0);
        // The lambdas in the table capture the fixture by reference. Assigning the fixture's
        // handles here points them at this case's objects; local variables would leave them using
        // handles from another database.
        line = AddLine(fresh, *f, 1.0);
        member = AddMember(fresh, *f, L"KL1");
        doc.changes.clear();
        sys::Transaction* t = fresh.BeginTransaction();
        c.change(t);
        t->Commit();
        EXPECT_EQ(doc.changes, (std::vector<std::uint32_t>{c.bits})) << c.what;
    }
}

TEST_F(TransactionTest, ErasingThroughACopyKeepsTheObjectInItsSlot) {
    sys::Transaction* t = db.BeginTransaction();
    // Must be fetched before the erasure is committed, since StoredLine returns null afterwards.
    TestLine* stored = StoredLine();
    t->GetObject(line, true)->SetErased();
    EXPECT_EQ(t->GetObject(line, true), nullptr) << "an erased copy is not handed out again";
    t->Commit();
    EXPECT_EQ(db.GetObject(line), nullptr);
    // Lookup still finds an erased object where GetObject hides it. The object has to stay in its
    // slot, at the same address and with its handle, for an undo to bring it back.
    EXPECT_EQ(db.Lookup(line), stored);
    EXPECT_TRUE(stored->IsErased());
    EXPECT_EQ(stored->Handle(), line);
    t = db.BeginTransaction();
    EXPECT_EQ(t->GetObject(line, false), nullptr);
    EXPECT_EQ(t->GetObject(line, true), nullptr);
    t->Commit();
}

TEST_F(TransactionTest, AddObjectStoresACopyOfTheStateAtTheCall) {
    sys::Transaction* t = db.BeginTransaction();
    TestLine mine;
    mine.x = 7.0;
    const std::uint64_t h = t->AddObject(&mine);
    // Changed after the call to show that the stored object is detached from the caller's: it must
    // still hold 7.0 below.
    mine.x = 8.0;
    EXPECT_EQ(mine.Handle(), h) << "the caller's object carries the new handle";
    auto* stored = static_cast<TestLine*>(db.Lookup(h));
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &mine);
    EXPECT_EQ(stored->x, 7.0);
    ASSERT_EQ(db.CurrentTransaction().PendingEntities().size(), 1u);
    TestBar bar;
    t->AddObject(&bar);
    EXPECT_EQ(db.CurrentTransaction().PendingEntities().size(), 1u) << "bars are not pending entities";
    // Handle 0 means that nothing was added.
    EXPECT_EQ(t->AddObject(nullptr), 0u);

    // A copy of an object added in the same transaction is a separate copy: the commit
    // records it added and, as it changed, modified.
    auto* copy = static_cast<TestLine*>(t->GetObject(h, true));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, stored);
    copy->x = 9.0;
    t->Commit();
    EXPECT_EQ(stored->x, 9.0);
    // One commit sends one value: 0x01 for the additions and 0x10 for the line changed through its
    // copy, together 0x11.
    EXPECT_EQ(document.changes.back(), 0x01u | 0x10u);
    const auto& entries = db.UndoRecords().At(0)->Entries();
    // The line added, the bar added and the line modified. The line appears twice because its
    // addition and its later change are separate entries, with the addition first.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].state, sys::kUndoAdded);
    EXPECT_EQ(entries[2].state, sys::kUndoModified);
}

// A fresh object passed to AddObject receives the new handle, but an object already stored must
// keep its own, or it would no longer match the slot it is found under.
TEST_F(TransactionTest, AddingAStoredObjectDuplicatesItWithoutTakingItsHandle) {
    sys::Transaction* t = db.BeginTransaction();
    TestLine* stored = StoredLine();
    const std::uint64_t h = t->AddObject(stored);
    EXPECT_NE(h, 0u);
    EXPECT_EQ(stored->Handle(), line);
    EXPECT_EQ(db.Lookup(line), stored);
    t->Commit();
}

// Levels opened and ended by commit (C) or abort (A), innermost first; whether the change
// made at the innermost level is applied.
TEST_F(TransactionTest, NestedLevelsCommitOnlyAtTheOutermostAndAbortAtAnyLevel) {
    // The length of ends is also the number of levels opened. In "CA" the inner commit succeeds,
    // yet the outer abort discards the work; in "AC" the outer commit cannot revive what the inner
    // abort gave up.
    struct Case {
        const char* ends;
        bool applied;
    } const cases[] = {
        {"C", true}, {"A", false}, {"CC", true}, {"AC", false}, {"CA", false}, {"CCC", true}, {"CAC", false},
    };
    for (const Case& c : cases) {
        TestDocument doc;
        sys::InDatabase fresh(&doc);
        const std::uint64_t h = AddLine(fresh, *FloorAt(fresh, 0), 1.0);
        fresh.ClearUndo();
        doc.changes.clear();
        // A byte image of the database, compared after an abort to catch leftovers that the check
        // of x alone would miss, such as the added line or its entry on the floor.
        const dbtest::Bytes before = Image(fresh);
        const std::string ends = c.ends;
        sys::Transaction* t = nullptr;
        for (std::size_t i = 0; i < ends.size(); ++i)
            t = fresh.BeginTransaction();
        static_cast<TestLine*>(t->GetObject(h, true))->x = 2.0;
        TestLine added;
        t->AddObject(&added);
        // Appended to the stored floor directly, not to a copy taken for writing, so an abort has
        // to take this entry out again.
        FloorAt(fresh, 0)->AppendEntity(&added);
        for (std::size_t i = 0; i < ends.size(); ++i) {
            auto& tr = fresh.CurrentTransaction();
            // Each end, commit or abort, closes exactly one level. For "CAC" the count reads 3, 2
            // and 1 before the successive ends, so an abort does not close the outer levels too.
            EXPECT_EQ(tr.NestingCount(), static_cast<int>(ends.size() - i)) << c.ends;
            if (i + 1 < ends.size()) {
                EXPECT_EQ(static_cast<TestLine*>(fresh.Lookup(h))->x, 1.0) << c.ends << ": inner end applied";
            }
            if (ends[i] == 'C')
                tr.Commit();
            else
                tr.Abort();
        }
        EXPECT_EQ(fresh.CurrentTransaction().NestingCount(), 0) << c.ends;
        EXPECT_EQ(static_cast<TestLine*>(fresh.Lookup(h))->x, c.applied ? 2.0 : 1.0) << c.ends;
        EXPECT_EQ(fresh.UndoRecords().Count(), c.applied ? 1 : 0) << c.ends;
        EXPECT_EQ(doc.changes.size(), c.applied ? 1u : 0u) << c.ends;
        if (!c.applied) {
            EXPECT_EQ(Image(fresh), before) << c.ends << ": an aborted transaction leaves the database as it was";
        }
        // The original line, plus the added one if the transaction was applied.
        EXPECT_EQ(FloorAt(fresh, 0)->EntityCount(), c.applied ? 2 : 1) << c.ends;
    }
}

TEST_F(TransactionTest, AnAbortedTransactionLeavesTheWholeDatabaseAsBefore) {
    const dbtest::Bytes before = Image(db);
    sys::Transaction* t = db.BeginTransaction();
    static_cast<TestLine*>(t->GetObject(line, true))->text = L"changed";
    t->GetObject(member, true)->SetErased();
    // Several additions on a floor other than the fixture's, so the abort has to clean up more
    // than one entry and more than one floor.
    for (int i = 0; i < 5; ++i) {
        TestLine added;
        t->AddObject(&added);
        FloorAt(db, 1)->AppendEntity(&added);
    }
    TestMember m;
    t->AddObject(&m);
    floor->AppendEntity(&m);
    // The floor itself taken for writing and reordered.
    auto* floorCopy = static_cast<sys::InBlockTable*>(t->GetObject(floor->Handle(), true));
    ASSERT_NE(floorCopy, nullptr);
    // Reorders only the copy of the floor, while the appends above went to the stored floors. The
    // abort has to drop the one and reverse the other.
    floorCopy->BringToFront(line);
    db.CurrentTransaction().Abort();
    EXPECT_EQ(Image(db), before);
    EXPECT_TRUE(document.changes.empty());
}

TEST_F(TransactionTest, AFloorTakenForWritingIsCommittedAndUndoneAsAModification) {
    // The floor now holds line, member and third at indexes 0, 1 and 2. Sending third to the back
    // moves it to index 0, and the undo must return it to 2.
    const std::uint64_t third = AddLine(db, *floor, 3.0);
    db.ClearUndo();
    sys::Transaction* t = db.BeginTransaction();
    static_cast<sys::InBlockTable*>(t->GetObject(floor->Handle(), true))->SendToBack(third);
    t->Commit();
    // The fixture's floor pointer is still good here because a commit updates the stored floor in
    // place.
    EXPECT_EQ(floor->EntityAt(0), third);
    // Only the last entry is checked, as adding the third line sent bits of its own before this
    // commit.
    EXPECT_EQ(document.changes.back(), 0x10u);
    EXPECT_TRUE(db.Undo());
    EXPECT_EQ(floor->EntityAt(0), line);
    EXPECT_EQ(floor->EntityAt(2), third);
}

TEST_F(TransactionTest, AnObjectWhoseRecordCannotBeReadBackIsNotCopied) {
    // The stored line writes a newer version than its reader accepts: the copy is refused
    // (and freed), nothing is touched.
    StoredLine()->writeVersion = TestLine::kVersion + 1;
    const dbtest::Bytes before = Image(db);
    sys::Transaction* t = db.BeginTransaction();
    EXPECT_EQ(t->GetObject(line, true), nullptr);
    TestLine newer;
    newer.writeVersion = TestLine::kVersion + 1;
    EXPECT_EQ(t->AddObject(&newer), 0u);
    // A refused addition must not leave a handle on the caller's object, which would then name
    // something that was never stored.
    EXPECT_EQ(newer.Handle(), 0u);
    t->Commit();
    EXPECT_EQ(Image(db), before);
    EXPECT_THROW(sys::CloneBySerialising(StoredLine(), nullptr), const char*);
}

TEST_F(TransactionTest, TheScopeGuardCommitsItsLevelOnEveryWayOut) {
    {
        sys::TransactionScope scope(db);
        static_cast<TestLine*>(scope->GetObject(line, true))->x = 11.0;
    }
    EXPECT_EQ(StoredLine()->x, 11.0);
    EXPECT_EQ(db.CurrentTransaction().NestingCount(), 0);
    try {
        // The throw leaves this block while the scope is alive, so its destructor commits during
        // unwinding and x = 12.0 is kept. The guard does not roll back; work that must be dropped
        // needs an explicit abort.
        sys::TransactionScope scope(db);
        static_cast<TestLine*>(scope->GetObject(line, true))->x = 12.0;
        throw "work failed";
    } catch (const char*) {
    }
    EXPECT_EQ(db.CurrentTransaction().NestingCount(), 0);
    EXPECT_EQ(StoredLine()->x, 12.0) << "every level is matched by a commit, also when the work fails";
    {
        sys::TransactionScope outer(db);
        sys::TransactionScope inner(db);
        // The count goes from 2 to 1 here and to 0 when outer is destroyed. After an explicit
        // Commit, inner's destructor must not commit again, or it would end outer's level.
        inner.Commit();
        EXPECT_EQ(db.CurrentTransaction().NestingCount(), 1);
    }
    EXPECT_EQ(db.CurrentTransaction().NestingCount(), 0);
}

// The floors pane removes a floor while a command's transaction holds an object added to
// it: neither drawing, commit nor abort touches the freed object (ASan).
TEST_F(TransactionTest, ObjectsDeletedWithTheirFloorMidTransactionAreLeftAlone) {
    // Both ways of ending the transaction must cope with an added object that no longer exists.
    for (bool commit : {true, false}) {
        TestDocument doc;
        sys::InDatabase fresh(&doc);
        sys::Transaction* t = fresh.BeginTransaction();
        TestLine l;
        const std::uint64_t h = t->AddObject(&l);
        FloorAt(fresh, 1)->AppendEntity(&l);
        // Deletes the line along with its floor while the transaction still lists it as added.
        // Lookup returning null shows that the slot is empty, not merely marked erased.
        fresh.DefaultBuilding().RemoveFloor(FloorAt(fresh, 1)->Handle());
        EXPECT_EQ(fresh.Lookup(h), nullptr);
        dbtest::RecordingDraw draw;
        fresh.DrawPendingEntities(&draw);
        EXPECT_TRUE(draw.drawn.empty());
        if (commit)
            t->Commit();
        else
            fresh.CurrentTransaction().Abort();
        // Holds for the commit as well: with its only added object gone, it has nothing to record
        // and sends no bits.
        EXPECT_EQ(fresh.UndoRecords().Count(), 0);
        EXPECT_TRUE(doc.changes.empty());
    }
}

TEST_F(TransactionTest, PendingEntitiesDrawOnlyWhileTheTransactionIsOpen) {
    dbtest::RecordingDraw draw;
    sys::Transaction* t = db.BeginTransaction();
    TestLine l;
    const std::uint64_t h = t->AddObject(&l);
    TestBar bar;
    t->AddObject(&bar);
    db.DrawPendingEntities(&draw);
    ASSERT_EQ(draw.drawn.size(), 1u);
    EXPECT_EQ(draw.drawn[0].handle, h);
    t->Commit();
    // Uses the same recorder, whose list keeps the first drawing. A size still at 1 shows that
    // this second call drew nothing.
    db.DrawPendingEntities(&draw);
    EXPECT_EQ(draw.drawn.size(), 1u);
}

} // namespace
