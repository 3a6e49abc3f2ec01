// Buildings: the fresh database, adding, copying and removing buildings, the current floor,
// placement transforms and the stacked drawing of a building.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "db_test_support.h"
#include "tolvek/sys/db/in_transaction.h"

namespace {

using dbtest::AddLine;
using dbtest::AddMember;
using dbtest::FloorAt;
using dbtest::TestBar;
using dbtest::TestDocument;
using dbtest::TestLine;
using dbtest::TestMember;

// Tests the kind before the cast, so a handle that finds nothing and an object of another class
// both give null.
sys::InBlockTable* AsFloor(sys::HandledObject* o) {
    return o && o->IsKindOf(&sys::InBlockTable::ClassDesc) ? static_cast<sys::InBlockTable*>(o) : nullptr;
}

TEST(FreshDatabase, HasTheDefaultBuildingWithFourFloorsTheFirstCurrent) {
    sys::InDatabase db(nullptr);
    EXPECT_EQ(db.DefaultBuilding().Handle(), sys::kDefaultBuildingHandle);
    EXPECT_EQ(db.GetObject(1), &db.DefaultBuilding());
    const std::uint64_t layers = db.LayerTable().Handle();
    EXPECT_EQ(sys::HandlePageNumber(layers), 1u);
    EXPECT_EQ(sys::HandleSlot(layers), 1u);
    EXPECT_EQ(db.Lookup(layers), &db.LayerTable());
    // The order matters: names[i] is compared with the floor at position i, lowest floor first.
    const wchar_t* const names[] = {L"基础层", L"1层", L"2层", L"3层"};
    ASSERT_EQ(db.DefaultBuilding().FloorCount(), 4);
    for (int i = 0; i < 4; ++i) {
        sys::InBlockTable* f = FloorAt(db, static_cast<std::size_t>(i));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Name(), names[i]);
        EXPECT_EQ(f->Height(), 3000);
        // The layer table holds slot 1 of the page, so the four floors made after it take slots 2
        // to 5 in list order.
        EXPECT_EQ(sys::HandleSlot(f->Handle()), static_cast<std::uint32_t>(2 + i));
        EXPECT_EQ(f->Building(), &db.DefaultBuilding());
    }
    EXPECT_EQ(db.CurrentFloorId(), FloorAt(db, 0)->Handle());
    EXPECT_EQ(db.BuildingCount(), 1);
    EXPECT_EQ(db.GetBuilding(0), &db.DefaultBuilding());
    // Index -1 asks for the current building, which in a fresh database is the default one. Index
    // 1 is already past the end, because only one building exists, and gives null.
    EXPECT_EQ(db.GetBuilding(-1), &db.DefaultBuilding());
    EXPECT_EQ(db.GetBuilding(1), nullptr);
    EXPECT_EQ(db.CurrentLayer(), 1);
}

TEST(FreshDatabase, ClearKeepsTheMembersAndGivesThemTheirHandlesAgain) {
    sys::InDatabase db(nullptr);
    // A line and a copied building are added first, so that Clear has something to drop besides
    // the four default floors.
    AddLine(db, *FloorAt(db, 0), 1.0);
    db.AddBuilding(L"乙", &db.DefaultBuilding());
    db.Clear(false);
    EXPECT_EQ(db.DefaultBuilding().Handle(), sys::kDefaultBuildingHandle);
    EXPECT_EQ(db.GetObject(1), &db.DefaultBuilding());
    EXPECT_EQ(sys::HandleSlot(db.LayerTable().Handle()), 1u);
    // Clear does not make the four starting floors again: the default building stays, with an
    // empty floor list.
    EXPECT_EQ(db.DefaultBuilding().FloorCount(), 0);
    EXPECT_EQ(db.BuildingCount(), 1) << "added buildings are forgotten with their objects";
    EXPECT_EQ(&db.CurrentBuilding(), &db.DefaultBuilding());
}

