// Floors: appending entities, entry flags, drawing order, properties, elevation, and the
// copy and model-file records, also when they end early.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "db_test_support.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

using dbtest::AddLine;
using dbtest::AddMember;
using dbtest::Bytes;
using dbtest::FloorAt;
using dbtest::RecordOf;
using dbtest::TestBar;
using dbtest::TestDocument;
using dbtest::TestLine;
using dbtest::TestMember;

// Exercises a floor inside a live database that gtest builds anew for each test, so handles,
// erasures and undo steps do not carry over from one test to the next. Entities reach the floor
// through transactions: stored first, then appended, then committed. The tests then look at the
// entry list, the stored objects or a record written to a stream. Drawing order is the order of
// the entry list, with the back at index 0 and the front at the end.
class FloorTest : public ::testing::Test {
protected:
    FloorTest() : db(nullptr) { floor = FloorAt(db, 0); }

    // The bar is a local object, so its handle is read from it after the commit. AddObject has to
    // come before AppendEntity, which throws for an entity the database does not hold.
    std::uint64_t AddBar() {
        sys::Transaction* t = db.BeginTransaction();
        TestBar bar;
        t->AddObject(&bar);
        floor->AppendEntity(&bar);
        t->Commit();
        return bar.Handle();
    }
    // Lists every entry, hidden and erased ones included, from back to front.
    std::vector<std::uint64_t> Order() const {
        std::vector<std::uint64_t> order;
        for (const sys::EntityTable& e : floor->Entries())
            order.push_back(e.handle);
        return order;
    }

    sys::InDatabase db;
    // Not owned: it points into db. Tests go on using it after transactions and undo steps that
    // change the floor, so they depend on the floor object staying at the same address.
    sys::InBlockTable* floor = nullptr;
};

TEST_F(FloorTest, AppendingGivesBothObjectsTheFloorAndTheCurrentLayer) {
    // Set before the append, because that is when an entity receives its layer.
    db.SetCurrentLayer(3);
    sys::Transaction* t = db.BeginTransaction();
    TestMember beam;
    TestBar bar;
    t->AddObject(&beam);
    t->AddObject(&bar);
    EXPECT_EQ(floor->AppendEntity(&beam), beam.Handle());
    floor->AppendEntity(&bar);
    t->Commit();
    ASSERT_EQ(floor->EntityCount(), 2);
    EXPECT_EQ(floor->Entries()[0].flags, 0);
    // 10 is hidden (2) plus cached (8); clearing the hidden flag in a later test leaves 8.
    EXPECT_EQ(floor->Entries()[1].flags, 10) << "a bar is listed cached and hidden";
    auto* stored = static_cast<sys::Entity*>(db.GetObject(beam.Handle()));
    // Both the caller's object and the one the database returns must show the floor and layer, so
    // code still holding the local object after the commit reads the same values.
    for (const sys::Entity* e : {static_cast<const sys::Entity*>(&beam), static_cast<const sys::Entity*>(stored)}) {
        EXPECT_EQ(e->BlockId(), floor->Handle());
        EXPECT_EQ(e->Layer(), 3);
    }
    EXPECT_EQ(floor->EntityAt(1), bar.Handle());
    EXPECT_EQ(floor->BuildingId(), sys::kDefaultBuildingHandle);
}

// An append needs an entity stored in the database and a floor that belongs to one. The final
// count of 1 comes from AddLine alone, so no refused call left an entry behind.
TEST_F(FloorTest, AppendingRefusesEntitiesTheDatabaseDoesNotHold) {
    TestLine unstored;
    EXPECT_THROW(floor->AppendEntity(&unstored), const char*);
    unstored.SetHandle(sys::MakeHandle(1, 900, 3)); // right form, nothing stored there
    EXPECT_THROW(floor->AppendEntity(&unstored), const char*);
    EXPECT_THROW(floor->AppendEntity(nullptr), const char*);
    sys::InBlockTable loose(L"孤立", 3000); // in no building, so in no database
    // This entity really is stored, so the throw that follows can only be due to the loose floor.
    const std::uint64_t h = AddLine(db, *floor, 1.0);
    EXPECT_THROW(loose.AppendEntity(static_cast<sys::Entity*>(db.GetObject(h))), const char*);
    EXPECT_EQ(floor->EntityCount(), 1);
}

