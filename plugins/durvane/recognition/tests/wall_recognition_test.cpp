// Walls recognised from the layers of an imported drawing: the command end to end on a scripted
// editor, and its steps on small fixtures: polyline pieces, pieces on column edges, the
// wall-table lookup by name and thickness, the default row, and walls already modelled.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/recognition/kx_qiang.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace durvane {
namespace {

using testing::WallHost;

// Plays the user from a script: single picks come from the picks queue, a box selection returns
// the whole drawing, and requests to hide a layer are recorded in order. Both prompts ignore their
// filter, so telling the layers apart is left to the command under test.
class DrawingEditor final : public korvath::testing::NullEditor {
public:
    sys::CadEntityList drawing;
    std::deque<sys::CadEntity*> picks; // null: a cancelled pick
    bool boxAnswers = true;
    std::vector<std::wstring> hidden;

    // The drawing takes ownership. The pointer returned is meant for picks; it leads to the entity
    // itself and not to its list entry, so later additions do not disturb it.
    sys::CadEntity* Add(std::unique_ptr<sys::CadEntity> item, const wchar_t* layer) {
        item->SetLayerName(layer);
        sys::CadEntry entry;
        entry.entity = std::move(item);
        drawing.push_back(std::move(entry));
        return drawing.back().entity.get();
    }
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t*,
                                             sys::CadEntityFilter) override {
        // An exhausted queue answers like a null pick, with status -1, so a command that asks more
        // often than the test scripted sees a cancel.
        sys::CadEntity* item = picks.empty() ? nullptr : picks.front();
        if (!picks.empty()) picks.pop_front();
        return out = sys::PromptCadEntityResult(item != nullptr ? 1 : -1, L"", 0, sys::Matrix44(), {}, item);
    }
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t*,
                                                sys::CadEntityFilter) override {
        // Rebuilt at each call because the drawing may have grown since the last one. The array is
        // a member because the result receives a pointer into it, which must outlive this
        // function.
        entries.clear();
        for (sys::CadEntry& entry : drawing) entries.push_back(&entry);
        return out = sys::PromptCadEntitysResult(boxAnswers ? 1 : -1, L"", 0, sys::Matrix44(),
                                                 static_cast<int>(entries.size()), entries.data());
    }
    // A text's extents: 300 wide and 100 high from its position.
    void MeasureDrawable(sys::Bound2d& out, sys::CadEntity* item) override {
        // For an entity other than a text, out stays as the caller passed it.
        if (!item->HasTag("text")) return;
        const sys::Point2d p = static_cast<sys::CadText*>(item)->Position();
        out = sys::Bound2d(p, p.Add(sys::Point2d(300, 100)));
    }
    // A null layer is recorded as "-", so that a test can tell this call from one that names a
    // layer.
    void HideDrawingLayer(const wchar_t* layer) override { hidden.emplace_back(layer != nullptr ? layer : L"-"); }

private:
    std::vector<sys::CadEntry*> entries;
};

std::unique_ptr<sys::CadEntity> Line(double x0, double y0, double x1, double y1) {
    return std::make_unique<sys::CadLine>(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
}
std::unique_ptr<sys::CadEntity> Text(const wchar_t* text, double x, double y) {
    return std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 100.0, 0.0, 1.0, 0);
}

WallTableRow Row(const wchar_t* name, std::int32_t thickness, std::int32_t rows, std::int32_t from, std::int32_t to) {
    WallTableRow row;
    row.name = name;
    row.thickness = thickness;
    row.rowCount = rows;
    row.from = from;
    row.to = to;
    return row;
}

