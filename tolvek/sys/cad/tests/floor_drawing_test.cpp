// Imported floor drawings: their entries, placement, drawing and layer switches, and how a
// floor hands out and carries its drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/cad/tests/cad_test_support.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"

namespace {

using sys::FloorDrawing;

// A line that counts how many of its kind are alive.
class CountedLine : public sys::CadLine {
public:
    // Shared by the whole test program, so a test that leaks or frees an entity twice would upset
    // the count for the tests after it.
    static int alive;
    CountedLine(const std::wstring& layer, std::int32_t color) {
        SetLayerName(layer);
        SetColor(color);
        ++alive;
    }
    // Copies have to be counted too, because the destructor counts them down; without this the
    // count would fall below zero.
    CountedLine(const CountedLine& other) : sys::CadLine(other) { ++alive; }
    // Assignment neither creates nor ends an object, so the count stays.
    CountedLine& operator=(const CountedLine&) = default;
    ~CountedLine() override { --alive; }
    // Copies as a CountedLine, so the entities made by a drawing's Copy raise the count as well.
    CadEntity* Clone(CadEntity* target) const override { return CloneAs(*this, target); }
};
int CountedLine::alive = 0;

// Entities on the layers "Axis", "WALL", "Wall", "柱".
void Fill(FloorDrawing& drawing) {
    // The tests rely on this order. Entries 1 and 2 differ just in the case of their layer name,
    // which separates matching without regard to case from exact matching.
    drawing.Append(std::make_unique<CountedLine>(L"Axis", 0x0000FF));
    drawing.Append(std::make_unique<CountedLine>(L"WALL", 0x00FF00));
    drawing.Append(std::make_unique<CountedLine>(L"Wall", 0xFF0000));
    drawing.Append(std::make_unique<CountedLine>(L"柱", 0x123456));
}

// Reads the entries directly instead of through At(), so hidden ones are included.
std::vector<std::int32_t> FlagsOf(const FloorDrawing& drawing) {
    std::vector<std::int32_t> flags;
    for (const sys::CadEntry& e : drawing.Entries())
        flags.push_back(e.flags);
    return flags;
}

// at() throws when there is no floor n. The cast is unchecked and relies on the id being that of a
// floor.
sys::InBlockTable* FloorAt(sys::InDatabase& db, std::size_t n) {
    return static_cast<sys::InBlockTable*>(db.GetObject(db.DefaultBuilding().Floors().at(n)));
}

class FloorDrawingTest : public ::testing::Test {
protected:
    // Runs after the test body has ended, when its local drawings and databases are already
    // destroyed, so a count other than 0 means a leak or a double delete.
    ~FloorDrawingTest() override { EXPECT_EQ(CountedLine::alive, 0) << "every entity was freed once"; }
};

TEST_F(FloorDrawingTest, HiddenEntriesCountButAreNotHandedOut) {
    FloorDrawing drawing;
    Fill(drawing);
    // A null entity is not added: the count below is still 4.
    drawing.Append(nullptr);
    drawing.Entries()[1].flags = sys::kCadEntryHidden;
    drawing.Entries()[2].flags = sys::kCadEntryLayerOff;
    drawing.Entries()[3].flags = sys::kCadEntrySelected;
    EXPECT_EQ(drawing.Count(), 4);
    EXPECT_NE(drawing.At(0), nullptr);
    // At() answers null for a hidden entry, for one whose layer is off and for an index outside 0
    // to 3, so a caller that loops up to Count() must test each result.
    EXPECT_EQ(drawing.At(1), nullptr);
    EXPECT_EQ(drawing.At(2), nullptr);
    EXPECT_EQ(drawing.At(3), drawing.Entries()[3].entity.get()) << "a picked entry stays visible";
    EXPECT_EQ(drawing.At(4), nullptr);
    EXPECT_EQ(drawing.At(-1), nullptr);
    drawing.Clear();
    EXPECT_EQ(drawing.Count(), 0);
    // Checked while the drawing still exists, so it is Clear() that frees the entities and not the
    // destructor.
    EXPECT_EQ(CountedLine::alive, 0);
}

TEST_F(FloorDrawingTest, AFloorHandsOutItsDrawingThroughItsCadEntityTable) {
    sys::InDatabase db(nullptr);
    const std::uint64_t floorId = db.DefaultBuilding().Floors().at(1);
    // Fetched before the floor has a drawing and used again after it gets one: the table looks up
    // the floor's current drawing on each call.
    sys::CadEntityTable* table = db.GetCadEntityTable(floorId);
    ASSERT_NE(table, nullptr);
    sys::Matrix44 m;
    // A stray value that Offset must overwrite. It sets the whole matrix and does not build on
    // what was there.
    m.m[3][0] = 99;
    EXPECT_EQ(table->Count(), 0) << "no drawing";
    EXPECT_EQ(table->Offset(&m), &m);
    EXPECT_EQ(m.TransformPoint3d({1, 2, 3}), sys::Point3d(1, 2, 3)) << "the identity without a drawing";

    // The database's list owns the drawing; the floor is given a plain pointer to it.
    db.Drawings().push_back(std::make_unique<FloorDrawing>());
    FloorDrawing* drawing = db.Drawings().back().get();
    drawing->SetName(L"一层平面");
    drawing->SetInsertionPoint(5000, -2000);
    Fill(*drawing);
    drawing->Entries()[0].flags = sys::kCadEntryLayerOff;
    FloorAt(db, 1)->SetDrawing(drawing);

    EXPECT_EQ(table->Count(), 4);
    EXPECT_EQ(table->At(0), nullptr);
    EXPECT_EQ(table->At(1), drawing->Entries()[1].entity.get());
    table->Offset(&m);
    // The offset subtracts the insertion point and leaves z alone: 5000 - 5000 = 0, -2000 + 2000 =
    // 0, and 7 stays 7.
    EXPECT_EQ(m.TransformPoint3d({5000, -2000, 7}), sys::Point3d(0, 0, 7));
    EXPECT_EQ(m.TransformPoint3d({0, 0, 0}), sys::Point3d(-5000, 2000, 0));
    EXPECT_EQ(drawing->InsertionPoint(), sys::Point3d(5000, -2000, 0));
}

TEST_F(FloorDrawingTest, HideLayerSwitchesALayerOffByNameWithoutRegardToCase) {
    FloorDrawing drawing;
    Fill(drawing);
    drawing.Entries()[2].flags = sys::kCadEntryHidden;
    // "Wall" is already hidden by a layer list: switching it off too changes nothing shown.
    EXPECT_TRUE(drawing.HideLayer(L"wall"));
    // The flags were 0, 0, 2, 0. Both spellings of the layer match and gain the layer-off bit 4: 0
    // becomes 4, and 2 becomes 6. The answer was true because entry 1 had been showing.
    EXPECT_EQ(FlagsOf(drawing), (std::vector<std::int32_t>{0, 4, 6, 0}));
    EXPECT_FALSE(drawing.HideLayer(L"WALL")) << "already off";
    EXPECT_FALSE(drawing.HideLayer(L"none"));
    EXPECT_TRUE(drawing.HideLayer(L"柱"));
    EXPECT_EQ(drawing.At(3), nullptr);
    EXPECT_TRUE(drawing.HideLayer(nullptr)) << "every layer on again";
    // Null clears bit 4 alone, so 6 goes back to 2 and the entry hidden by a layer list stays
    // hidden.
    EXPECT_EQ(FlagsOf(drawing), (std::vector<std::int32_t>{0, 0, 2, 0}));
    EXPECT_FALSE(drawing.HideLayer(nullptr));

    // Only a hidden entry changes: nothing shown changed.
    FloorDrawing one;
    one.Append(std::make_unique<CountedLine>(L"A", 0));
    one.Entries()[0].flags = sys::kCadEntryHidden;
    // The flags do change, from 2 to 6, but the answer is false because it reports a change in
    // what is shown, not in the flags.
    EXPECT_FALSE(one.HideLayer(L"a"));
    EXPECT_EQ(one.Entries()[0].flags, 6);
}

TEST_F(FloorDrawingTest, FilterLayersShowsOrHidesNamedLayersExactly) {
    // Matched with case, so "Wall" names entry 2 and leaves "WALL" at entry 1 unnamed.
    const std::vector<std::wstring> layers = {L"Wall", L"柱"};
    struct Case {
        const char* what;
        // 1 shows just the named layers and -1 hides them; 0 and 7 both show everything.
        int mode;
        // One flag value for each entry, in the order of Fill. In the first row the unnamed
        // entries go from 1 and 4 to plain 2 and the named ones to 0. In the second the unnamed
        // keep 1 and 4. In the third bits 2 and 4 are cleared but 1 stays, so 6 becomes 0.
        std::vector<std::int32_t> before;
        std::vector<std::int32_t> after;
        bool answer;
    } const cases[] = {
        {"only the named layers show", 1, {1, 4, 0, 2}, {2, 2, 0, 0}, true},
        {"the named layers are hidden", -1, {1, 4, 0, 0}, {1, 4, 2, 2}, true},
        {"everything shows", 0, {1, 4, 2, 6}, {1, 0, 0, 0}, true},
        {"everything shows, nothing to change", 7, {1, 0, 0, 0}, {1, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // A fresh drawing for each row, since FilterLayers changes the flags in place.
        FloorDrawing drawing;
        Fill(drawing);
        for (std::size_t i = 0; i < c.before.size(); ++i)
            drawing.Entries()[i].flags = c.before[i];
        EXPECT_EQ(drawing.FilterLayers(layers, c.mode), c.answer) << c.what;
        EXPECT_EQ(FlagsOf(drawing), c.after) << c.what;
    }
}

TEST_F(FloorDrawingTest, DrawsItsVisibleEntriesInTheirColoursMovedByTheInsertionPoint) {
    FloorDrawing drawing;
    Fill(drawing);
    drawing.SetInsertionPoint(100, 200);
    drawing.Entries()[1].flags = sys::kCadEntryHidden;
    drawing.Entries()[2].flags = sys::kCadEntryLayerOff;
    cadtest::RecordingDraw draw;
    drawing.Draw(&draw);
    std::vector<std::string> ops;
    for (const cadtest::DrawCall& c : draw.calls)
        ops.push_back(c.op);
    // Entries 0 and 3 each give a colour and a line; the two switched-off entries give neither.
    // The push and pop enclose everything, so the shift does not leak into later drawing.
    EXPECT_EQ(ops, (std::vector<std::string>{"PushMatrix", "Translate", "SetColor", "DrawLine2d", "SetColor",
                                             "DrawLine2d", "PopMatrix"}));
    // The shift is the negated insertion point, the same direction as the table's Offset.
    EXPECT_EQ(draw.calls[1].args, (std::vector<double>{-100, -200, 0}));
    EXPECT_EQ(draw.calls[2].args, (std::vector<double>{255, 0, 0}));
    // Red is the lowest byte of the colour: 0x123456 gives 0x56, 0x34, 0x12, just as 0x0000FF
    // above gives pure red.
    EXPECT_EQ(draw.calls[4].args, (std::vector<double>{0x56, 0x34, 0x12}));
}

TEST_F(FloorDrawingTest, ACopyOwnsItsOwnEntities) {
    auto source = std::make_unique<FloorDrawing>();
    source->SetName(L"图纸");
    source->SetInsertionPoint(1, 2);
    source->SetDisplayList(17);
    Fill(*source);
    source->Entries()[0].flags = sys::kCadEntrySelected | sys::kCadEntryLayerOff;
    std::unique_ptr<FloorDrawing> copy = source->Copy();
    // Four entities in the source and four clones in the copy.
    EXPECT_EQ(CountedLine::alive, 8);
    EXPECT_EQ(copy->Name(), L"图纸");
    EXPECT_EQ(copy->InsertionPoint(), sys::Point3d(1, 2, 0));
    // The display list 17 stays with the source; the copy starts with 0.
    EXPECT_EQ(copy->DisplayList(), 0);
    ASSERT_EQ(copy->Count(), 4);
    EXPECT_EQ(copy->Entries()[0].flags, sys::kCadEntryLayerOff) << "the selection is not copied";
    for (int i = 0; i < 4; ++i) {
        const auto& a = *source->Entries()[static_cast<std::size_t>(i)].entity;
        const auto& b = *copy->Entries()[static_cast<std::size_t>(i)].entity;
        // Different objects with the same export bytes: a deep copy that loses nothing the record
        // holds.
        EXPECT_NE(&a, &b);
        EXPECT_EQ(cadtest::ExportOf(a), cadtest::ExportOf(b));
    }
    // Destroying the source first means the draw below would touch freed entities if the copy
    // shared them.
    source.reset();
    EXPECT_EQ(CountedLine::alive, 4);
    cadtest::RecordingDraw draw;
    copy->Draw(&draw);
}

// The floor's copy record carries the drawing by reference: a floor taken for writing,
// committed, undone and redone keeps pointing at the one drawing in the database's list.
TEST_F(FloorDrawingTest, AFloorTakenForWritingKeepsItsDrawing) {
    sys::InDatabase db(nullptr);
    // This pointer is used through commit, undo and redo, which change the floor object in place
    // and do not replace it.
    sys::InBlockTable* floor = FloorAt(db, 0);
    db.Drawings().push_back(std::make_unique<FloorDrawing>());
    FloorDrawing* drawing = db.Drawings().back().get();
    drawing->SetInsertionPoint(5000, -2000);
    Fill(*drawing);
    floor->SetDrawing(drawing);

    sys::Transaction* t = db.BeginTransaction();
    // Asking for write access yields a separate working copy; the floor itself changes at Commit.
    auto* copy = static_cast<sys::InBlockTable*>(t->GetObject(floor->Handle(), true));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, floor);
    EXPECT_EQ(copy->Drawing(), drawing);
    // The working copy counts entries through the drawing it refers to, without cloning any
    // entities.
    EXPECT_EQ(copy->Count(), 4);
    copy->SetName(L"改名");
    t->Commit();
    EXPECT_EQ(floor->Name(), L"改名");
    EXPECT_EQ(floor->Drawing(), drawing);

    ASSERT_TRUE(db.Undo());
    EXPECT_NE(floor->Name(), L"改名");
    EXPECT_EQ(floor->Drawing(), drawing);
    ASSERT_TRUE(db.Redo());
    EXPECT_EQ(floor->Drawing(), drawing);
    sys::Matrix44 m;
    db.GetCadEntityTable(floor->Handle())->Offset(&m);
    EXPECT_EQ(m.TransformPoint3d({5000, -2000, 0}), sys::Point3d(0, 0, 0));

    // A floor with another drawing is not equal.
    std::unique_ptr<sys::HandledObject> other(floor->Clone(nullptr));
    // A clone refers to the same drawing, so it compares equal until the next line takes that
    // drawing away.
    EXPECT_TRUE(floor->IsEqual(other.get()));
    static_cast<sys::InBlockTable*>(other.get())->SetDrawing(nullptr);
    EXPECT_FALSE(floor->IsEqual(other.get()));
}

TEST_F(FloorDrawingTest, RemovingAFloorOrClearingTheDatabaseFreesTheDrawings) {
    sys::InDatabase db(nullptr);
    for (std::size_t i = 0; i < 2; ++i) {
        db.Drawings().push_back(std::make_unique<FloorDrawing>());
        Fill(*db.Drawings().back());
        FloorAt(db, i)->SetDrawing(db.Drawings().back().get());
    }
    EXPECT_EQ(CountedLine::alive, 8);
    // Removing the floor also drops its drawing from the database's list, which frees four of the
    // eight entities.
    db.DefaultBuilding().RemoveFloor(db.DefaultBuilding().Floors().at(0));
    EXPECT_EQ(db.Drawings().size(), 1u);
    EXPECT_EQ(CountedLine::alive, 4);
    // The second floor has moved up to index 0. Its pointer is still good, because erasing from
    // the list moves the unique_ptrs and not the drawings they own.
    EXPECT_EQ(db.GetCadEntityTable(db.DefaultBuilding().Floors().at(0))->Count(), 4);
    db.Clear(false);
    EXPECT_TRUE(db.Drawings().empty());
    // Checked while the database is still alive, so it is Clear() that freed the entities and not
    // its destructor.
    EXPECT_EQ(CountedLine::alive, 0);
}

} // namespace