TEST_F(FloorTest, BringToFrontAndSendToBackMoveOneEntry) {
    const std::uint64_t a = AddLine(db, *floor, 1.0);
    const std::uint64_t b = AddLine(db, *floor, 2.0);
    const std::uint64_t c = AddLine(db, *floor, 3.0);
    // The cases build on each other: each starts from the order the one before left. From a, b, c,
    // bringing a to the front gives b, c, a, and sending it to the back restores a, b, c. Sending
    // c to the back then gives c, a, b, which the unlisted handle leaves as it is.
    struct Case {
        bool front;
        std::uint64_t handle;
        std::vector<std::uint64_t> order;
    } const cases[] = {
        {true, c, {a, b, c}},  // the last one to the front: nothing
        {false, a, {a, b, c}}, // the first one to the back: nothing
        {true, a, {b, c, a}},
        {false, a, {a, b, c}},
        {false, c, {c, a, b}},
        {true, 12345, {c, a, b}}, // not listed
    };
    for (const Case& k : cases) {
        if (k.front)
            floor->BringToFront(k.handle);
        else
            floor->SendToBack(k.handle);
        EXPECT_EQ(Order(), k.order);
    }
}

TEST_F(FloorTest, EntryFlagsForAllLeaveBarsAndErasedEntitiesAlone) {
    const std::uint64_t a = AddLine(db, *floor, 1.0);
    const std::uint64_t erased = AddLine(db, *floor, 2.0);
    const std::uint64_t bar = AddBar();
    sys::Transaction* t = db.BeginTransaction();
    t->GetObject(erased, true)->SetErased();
    t->Commit();
    // Handle 0 addresses the whole floor instead of one entry, passing over bars and erased
    // entities. For the plain line the result is selected (1) plus shows-bars (0x10), which is
    // 0x11.
    floor->SetEntryFlags(0, sys::kEntrySelected | sys::kEntryShowsBars, true);
    EXPECT_EQ(floor->FindEntry(a)->flags, 0x11);
    EXPECT_EQ(floor->FindEntry(erased)->flags, 0);
    EXPECT_EQ(floor->FindEntry(bar)->flags, 10);
    // Naming the bar's own handle does reach it, unlike handle 0: 10 loses the hidden bit (2) and
    // becomes 8.
    floor->SetEntryFlags(bar, sys::kEntryHidden, false);
    EXPECT_EQ(floor->FindEntry(bar)->flags, 8);
    floor->SetEntryFlags(0, sys::kEntrySelected, false);
    EXPECT_EQ(floor->FindEntry(a)->flags, 0x10);
    EXPECT_EQ(floor->FindEntry(999), nullptr);
}

// A floor's elevation is the lowest floor's elevation field plus height times repeat count for
// each floor below it. The sum is only made when an application with a document is installed;
// otherwise the answer is 0.
TEST_F(FloorTest, ElevationSumsTheFloorsBelowThroughTheHostDocument) {
    TestDocument document(&db);
    dbtest::TestApplication app(&document);
    FloorAt(db, 0)->SetElevationField(-1500);
    FloorAt(db, 1)->SetRepeatCount(2);
    EXPECT_EQ(FloorAt(db, 2)->Elevation(), 0) << "without a host document";
    // Declared after the document and the application, so it is destroyed before them and the
    // installed double never outlives what it points to.
    dbtest::ScopedApplication scoped(&app);
    EXPECT_EQ(FloorAt(db, 0)->Elevation(), -1500);
    // Floor 0 adds 3000 once and floor 1 adds it twice: -1500 + 3000 + 6000 = 7500.
    EXPECT_EQ(FloorAt(db, 2)->Elevation(), -1500 + 3000 + 6000);
    FloorAt(db, 1)->SetRepeatCount(0); // counts as 1
    // With a repeat count of 0 taken as 1, floor 1 adds 3000 once: -1500 + 3000 + 3000 = 4500.
    EXPECT_EQ(FloorAt(db, 2)->Elevation(), 4500);
    std::int32_t key3 = 0;
    EXPECT_TRUE(FloorAt(db, 2)->GetProperty(3, &key3));
    EXPECT_EQ(key3, 4500);
    sys::InBlockTable loose(L"x", 3000);
    EXPECT_EQ(loose.Elevation(), 0);
    // Tall floors repeated often do not overflow.
    for (std::size_t i = 0; i < 3; ++i) {
        FloorAt(db, i)->SetHeight(65535);
        FloorAt(db, i)->SetRepeatCount(65535);
    }
    // One floor already adds 65535 * 65535 = 4294836225, more than an int32 holds, so the sum has
    // to be wider and the result is held at the int32 maximum.
    EXPECT_EQ(FloorAt(db, 3)->Elevation(), 2147483647);
}