class WallRecognition : public ::testing::Test {
protected:
    // The wall and section tables outlive a single test, so they are emptied before and after each
    // one; a row left behind would change which default or match the next test gets.
    void SetUp() override {
        host.document.editor = &editor;
        ClearWallTable();
        ClearSectionTable();
    }
    void TearDown() override {
        ClearWallTable();
        ClearSectionTable();
    }
    // Returns the walls in the order of the floor's id list, which the tests rely on when they
    // index the result. The cast skips entities of other kinds, such as columns.
    std::vector<CQiangGouJian*> FloorWalls() {
        std::vector<CQiangGouJian*> out;
        for (std::uint64_t id : host.database.Floor(WallHost::kFloor).entities)
            if (auto* wall = dynamic_cast<CQiangGouJian*>(host.database.GetObject(id))) out.push_back(wall);
        return out;
    }
    WallHost host;
    DrawingEditor editor;
};

TEST_F(WallRecognition, EdgeLinesAndANameTextBecomeANamedWall) {
    // The row's name carries a remark that the drawn text lacks, and its 3 rows differ from the
    // default of 2, so both values checked below can only come from this row.
    WallTableFor(1) = {Row(L"Q2(外墙)", 200, 3, -1000, 10000)};
    sys::CadEntity* edge = editor.Add(Line(0, 0, 3000, 0), L"WALL");
    editor.Add(Line(0, 200, 3000, 200), L"WALL");
    // This line's layer is not picked. If it were let in, it would face the line at 200 and give a
    // second wall, 400 thick.
    editor.Add(Line(0, 600, 3000, 600), L"AXIS");
    sys::CadEntity* name = editor.Add(Text(L"Q2", 1000, 300), L"NAME");
    // This text lies nearer to the wall than Q2: its lower corner is 110 from the middle line at y
    // = 100, against 200 for Q2. It must still not win.
    editor.Add(Text(L"q3", 1000, 210), L"NAME");
    // The first null ends the picking of edge layers, the second that of name layers. The same
    // edge is picked twice to show that a repeated layer does not yield its walls twice.
    editor.picks = {edge, edge, nullptr, name, nullptr};
    CmdKxQiang();
    EXPECT_EQ(editor.hidden, (std::vector<std::wstring>{L"WALL", L"WALL", L"-", L"NAME", L"-"}));
    const std::vector<CQiangGouJian*> walls = FloorWalls();
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0]->thickness, 200);
    EXPECT_EQ(walls[0]->memberName, L"Q2(外墙)");
    EXPECT_EQ(walls[0]->rowCount, 3);
    EXPECT_NE(walls[0]->Handle(), 0u);
    EXPECT_EQ(host.database.commits, 1);

    // Run again over the same range: the wall is there already.
    editor.picks = {edge, nullptr, name, nullptr};
    // The drawing and the floor are unchanged, so the same wall is recognised again and must be
    // dropped against the stored one. The commit count runs on from the first command.
    CmdKxQiang();
    EXPECT_EQ(FloorWalls().size(), 1u);
    EXPECT_EQ(host.database.commits, 2) << "committed also with nothing recognised";
}

TEST_F(WallRecognition, ACancelledRangeStoresNothing) {
    sys::CadEntity* edge = editor.Add(Line(0, 0, 3000, 0), L"WALL");
    editor.Add(Line(0, 200, 3000, 200), L"WALL");
    // Both layer prompts are ended normally, so it is the failed box selection alone that stops
    // the command, before a transaction is begun.
    editor.picks = {edge, nullptr, nullptr};
    editor.boxAnswers = false;
    CmdKxQiang();
    EXPECT_EQ(host.database.begun, 0);
    EXPECT_TRUE(FloorWalls().empty());
}

