// The pit, pier and outline commands of the raft panel through a scripted editor: names from
// the page's patterns, refused rectangles, a pit's slope offset from its raft, the pier
// prompt's space and F1 keys, typed and picked angles, pier rectangles, bar notations read
// from the drawing's texts, and outlines chained from drawing lines.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/entry/draw_pier_commands.h"
#include "plugins/nostrel/entry/draw_pit_commands.h"
#include "plugins/nostrel/entry/outline_pick.h"
#include "plugins/nostrel/entry/pick_text_into_panel.h"
#include "plugins/nostrel/entry/place_chamfers.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/entry/recognise_pier_table.h"
#include "plugins/nostrel/entry/tests/member_command_host.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/nostrel/forms/pier_sketch_values.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"

namespace nostrel {
namespace {

using testing::Answer;

// Virtual key codes, as the editor reports them in a key answer (status 3).
constexpr int kSpace = 32;
constexpr int kF1 = 112;

// Each test scripts the editor or fills its drawing, runs a command over the storing host, and
// then reads what was added to the database, which prompts were shown and what became of the panel
// settings. Answers still in editor.points afterwards show how early a command stopped asking.
class MemberCommands : public ::testing::Test {
protected:
    void OnFloor(std::unique_ptr<ZrdRaft> raft) {
        host.floor.entities.push_back(host.database.Store(raft.get()));
        owned.push_back(std::move(raft));
    }
    // Appends and doesn't replace, so answers that one command left unasked would be fed to the
    // next; tests that run several commands clear editor.points in between.
    void Script(std::initializer_list<Answer> answers) {
        for (const Answer& a : answers) editor.points.push_back(a);
    }
    template <class T> std::vector<T*> Added() { return host.database.Added<T>(); }
    // The pier template at 1200 along x and 800 along y.
    void PierOf1200By800() {
        panel.settings.pierTemplate.length = 1200;
        panel.settings.pierTemplate.width = 800;
    }
    int PlacePiers() {
        ZrdZD pier;
        // The loop is handed a pier already filled from the template, with numbering off, so that
        // preparing it uses up no number.
        panel.Link().applyPierTemplate(pier, false);
        return PlacePierLoop(editor, host.database, pier, panel.Link());
    }
    void AddText(const wchar_t* text, double x, double y, double angle) {
        editor.AddDrawing(std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 100.0, angle, 0.7, 0));
    }