// GetProperty writes through an untyped pointer, so the key decides how much room the caller must
// give: an int16 for keys 2 and 4, an int32 for 3 and 7, seven bytes for 8, and kNameCapacity wide
// characters for 1.
TEST_F(FloorTest, PropertiesAnswerTheirKeysAndCutALongName) {
    TestDocument document(&db);
    dbtest::TestApplication app(&document);
    dbtest::ScopedApplication scoped(&app);
    floor->SetHeight(4200);
    floor->SetRepeatCount(3);
    floor->SetConcreteGrade(1, 35);
    struct Int16Case {
        int key;
        std::int16_t value;
    } const shorts[] = {{2, 4200}, {4, 3}};
    for (const Int16Case& c : shorts) {
        std::int16_t v = 0;
        EXPECT_TRUE(floor->GetProperty(c.key, &v));
        EXPECT_EQ(v, c.value) << c.key;
    }
    std::int32_t seismic = -1;
    EXPECT_TRUE(floor->GetProperty(7, &seismic));
    EXPECT_EQ(seismic, document.projectSeismicGrade) << "0 on the floor: the project's";
    floor->SetSeismicGrade(3);
    EXPECT_TRUE(floor->GetProperty(7, &seismic));
    EXPECT_EQ(seismic, 3);
    std::uint8_t grades[7] = {};
    EXPECT_TRUE(floor->GetProperty(8, grades));
    // Each grade falls back on its own: index 1 was set to 35 on the floor, and the other six are
    // still 0 there, so they take the project's 30.
    const std::uint8_t expected[7] = {30, 35, 30, 30, 30, 30, 30};
    EXPECT_EQ(std::memcmp(grades, expected, 7), 0);
    // An unknown key returns false and must leave the output alone, so a caller's default
    // survives.
    for (int key : {0, 5, 6, 9, -1}) {
        std::int32_t untouched = 77;
        EXPECT_FALSE(floor->GetProperty(key, &untouched)) << key;
        EXPECT_EQ(untouched, 77);
    }

    // The limits around the cut: 255 characters come back whole and 256 lose the last one, because
    // a place is kept for the terminator.
    struct NameCase {
        std::wstring name;
        std::wstring expected;
    } const names[] = {
        {L"基础层", L"基础层"},
        {std::wstring(255, L'楼'), std::wstring(255, L'楼')},
        {std::wstring(256, L'楼'), std::wstring(255, L'楼')},
        {std::wstring(5000, L'a'), std::wstring(255, L'a')},
    };
    for (const NameCase& c : names) {
        floor->SetName(c.name.c_str());
        // Eight extra characters filled with a marker lie behind the capacity, so a write that
        // runs over lands in the buffer and shows up as a changed marker.
        std::vector<wchar_t> buffer(sys::InBlockTable::kNameCapacity + 8, L'#');
        EXPECT_TRUE(floor->GetProperty(1, buffer.data()));
        EXPECT_EQ(std::wstring(buffer.data()), c.expected);
        EXPECT_EQ(buffer[sys::InBlockTable::kNameCapacity], L'#') << "nothing written past the capacity";
    }
}

