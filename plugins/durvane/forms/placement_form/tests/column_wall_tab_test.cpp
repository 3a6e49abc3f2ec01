// The column-wall group's recognition from the imported drawing, end to end on a scripted
// editor with the form shown: regions and circles of the framed range become column-walls
// that take the group's texts, name numbering and a bottom on the foundation below, in one
// transaction; what meets a column-wall already on the floor is left out; and the layer
// button's picking of the layers recognition reads.
#include <algorithm>
#include <cmath>
#include <climits>
#include <deque>
#include <numbers>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/shell/geometry_factories.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/placement_form/column_wall_commands.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/placement_form/jie_gou_1_control.h"
#include "plugins/durvane/recognition/column_wall_recognition.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace durvane {
namespace {

using testing::WallHost;

// The common part of two polygons taken as the common part of their boxes: exact for the
// rectangles and near enough for the circles these tests draw.
class BoxPaths final : public sys::PathFactory {
public:
    // Answers true with nothing added when the paths share no area, so "no common part" stays
    // apart from a failed operation.
    bool IntersectionPathPath(const sys::PolygonPath& subject, const sys::PolygonPath& clip,
                              sys::PolygonPaths& out) override {
        const sys::Bound2d a(subject.data(), static_cast<int>(subject.size()));
        const sys::Bound2d b(clip.data(), static_cast<int>(clip.size()));
        // Strict, so boxes that share just an edge have no common part; the test of a rectangle
        // touching an existing wall rests on this.
        if (!sys::Bound2d::IntersectsStrictly(a, b)) return true;
        // The common box runs from the larger of the two minima to the smaller of the two maxima:
        // boxes 0 to 400 and 100 to 300 share 100 to 300.
        const sys::Point2d lo(std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y));
        const sys::Point2d hi(std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y));
        out.push_back({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
        return true;
    }
    // This and the operations below report failure; the double offers nothing but the intersection
    // of two single paths.
    bool UnionPathsPaths(const sys::PolygonPaths&, const sys::PolygonPaths&, sys::PolygonPaths&) override { return false; }
    bool UnionPathsPath(const sys::PolygonPaths&, const sys::PolygonPath&, sys::PolygonPaths&) override { return false; }
    bool UnionPathPaths(const sys::PolygonPath&, const sys::PolygonPaths&, sys::PolygonPaths&) override { return false; }
    bool UnionPathPath(const sys::PolygonPath&, const sys::PolygonPath&, sys::PolygonPaths&) override { return false; }
    bool DifferencePathsPaths(const sys::PolygonPaths&, const sys::PolygonPaths&, sys::PolygonPaths&) override {
        return false;
    }
    bool DifferencePathsPath(const sys::PolygonPaths&, const sys::PolygonPath&, sys::PolygonPaths&) override {
        return false;
    }
    bool DifferencePathPaths(const sys::PolygonPath&, const sys::PolygonPaths&, sys::PolygonPaths&) override {
        return false;
    }
    bool DifferencePathPath(const sys::PolygonPath&, const sys::PolygonPath&, sys::PolygonPaths&) override {
        return false;
    }
    bool IntersectionPathsPaths(const sys::PolygonPaths&, const sys::PolygonPaths&, sys::PolygonPaths&) override {
        return false;
    }
    bool IntersectionPathsPath(const sys::PolygonPaths&, const sys::PolygonPath&, sys::PolygonPaths&) override {
        return false;
    }
    bool IntersectionPathPaths(const sys::PolygonPath&, const sys::PolygonPaths&, sys::PolygonPaths&) override {
        return false;
    }
};

// Frames the whole drawing through the command's filter; picks one item at a time.
class DrawingEditor final : public korvath::testing::NullEditor {
public:
    // A real window for the placement form to be embedded in, shown by the constructor before any
    // panel can arrive.
    ui::Form pane;
    sys::CadEntityList drawing;
    bool boxAnswers = true;
    // Taken from the front, one for each GetCadEntity call.
    std::deque<sys::CadEntity*> picks; // each pick, then a cancel
    std::vector<std::wstring> hidden;  // "-" for showing every layer again
    std::vector<std::wstring> prompts;