    testing::StoringHost host;
    testing::ScriptedEditor editor;
    testing::PanelDouble panel;
    std::vector<std::unique_ptr<ZrdRaft>> owned;
};

TEST_F(MemberCommands, TwoPitsFromJSK1PlusAreJSK1AndJSK2AndTheBoxShowsJSK3Plus) {
    Script({Answer::Point(0, 0), Answer::Point(1000, 1000), Answer::Point(2000, 0), Answer::Point(3000, 1200),
            Answer::Cancel()});
    EXPECT_EQ(PitRectangleLoop(editor, host.database, panel.Link()), 2);
    const std::vector<ZrdCatch*> pits = Added<ZrdCatch>();
    ASSERT_EQ(pits.size(), 2u);
    EXPECT_EQ(pits[0]->number, L"JSK1");
    EXPECT_EQ(pits[1]->number, L"JSK2");
    // The plus sign makes the name a pattern: each pit takes the number shown and the box moves on
    // by one, from JSK1+ to JSK2+ to JSK3+.
    EXPECT_EQ(panel.settings.pitName, L"JSK3+");
    EXPECT_EQ(pits[0]->depth, 1500);
    EXPECT_EQ(panel.refreshed, 2);
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定起点", L"指定终点", L"指定起点", L"指定终点", L"指定起点"}));
}

// The corners and points of these commands are picks: a typed text, "x,y" too, ends the
// command (a pit or pier rectangle) or the polyline of chamfers as a right click does.
TEST_F(MemberCommands, ATypedCornerOrPointEndsTheCommandAsARightClickDoes) {
    Script({Answer::Typed(L"2000,0"), Answer::Point(0, 0)});
    EXPECT_EQ(PitRectangleLoop(editor, host.database, panel.Link()), 0);
    EXPECT_EQ(editor.points.size(), 1u) << "the pit command asked no more";
    editor.points.clear();
    Script({Answer::Point(2000, 0), Answer::Typed(L"3000,1200"), Answer::Point(3000, 1200)});
    EXPECT_EQ(PitRectangleLoop(editor, host.database, panel.Link()), 0);
    // Here the typed text comes at the second corner, after a good first one. Of the three answers
    // one is left, and the rectangle begun is thrown away.
    EXPECT_EQ(editor.points.size(), 1u);
    EXPECT_TRUE(Added<ZrdCatch>().empty());
    editor.points.clear();

    Script({Answer::Point(1800, 2000), Answer::Typed(L"1000,2600"), Answer::Point(1000, 2600)});
    EXPECT_EQ(PierRectangleLoop(editor, host.database, panel.Link()), 0);
    EXPECT_TRUE(Added<ZrdZD>().empty());
    editor.points.clear();

    RaftPanelLink link = panel.Link();
    link.chamferTemplate = [this](ChamferTemplate& t) { t = panel.settings.chamfer; };
    Script({Answer::Point(0, 0), Answer::Point(3000, 0), Answer::Typed(L"3000,2000"), Answer::Cancel()});
    // The typed text closes the polyline at two points, which make one edge; the Cancel behind it
    // then ends the command at the next polyline's first prompt.
    EXPECT_EQ(PlaceChamferLoop(editor, host.database, link), 1);
    const std::vector<ZrdDJ*> edges = Added<ZrdDJ>();
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0]->end.x, 3000.0);
    EXPECT_EQ(edges[0]->end.y, 0.0);
    EXPECT_TRUE(
        host.app.prompts.end() ==
        std::find_if(host.app.prompts.begin(), host.app.prompts.end(),
                     [](const std::wstring& line) { return line.find(L"不是坐标") != std::wstring::npos; }))
        << "nothing says the text is no point";
}

// A pier's point is a pick: a typed "x,y" at 指定点 ends the command. In rotation a typed text is
// the angle, "0,1000" one of 0°.
TEST_F(MemberCommands, ATypedPointEndsThePierCommandAndInRotationIsAnAngle) {
    PierOf1200By800();
    Script({Answer::Typed(L"5000,0"), Answer::Point(0, 0)});
    EXPECT_EQ(PlacePiers(), 0);
    EXPECT_EQ(editor.points.size(), 1u);
    editor.points.clear();
    // Taken as the point (0, 1000), the text would turn the pier to 90° and its x axis to (0, 1).
    // Read as a number up to the comma it is 0, and the axis stays (1, 0).
    Script({Answer::Key(kF1), Answer::Point(0, 0), Answer::Typed(L"0,1000"), Answer::Cancel()});
    EXPECT_EQ(PlacePiers(), 1);
    const std::vector<ZrdZD*> piers = Added<ZrdZD>();
    ASSERT_EQ(piers.size(), 1u);
    EXPECT_NEAR(piers[0]->xAxis.x, 1.0, 1e-9);
    EXPECT_NEAR(piers[0]->xAxis.y, 0.0, 1e-9);
}

TEST_F(MemberCommands, APitRectangleOf150By50EndsTheCommandWithoutAPit) {
    Script({Answer::Point(0, 0), Answer::Point(150, 50), Answer::Point(2000, 0), Answer::Point(3000, 1000)});
    EXPECT_EQ(PitRectangleLoop(editor, host.database, panel.Link()), 0);
    EXPECT_TRUE(Added<ZrdCatch>().empty());
    // The first pair of answers is used and the second pair is left: the refused rectangle ends
    // the command rather than asking for another. The name isn't used up either.
    EXPECT_EQ(editor.points.size(), 2u);
    EXPECT_EQ(panel.settings.pitName, L"JSK1+");
}