TEST_F(FloorTest, CloneSharesTheDrawingButNotGradesPartitionsOrLinkedFloors) {
    const std::uint64_t a = AddLine(db, *floor, 1.0);
    floor->SetEntryFlags(a, sys::kEntrySelected | sys::kEntryCached, true);
    // Set to a nonzero value so that the 0 expected in the clone proves a reset; a display list
    // belongs to one floor object and is not shared.
    floor->Entries()[0].displayList = 42;
    floor->SetConcreteGrade(2, 40);
    floor->AddLinkedFloor(77);
    sys::FloorDrawing drawing;
    floor->SetDrawing(&drawing);
    std::unique_ptr<sys::HandledObject> made(floor->Clone(nullptr));
    auto* copy = static_cast<sys::InBlockTable*>(made.get());
    EXPECT_EQ(copy->Drawing(), &drawing);
    // The source entry was selected and cached; the clone keeps cached and drops selected.
    EXPECT_EQ(copy->Entries()[0].flags, sys::kEntryCached);
    EXPECT_EQ(copy->Entries()[0].displayList, 0);
    EXPECT_EQ(copy->ConcreteGrades()[2], 0);
    EXPECT_TRUE(copy->LinkedFloors().empty());
    // Equality holds although grades, linked floors, the selected flag and the display list
    // differ, so IsEqual does not count these. Height does count, as the next check shows.
    EXPECT_TRUE(floor->IsEqual(copy));
    copy->SetHeight(1);
    EXPECT_FALSE(floor->IsEqual(copy));
    TestLine other;
    // A given target must be a floor too; an object of another class throws. The floor itself as
    // target is returned as it is.
    EXPECT_THROW(floor->Clone(&other), const char*);
    EXPECT_EQ(floor->Clone(floor), floor);
    // The drawing is a local that dies with this test body, while the floor lives on until the
    // fixture is torn down, so the pointer has to be taken off first.
    floor->SetDrawing(nullptr);
}

// This path differs from Clone, which drops linked floors. Here they travel in the record, and so
// does the handle: the copy bears the original's handle but is owned by the test, not by the
// database.
TEST_F(FloorTest, TheCopyRecordCarriesLinkedFloorsButNotGrades) {
    AddLine(db, *floor, 1.0);
    floor->SetSeismicGrade(2);
    floor->SetConcreteGrade(4, 30);
    floor->AddLinkedFloor(5);
    floor->AddLinkedFloor(6);
    std::unique_ptr<sys::HandledObject> made(sys::CloneBySerialising(floor, nullptr));
    auto* copy = static_cast<sys::InBlockTable*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Handle(), floor->Handle());
    EXPECT_EQ(copy->Building(), floor->Building());
    EXPECT_EQ(copy->Name(), floor->Name());
    EXPECT_EQ(copy->SeismicGrade(), 2);
    EXPECT_EQ(copy->LinkedFloors(), (std::vector<std::uint64_t>{5, 6}));
    EXPECT_EQ(copy->ConcreteGrades()[4], 0);
    // Still the same although the grades differ, since grades are not part of the copy record
    // being compared.
    EXPECT_TRUE(sys::SameSerialisation(floor, copy));
}

TEST_F(FloorTest, LinkedFloorsStopAt255AndTheModelRecordKeepsThemAll) {
    for (std::uint64_t i = 1; i <= 300; ++i)
        EXPECT_EQ(floor->AddLinkedFloor(i), i <= 255) << i;
    EXPECT_EQ(floor->LinkedFloors().size(), 255u);
    sys::FileStream s;
    floor->WriteRecord(&s, 0);
    // WriteRecord puts the handle first but ReadRecord does not read it: the caller takes those 8
    // bytes beforehand, in a real read to learn the handle, here by seeking past them.
    s.Seek(8); // after the handle
    sys::InBlockTable back;
    back.ReadRecord(&s, 6);
    EXPECT_EQ(back.LinkedFloors(), floor->LinkedFloors());
    // The reader must stop exactly at the end of the record, or whatever follows in a model file
    // would be read from the wrong place.
    EXPECT_EQ(s.Tell(), s.Size());
}

TEST_F(FloorTest, TheModelRecordRoundTripsAndOlderVersionsHaveNoLinkedFloors) {
    floor->SetName(L"标准层");
    floor->SetHeight(2900);
    floor->SetRepeatCount(4);
    floor->SetSeismicGrade(3);
    // Gives 20, 25, 30 and so on up to 50, all different, so a grade read into the wrong position
    // would be noticed.
    for (std::size_t i = 0; i < 7; ++i)
        floor->SetConcreteGrade(i, static_cast<std::uint8_t>(20 + 5 * i));
    floor->AddLinkedFloor(sys::MakeHandle(2, 3, 4));
    sys::FileStream s;
    // The elevation is an argument of WriteRecord, and the value passed, -450, is what comes back
    // as the elevation field.
    floor->WriteRecord(&s, -450);
    const Bytes version6(s.Data(), s.Data() + s.Size());
    // The same bytes are read as three versions. Linked floors are taken from version 6 on, so 5
    // yields none while its other fields still come out right, and 9 is read like 6.
    for (int version : {5, 6, 9}) {
        sys::FileStream in(static_cast<std::uint32_t>(version6.size()));
        in.Write(version6.data(), static_cast<std::uint32_t>(version6.size()));
        in.Seek(0);
        EXPECT_EQ(static_cast<std::uint64_t>(static_cast<sys::ReadStream&>(in).ReadInt64()), floor->Handle());
        sys::InBlockTable back;
        back.ReadRecord(&in, version);
        EXPECT_EQ(back.Name(), L"标准层");
        EXPECT_EQ(back.Height(), 2900);
        EXPECT_EQ(back.RepeatCount(), 4);
        EXPECT_EQ(back.ElevationField(), -450);
        EXPECT_EQ(back.SeismicGrade(), 3);
        EXPECT_EQ(back.ConcreteGrades(), floor->ConcreteGrades());
        EXPECT_EQ(back.LinkedFloors().size(), version >= 6 ? 1u : 0u) << version;
    }
}