    DrawingEditor() { pane.ShowModeless(nullptr); }
    // Embeds the form as a child of the pane, so its boxes have windows and the commands can read
    // the texts they show.
    LRESULT ShowPanel(ui::Control* form) override {
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 320, 700};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 0;
    }
    // Returns the entity itself, which keeps its address when later items are added, so tests can
    // queue it in picks.
    sys::CadEntity* Add(std::unique_ptr<sys::CadEntity> item, const wchar_t* layer = L"COL") {
        item->SetLayerName(layer);
        sys::CadEntry entry;
        entry.entity = std::move(item);
        drawing.push_back(std::move(entry));
        return drawing.back().entity.get();
    }
    void Line(double x0, double y0, double x1, double y1, const wchar_t* layer = L"COL") {
        Add(std::make_unique<sys::CadLine>(sys::Point2d(x0, y0), sys::Point2d(x1, y1)), layer);
    }
    // Four separate lines and no closed shape: recognition has to find the region on its own.
    void Rectangle(double x0, double y0, double x1, double y1, const wchar_t* layer = L"COL") {
        Line(x0, y0, x1, y0, layer);
        Line(x1, y0, x1, y1, layer);
        Line(x1, y1, x0, y1, layer);
        Line(x0, y1, x0, y0, layer);
    }
    void Circle(double x, double y, double r) { Add(std::make_unique<sys::CadCircle>(sys::Point2d(x, y), r)); }

    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter filter) override {
        prompts.emplace_back(prompt);
        // Collected anew on each call, because items added in between may have moved the entries.
        // The list is a member since the result is handed a pointer into it, which must stay valid
        // after the return.
        entries.clear();
        for (sys::CadEntry& entry : drawing)
            if (filter == nullptr || filter(entry.entity.get())) entries.push_back(&entry);
        // boxAnswers set to false plays a cancelled frame.
        return out = sys::PromptCadEntitysResult(boxAnswers ? 1 : -1, L"", 0, sys::Matrix44(),
                                                 static_cast<int>(entries.size()), entries.data());
    }
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        sys::CadEntity* item = picks.empty() ? nullptr : picks.front();
        if (!picks.empty()) picks.pop_front();
        // An empty queue answers with the cancel status and a null entity, which is how a repeated
        // pick comes to its end.
        return out = sys::PromptCadEntityResult(item != nullptr ? 1 : -1, L"", 0, sys::Matrix44(), {}, item);
    }
    void HideDrawingLayer(const wchar_t* layer) override { hidden.emplace_back(layer != nullptr ? layer : L"-"); }

    // Point answers, plain or with a jig, in order; then a cancel.
    std::deque<sys::PromptPointResult> answers;
    // Status 1 is a picked point and 2 a typed text; the clicks and texts of a test share one
    // queue and come out in the order they were put in.
    void Click(double x, double y) { answers.emplace_back(1, L"", 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    void Type(const wchar_t* text) { answers.emplace_back(2, text, 0, sys::Point3d(), sys::Point2d()); }
    // Shares the queue with the jig prompt, so a test need not know which of the two a command
    // uses for a point.
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override {
        return GetPoint(out, prompt, nullptr);
    }
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        // A default result stands for the cancel once the answers are used up.
        if (answers.empty()) return out = sys::PromptPointResult();
        out = answers.front();
        answers.pop_front();
        return out;
    }
    // The pre-selection, a single pick, and the parts picked.
    std::vector<std::uint64_t> selection;
    std::uint64_t picked = 0;
    std::vector<sys::PromptPart> parts;
    std::vector<sys::Entity*> partSet;
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        // An empty selection answers status 0, which sends a command on to the single pick.
        return out = sys::PromptEntitysResult(selection.empty() ? 0 : 1, L"", 0, selection, {});
    }
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt, sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        // An id of 0 means nothing was picked.
        return out = sys::PromptEntityResult(picked != 0 ? 1 : 0, L"", 0, sys::Point3d(), picked);
    }
    void SetHidden(const std::vector<sys::Entity*>* entities) override {
        // Keeps the last set it was given, so a test can check which members the part picking
        // worked on.
        partSet = entities != nullptr ? *entities : std::vector<sys::Entity*>{};
    }
    sys::PromptPartsResult& GetParts(sys::PromptPartsResult& out, const wchar_t* prompt, int,
                                     sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        out.Parts() = parts;
        // The parts are answered on every call and not used up, so a test replaces them for its
        // next command.
        out.Set(parts.empty() ? 0 : 1, nullptr, 0);
        return out;
    }