TEST_F(WallRecognition, AnOpenPolylineEndingNearItsStartIsAGroupOfItsOwn) {
    // A closed outline 200 wide drawn as an open polyline whose end lies 9 from its start,
    // next to loose lines: each group pairs its own pieces only.
    const sys::PolyVertex ring[] = {{0, 0}, {3000, 0}, {3000, 200}, {0, 200}, {0, 9}};
    // The bottom and top pieces give the wall 200 thick. The two sides also face each other, but
    // 3000 apart with a length of about 200, so that outline is thicker than it is long and gives
    // no wall.
    sys::CadEntity* edge = editor.Add(std::make_unique<sys::CadPolyline>(ring, 5, false, 0.0f), L"WALL");
    editor.Add(Line(0, 5000, 3000, 5000), L"WALL");
    editor.Add(Line(0, 5300, 3000, 5300), L"WALL");
    editor.picks = {edge, nullptr, nullptr};
    CmdKxQiang();
    const std::vector<CQiangGouJian*> walls = FloorWalls();
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0]->thickness, 200);
    EXPECT_EQ(walls[1]->thickness, 300);
    // No name text and an empty table: the plain default row, and the table stays empty.
    EXPECT_EQ(walls[1]->memberName, L"Q1");
    EXPECT_EQ(walls[1]->rowCount, 2);
    EXPECT_TRUE(ModuleWallTable()[1].empty());
}

TEST(PolylineToWallEdges, TheClosingPieceOnlyWhenItIsLongerThan10) {
    // A closed triangle gets its closing piece, about 1118 long. When the last vertex repeats the
    // first, that piece has length 0 and is left out, so the count is 3 again. An open polyline
    // ending far from its start gets none, and a single vertex yields nothing even when closed.
    struct Case {
        std::vector<sys::PolyVertex> vertices;
        bool closed;
        std::size_t pieces;
    } const cases[] = {
        {{{0, 0}, {1000, 0}, {1000, 500}}, true, 3},
        {{{0, 0}, {1000, 0}, {1000, 500}, {0, 0}}, true, 3},
        {{{0, 0}, {1000, 0}, {1000, 500}, {0, 9}}, false, 3},
        {{{0, 0}, {1000, 0}, {1000, 500}}, false, 2},
        {{{0, 0}}, true, 0},
    };
    for (const Case& c : cases) {
        const sys::CadPolyline polyline(c.vertices.data(), static_cast<int>(c.vertices.size()), c.closed, 0.0f);
        std::vector<WallEdge> out;
        sys::Matrix44 m;
        // With the identity the pieces keep the polyline's own lengths, so the limit of 10 is
        // tested unscaled.
        m.SetIdentity();
        PolylineToWallEdges(polyline, m, out);
        EXPECT_EQ(out.size(), c.pieces) << c.vertices.size() << " closed " << c.closed;
    }
}

TEST_F(WallRecognition, PiecesOnAColumnEdgeAreDropped) {
    host.database.Put(testing::Column(0, 0, 400, 600), WallHost::kFloor);
    // A piece goes when each end is close to a different end of one column edge, in either
    // direction. The first is off by 10 + 10 and 10 + 20. The fourth still goes at 60 on both
    // sides, while the last stays because its start is 110 away. The third starts on a corner but
    // ends 300 from the nearest one.
    std::vector<WallEdgeGroup> groups = {{
        {sys::PolyVertex(10, 10), sys::PolyVertex(390, -20)},  // on the bottom edge
        {sys::PolyVertex(400, 590), sys::PolyVertex(400, 20)}, // the right edge, the other way round
        {sys::PolyVertex(0, 0), sys::PolyVertex(400, 300)},
        {sys::PolyVertex(-60, 0), sys::PolyVertex(460, 0)},    // 60 + 60 beyond: Manhattan 60 each
        {sys::PolyVertex(-110, 0), sys::PolyVertex(400, 0)},
    }};
    DropColumnEdges(groups);
    // The survivors are the diagonal and the piece starting at -110, still in their old order.
    ASSERT_EQ(groups[0].size(), 2u);
    EXPECT_EQ(groups[0][0].end.point, sys::Point2d(400, 300));
    EXPECT_EQ(groups[0][1].start.point, sys::Point2d(-110, 0));
}