// Every prefix of a record is read from a buffer of exactly that size: the reader throws
// "err" and the floor is unchanged (ASan sees any read past the end).
TEST_F(FloorTest, TruncatedRecordsNeverReadPastTheirEndAndChangeNothing) {
    // Two entries, a linked floor and a name give the record lists and text, so some of the cuts
    // fall in the middle of them.
    AddLine(db, *floor, 1.0);
    AddLine(db, *floor, 2.0);
    floor->AddLinkedFloor(9);
    floor->SetName(L"截断层");
    sys::FileStream copyRecord;
    floor->Write(&copyRecord);
    sys::FileStream modelRecord;
    floor->WriteRecord(&modelRecord, 0);
    struct Case {
        const char* what;
        Bytes bytes;
        std::size_t skip; // bytes the caller reads before the floor does
        bool model;
    } const cases[] = {
        {"copy record", Bytes(copyRecord.Data(), copyRecord.Data() + copyRecord.Size()), 0, false},
        {"model record", Bytes(modelRecord.Data(), modelRecord.Data() + modelRecord.Size()), 8, true},
    };
    for (const Case& c : cases) {
        // Runs from the bytes the caller has already read up to one byte short of the full record;
        // the full length is left out because that read would succeed.
        for (std::size_t n = c.skip; n < c.bytes.size(); ++n) {
            sys::InBlockTable target(L"原样", 1234);
            target.AddLinkedFloor(1);
            const Bytes before = RecordOf(target);
            // The first n bytes in a buffer of exactly n bytes, read through a view.
            const auto exact = std::make_unique<std::uint8_t[]>(n + (n == 0));
            // For n = 0 the buffer still has one byte, but nothing is copied into it.
            std::memcpy(exact.get(), c.bytes.data(), n);
            sys::MemoryStream source(exact.get(), static_cast<std::uint32_t>(n));
            sys::FileStream in;
            source.ReadSubStream(in, static_cast<std::uint32_t>(n));
            in.Seek(static_cast<std::uint32_t>(c.skip));
            if (c.model)
                EXPECT_THROW(target.ReadRecord(&in, 6), const char*) << c.what << " cut at " << n;
            else
                EXPECT_THROW(target.Read(&in), const char*) << c.what << " cut at " << n;
            // The target began with a name, a height and a linked floor of its own, so a reader
            // that stored fields before finding the cut would change this record.
            EXPECT_EQ(RecordOf(target), before) << c.what << " cut at " << n;
        }
    }
}

TEST_F(FloorTest, ACopyRecordWithTooManyLinkedFloorsIsRefused) {
    sys::FileStream s;
    sys::WriteStream* w = &s;
    w->WriteUInt64(0);
    w->WriteUInt64(0);
    w->WriteUInt32(0);
    w->WriteWString(L"");
    w->WriteUInt16(3000);
    w->WriteUInt16(1);
    w->WriteInt32(0);
    w->WriteByte(0);
    // 256 is one more than AddLinkedFloor accepts. All 256 handles follow, so the refusal is due
    // to the count and not to a record that ends early.
    w->WriteUInt32(256);
    for (int i = 0; i < 256; ++i)
        w->WriteUInt64(static_cast<std::uint64_t>(i));
    s.Seek(0);
    sys::InBlockTable target;
    EXPECT_THROW(target.Read(&s), const char*);
    EXPECT_TRUE(target.LinkedFloors().empty());
}