private:
    std::vector<sys::CadEntry*> entries;
};

// Each test gets a fresh host and a newly shown form. The layer filter and the form live outside
// the fixture, so they are reset on both sides of a test; otherwise layers or names would leak
// into the next one.
class ColumnWallTab : public ::testing::Test {
protected:
    void SetUp() override {
        // The editor and the path factory must be in place before the form is shown and before a
        // command runs.
        host.document.editor = &editor;
        host.app.paths = &paths;
        // An empty filter lets every layer through: tests that set none have their "COL" items
        // recognised.
        EdgeLayerFilter().clear();
        ModuleWallForms().placementForm.reset();
        ShowPlaceWallForm();
        ASSERT_NE(PlaceWallFormInstance(), nullptr);
    }
    void TearDown() override {
        // The form is destroyed here, while the editor's pane in which it is embedded still
        // exists.
        ModuleWallForms().placementForm.reset();
        EdgeLayerFilter().clear();
    }
    JieGou_1_Control& Group() { return PlaceWallFormInstance()->columnWalls; }
    void SetName(const wchar_t* text) { Group().nameBox.SetText(text); }
    // Reads the box itself and not the stored name, so it checks what the user would see.
    std::wstring ShownName() {
        wchar_t text[64] = {};
        Group().nameBox.GetText(text, 64);
        return text;
    }
    // In the floor's order, which the tests use as the order of creation; column-walls a test put
    // there beforehand come first. It looks at kFloor alone.
    std::vector<CGGQiangGj*> Made() {
        std::vector<CGGQiangGj*> out;
        for (std::uint64_t id : host.database.Floor(WallHost::kFloor).entities)
            if (auto* wall = dynamic_cast<CGGQiangGj*>(host.database.GetObject(id))) out.push_back(wall);
        return out;
    }
    WallHost host;
    BoxPaths paths;
    DrawingEditor editor;
};

TEST_F(ColumnWallTab, FourLinesMakeOneColumnWallWithTheGroupsTexts) {
    editor.Rectangle(0, 0, 400, 600);
    // The index of the kind box ends up as the wall's memberType, 1 in this test.
    Group().kindBox.SetSelectedIndex(1);
    CmdRecognizeColumnWalls();
    const std::vector<CGGQiangGj*> made = Made();
    ASSERT_EQ(made.size(), 1u);
    const CGGQiangGj& wall = *made[0];
    ASSERT_EQ(wall.outline.size(), 4u);
    const sys::Bound2d box = wall.PlanBox();
    EXPECT_EQ(box.min, sys::Point2d(0, 0));
    EXPECT_EQ(box.max, sys::Point2d(400, 600));
    for (const sys::PolyVertex& v : wall.outline) EXPECT_EQ(v.bulge, 0.0f);
    EXPECT_EQ(wall.name, L"Q1");
    EXPECT_EQ(wall.material, L"混凝土");
    EXPECT_EQ(wall.spec, L"按楼层(C30)") << "the text the box shows";
    EXPECT_EQ(wall.memberType, 1) << "柱";
    EXPECT_EQ(wall.bottomOffset, 0) << "随层 without a foundation";
    // "Q1+" gave the name Q1 to one wall, so the box moves on by one and keeps its plus.
    EXPECT_EQ(ShownName(), L"Q2+");
    EXPECT_EQ(host.database.begun, 1);
    EXPECT_EQ(host.database.commits, 1) << "one transaction, one undo record";
    ASSERT_FALSE(editor.prompts.empty());
    EXPECT_EQ(editor.prompts[0], L"框选识别范围");
}