TEST_F(WallRecognition, TheTableIsLookedUpByNameUpToARemarkAndByThickness) {
    // Q5 has the right thickness in the cases below but a range of 6000 to 9000, away from the
    // current floor, so it must not be found.
    WallTableFor(1) = {Row(L"Q5", 200, 2, 6000, 9000), Row(L"Q1(备注)", 200, 4, 0, 3000), Row(L"Q1", 250, 3, 0, 3000)};
    // The remark is ignored on the table's side only: "Q1" finds the row "Q1(备注)", but looking up
    // the name with its remark finds nothing. Thickness then decides between the two Q1 rows, and
    // 300 matches neither.
    struct Case {
        const wchar_t* name;
        std::int32_t thickness;
        int row; // index, -1 none
    } const cases[] = {
        {L"Q1", 200, 1}, {L"Q1", 250, 2}, {L"Q1(备注)", 200, -1}, {L"Q1", 300, -1}, {L"Q5", 200, -1},
    };
    for (const Case& c : cases) {
        const WallTableRow* row = nullptr;
        const WallSectionRecord* section = nullptr;
        FindWallTableEntry(c.name, c.thickness, &row, &section);
        // Addresses are compared, so the lookup has to return the table's own row and not a copy
        // of it. The section stays null because the section table is empty.
        const WallTableRow* expected = c.row < 0 ? nullptr : &WallTableFor(1)[static_cast<std::size_t>(c.row)];
        EXPECT_EQ(row, expected) << c.name << " " << c.thickness;
        EXPECT_EQ(section, nullptr);
    }
}

TEST_F(WallRecognition, WithoutANearNameTheWallTakesTheDefaultRow) {
    WallTableFor(1) = {Row(L"Q5", 300, 4, 6000, 9000), Row(L"Q1", 200, 3, 0, 3000)};
    // Each call builds a fresh wall, since AssignWallNames changes the walls it is given. The row
    // count starts at 0 so that a value taken from the table shows.
    auto make = [] {
        RecognisedWalls walls;
        walls.push_back(std::make_unique<CQiangGouJian>());
        walls[0]->thickness = 240;
        walls[0]->rowCount = 0;
        walls[0]->path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
        return walls;
    };
    RecognisedWalls walls = make();
    // Both corners farther than 240 / 2 + 800 = 920 from the path.
    AssignWallNames(walls, {{L"Q5", {1000, 925}, {1300, 1025}}});
    EXPECT_EQ(walls[0]->memberName, L"Q1") << "the first row of the floor's range";
    EXPECT_EQ(walls[0]->thickness, 240);
    EXPECT_EQ(walls[0]->rowCount, 3);

    // The only row left lies outside the floor's range, which forces the last fallback.
    WallTableFor(1) = {Row(L"Q5", 300, 4, 6000, 9000)};
    walls = make();
    AssignWallNames(walls, {});
    EXPECT_EQ(walls[0]->memberName, L"Q5") << "else the table's first row whatever its range";
    EXPECT_EQ(walls[0]->thickness, 240);
}

TEST_F(WallRecognition, WallsOverExistingOnesAreDropped) {
    auto existing = std::make_unique<CQiangGouJian>();
    existing->thickness = 200;
    existing->rowCount = 2;
    existing->path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
    // Called once path and thickness are set. With 200 around y = 0 the wall's outline runs from
    // -100 to 100.
    existing->RebuildSegments(false, false);
    host.database.Put(std::move(existing), WallHost::kFloor);
    RecognisedWalls walls;
    // The midpoints are (1500, 100), exactly on the existing outline, and (1500, 101), just
    // outside it. Only the second wall may stay.
    for (double y : {100.0, 101.0}) {
        walls.push_back(std::make_unique<CQiangGouJian>());
        walls.back()->path = {WallPathVertex(sys::PolyVertex(1000, y), 0, 0), WallPathVertex(sys::PolyVertex(2000, y), 0, 0)};
    }
    DropWallsOverExisting(walls);
    ASSERT_EQ(walls.size(), 1u) << "a midpoint on the outline counts";
    EXPECT_EQ(walls[0]->path[0].point.y, 101.0);
}

} // namespace
} // namespace durvane