// An erased entity stays listed and erased when its floor goes through the copy record,
// and the floor's own changes undo separately from the erase.
TEST_F(FloorTest, AnErasedEntityStaysErasedWhenItsFloorIsStreamed) {
    const std::uint64_t a = AddLine(db, *floor, 1.0);
    const std::uint64_t b = AddLine(db, *floor, 2.0);
    sys::Transaction* t = db.BeginTransaction();
    t->GetObject(a, true)->SetErased();
    t->Commit();
    std::unique_ptr<sys::HandledObject> made(sys::CloneBySerialising(floor, nullptr));
    auto* streamed = static_cast<sys::InBlockTable*>(made.get());
    ASSERT_NE(streamed->FindEntry(a), nullptr);
    // Handle 0 skips erased entities, which makes this call a probe: b gains the flag and a does
    // not.
    streamed->SetEntryFlags(0, sys::kEntryShowsBars, true);
    EXPECT_EQ(streamed->FindEntry(a)->flags, 0) << "the copy still sees a as erased";
    EXPECT_EQ(streamed->FindEntry(b)->flags, sys::kEntryShowsBars);

    // A second transaction, so the reorder becomes an undo step of its own on top of the erase.
    // The first Undo restores the order a, b and leaves a erased; the second brings a back.
    t = db.BeginTransaction();
    static_cast<sys::InBlockTable*>(t->GetObject(floor->Handle(), true))->BringToFront(a);
    t->Commit();
    EXPECT_EQ(Order(), (std::vector<std::uint64_t>{b, a}));
    EXPECT_TRUE(db.Lookup(a)->IsErased());
    // Lookup still returns an erased object while GetObject answers null for it, so the two calls
    // together tell erased from absent.
    EXPECT_EQ(db.GetObject(a), nullptr);
    ASSERT_TRUE(db.Undo()); // the order
    EXPECT_EQ(Order(), (std::vector<std::uint64_t>{a, b}));
    EXPECT_TRUE(db.Lookup(a)->IsErased());
    ASSERT_TRUE(db.Undo()); // the erase
    EXPECT_NE(db.GetObject(a), nullptr);
}

TEST_F(FloorTest, RelinkAfterLoadingSetsBlockIdsAndBarFlags) {
    const std::uint64_t a = AddLine(db, *floor, 1.0);
    const std::uint64_t bar = AddBar();
    // Wiping the flags here, and the line's block handle below, puts the floor in the state
    // RelinkEntities has to repair.
    for (sys::EntityTable& e : floor->Entries())
        e.flags = 0;
    static_cast<sys::Entity*>(db.GetObject(a))->SetBlockHandle(0);
    floor->Entries().push_back({0, sys::MakeHandle(3, 3, 3), 0}); // an entity that did not load
    // Must restore the line's block id and the bar's flags, and step over the entry whose handle
    // finds no object.
    floor->RelinkEntities(db);
    EXPECT_EQ(static_cast<sys::Entity*>(db.GetObject(a))->BlockId(), floor->Handle());
    EXPECT_EQ(floor->FindEntry(bar)->flags, 10);
    EXPECT_EQ(floor->FindEntry(a)->flags, 0);
}

TEST_F(FloorTest, CollectClassesMarksAClassVisibleOrHiddenByItsEntries) {
    const std::uint64_t a = AddLine(db, *floor, 1.0);
    AddLine(db, *floor, 2.0);
    AddMember(db, *floor, L"KL1");
    AddBar();
    // Hides one of the two lines, so the class has a visible and a hidden entry and the two modes
    // below must disagree about it.
    floor->SetEntryFlags(a, sys::kEntryHidden, true);
    sys::ClassFilterMap any;
    // With true, one visible entry is enough to make its class visible; with false, one hidden
    // entry makes it hidden. TestLine is therefore visible in the first map and hidden in the
    // second, while TestMember, with its single visible entry, is visible in the second too.
    floor->CollectClasses(any, true);
    sys::ClassFilterMap all;
    floor->CollectClasses(all, false);
    ASSERT_EQ(any.size(), 2u) << "bars are left out";
    // The first handle is that of the first entry in the list, even though that entry is hidden.
    EXPECT_EQ(any.at("TestLine").firstHandle, a);
    EXPECT_TRUE(any.at("TestLine").visible);
    EXPECT_FALSE(all.at("TestLine").visible);
    EXPECT_TRUE(all.at("TestMember").visible);
}

} // namespace