TEST_F(ColumnWallTab, OnlyTheChosenLayersAreRead) {
    editor.Rectangle(0, 0, 400, 600, L"AXIS");
    EdgeLayerFilter() = {L"COL"};
    CmdRecognizeColumnWalls();
    // The lines lie on "AXIS" and the filter names "COL", so the frame finds nothing. The second
    // run changes nothing but the filter.
    EXPECT_TRUE(Made().empty());
    EdgeLayerFilter() = {L"AXIS"};
    CmdRecognizeColumnWalls();
    EXPECT_EQ(Made().size(), 1u);
}

TEST_F(ColumnWallTab, ACircleBecomesACircularColumnWallAndOneDrawnOverItIsSkipped) {
    editor.Circle(1000, 1000, 300);
    // The centres are 100 apart with radii of 300, so the boxes 700 to 1300 and 800 to 1400
    // overlap and the second circle is left out.
    editor.Circle(1100, 1000, 300);
    CmdRecognizeColumnWalls();
    const std::vector<CGGQiangGj*> made = Made();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0]->outline.size(), 2u);
    // A circle is stored as two half-circle edges between its leftmost and rightmost points. A
    // bulge is the tangent of a quarter of the arc's angle, so 180 degrees gives tan 45° = 1.
    EXPECT_EQ(made[0]->outline[0].point, sys::Point2d(700, 1000));
    EXPECT_EQ(made[0]->outline[1].point, sys::Point2d(1300, 1000));
    EXPECT_EQ(made[0]->outline[0].bulge, 1.0f);
    EXPECT_EQ(made[0]->outline[1].bulge, 1.0f);
    EXPECT_TRUE(made[0]->IsCircle());
}

TEST_F(ColumnWallTab, RegionsAreNumberedFirstThenCircles) {
    SetName(L"Z1+");
    editor.Rectangle(0, 0, 400, 400);
    editor.Rectangle(1000, 0, 1400, 400);
    editor.Rectangle(2000, 0, 2400, 400);
    editor.Circle(5000, 5000, 300);
    CmdRecognizeColumnWalls();
    const std::vector<CGGQiangGj*> made = Made();
    ASSERT_EQ(made.size(), 4u);
    std::vector<std::wstring> names;
    for (const CGGQiangGj* wall : made) names.push_back(wall->name);
    // The three regions take Z1 to Z3, the circle goes on with Z4, and the box is left at the next
    // free number, Z5.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Z1", L"Z2", L"Z3", L"Z4"}));
    EXPECT_TRUE(made[3]->IsCircle());
    EXPECT_EQ(ShownName(), L"Z5+");
}

TEST_F(ColumnWallTab, ANameWithoutPlusIsGivenUnchanged) {
    SetName(L"KZ1");
    editor.Rectangle(0, 0, 400, 400);
    editor.Rectangle(1000, 0, 1400, 400);
    CmdRecognizeColumnWalls();
    const std::vector<CGGQiangGj*> made = Made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->name, L"KZ1");
    EXPECT_EQ(made[1]->name, L"KZ1");
    // Without the plus there is no counting: both walls share the name and the box keeps its text.
    EXPECT_EQ(ShownName(), L"KZ1");
}

TEST_F(ColumnWallTab, ASecondRunOverTheSameRangeMakesNothing) {
    editor.Rectangle(0, 0, 400, 600);
    editor.Circle(3000, 3000, 300);
    CmdRecognizeColumnWalls();
    ASSERT_EQ(Made().size(), 2u);
    // Everything framed now meets the walls of the first run, the circle included, so nothing is
    // added.
    CmdRecognizeColumnWalls();
    EXPECT_EQ(Made().size(), 2u);
    EXPECT_EQ(host.database.commits, 2) << "the second run is still one transaction";
}