TEST_F(MemberCommands, APitTakesItsRaftsThicknessAsItsSlopeOffsetAndAtLeast20) {
    struct Case {
        int thickness;
        const wchar_t* offset;
    };
    // The second raft is thinner than the least offset, so 10 is raised to 20. The offset is held
    // as text, hence the strings.
    for (const Case c : {Case{700, L"700"}, Case{10, L"20"}}) {
        // A fresh host for each case, or the second pit would find the first case's raft on the
        // floor as well.
        testing::StoringHost local;
        auto raft = testing::MakeRaft(testing::Rectangle(0, 0, 6000, 6000), c.thickness);
        local.floor.entities.push_back(local.database.Store(raft.get()));
        ZrdCatch pit;
        pit.AppendVertices(testing::Rectangle(1000, 1000, 2000, 2000));
        ASSERT_TRUE(PlaceNewPit(local.database, pit, panel.Link()));
        ASSERT_EQ(local.database.Added<ZrdCatch>().size(), 1u);
        EXPECT_EQ(local.database.Added<ZrdCatch>()[0]->slopeOffset, c.offset) << c.thickness;
    }
    // In no raft the pit keeps its own.
    ZrdCatch alone;
    alone.AppendVertices(testing::Rectangle(1000, 1000, 2000, 2000));
    ASSERT_TRUE(PlaceNewPit(host.database, alone, panel.Link()));
    EXPECT_EQ(Added<ZrdCatch>()[0]->slopeOffset, L"500");
}

TEST_F(MemberCommands, OutlinesChainedFromDrawingLinesGiveOneRaftOrPitAndTwoSegmentsNothing) {
    // A pentagon picked in an order that a single pass would lose P4 in.
    const sys::Point2d p[5] = {{0, 0}, {4000, 0}, {5000, 3000}, {2000, 5000}, {-1000, 3000}};
    // After P0–P1 the chain needs P1–P2, picked fourth, and then P2–P3 and P3–P4, picked second
    // and third. A search that goes through the list once has already gone past those two by the
    // time it reaches P2.
    for (auto [a, b] : {std::pair{0, 1}, {2, 3}, {3, 4}, {1, 2}, {4, 0}})
        editor.AddDrawing(std::make_unique<sys::CadLine>(p[a], p[b]));
    // A text among the lines: the five segments counted below show that it adds nothing to the
    // outline.
    AddText(L"C20@150", 0, 0, 0);
    std::vector<OutlineSegment> segments;
    PickOutlineSegments(editor, segments, nullptr);
    EXPECT_EQ(editor.prompts.back(), L"请选择线段");
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_EQ(PlaceRaftFromSegments(host.database, segments, panel.Link()), 1);
    ASSERT_EQ(Added<ZrdRaft>().size(), 1u);
    // Five points for five lines: the starting point isn't repeated at the end.
    EXPECT_EQ(Added<ZrdRaft>()[0]->outline.size(), 5u);
    EXPECT_EQ(Added<ZrdRaft>()[0]->number, L"B1");
    EXPECT_EQ(PlacePitFromSegments(host.database, segments, panel.Link()), 1);
    ASSERT_EQ(Added<ZrdCatch>().size(), 1u);
    EXPECT_EQ(Added<ZrdCatch>()[0]->vertices.size(), 5u);

    const std::vector<OutlineSegment> two(segments.begin(), segments.begin() + 2);
    EXPECT_EQ(PlaceRaftFromSegments(host.database, two, panel.Link()), 0);
    EXPECT_EQ(PlacePitFromSegments(host.database, two, panel.Link()), 0);
    EXPECT_EQ(Added<ZrdRaft>().size(), 1u);
    // Three segments that are one line given thrice chain to two points: no pit, no raft.
    const std::vector<OutlineSegment> one{{p[0], p[1]}, {p[1], p[0]}, {p[0], p[1]}};
    EXPECT_EQ(PlacePitFromSegments(host.database, one, panel.Link()), 0);
    EXPECT_EQ(PlaceRaftFromSegments(host.database, one, panel.Link()), 0);
    EXPECT_EQ(Added<ZrdCatch>().size(), 1u);
    // A pick the user does not accept adds no segment.
    editor.pickAccepted = false;
    std::vector<OutlineSegment> none;
    PickOutlineSegments(editor, none, L"选择");
    EXPECT_TRUE(none.empty());
}