TEST(FloorNeighbours, NextAndPreviousFollowTheBuildingsList) {
    sys::InDatabase db(nullptr);
    const std::uint64_t f0 = FloorAt(db, 0)->Handle();
    const std::uint64_t f1 = FloorAt(db, 1)->Handle();
    const std::uint64_t f3 = FloorAt(db, 3)->Handle();
    const std::uint64_t line = AddLine(db, *FloorAt(db, 0), 1.0);
    sys::InBlockTable loose(L"孤立", 3000);
    // This floor is stored and has a handle, but it was never inserted into a building, so it has
    // no neighbours and both queries return 0.
    const std::uint64_t looseHandle = db.AllocHandle(std::make_unique<sys::InBlockTable>(L"未插入", 3000));
    struct Case {
        const char* what;
        std::uint64_t floor;
        std::uint64_t next;
        std::uint64_t previous;
    } const cases[] = {
        {"first", f0, f1, 0},        {"second", f1, FloorAt(db, 2)->Handle(), f0},
        {"last", f3, 0, FloorAt(db, 2)->Handle()}, {"handle 0", 0, 0, 0},
        {"not a floor", line, 0, 0},  {"a floor in no building", looseHandle, 0, 0},
    };
    // 0 stands for "no neighbour" at either end of the list, and the same 0 answers a handle that
    // is no floor of a building.
    for (const Case& c : cases) {
        EXPECT_EQ(db.NextFloorId(c.floor), c.next) << c.what;
        EXPECT_EQ(db.PreviousFloorId(c.floor), c.previous) << c.what;
    }
    EXPECT_EQ(db.GetCadEntityTable(line), nullptr);
    EXPECT_NE(db.GetCadEntityTable(f0), nullptr);
    // The ground floor already holds the line added above, yet Count() is 0: the table's count
    // does not include the floor's own entities.
    EXPECT_EQ(db.GetCadEntityTable(f0)->Count(), 0);
}

// Gives each test a ground floor with four entries in this order: a line, a locked member, a bar
// and an erased line. The tests rely on that order, since EntityAt(0) and EntityAt(1) on a copied
// floor are taken to be the line and the member. Each entry is added through a committed
// transaction, so undo records exist before a test starts.
class BuildingTest : public ::testing::Test {
protected:
    BuildingTest() : db(&document) {
        ground = FloorAt(db, 0);
        line = AddLine(db, *ground, 1.0);
        beam = AddMember(db, *ground, L"KL1");
        sys::Transaction* t = db.BeginTransaction();
        // Opened for writing, so this is the transaction's private copy. The lock reaches the
        // stored member only with the commit below.
        auto* stored = static_cast<TestMember*>(t->GetObject(beam, true));
        stored->locked = true;
        TestBar bar;
        t->AddObject(&bar);
        ground->AppendEntity(&bar);
        t->Commit();
        erased = AddLine(db, *ground, 2.0);
        t = db.BeginTransaction();
        // The line is erased in a later transaction than the one that added it, so it is already
        // on the floor's list. A copy of the floor has to leave it out by its flag.
        t->GetObject(erased, true)->SetErased();
        t->Commit();
    }

    // Declared before db, so the document is built before the database that receives its address
    // and destroyed after it.
    TestDocument document;
    sys::InDatabase db;
    sys::InBlockTable* ground = nullptr;
    std::uint64_t line = 0;
    std::uint64_t beam = 0;
    std::uint64_t erased = 0;
};

TEST_F(BuildingTest, AddingWithoutATemplateGivesABuildingWithoutFloors) {
    sys::InFloors* b = db.AddBuilding(L"二号楼", nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->FloorCount(), 0);
    EXPECT_EQ(std::wstring(b->Name()), L"二号楼");
    EXPECT_EQ(db.BuildingCount(), 2);
    // The new building follows the default one in the numbering: index 0 stays the default
    // building and the first added one is index 1.
    EXPECT_EQ(db.GetBuilding(1), static_cast<sys::BuildingTable*>(b));
    EXPECT_EQ(db.GetObject(b->BuildingId()), b);
}

