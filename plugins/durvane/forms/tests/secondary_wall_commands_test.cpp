// The bar commands of the secondary wall form, driven by scripted prompts: placing rows in
// spacing and count mode (and refusing with no layer ticked), the typed end "a,b", corner bars,
// end hooks, bends from a hook text, lengthening, deleting, and the form's modified state
// through a placed row and its undo.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/form_erci_qqg.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"

namespace durvane {
namespace {

using testing::WallHost;

// One answer of a prompt: 0 cancel, 1 a point (and a shape for shape prompts), 2 a text.
struct Answer {
    int kind = 0;
    sys::Point2d point;
    std::wstring text;
    sys::QuickDraw::IShape* shape = nullptr;
    // Where the preview last saw the cursor before the answer (point prompts with a jig).
    sys::Point2d cursor;
};

class ScriptedPrompts final : public ErciCommandPrompts {
public:
    std::deque<Answer> script;
    std::vector<std::wstring> prompts;
    std::vector<sys::QuickDraw::IShape*> selection;

    int Next(const wchar_t* prompt, sys::Point2d* out, std::wstring* text, sys::QuickDraw::IShape** shape) {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (script.empty()) return 0;
        const Answer a = script.front();
        script.pop_front();
        if (a.kind == 1) {
            if (out != nullptr) *out = a.point;
            if (shape != nullptr) *shape = a.shape;
        }
        if (a.kind == 2 && text != nullptr) *text = a.text;
        return a.kind;
    }
    int GetPoint(sys::QuickDraw&, const wchar_t* prompt, sys::Point2d* out, std::wstring* text) override {
        return Next(prompt, out, text, nullptr);
    }
    int GetPointWithBase(sys::QuickDraw&, const wchar_t* prompt, const sys::Point2d&, sys::Point2d* out,
                         std::wstring* text) override {
        return Next(prompt, out, text, nullptr);
    }
    int GetPointWithJig(sys::QuickDraw&, const wchar_t* prompt, sys::QuickDraw::DrawJig* jig,
                        sys::Point2d* out, std::wstring* text) override {
        if (!script.empty())
            if (auto* bar = dynamic_cast<CFZJin_Jig*>(jig)) bar->cursor = script.front().cursor;
        return Next(prompt, out, text, nullptr);
    }
    int GetShape(sys::QuickDraw&, const wchar_t* prompt, sys::QuickDraw::Filter, sys::QuickDraw::IShape** out,
                 sys::Point2d* point, std::wstring* text) override {
        return Next(prompt, point, text, out);
    }
    void GetSelection(sys::QuickDraw&, sys::QuickDraw::Filter filter,
                      std::vector<sys::QuickDraw::IShape*>* out) override {
        for (sys::QuickDraw::IShape* s : selection)
            if (filter(s)) out->push_back(s);
    }
};

Answer Point(double x, double y, sys::Point2d cursor = {}) {
    Answer a;
    a.kind = 1;
    a.point = sys::Point2d(x, y);
    a.cursor = cursor;
    return a;
}
Answer Text(const std::wstring& text, sys::Point2d cursor = {}) {
    Answer a;
    a.kind = 2;
    a.text = text;
    a.cursor = cursor;
    return a;
}
Answer Pick(sys::QuickDraw::IShape* shape, double x, double y) {
    Answer a = Point(x, y);
    a.shape = shape;
    return a;
}

class SecondaryWallCommands : public ::testing::Test {
protected:
    void SetUp() override {
        previousMessages = Form_ErciQQG::Messages();
        Form_ErciQQG::Messages() = Note;
        messages.clear();
        InstalledErciPrompts() = &prompts;
        BarCommandValues() = ErciBarCommandValues();
        auto made = std::make_unique<ErCiCGGQiangGj>();
        made->path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(3000, 0), {}}};
        wall = made.get();
        host.database.Put(std::move(made), WallHost::kFloor);
        form = std::make_unique<Form_ErciQQG>(wall);
        form->canvas.Load(*wall);
    }
    void TearDown() override {
        form.reset();
        InstalledErciPrompts() = nullptr;
        Form_ErciQQG::Messages() = previousMessages;
    }
    static int Note(HWND, const wchar_t* text, const wchar_t* caption, UINT) {
        messages.push_back(std::wstring(text) + L"/" + caption);
        return IDOK;
    }
    std::vector<ErciXYJ_Shape*> Rows() {
        std::vector<ErciXYJ_Shape*> rows;
        for (const auto& entry : form->canvas.shapes)
            if ((entry->flags & sys::QuickDraw::kRemoved) == 0)
                if (auto* row = dynamic_cast<ErciXYJ_Shape*>(entry->shape)) rows.push_back(row);
        return rows;
    }
    // A placed spacing-mode row from (0, 500) to (2000, 500), laid out over 0..1000.
    ErciXYJ_Shape* PlaceRow() {
        prompts.script = {Point(0, 500), Point(2000, 500), Point(0, 0), Point(0, 1000)};
        CmdPlaceBarRow(&form->canvas);
        return Rows().empty() ? nullptr : Rows().back();
    }