TEST_F(MemberCommands, F1AtThePierPromptTogglesNormalAndRotation) {
    // Each F1 is used up by the mode switch and the prompt is shown again in the new mode, so
    // three keys and the Cancel make four prompts.
    Script({Answer::Key(kF1), Answer::Key(kF1), Answer::Key(kF1), Answer::Cancel()});
    EXPECT_EQ(PlacePiers(), 0);
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定点【正常】", L"指定点【旋转】", L"指定点【正常】",
                                                         L"指定点【旋转】"}));
}

TEST_F(MemberCommands, TheSpaceKeyMovesTheReferencePointRoundThePierAndBackAfterFive) {
    PierOf1200By800();
    struct Case {
        int spaces;
        sys::Point2d corner;
    };
    // The picked point stays put and the pier moves round it, insertPoint being its lower left
    // corner. Held at the lower right, x is 5000 - 1200 = 3800; at the upper right, y is also 5000
    // - 800 = 4200; at the upper left the corner is (5000, 4200). The centre gives (5000 - 600,
    // 5000 - 400) = (4400, 4600), and the fifth space is back at the lower left.
    for (const Case c : {Case{0, {5000, 5000}}, Case{1, {3800, 5000}}, Case{2, {3800, 4200}}, Case{3, {5000, 4200}},
                         Case{4, {4400, 4600}}, Case{5, {5000, 5000}}}) {
        testing::StoringHost local;
        testing::ScriptedEditor keys;
        for (int i = 0; i < c.spaces; ++i) keys.points.push_back(Answer::Key(kSpace));
        keys.points.push_back(Answer::Point(5000, 5000));
        keys.points.push_back(Answer::Cancel());
        ZrdZD pier;
        panel.Link().applyPierTemplate(pier, false);
        EXPECT_EQ(PlacePierLoop(keys, local.database, pier, panel.Link()), 1);
        const std::vector<ZrdZD*> piers = local.database.Added<ZrdZD>();
        ASSERT_EQ(piers.size(), 1u);
        EXPECT_NEAR(piers[0]->insertPoint.x, c.corner.x, 1e-6) << c.spaces;
        EXPECT_NEAR(piers[0]->insertPoint.y, c.corner.y, 1e-6) << c.spaces;
    }
}

TEST_F(MemberCommands, ATypedAngleTurnsThePierAndTheNextStartsUnturnedAtTheSameReferencePoint) {
    PierOf1200By800();
    // The space makes the lower right corner the reference, F1 starts rotation, (0, 0) sets the
    // first pier and 90 turns it; (5000, 0) then sets the second without a key.
    Script({Answer::Key(kSpace), Answer::Key(kF1), Answer::Point(0, 0), Answer::Typed(L"90"), Answer::Point(5000, 0),
            Answer::Cancel()});
    EXPECT_EQ(PlacePiers(), 2);
    const std::vector<ZrdZD*> piers = Added<ZrdZD>();
    ASSERT_EQ(piers.size(), 2u);
    EXPECT_NEAR(piers[0]->xAxis.x, 0.0, 1e-6);
    EXPECT_NEAR(piers[0]->xAxis.y, 1.0, 1e-6);
    // Held by the corner along its x axis, which is now up (the degree factor is a float's).
    EXPECT_NEAR(piers[0]->insertPoint.x, 0.0, 1e-3);
    // With the x axis pointing up, the held corner lies 1200 above the insert point, so that point
    // falls at 0 - 1200.
    EXPECT_NEAR(piers[0]->insertPoint.y, -1200.0, 1e-3);
    EXPECT_NEAR(piers[1]->xAxis.x, 1.0, 1e-9);
    // The reference corner outlives the first pier though the turn doesn't: 5000 - 1200 = 3800.
    EXPECT_NEAR(piers[1]->insertPoint.x, 3800.0, 1e-6);
    EXPECT_NEAR(piers[1]->insertPoint.y, 0.0, 1e-6);
    EXPECT_EQ(piers[0]->number, L"柱墩-1");
    EXPECT_EQ(piers[1]->number, L"柱墩-2");
    EXPECT_EQ(panel.settings.pierTemplate.number, L"柱墩-3+");
    EXPECT_EQ(editor.prompts[3], L"输入角度/指定插入点");
    // The rotation mode ends with the pier placed: the second prompt reads 正常 again.
    EXPECT_EQ(editor.prompts[4], L"指定点【正常】");
    EXPECT_EQ(panel.refreshed, 2);
}