TEST_F(BuildingTest, CopyingTheDefaultBuildingCopiesFloorsAndMembersButNoBars) {
    // The fixture added its line while layer 1 was current. Switching to 4 before the copy shows
    // that copied entities get the layer current at the time of copying.
    db.SetCurrentLayer(4);
    sys::InFloors* b = db.AddBuilding(L"二号楼", &db.DefaultBuilding());
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->FloorCount(), 4);
    sys::InBlockTable* copy = AsFloor(db.GetObject(b->FloorIdAt(0)));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Handle(), ground->Handle());
    EXPECT_EQ(copy->Name(), L"基础层");
    EXPECT_EQ(copy->Building(), b);
    EXPECT_EQ(copy->BuildingId(), b->Handle());
    // Four entries on the source floor become two. The line and the member keep their order, so
    // positions 0 and 1 below can be cast to their test classes.
    ASSERT_EQ(copy->EntityCount(), 2) << "the line and the member; neither the bar nor the erased line";
    auto* copiedLine = static_cast<TestLine*>(db.GetObject(copy->EntityAt(0)));
    auto* copiedBeam = static_cast<TestMember*>(db.GetObject(copy->EntityAt(1)));
    ASSERT_NE(copiedLine, nullptr);
    ASSERT_NE(copiedBeam, nullptr);
    EXPECT_NE(copiedLine->Handle(), line);
    EXPECT_EQ(copiedLine->x, 1.0);
    // The copied line has to point to its new floor; with the source's block id it would still
    // belong to the template.
    EXPECT_EQ(copiedLine->BlockId(), copy->Handle());
    EXPECT_EQ(copiedLine->Layer(), 4);
    EXPECT_EQ(copiedBeam->label, L"KL1");
    EXPECT_FALSE(copiedBeam->locked) << "copied members are unlocked";
    // TestMember does not write this counter to its record, so the 1 counts a call made on the
    // copy itself, not one carried over from the source.
    EXPECT_EQ(copiedBeam->clearRebarCalls, 1) << "and hold no bars";
    EXPECT_TRUE(static_cast<TestMember*>(db.GetObject(beam))->locked) << "the source is untouched";
}

TEST_F(BuildingTest, RemovingTheCurrentBuildingMakesTheDefaultOneCurrent) {
    sys::InFloors* b = db.AddBuilding(L"二号楼", &db.DefaultBuilding());
    // Both handles are read before the removal. Afterwards the building and its member are only
    // looked up by handle, and b is not used again.
    const std::uint64_t bh = b->Handle();
    const std::uint64_t copiedMember = AsFloor(db.GetObject(b->FloorIdAt(0)))->EntityAt(1);
    db.SetCurrentBuilding(b);
    EXPECT_EQ(&db.CurrentBuilding(), b);
    // Index -1 follows the current building, so it now gives b instead of the default building.
    EXPECT_EQ(db.GetBuilding(-1), static_cast<sys::BuildingTable*>(b));
    db.RemoveBuilding(b);
    EXPECT_EQ(&db.CurrentBuilding(), &db.DefaultBuilding());
    EXPECT_EQ(db.BuildingCount(), 1);
    EXPECT_EQ(db.Lookup(bh), nullptr);
    EXPECT_EQ(db.Lookup(copiedMember), nullptr) << "its floors' members went with it";
    db.RemoveBuilding(&db.DefaultBuilding()); // the default building is part of the database
    db.RemoveBuilding(nullptr);
    EXPECT_EQ(db.GetObject(1), &db.DefaultBuilding());
}

// The current floor id is not reset when its floor goes. Code that uses CurrentFloorId() must
// therefore be ready for GetObject to return null.
TEST_F(BuildingTest, RemovingTheCurrentFloorLeavesAHandleThatFindsNothing) {
    const std::uint64_t current = db.CurrentFloorId();
    db.DefaultBuilding().RemoveFloor(current);
    EXPECT_EQ(db.CurrentFloorId(), current);
    EXPECT_EQ(db.GetObject(current), nullptr);
    EXPECT_EQ(db.GetObject(line), nullptr) << "the floor's entities were deleted";
    EXPECT_EQ(db.Lookup(erased), nullptr);
    EXPECT_EQ(db.DefaultBuilding().FloorCount(), 3);
    // The fixture's commits had left undo records. None may remain after the removal, because they
    // would refer to entities deleted with the floor.
    EXPECT_EQ(db.UndoRecords().Count(), 0);
}