TEST_F(ColumnWallTab, AnExistingColumnWallKeepsOnlyWhatItDoesNotMeet) {
    // Two walls stand on the floor before the run, so they are made[0] and made[1] and the
    // recognised ones start at made[2].
    host.database.Put(std::make_unique<CGGQiangGj>(testing::Rectangle(100, 100, 300, 300)), WallHost::kFloor);
    host.database.Put(std::make_unique<CGGQiangGj>(testing::Rectangle(600, 0, 800, 200)), WallHost::kFloor);
    editor.Rectangle(0, 0, 400, 400);     // holds the first
    editor.Rectangle(800, 0, 1200, 400);  // touches the second
    editor.Circle(150, 2000, 100);        // not circular walls: their boxes do not matter
    CmdRecognizeColumnWalls();
    const std::vector<CGGQiangGj*> made = Made();
    // Two existing walls, the rectangle that merely touches and the circle make four; the
    // rectangle around the first wall is dropped.
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[2]->PlanBox().min, sys::Point2d(800, 0));
    EXPECT_TRUE(made[3]->IsCircle());
}

TEST_F(ColumnWallTab, TheBottomIsSetOntoTheFoundationUnderTheFirstVertex) {
    host.database.Floor(WallHost::kFloor).bottomElevation = 0;
    // The raft reaches from -100 to 500 both ways, so it lies under the first rectangle but not
    // under the one that starts at x = 2000.
    host.database.Put(std::make_unique<testing::LevelsMember>(
                          "ZrdRaft", sys::Bound2d(sys::Point2d(-100, -100), sys::Point2d(500, 500)), -200.0),
                      WallHost::kFloor);
    editor.Rectangle(0, 0, 400, 400);
    editor.Rectangle(2000, 0, 2400, 400);
    CmdRecognizeColumnWalls();
    const std::vector<CGGQiangGj*> made = Made();
    ASSERT_EQ(made.size(), 2u);
    // The foundation's level less the floor's bottom: -200 - 0.
    EXPECT_EQ(made[0]->bottomOffset, -200);
    EXPECT_EQ(made[1]->bottomOffset, 0) << "no foundation under it";
}

TEST_F(ColumnWallTab, TheFloorBelowAnswersWhenTheCurrentOneHasNoFoundation) {
    // The new floor 200 becomes the current one with its bottom at 3000, while the raft stays on
    // kFloor below it.
    host.database.AddFloor(200, 3000);
    host.database.Floor(200).bottomElevation = 3000;
    host.database.currentFloor = 200;
    host.database.Put(std::make_unique<testing::LevelsMember>(
                          "ZrdRaft", sys::Bound2d(sys::Point2d(-100, -100), sys::Point2d(500, 500)), 2800.0),
                      WallHost::kFloor);
    editor.Rectangle(0, 0, 400, 400);
    CmdRecognizeColumnWalls();
    // Made() reads kFloor, so the walls of floor 200 are collected here.
    std::vector<CGGQiangGj*> made;
    for (std::uint64_t id : host.database.Floor(200).entities)
        if (auto* wall = dynamic_cast<CGGQiangGj*>(host.database.GetObject(id))) made.push_back(wall);
    ASSERT_EQ(made.size(), 1u);
    // 2800 for the raft less 3000 for the floor's bottom gives -200, the same offset as when the
    // raft is on the floor itself.
    EXPECT_EQ(made[0]->bottomOffset, -200) << "relative to the current floor's bottom";
}

TEST_F(ColumnWallTab, ACancelledFrameMakesNoTransaction) {
    editor.Rectangle(0, 0, 400, 600);
    editor.boxAnswers = false;
    CmdRecognizeColumnWalls();
    EXPECT_TRUE(Made().empty());
    // Checks begun and not just commits: even an empty transaction would count.
    EXPECT_EQ(host.database.begun, 0);
}