    static inline std::vector<std::wstring> messages;
    WallHost host;
    ScriptedPrompts prompts;
    ErCiCGGQiangGj* wall = nullptr;
    std::unique_ptr<Form_ErciQQG> form;
    Form_ErciQQG::MessageFunction previousMessages = nullptr;
};

TEST_F(SecondaryWallCommands, WithNoLayerTickedNothingIsPlaced) {
    form->nearBox->SetChecked(false);
    form->farBox->SetChecked(false);
    prompts.script = {Point(0, 500), Point(2000, 500), Point(0, 0), Point(0, 1000)};
    CmdPlaceBarRow(&form->canvas);
    EXPECT_EQ(messages, std::vector<std::wstring>{L"没有指定钢筋排数/无法放置"});
    EXPECT_TRUE(prompts.prompts.empty()) << "refused before the first prompt";
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(form->IsModified());
}

TEST_F(SecondaryWallCommands, OnePlacedRowAndItsUndoLeaveTheFormClosingWithoutAQuestion) {
    ErciXYJ_Shape* row = PlaceRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(prompts.prompts, (std::vector<std::wstring>{L"指定钢筋起点C8@200", L"指定钢筋终点C8@200",
                                                          L"指定布置起点", L"指定布置终点"}));
    EXPECT_EQ(row->row.spacing.Spacing(), 200);
    EXPECT_EQ(row->row.count, 0);
    EXPECT_EQ(row->row.layers, 3) << "near and far ticked";
    EXPECT_EQ(row->row.pattern, L"水平筋[@]") << "the note chosen in 备注";
    EXPECT_EQ(row->row.owner, wall);
    EXPECT_TRUE(form->IsModified());
    EXPECT_EQ(form->canvas.undoStack.Size(), 1u) << "one record";

    form->OnUndoClick(nullptr, nullptr);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(form->IsModified());
    form->WndProc(WM_CLOSE, 0, 0);
    EXPECT_TRUE(messages.empty()) << "nothing to save, nothing asked";
}

TEST_F(SecondaryWallCommands, TypedNotationsSwitchBetweenCountAndSpacingMode) {
    prompts.script = {Text(L"3C14"), Point(0, 500), Point(2000, 500)};
    CmdPlaceBarRow(&form->canvas);
    ASSERT_EQ(Rows().size(), 1u) << "count mode asks for no layout range";
    EXPECT_EQ(Rows()[0]->row.count, 3);
    EXPECT_EQ(Rows()[0]->row.spacing.Spec().DiameterInt(), 14);
    EXPECT_EQ(prompts.prompts[1], L"指定钢筋起点3C14");

    prompts.prompts.clear();
    prompts.script = {Text(L"C10@150"), Point(0, 800), Point(2000, 800), Point(0, 0), Point(0, 1000)};
    CmdPlaceBarRow(&form->canvas);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[1]->row.count, 0);
    EXPECT_EQ(Rows()[1]->row.spacing.Spacing(), 150);
    EXPECT_EQ(BarCommandValues().barRowSpec.Spacing(), 150) << "the notation lasts for the next run";
}

// A notation typed at "指定钢筋起点" that is no spacing notation is split at its first grade
// letter: the count before it (0 when there is none), the bar from it on, the spacing left 0.
TEST_F(SecondaryWallCommands, ATypedBarWithoutSpacingIsSplitAtItsGradeLetter) {
    struct Case {
        const wchar_t* typed;
        int count, diameter, spacing;
    };
    const Case cases[] = {
        {L"C10@150", 0, 10, 150}, {L"4C12", 4, 12, 0}, {L"C12", 0, 12, 0},
        {L"3xC14", 3, 14, 0},     {L"0,500", 0, 0, 0}, {L"-3C12", 0, 12, 0},
    };
    for (const Case& c : cases) {
        BarCommandValues() = ErciBarCommandValues();
        prompts.script = {Text(c.typed)}; // then cancelled
        CmdPlaceBarRow(&form->canvas);
        const ErciBarCommandValues& v = BarCommandValues();
        EXPECT_EQ(v.barRowCount, c.count) << c.typed;
        EXPECT_EQ(v.barRowSpec.Spec().DiameterInt(), c.diameter) << c.typed;
        EXPECT_EQ(v.barRowSpec.Spacing(), c.spacing) << c.typed;
    }
}