TEST_F(BuildingTest, InsertFloorPlacesByPositionAndWantsAHandle) {
    sys::InFloors& home = db.DefaultBuilding();
    auto made = std::make_unique<sys::InBlockTable>(L"夹层", 2200);
    // The raw pointer is kept because AllocHandle takes the unique_ptr; from then on the database
    // owns the floor and the test only points to it.
    sys::InBlockTable* mezzanine = made.get();
    // The floor has no handle yet. A building lists its floors by handle, so there would be
    // nothing to enter in the list.
    EXPECT_THROW(home.InsertFloor(mezzanine, 0), const char*);
    db.AllocHandle(std::move(made));
    // Position 1 puts the new floor between the first and the second, and the later floors move up
    // by one.
    home.InsertFloor(mezzanine, 1);
    EXPECT_EQ(home.FloorIdAt(1), mezzanine->Handle());
    EXPECT_EQ(mezzanine->Building(), &home);
    auto top = std::make_unique<sys::InBlockTable>(L"屋面", 3000);
    sys::InBlockTable* roof = top.get();
    db.AllocHandle(std::move(top));
    // The building has five floors by now. A position past the end, such as 99, appends, so the
    // roof becomes the floor at index 5.
    home.InsertFloor(roof, 99);
    EXPECT_EQ(home.FloorIdAt(home.FloorCount() - 1), roof->Handle());
}

TEST_F(BuildingTest, TransformsPlaceABuildingAndMapBetweenBuildings) {
    sys::InFloors* b = db.AddBuilding(L"二号楼", &db.DefaultBuilding());
    b->SetOffset(1000.0, 2000.0);
    sys::Matrix44 m;
    // Target 0 asks for the placement on the site, so the building's origin lands on its offset,
    // here (1000, 2000).
    b->GetTransform(0, &m);
    const sys::Point3d p = m.TransformPoint3d({0.0, 0.0, 0.0});
    EXPECT_EQ(p.x, 1000.0);
    EXPECT_EQ(p.y, 2000.0);
    b->SetAngle(0.5f);
    // Offset and angle are both set by now, so an identity here cannot come from a building that
    // was simply never placed.
    b->GetTransform(b->FloorIdAt(2), &m); // one of its own floors: the identity
    const sys::Point3d q = m.TransformPoint3d({123.0, -45.0, 6.0});
    EXPECT_NEAR(q.x, 123.0, 1e-9);
    EXPECT_NEAR(q.y, -45.0, 1e-9);
    EXPECT_NEAR(q.z, 6.0, 1e-9);
    // Into the default building (unplaced): the building's own placement.
    sys::Matrix44 site;
    b->GetTransform(0, &site);
    b->GetTransform(sys::kDefaultBuildingHandle, &m);
    const sys::Point3d r = m.TransformPoint3d({10.0, 0.0, 0.0});
    const sys::Point3d s = site.TransformPoint3d({10.0, 0.0, 0.0});
    EXPECT_NEAR(r.x, s.x, 1e-9);
    EXPECT_NEAR(r.y, s.y, 1e-9);
    // The point is turned about the building's own origin first and then moved by the offset: x =
    // 1000 + 10 * cos(0.5), about 1008.78. The angle is in radians.
    EXPECT_NEAR(r.x, 1000.0 + 10.0 * std::cos(static_cast<double>(0.5f)), 1e-9);
}