TEST_F(ColumnWallTab, EachButtonRunsItsCommand) {
    // A layer left from an earlier picking must be gone once the button is pressed, so a new
    // picking starts from nothing.
    EdgeLayerFilter() = {L"OLD"};
    Group().layers.Click.Fire(&Group().layers, nullptr);
    EXPECT_TRUE(EdgeLayerFilter().empty()) << "emptied before the command starts";
    EXPECT_EQ(host.document.lastCommand, &CmdPickEdgeLayers);
    struct Case {
        ui::Button* button;
        sys::CommandFunction command;
    };
    // Each button is fired directly, and the document double tells which command it was handed.
    for (const Case c : {Case{&Group().recognise, &CmdRecognizeColumnWalls}, Case{&Group().draw, &CmdDrawColumnWall},
                         Case{&Group().circle, &CmdDrawCircularColumnWall}, Case{&Group().arc, &CmdArcColumnWallEdge},
                         Case{&Group().pickName, &CmdPickColumnWallName}}) {
        c.button->Click.Fire(c.button, nullptr);
        EXPECT_EQ(host.document.lastCommand, c.command);
    }
}

TEST_F(ColumnWallTab, PickedLayersAreHiddenUntilThePickingEnds) {
    sys::CadEntity* a = editor.Add(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(1, 0)), L"WALL-A");
    sys::CadEntity* b = editor.Add(std::make_unique<sys::CadLine>(sys::Point2d(0, 5), sys::Point2d(1, 5)), L"WALL-B");
    // Two picks and then the cancel of the empty queue, which ends the picking.
    editor.picks = {a, b};
    CmdPickEdgeLayers();
    EXPECT_EQ(EdgeLayerFilter(), (std::vector<std::wstring>{L"WALL-A", L"WALL-B"}));
    // Each layer is hidden as it is picked, and the "-" at the end shows that all layers come back
    // once the picking is over.
    EXPECT_EQ(editor.hidden, (std::vector<std::wstring>{L"WALL-A", L"WALL-B", L"-"}));
    EXPECT_EQ(editor.prompts.back(), L"拾取墙边线图层");
}

// The corners without their bulges, for comparing a whole outline in order.
std::vector<sys::Point2d> Points(const CGGQiangGj& wall) {
    std::vector<sys::Point2d> out;
    for (const sys::PolyVertex& v : wall.outline) out.push_back(v.point);
    return out;
}

TEST_F(ColumnWallTab, TwoCornersMakeARectangleAndPointsOnOneLineNothing) {
    editor.Click(0, 0);
    editor.Click(3000, 2000);
    CmdDrawColumnWall();
    std::vector<CGGQiangGj*> made = Made();
    ASSERT_EQ(made.size(), 1u);
    // Two picks are taken as opposite corners, and the rectangle is stored counter-clockwise from
    // the first pick.
    EXPECT_EQ(Points(*made[0]), (std::vector<sys::Point2d>{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}));
    EXPECT_EQ(made[0]->name, L"Q1");
    EXPECT_EQ(ShownName(), L"Q2+");
    EXPECT_EQ(host.database.commits, 1);
    EXPECT_EQ(editor.prompts[0], L"指定起始点");
    EXPECT_EQ(editor.prompts[1], L"指定下一点");

    editor.Click(0, 0);
    // The corners differ by just 0.5 in y, which counts as lying on one line.
    editor.Click(3000, 0.5);
    CmdDrawColumnWall();
    // A single corner followed by the cancel makes no member either.
    editor.Click(0, 0);
    CmdDrawColumnWall();
    EXPECT_EQ(Made().size(), 1u);
    // Still 1 from the first drawing: the two runs without a member began no transaction.
    EXPECT_EQ(host.database.begun, 1) << "no transaction without a member";
}

// Corners typed as absolute "x,y" make the same rectangle as picks there; a typed text that
// is no point is named and the corner asked again.
// Only picks are corners: the first typed text ("K", or coordinates too) ends the input, and the
// member is made from the corners picked so far, nothing said.
TEST_F(ColumnWallTab, ATypedTextEndsTheCornersAndTheMemberIsMade) {
    for (const wchar_t* typed : {L"K", L"3000,2000"}) {
        // Drops the wall of the round before, so that Made() holds this round's result alone.
        host.database.Floor(WallHost::kFloor).entities.clear();
        editor.Click(0, 0);
        editor.Click(3000, 2000);
        editor.Type(typed);
        editor.Click(5000, 5000); // never asked
        CmdDrawColumnWall();
        const std::vector<CGGQiangGj*> made = Made();
        ASSERT_EQ(made.size(), 1u) << typed;
        EXPECT_EQ(Points(*made[0]), (std::vector<sys::Point2d>{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}))
            << typed;
        EXPECT_TRUE(host.app.prompts.empty()) << typed;
        // The click at (5000, 5000) was never asked for; left in the queue, it would become the
        // first corner of the next run.
        editor.answers.clear();
    }
    // A text typed at the first corner ends the command without a member.
    host.database.Floor(WallHost::kFloor).entities.clear();
    editor.Type(L"0,0");
    // Must stay unused: if the typed text were skipped or taken as a corner, this click would join
    // the input.
    editor.Click(3000, 0);
    CmdDrawColumnWall();
    EXPECT_TRUE(Made().empty());
}