// A typed turn is the number of degrees at the start of the text, whatever follows, without a
// word: "45度" turns the pier 45°, "-45" by -45°, a text that is no number leaves it at 0°.
TEST_F(MemberCommands, ATypedAngleIsTheNumberAtItsStart) {
    struct Case {
        const wchar_t* typed;
        double degrees;
    } const cases[] = {
        {L"45度", 45}, {L"-45", -45},    {L"30", 30},      {L"abc", 0},
        {L"400", 40},  {L"12.5°", 12.5}, {L"90,1000", 90},
    };
    for (const Case& c : cases) {
        testing::StoringHost local;
        testing::ScriptedEditor typing;
        typing.points = {Answer::Key(kF1), Answer::Point(0, 0), Answer::Typed(c.typed), Answer::Cancel()};
        PierOf1200By800();
        ZrdZD pier;
        panel.Link().applyPierTemplate(pier, false);
        EXPECT_EQ(PlacePierLoop(typing, local.database, pier, panel.Link()), 1) << c.typed;
        const std::vector<ZrdZD*> piers = local.database.Added<ZrdZD>();
        ASSERT_EQ(piers.size(), 1u) << c.typed;
        // 400° and 40° have the same cosine and sine, so that case holds whether or not the angle
        // is brought below 360 first.
        const double a = c.degrees * std::numbers::pi / 180;
        EXPECT_NEAR(piers[0]->xAxis.x, std::cos(a), 1e-6) << c.typed;
        EXPECT_NEAR(piers[0]->xAxis.y, std::sin(a), 1e-6) << c.typed;
        EXPECT_EQ(
            std::count(typing.prompts.begin(), typing.prompts.end(), std::wstring(L"输入角度/指定插入点")), 1)
            << c.typed << ": asked once";
        for (const std::wstring& line : local.app.prompts)
            EXPECT_FALSE(line.starts_with(L"角度")) << line;
    }
}

TEST_F(MemberCommands, APickedPointTurnsThePierTowardsItAndAnythingElseEndsTheCommand) {
    // The first turn points from (0, 0) to (0, 1000), so the x axis becomes (0, 1). At the second
    // turn key 27, Esc, is neither a point nor a text: it ends the command, drops the pier being
    // placed and leaves (9000, 9000) unasked.
    Script({Answer::Key(kF1), Answer::Point(0, 0), Answer::Point(0, 1000), Answer::Key(kF1), Answer::Point(0, 0),
            Answer::Key(27), Answer::Point(9000, 9000)});
    EXPECT_EQ(PlacePiers(), 1);
    const std::vector<ZrdZD*> piers = Added<ZrdZD>();
    ASSERT_EQ(piers.size(), 1u);
    EXPECT_NEAR(piers[0]->xAxis.x, 0.0, 1e-9);
    EXPECT_NEAR(piers[0]->xAxis.y, 1.0, 1e-9);
    EXPECT_NEAR(piers[0]->insertPoint.x, 0.0, 1e-9);
    EXPECT_EQ(editor.points.size(), 1u);
}