TEST_F(SecondaryWallCommands, TypedEndsAndShortRows) {
    // 100,900 towards the cursor on the right: from 100 behind the pick to 900 ahead of it.
    BarCommandValues().barRowCount = 2;
    prompts.script = {Point(1000, 500), Text(L"100,900", sys::Point2d(3000, 500))};
    CmdPlaceBarRow(&form->canvas);
    ASSERT_EQ(Rows().size(), 1u);
    sys::Point2d a, b;
    Rows()[0]->row.EndPoints(a, b);
    EXPECT_NEAR(std::min(a.x, b.x), 900, 1e-6);
    EXPECT_NEAR(std::max(a.x, b.x), 1900, 1e-6);

    prompts.script = {Point(1000, 500), Text(L"1200", sys::Point2d(1000, 0))};
    CmdPlaceBarRow(&form->canvas);
    ASSERT_EQ(Rows().size(), 2u) << "a length towards the cursor";
    prompts.script = {Point(1000, 500), Point(1099, 500)};
    CmdPlaceBarRow(&form->canvas);
    prompts.script = {Point(1000, 500), Text(L"abc", sys::Point2d(3000, 500))};
    CmdPlaceBarRow(&form->canvas);
    EXPECT_EQ(Rows().size(), 2u) << "99 mm, and a text that gives no end, place nothing";
    EXPECT_EQ(form->canvas.undoStack.Size(), 2u);
}

// A text typed at the row's prompts is read as each prompt reads it, never as a point, and
// nothing is said: at "指定钢筋起点" a notation (a text that is none leaves the row's spacing
// empty), at "指定钢筋终点" the row's length along the cursor's side ("-900" lays it behind the
// start), at "指定布置终点" the layout's length. At the measure's prompts a typed text is no point
// and ends the command.
TEST_F(SecondaryWallCommands, TypedTextsAreReadByEachPromptAndNeverAsPoints) {
    prompts.prompts.clear();
    prompts.script = {Text(L"0,500"), Text(L"C10@150"), Point(1000, 500), Text(L"-900x", sys::Point2d(3000, 500)),
                      Point(0, 0), Text(L"1000,5", sys::Point2d(0, 3000))};
    CmdPlaceBarRow(&form->canvas);
    ASSERT_EQ(Rows().size(), 1u);
    sys::Point2d a, b;
    Rows()[0]->row.EndPoints(a, b);
    EXPECT_NEAR(std::min(a.x, b.x), 100, 1e-6) << "900 behind the start at 1000";
    EXPECT_NEAR(std::max(a.x, b.x), 1000, 1e-6);
    EXPECT_EQ(Rows()[0]->row.spacing.Spacing(), 150);
    EXPECT_EQ(prompts.prompts, (std::vector<std::wstring>{L"指定钢筋起点C8@200", L"指定钢筋起点", L"指定钢筋起点C10@150",
                                                          L"指定钢筋终点C10@150", L"指定布置起点", L"指定布置终点"}));
    EXPECT_TRUE(host.app.prompts.empty());

    // Typed texts that give no end, or a row shorter than 100 mm, place nothing.
    BarCommandValues().barRowCount = 2;
    for (const wchar_t* typed : {L"abc", L"0", L"99"}) {
        prompts.script = {Point(1000, 500), Text(typed, sys::Point2d(1000, 0))};
        CmdPlaceBarRow(&form->canvas);
        EXPECT_EQ(Rows().size(), 1u) << typed;
    }
    prompts.script = {Point(1000, 500), Text(L"1200mm", sys::Point2d(1000, 0))};
    CmdPlaceBarRow(&form->canvas);
    ASSERT_EQ(Rows().size(), 2u);
    Rows()[1]->row.EndPoints(a, b);
    EXPECT_NEAR(std::fabs(a.y - b.y), 1200, 1e-6);

    sys::Point2d first, second, third;
    prompts.script = {Text(L"100,200"), Point(900, 200), Point(500, -300)};
    EXPECT_FALSE(AskAlignedDimension(prompts, form->canvas, &first, &second, &third));
    prompts.script = {Point(100, 200), Text(L"900,200"), Point(500, -300)};
    EXPECT_FALSE(AskAlignedDimension(prompts, form->canvas, &first, &second, &third));
    EXPECT_TRUE(host.app.prompts.empty());
}