// C17: a copied floor never shares its template floor's imported drawing.
TEST_F(BuildingTest, CopiedFloorsDoNotShareTheImportedDrawing) {
    // The database's list owns the drawing; the floor is only given a pointer to it.
    db.Drawings().push_back(std::make_unique<sys::FloorDrawing>());
    sys::FloorDrawing* drawing = db.Drawings().back().get();
    ground->SetDrawing(drawing);
    sys::InFloors* b = db.AddBuilding(L"二号楼", &db.DefaultBuilding());
    sys::InBlockTable* copy = AsFloor(db.GetObject(b->FloorIdAt(0)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Drawing(), nullptr);
    // The source floor goes first, and its drawing with it. A pointer shared with the copy would
    // be dangling when the copy is drawn and removed below.
    db.DefaultBuilding().RemoveFloor(ground->Handle());
    EXPECT_TRUE(db.Drawings().empty()) << "the source floor's drawing went with it";
    // The copy is still whole: drawing it and removing it touch no freed drawing.
    dbtest::RecordingDraw draw;
    b->DrawStacked(&draw, {}, nullptr);
    EXPECT_EQ(copy->Count(), 0);
    b->RemoveFloor(copy->Handle());
    EXPECT_EQ(b->FloorCount(), 3);
}

// Records the floor under its complemented handle, so that hook calls can be told from entities in
// the same list: floor h appears as ~h. The cast requires the drawing passed in to be a
// RecordingDraw.
void RecordHook(sys::WorldDraw* draw, std::uint64_t floor) {
    static_cast<dbtest::RecordingDraw*>(draw)->drawn.push_back({~floor, 0.0});
}

TEST_F(BuildingTest, DrawStackedRepeatsFloorsAtTheirHeights) {
    sys::InFloors& home = db.DefaultBuilding();
    // The ground floor is 3000 high and drawn three times, at 0, 3000 and 6000. The next floor
    // therefore starts at 3 * 3000 = 9000, which is the height expected for KL2.
    ground->SetRepeatCount(3);
    sys::InBlockTable* first = FloorAt(db, 1);
    const std::uint64_t upper = AddMember(db, *first, L"KL2");
    AddMember(db, *FloorAt(db, 2), L"KL3");
    FloorAt(db, 2)->SetRepeatCount(0); // drawn no time, takes no height

    dbtest::RecordingDraw draw;
    const std::array<sys::DrawHook, 1> hooks = {&RecordHook};
    home.DrawStacked(&draw, hooks, nullptr);
    std::vector<double> beamZ;
    int hookCalls = 0;
    double upperZ = -1.0;
    for (const auto& d : draw.drawn) {
        if (d.handle == ~ground->Handle())
            ++hookCalls;
        // The same handle is recorded once for each repeat, so the heights are collected in
        // drawing order and compared as a list.
        if (d.handle == beam)
            beamZ.push_back(d.z);
        if (d.handle == upper)
            upperZ = d.z;
        EXPECT_NE(d.handle, line) << "only members are drawn stacked";
    }
    EXPECT_EQ(beamZ, (std::vector<double>{0.0, 3000.0, 6000.0}));
    // The hook runs for each repeat of a floor, not once per floor: three repeats of the ground
    // floor give three calls.
    EXPECT_EQ(hookCalls, 3);
    EXPECT_EQ(upperZ, 9000.0);
    // Every push must have its pop, or the shift of one floor would carry over into whatever is
    // drawn next.
    EXPECT_EQ(draw.pushes, draw.pops);
    EXPECT_EQ(draw.rotations, 0) << "the default building is drawn unplaced";

    // A filter that hides the member class leaves it out; a class it does not know is drawn.
    sys::ClassFilterMap filter;
    // The entry holds the handle of KL1 only, yet KL2 has to vanish as well: hiding works on the
    // whole class.
    filter["TestMember"] = {beam, false};
    dbtest::RecordingDraw filtered;
    home.DrawStacked(&filtered, {}, &filter);
    EXPECT_TRUE(filtered.drawn.empty());
    filter.clear();
    filter["Other"] = {0, false};
    dbtest::RecordingDraw unknown;
    home.DrawStacked(&unknown, {}, &filter);
    // Three repeats of KL1 and one KL2 make four. KL3 adds nothing because its floor has a repeat
    // count of 0.
    EXPECT_EQ(unknown.drawn.size(), 4u);
}

TEST_F(BuildingTest, SettingTheCurrentFloorOutsideTheBuildingChangesNothing) {
    // Leaves one more undo record, so that a refused change which still emptied the undo stack
    // would show in the count.
    const std::uint64_t h = AddLine(db, *ground, 3.0);
    (void)h;
    const std::uint64_t before = db.CurrentFloorId();
    const int records = db.UndoRecords().Count();
    // Three ways to miss: the handle 0, the handle of an entity, and a handle that was not given
    // out here.
    for (std::uint64_t notAFloorHere : {std::uint64_t{0}, line, std::uint64_t{12345}}) {
        db.SetCurrentFloor(notAFloorHere);
        EXPECT_EQ(db.CurrentFloorId(), before);
        EXPECT_EQ(db.UndoRecords().Count(), records);
    }
}

// Records each call with what was current when it came.
class RecordingListener : public sys::FloorChangeListener {
public:
    explicit RecordingListener(sys::InDatabase& db) : db_(db) {}
    void OnFloorChanged() override {
        // Reads the database during the call, so each entry shows whether the listener was told
        // before or after the change took effect. The building pointer is kept only to be
        // compared.
        calls.push_back({db_.CurrentFloorId(), &db_.CurrentBuilding(), db_.UndoRecords().Count()});
    }
    struct Call {
        std::uint64_t floor;
        const sys::InFloors* building;
        int undoRecords;
    };
    std::vector<Call> calls;

private:
    sys::InDatabase& db_;
};

TEST_F(BuildingTest, TheListenerHearsOfEveryChangeOfFloorOrBuildingOnce) {
    sys::InFloors* b = db.AddBuilding(L"二号楼", &db.DefaultBuilding());
    ASSERT_NE(b, nullptr);
    // Set on b itself while b is not current, and before the listener is attached. It shows later
    // that each building remembers its own current floor, since switching to b lands on its third
    // floor.
    b->SetCurrentFloorId(b->FloorIdAt(2));
    RecordingListener listener(db);
    db.SetFloorChangeListener(&listener);
    sys::InFloors* const home = &db.DefaultBuilding();
    const std::uint64_t first = home->FloorIdAt(0);
    const std::uint64_t second = home->FloorIdAt(1);

    struct Step {
        const char* name;
        // The changes run one after another on the same database, so each row starts from the
        // state the row before it left. Moving or inserting a row changes what the later rows must
        // expect.
        std::function<void()> change;
        bool heard;
        // What was current when the listener heard of it: the floor and building left, or
        // for a removal the default building already.
        std::uint64_t floorThen;
        const sys::InFloors* buildingThen;
        std::uint64_t floorAfter;
    };
    // Setting the same floor again is silent, while setting the same building again is still
    // reported. When b is removed, the default building comes back with the floor it had when it
    // was left, the second one, not its first.
    const Step steps[] = {
        {"sameFloor", [&] { db.SetCurrentFloor(first); }, false, 0, nullptr, first},
        {"notAFloorHere", [&] { db.SetCurrentFloor(b->FloorIdAt(0)); }, false, 0, nullptr, first},
        {"floor", [&] { db.SetCurrentFloor(second); }, true, first, home, second},
        {"building", [&] { db.SetCurrentBuilding(b); }, true, second, home, b->FloorIdAt(2)},
        {"buildingAgain", [&] { db.SetCurrentBuilding(b); }, true, b->FloorIdAt(2), b, b->FloorIdAt(2)},
        {"removeOther", [&] { db.RemoveBuilding(nullptr); }, false, 0, nullptr, b->FloorIdAt(2)},
        {"removeCurrent", [&] { db.RemoveBuilding(b); }, true, second, home, second},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        AddLine(db, *AsFloor(db.GetObject(db.CurrentFloorId())), 9.0); // an undo record
        listener.calls.clear();
        step.change();
        // Checks for exactly one call, so a change that told the listener once for the floor and
        // again for the building would fail.
        ASSERT_EQ(listener.calls.size(), step.heard ? 1u : 0u);
        EXPECT_EQ(db.CurrentFloorId(), step.floorAfter);
        // For a silent step floorThen and buildingThen are only fillers, and there is no call to
        // compare them with.
        if (!step.heard) continue;
        EXPECT_EQ(listener.calls[0].floor, step.floorThen);
        EXPECT_EQ(listener.calls[0].building, step.buildingThen);
    }
    // A floor change empties the undo stacks before the listener hears of it.
    db.SetCurrentFloor(first);
    // Makes sure there is a record to clear; otherwise the 0 expected below would prove nothing.
    AddLine(db, *AsFloor(db.GetObject(db.CurrentFloorId())), 9.0);
    listener.calls.clear();
    db.SetCurrentFloor(second);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].undoRecords, 0);

    // Without a listener nothing is told and the floor still changes.
    db.SetFloorChangeListener(nullptr);
    listener.calls.clear();
    db.SetCurrentFloor(first);
    EXPECT_EQ(db.CurrentFloorId(), first);
    EXPECT_TRUE(listener.calls.empty());
}

} // namespace