TEST_F(ColumnWallTab, PointsPickedClockwiseAreStoredTheOtherWayRound) {
    editor.Click(0, 0);
    editor.Click(0, 1000);
    editor.Click(1000, 1000);
    CmdDrawColumnWall();
    const std::vector<CGGQiangGj*> made = Made();
    ASSERT_EQ(made.size(), 1u);
    // The picks have a signed area of -500000, which is clockwise, so the outline is stored in
    // reverse order with the last pick first.
    EXPECT_EQ(Points(*made[0]), (std::vector<sys::Point2d>{{1000, 1000}, {0, 1000}, {0, 0}}));
}

TEST_F(ColumnWallTab, ACircleByItsCentreAndATypedOrPickedRadius) {
    struct Case {
        const wchar_t* typed; // null: a pick at (1000, 1600)
        bool made;
        double radius;
    };
    // The walls of all cases stay on the floor, so the number expected grows by one with each case
    // that makes a member.
    int count = 0;
    // A typed radius is the text's leading whole number, coordinates too; 0 or no number ends
    // the command without a member. A pick at (1000, 1600) lies 600 from the centre. Nothing is
    // said.
    const Case cases[] = {
        {L"500", true, 500},
        {nullptr, true, 600},
        {L"0", false, 0},
        {L"abc", false, 0},
        {L"500ab", true, 500},
        {L"-500", true, 500},      // the point 500 left of the centre, on the circle all the same
        {L"1e3", true, 1},
        {L"500.7", true, 500},
        {L"1000,1600", true, 1000},
        {L"1300,1400", true, 1300},
    };
    for (const Case& c : cases) {
        host.app.prompts.clear();
        editor.Click(1000, 1000);
        if (c.typed != nullptr)
            editor.Type(c.typed);
        else
            editor.Click(1000, 1600);
        CmdDrawCircularColumnWall();
        // The circles all share the centre (1000, 1000) and overlap, yet each is made: drawing by
        // hand does not leave out what meets an existing wall, as recognition does.
        const std::vector<CGGQiangGj*> made = Made();
        ASSERT_EQ(made.size(), static_cast<std::size_t>(count + (c.made ? 1 : 0))) << (c.typed ? c.typed : L"pick");
        EXPECT_TRUE(host.app.prompts.empty()) << (c.typed ? c.typed : L"pick");
        if (!c.made) continue;
        ++count;
        const CGGQiangGj& wall = *made.back();
        // The ends of the horizontal diameter: a radius of 600 gives (400, 1000) and (1600, 1000).
        EXPECT_EQ(Points(wall), (std::vector<sys::Point2d>{{1000 - c.radius, 1000}, {1000 + c.radius, 1000}}));
        EXPECT_TRUE(wall.IsCircle());
    }
    editor.Click(1000, 1000);
    CmdDrawCircularColumnWall(); // the radius cancelled
    // Eight of the ten cases make a wall, and the cancelled radius adds none.
    EXPECT_EQ(Made().size(), 8u);
}