TEST_F(SecondaryWallCommands, CornerBarsTakeTheirLegsAndDiagonalFromTypedTexts) {
    prompts.script = {Text(L"300+200"), Text(std::wstring(1, wchar_t{26})), Point(1000, 1000)};
    CmdPlaceCornerBar(&form->canvas);
    ASSERT_EQ(Rows().size(), 1u);
    const ErCiXYJ& row = Rows()[0]->row;
    sys::Point2d a, b;
    row.EndPoints(a, b);
    EXPECT_NEAR(a.Subtract(b).Length(), 500 * 0.707 * std::sqrt(2.0), 0.5) << "300 behind and 200 ahead";
    // The arrow turned the bar onto the other diagonal: its upper end lies left of the pick.
    const sys::Point2d upper = a.y > b.y ? a : b;
    EXPECT_LT(upper.x, 1000);
    EXPECT_EQ(row.count, 2);
    EXPECT_EQ(row.pattern, L"角筋[@]");
    EXPECT_EQ(prompts.prompts.front(), L"指定钢筋中点2C8");

    prompts.script = {Text(L"600"), Point(500, 500)};
    CmdPlaceCornerBar(&form->canvas);
    ASSERT_EQ(Rows().size(), 2u);
    Rows()[1]->row.EndPoints(a, b);
    EXPECT_NEAR(a.Subtract(b).Length(), 600 * 0.707 * std::sqrt(2.0), 0.5) << "both legs 300";

    // "a,b" is the two legs here, not a point; a text without a number changes nothing, the
    // legs kept (each run starts with 250 + 250), and "50" gives legs of 25.
    prompts.script = {Text(L"abc"), Point(500, 500)};
    CmdPlaceCornerBar(&form->canvas);
    ASSERT_EQ(Rows().size(), 3u);
    Rows()[2]->row.EndPoints(a, b);
    EXPECT_NEAR(a.Subtract(b).Length(), 500 * 0.707 * std::sqrt(2.0), 0.5);
    EXPECT_TRUE(host.app.prompts.empty());
    prompts.script = {Text(L"50"), Point(500, 500)};
    CmdPlaceCornerBar(&form->canvas);
    Rows().back()->row.EndPoints(a, b);
    EXPECT_NEAR(a.Subtract(b).Length(), 50 * 0.707 * std::sqrt(2.0), 0.5) << "legs of 25";
    prompts.script = {Text(L"1000,400"), Point(500, 500)};
    CmdPlaceCornerBar(&form->canvas);
    ASSERT_EQ(Rows().size(), 5u);
    Rows()[4]->row.EndPoints(a, b);
    EXPECT_NEAR(a.Subtract(b).Length(), 1400 * 0.707 * std::sqrt(2.0), 0.5) << "legs 1000 and 400";
}

// At "指定钢筋中点" a text of one character is an arrow key or nothing: a single digit is no
// length of the legs. A count notation is split at its grade letter.
TEST_F(SecondaryWallCommands, ACornerBarsOneCharacterTextIsOnlyAnArrow) {
    struct Case {
        std::wstring typed;
        double length; // of the bar, legs 250 + 250 unless the text gives others
        int count, diameter;
    };
    const Case cases[] = {
        {L"6", 500, 2, 8},  {L"x", 500, 2, 8},    {L"60", 60, 2, 8},
        {L"3C12", 500, 3, 12}, {L"300+200", 500, 2, 8}, {L"200,100", 300, 2, 8},
    };
    for (const Case& c : cases) {
        BarCommandValues() = ErciBarCommandValues();
        prompts.script = {Text(c.typed), Point(1000, 1000)};
        CmdPlaceCornerBar(&form->canvas);
        ASSERT_FALSE(Rows().empty());
        sys::Point2d a, b;
        Rows().back()->row.EndPoints(a, b);
        // Each leg runs along (0.707, 0.707): the bar is 0.707 x sqrt 2 of the legs' sum.
        EXPECT_NEAR(a.Subtract(b).Length(), c.length * 0.707 * std::sqrt(2.0), 0.5) << c.typed;
        EXPECT_EQ(Rows().back()->row.count, c.count) << c.typed;
        EXPECT_EQ(Rows().back()->row.spacing.Spec().DiameterInt(), c.diameter) << c.typed;
    }
}