TEST_F(MemberCommands, APierRectangleOf800By600SitsOnItsLowerLeftCornerAndReadsTheTextsInside) {
    panel.settings.recognizePierSpecs = true;
    // The angle sorts the notations: level text gives X, text turned by 90° gives Y, and the one
    // at 45° goes to neither. ZD1 is level but no bar notation, so it doesn't displace C20@150.
    AddText(L"C20@150", 1100, 2100, 0);
    AddText(L"C16@200", 1200, 2100, std::numbers::pi / 2);
    AddText(L"C12@100", 1300, 2100, std::numbers::pi / 4);
    AddText(L"ZD1", 1300, 2200, 0);
    // The corners run from lower right to upper left, so the command has to sort them: 1800 - 1000
    // = 800 long, 2600 - 2000 = 600 wide, with the insert point at (1000, 2000).
    Script({Answer::Point(1800, 2000), Answer::Point(1000, 2600), Answer::Cancel()});
    EXPECT_EQ(PierRectangleLoop(editor, host.database, panel.Link()), 1);
    const std::vector<ZrdZD*> piers = Added<ZrdZD>();
    ASSERT_EQ(piers.size(), 1u);
    EXPECT_EQ(piers[0]->length, 800);
    EXPECT_EQ(piers[0]->width, 600);
    EXPECT_EQ(piers[0]->insertPoint.x, 1000.0);
    EXPECT_EQ(piers[0]->insertPoint.y, 2000.0);
    EXPECT_EQ(piers[0]->number, L"柱墩-1");
    std::wstring x;
    std::wstring y;
    GetPierSketchValue(1, *piers[0], false, &x);
    GetPierSketchValue(2, *piers[0], false, &y);
    EXPECT_EQ(x, L"C20@150");
    EXPECT_EQ(y, L"C16@200");
    ASSERT_EQ(editor.boxesAsked.size(), 1u);
    EXPECT_EQ(editor.boxesAsked[0].min.x, 1000.0);
    EXPECT_EQ(editor.boxesAsked[0].max.y, 2600.0);
    // Two calls for one pier, first without numbering and then with it; the cancelled prompt that
    // follows adds none.
    EXPECT_EQ(panel.pierNumbering, (std::vector<bool>{false, true}));
}

TEST_F(MemberCommands, WithoutRecognitionTheDrawingsTextsAreNotAskedFor) {
    AddText(L"C20@150", 1100, 2100, 0);
    Script({Answer::Point(1000, 2000), Answer::Point(1800, 2600), Answer::Cancel()});
    EXPECT_EQ(PierRectangleLoop(editor, host.database, panel.Link()), 1);
    // The text lies within the rectangle, so the list of boxes is empty because recognition is off
    // in the default settings, not for lack of a text.
    EXPECT_TRUE(editor.boxesAsked.empty());
}

TEST_F(MemberCommands, APickedTextIsHandedOnAndACancelledPickHandsNothing) {
    AddText(L"C16@150 C18@200", 0, 0, 0);
    std::wstring got;
    EXPECT_TRUE(PickOneText(editor, [&](const std::wstring& text) { got = text; }));
    EXPECT_EQ(got, L"C16@150 C18@200");
    EXPECT_EQ(editor.prompts.back(), L"框选拾取范围[文字]");
    editor.pickAccepted = false;
    got.clear();
    EXPECT_FALSE(PickOneText(editor, [&](const std::wstring& text) { got = text; }));
    EXPECT_TRUE(got.empty());
}