TEST_F(ColumnWallTab, AnEdgeTurnedIntoAnArcSnapsToQuarterTurns) {
    const std::uint64_t id =
        host.database.Put(std::make_unique<CGGQiangGj>(testing::Rectangle(0, 0, 1000, 1000)), WallHost::kFloor);
    auto& wall = *dynamic_cast<CGGQiangGj*>(host.database.GetObject(id));
    // The middle of an arc of the angle over the first edge (0,0)-(1000,0), below it.
    const auto through = [](double degrees) {
        // Half the arc's angle in radians. The radius follows from the half chord of 500, and the
        // middle of the arc lies r - r·cos(half) from the edge: for 90 degrees r is 707.1 and the
        // point is 207.1 below it.
        const double half = degrees * std::numbers::pi / 360.0;
        const double r = 500.0 / std::sin(half);
        return sys::Point2d(500.0, -(r - r * std::cos(half)));
    };
    struct Case {
        double degrees; // 0: the arc prompt cancelled
        double bulge;
    };
    // 85 degrees is near enough to a quarter turn to become 90, a bulge of tan 22.5° = 0.4142; 100
    // degrees is not and keeps its own tan 25° = 0.4663. The third case cancels on the arc the
    // second one left, so the 0 shows that a cancel makes the edge straight.
    for (const Case c : {Case{85, std::tan(std::numbers::pi / 8)}, Case{100, std::tan(100 * std::numbers::pi / 720)},
                         Case{0, 0.0}}) {
        // The first three runs take the member from the pre-selection; the runs after the loop
        // take it from a single pick.
        editor.selection = {id};
        // Parts are counted from 1: part 1 is the edge that starts at outline[0], part 4 the one
        // that starts at outline[3].
        editor.parts = {sys::PromptPart{id, 1}};
        if (c.degrees > 0) {
            const sys::Point2d p = through(c.degrees);
            editor.Click(p.x, p.y);
        }
        CmdArcColumnWallEdge();
        EXPECT_NEAR(wall.outline[0].bulge, c.bulge, 1e-5) << c.degrees;
        ASSERT_EQ(editor.partSet.size(), 1u);
    }
    EXPECT_EQ(editor.prompts.back(), L"指定弧度");

    // The last edge closes back to the first vertex; a locked member is never changed.
    editor.selection.clear();
    editor.picked = id;
    editor.parts = {sys::PromptPart{id, 4}};
    const sys::Point2d p = through(85);
    // Swapping x and y mirrors the point onto the left edge: 85 degrees gives about (500, -194.4),
    // so the click is at (-194.4, 500).
    editor.Click(p.y, p.x); // left of the edge (0,1000)-(0,0)
    CmdArcColumnWallEdge();
    EXPECT_NEAR(std::fabs(wall.outline[3].bulge), std::tan(std::numbers::pi / 8), 1e-5);
    wall.locked = true;
    // The arc is taken out by hand while the member is locked, so any bulge found afterwards could
    // only come from the command.
    wall.outline[3].bulge = 0.0f;
    editor.Click(p.y, p.x);
    const int begun = host.database.begun;
    CmdArcColumnWallEdge();
    EXPECT_EQ(wall.outline[3].bulge, 0.0f);
    // The lock is noticed before a transaction begins, not just before the edge is changed.
    EXPECT_EQ(host.database.begun, begun);
}

TEST_F(ColumnWallTab, TheNameIsPickedFromAShortDrawingText) {
    sys::CadEntity* shortText =
        editor.Add(std::make_unique<sys::CadText>(L"KZ12", -1, sys::Point2d(), 100.0, 0.0, 1.0, 0));
    sys::CadEntity* longText =
        editor.Add(std::make_unique<sys::CadText>(L"ABCDEFGH", -1, sys::Point2d(), 100.0, 0.0, 1.0, 0));
    sys::CadEntity* line = editor.Add(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(1, 0)));
    editor.picks = {shortText};
    CmdPickColumnWallName();
    EXPECT_EQ(ShownName(), L"KZ12");
    EXPECT_EQ(editor.prompts.back(), L"选择名称");
    editor.picks = {longText};
    CmdPickColumnWallName();
    // The refused text leaves the name of the earlier pick in the box.
    EXPECT_EQ(ShownName(), L"KZ12") << "8 characters are too many";
    // A line is no text, so the check for drawing texts must turn it down.
    EXPECT_FALSE(IsDrawingText(line));
}

} // namespace
} // namespace durvane