TEST_F(SecondaryWallCommands, EndHooksBendsAndExtensionsGoToTheNearerEnd) {
    ErciXYJ_Shape* row = PlaceRow();
    ASSERT_NE(row, nullptr);
    sys::Point2d s, e;
    row->row.EndPoints(s, e);
    const sys::Point2d nearStart = s.Add(e.Subtract(s).Normalized().Multiply(10));
    const sys::Point2d middle = sys::Point2d::MidPoint(s, e);

    BarCommandValues().endHookChoice = 1; // 180°
    prompts.script = {Pick(row, nearStart.x, nearStart.y), Pick(row, middle.x, middle.y)};
    CmdSetEndHook(&form->canvas);
    EXPECT_EQ(row->row.startHook, 3);
    EXPECT_EQ(row->row.endHook, 3) << "a pick in the middle edits the end end";

    prompts.script = {Text(L"10d,5d"), Pick(row, nearStart.x, nearStart.y), Text(L"15d"),
                      Pick(row, middle.x, middle.y)};
    row->row.spacing = sys::RebarSpacingSpec::FromText(L"C12@200");
    CmdSetHooks(&form->canvas);
    EXPECT_EQ(row->row.startBends, (std::vector<ErCiBend>{{90, 120}, {90, 60}}));
    EXPECT_EQ(row->row.endBends, (std::vector<ErCiBend>{{90, 180}}));
    prompts.script = {Text(L"75+75"), Pick(row, middle.x, middle.y), Text(L"0"),
                      Pick(row, nearStart.x, nearStart.y)};
    CmdSetHooks(&form->canvas);
    EXPECT_EQ(row->row.endBends, (std::vector<ErCiBend>{{90, 75}, {-90, 75}}));
    EXPECT_TRUE(row->row.startBends.empty()) << "0 removes the bends";
    prompts.script = {Text(L"q+"), Pick(row, middle.x, middle.y)};
    CmdSetHooks(&form->canvas);
    EXPECT_EQ(row->row.endBends.size(), 2u) << "a text that does not evaluate changes nothing";

    const std::int32_t start = row->row.alongStart, end = row->row.alongEnd;
    const sys::Point2d nearEnd = e.Subtract(e.Subtract(s).Normalized().Multiply(10));
    prompts.script = {Text(L"-50"), Pick(row, nearStart.x, nearStart.y), Text(L"x"), Text(L"12abc"),
                      Pick(row, nearEnd.x, nearEnd.y)};
    host.app.prompts.clear();
    CmdExtendBar(&form->canvas);
    EXPECT_EQ(row->row.alongStart, start + 50) << "-50 shortens the start";
    EXPECT_EQ(row->row.alongEnd, end + 12) << "x keeps the length, 12abc is 12";
    EXPECT_EQ(BarCommandValues().extendLength, 12);
    EXPECT_TRUE(host.app.prompts.empty());
}

// Hook texts for a bar of 12: the numbers split the text into at most two expressions, each
// evaluated with d = 12 and rounded half away from zero.
TEST(SecondaryWallHookText, OneOrTwoBendLengthsFromTheText) {
    struct Case {
        const wchar_t* text;
        bool evaluates;
        std::vector<std::int32_t> values;
    } cases[] = {
        {L"15d", true, {180}},          // 15 * 12
        {L"10d,5d", true, {120, 60}},   // "10d" | "5d": the comma skipped
        {L"75+75", true, {75, 75}},     // "75" | "75": the plus skipped
        {L"10d-5d", true, {120, -60}},  // "10d" | "-5d": a minus starts the second number
        {L"10d5d", true, {120, 60}},    // "10d" | "5d": nothing to skip
        {L" 10d,5d", true, {120, 60}},  // cut after the first number where it ends, behind a blank too
        {L"2.5d", true, {30}},          // 2.5 * 12
        {L"0.5", true, {1}},            // half away from zero
        {L"-0.5", true, {-1}},
        {L"0", true, {0}},
        {L"q+", false, {}},
        {L"15d,x", false, {}},          // one number: the whole text, which does not evaluate
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> values;
        EXPECT_EQ(ParseHookText(c.text, 12, values), c.evaluates) << static_cast<const void*>(c.text);
        if (c.evaluates) {
            EXPECT_EQ(values, c.values) << static_cast<const void*>(c.text);
        }
    }
}