TEST_F(MemberCommands, DrawingTextsInFullWidthOrWithGradeGlyphsAreReadAsPlainNotations) {
    // A picked text comes into the panel normalised.
    const std::wstring picked = L"Ｃ１６@１５０ " + std::wstring{wchar_t(134), wchar_t(142)} + L"１８、２０@２００";
    // The two glyph characters, given by their codes, come out together as one E. Full-width
    // letters and digits become plain ones, and 、 becomes a slash.
    AddText(picked.c_str(), 0, 0, 0);
    std::wstring got;
    EXPECT_TRUE(PickOneText(editor, [&](const std::wstring& text) { got = text; }));
    EXPECT_EQ(got, L"C16@150 E18/20@200");
    // The texts inside a pier drawn by its corners give its X and Y notations.
    panel.settings.recognizePierSpecs = true;
    AddText(L"Ｃ２０@１５０", 1100, 2100, 0);
    // The small full-width ｃ comes out as a capital C, and the turn by 90° makes this the Y
    // notation.
    AddText(L"ｃ１６、１４@２００", 1200, 2100, std::numbers::pi / 2);
    Script({Answer::Point(1800, 2000), Answer::Point(1000, 2600), Answer::Cancel()});
    EXPECT_EQ(PierRectangleLoop(editor, host.database, panel.Link()), 1);
    const std::vector<ZrdZD*> piers = Added<ZrdZD>();
    ASSERT_EQ(piers.size(), 1u);
    std::wstring x;
    std::wstring y;
    GetPierSketchValue(1, *piers[0], false, &x);
    GetPierSketchValue(2, *piers[0], false, &y);
    EXPECT_EQ(x, L"C20@150");
    EXPECT_EQ(y, L"C16/14@200");
}

TEST_F(MemberCommands, ATableRowOfZD1WithItsSizesAndThreeSpecsBecomesThePierTemplate) {
    const wchar_t* cells[] = {L"ZD1", L"1200", L"1000", L"600", L"C16@200", L"C18@200", L"C12@150"};
    double x = 0;
    for (const wchar_t* cell : cells) {
        AddText(cell, x, 5000, 0);
        x += 800;
    }
    // Stands above the row and is turned by 90°; it must neither become a row of its own nor join
    // the one below.
    AddText(L"柱墩表", 0, 6000, std::numbers::pi / 2);
    std::vector<PierTableRow> delivered;
    EXPECT_EQ(ReadPierTable(editor, [&](const std::vector<PierTableRow>& rows) { delivered = rows; }), 1);
    EXPECT_EQ(editor.prompts.back(), L"选择文字");
    ASSERT_EQ(delivered.size(), 1u);

    RaftForm form(false);
    form.WndProc(RaftForm::kRecognisedRows, 2, reinterpret_cast<LPARAM>(&delivered));
    ASSERT_EQ(form.recognisedList.GetCount(), 1);
    wchar_t line[200] = {};
    form.recognisedList.GetItemText(0, line);
    EXPECT_STREQ(line, L"ZD1 1200*1000*600 C16@200 C18@200 C12@150");
    // Set to non-zero beforehand, so that the 0 checked below proves that choosing a row clears
    // the slopes.
    form.settings.pierTemplate.slopeWidth = {300, 300, 300, 300};
    form.SelectRecognisedRow(0);
    // A reference, so the check after the second choice sees the template as it is then.
    const ZrdZD& pier = form.settings.pierTemplate;
    EXPECT_EQ(pier.number, L"ZD1");
    // The sizes are read in the order width, length, depth, so 1200*1000*600 makes the width the
    // larger side.
    EXPECT_EQ(pier.width, 1200);
    EXPECT_EQ(pier.length, 1000);
    EXPECT_EQ(pier.depth, 600);
    EXPECT_EQ(pier.slopeWidth[0], 0);
    ASSERT_EQ(pier.rebarLayers.size(), 3u);
    EXPECT_EQ(pier.rebarLayers[2].code, 192);
    // A row beyond the list changes nothing.
    form.SelectRecognisedRow(1);
    EXPECT_EQ(pier.number, L"ZD1");
    // A selection not made reads nothing.
    editor.pickAccepted = false;
    // -1 tells a refused selection apart from a count of rows. The null handler is enough here, as
    // there is nothing to deliver.
    EXPECT_EQ(ReadPierTable(editor, nullptr), -1);
}