TEST_F(SecondaryWallCommands, EachBendOrExtensionOfARowIsOneUndoRecordAndANegativeBendTurnsTheOtherWay) {
    ErciXYJ_Shape* row = PlaceRow();
    ASSERT_NE(row, nullptr);
    row->row.spacing = sys::RebarSpacingSpec::FromText(L"C12@200");
    sys::Point2d s, e;
    row->row.EndPoints(s, e);
    const std::size_t before = form->canvas.undoStack.Size();
    // 10d-5d: 120 and -60; the start list turns the second leg by the sign of -60, the end
    // list against it.
    prompts.script = {Text(L"10d-5d"), Pick(row, s.x + 10, s.y), Pick(row, e.x - 10, e.y)};
    CmdSetHooks(&form->canvas);
    EXPECT_EQ(row->row.startBends, (std::vector<ErCiBend>{{90, 120}, {-90, 60}}));
    EXPECT_EQ(row->row.endBends, (std::vector<ErCiBend>{{90, 120}, {90, 60}}));
    EXPECT_EQ(form->canvas.undoStack.Size(), before + 2) << "one record per edited row end";
    prompts.script = {Text(L"250"), Pick(row, e.x - 10, e.y)};
    CmdExtendBar(&form->canvas);
    EXPECT_EQ(row->row.alongEnd, 2250) << "2000 + 250";
    EXPECT_EQ(form->canvas.undoStack.Size(), before + 3);
    form->OnUndoClick(nullptr, nullptr);
    EXPECT_EQ(row->row.alongEnd, 2000);
}

TEST_F(SecondaryWallCommands, DeleteRemovesTheSelectionInOneRecordAndNothingWithoutOne) {
    CmdDeleteShapes(&form->canvas);
    EXPECT_FALSE(form->IsModified()) << "nothing selected";
    EXPECT_EQ(form->canvas.undoStack.Size(), 0u);
    ErciXYJ_Shape* row = PlaceRow();
    ASSERT_NE(row, nullptr);
    prompts.selection = {row};
    CmdDeleteShapes(&form->canvas);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(form->canvas.modifyCount, 2);
    form->OnUndoClick(nullptr, nullptr);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(SecondaryWallCommands, TheFullToolBarCarriesTheCommandButtons) {
    int textButtons = 0;
    const ui::ToolBar::ToolBarDropDownButton* endHooks = nullptr;
    for (const auto& item : form->toolBar.Items()) {
        if (auto* button = dynamic_cast<ui::ToolBar::ToolBarButton*>(item.get()))
            if ((button->Placement() & 3) == 2) ++textButtons;
        if (auto* dropDown = dynamic_cast<ui::ToolBar::ToolBarDropDownButton*>(item.get()))
            if (dropDown->Tip() == L"箍筋端部") endHooks = dropDown;
    }
    EXPECT_EQ(textButtons, 5) << "模板, 钢筋, 角筋, 弯钩, 延伸";
    ASSERT_NE(endHooks, nullptr) << "a drop-down button";
    EXPECT_EQ(endHooks->ImageIndex(), 3) << "the bent bar";
}

TEST_F(SecondaryWallCommands, AnEndHookChosenFromTheDropDownIsTheOneTheCommandPuts) {
    struct Case {
        std::intptr_t item; // the menu command of the chosen line
        int hook;           // what the command puts, 0 135°, 1 180°, 2 90°, 3 none
    } cases[] = {{0, 0}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        form->toolBar.DropDownItemClicked.Fire(&form->toolBar, reinterpret_cast<void*>(c.item));
        form->canvas.StopCommand();
        EXPECT_EQ(BarCommandValues().endHookChoice, c.hook) << c.item;
    }
}

// On the form's window the command runs on its own thread: its row reaches the canvas through
// the canvas's thread, which keeps serving the window meanwhile.
TEST_F(SecondaryWallCommands, ACommandOnItsOwnThreadChangesTheCanvasOnTheCanvassThread) {
    form->canvas.Clear();
    form->ShowModeless(nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    ASSERT_NE(form->canvas.Window(), nullptr) << "the canvas attached to its window";
    prompts.script = {Point(0, 500), Point(2000, 500), Point(0, 0), Point(0, 1000)};
    form->canvas.RunCommand(CmdPlaceBarRow, false);
    for (int i = 0; i < 2000 && (Rows().empty() || form->canvas.CommandRunning()); ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(form->canvas.undoStack.Size(), 1u);
    EXPECT_TRUE(form->IsModified());
    form->canvas.StopCommand();
    form->canvas.modifyCount = 0;
    DestroyWindow(form->Hwnd());
}

} // namespace
} // namespace durvane