TEST_F(MemberCommands, ChamfersFollowThePickedPolylineWithThePanelsTemplate) {
    panel.settings.chamfer.width = 500;
    RaftPanelLink link = panel.Link();
    link.chamferTemplate = [this](ChamferTemplate& t) { t = panel.settings.chamfer; };
    // (3000, 2) lies within 5 mm of the point before: it adds nothing.
    Script({Answer::Point(0, 0), Answer::Point(3000, 0), Answer::Point(3000, 2), Answer::Point(3000, 2000),
            Answer::Cancel(), Answer::Point(8000, 0), Answer::Cancel(), Answer::Cancel()});
    // (0, 0), (3000, 0) and (3000, 2000) make two edges, and the first Cancel ends that polyline.
    // The next holds (8000, 0) alone and gives no edge; the last Cancel, at a first point, ends
    // the command.
    EXPECT_EQ(PlaceChamferLoop(editor, host.database, link), 2);
    const std::vector<ZrdDJ*> edges = Added<ZrdDJ>();
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0]->width, 500);
    EXPECT_EQ(edges[0]->height, 400);
    EXPECT_EQ(edges[1]->start.x, 3000.0);
    EXPECT_EQ(edges[1]->end.y, 2000.0);
    EXPECT_EQ(panel.refreshed, 2);
    EXPECT_TRUE(editor.points.empty());
    EXPECT_EQ(editor.prompts.front(), L"指定位置点");

    ZrdDJJig jig(800);
    jig.AddPoint({0, 0});
    // The distance is taken from the last point kept, (0, 0): (3, 3) is about 4.24 away and (4, 0)
    // is 4, both dropped, while (5, 0) at exactly 5 is kept.
    jig.AddPoint({3, 3});
    jig.AddPoint({4, 0});
    EXPECT_EQ(jig.points.size(), 1u);
    jig.AddPoint({5, 0});
    EXPECT_EQ(jig.points.size(), 2u);
}

// The preview shows the slope edges as bands of the chamfer's total width on the left of the
// line: one for each pair of points so far and one from the last point to the cursor, each
// filled (type 1, 50) and outlined (closed, width 1).
TEST(ChamferJig, EachStepAndTheCursorShowABandOfTheTotalWidth) {
    ZrdDJJig jig(800);
    jig.AddPoint({0, 0});
    jig.AddPoint({3000, 0});
    sys::JigCursor cursor;
    // The cursor isn't one of the jig's points: the two points added give the first band, and the
    // cursor gives the second.
    cursor.point = sys::Point3d(3000, 2000, 0);
    drawtest::RecordingSink sink;
    jig.Draw(cursor, &sink);
    std::vector<std::vector<double>> outlines;
    int fills = 0;
    for (const drawtest::Call& call : sink.calls) {
        if (call.op == "FillPolygon2d") {
            ++fills;
            EXPECT_EQ(call.args, (std::vector<double>{4, 1, 50}));
        }
        if (call.op == "DrawPolyline") {
            ASSERT_EQ(call.args.size(), 11u);
            EXPECT_EQ(call.args[0], 4);
            EXPECT_EQ(call.args[1], 1.0);
            EXPECT_EQ(call.args[2], 1.0) << "closed";
            outlines.emplace_back(call.args.begin() + 3, call.args.end());
        }
    }
    EXPECT_EQ(fills, 2);
    // Along x the left is +y; up from (3000, 0) to the cursor the left is −x.
    ASSERT_EQ(outlines.size(), 2u);
    // Each band runs along the line itself and comes back on the side offset by the width: 0 + 800
    // = 800 in y for the first, 3000 - 800 = 2200 in x for the second.
    EXPECT_EQ(outlines[0], (std::vector<double>{0, 0, 3000, 0, 3000, 800, 0, 800}));
    EXPECT_EQ(outlines[1], (std::vector<double>{3000, 0, 3000, 2000, 2200, 2000, 2200, 0}));
}

} // namespace
} // namespace nostrel
