// The numbering form with its commands over beams of a test floor: "多条梁" by rows, by
// selection and by name, the type filter and locked beams, "单条梁" with the pattern as typed,
// the find command's list in natural order, and the display switch kept while they run.
#include "plugins/korvath/numbering/beam_numbering_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/numbering/beam_sno_form.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace korvath {
namespace {

// Picks and selections from scripts; the side panel embeds the form in a pane of its own.
class NumberingEditor final : public testing::NullEditor {
public:
    // Stands in for the side panel's window; the parent of the embedded form and the sender of the
    // floor notice in the tests.
    ui::Form pane;
    // Answers are taken from the front, one per prompt. A prompt that finds its queue empty gets a
    // default-made result, and that is what ends a command's loop of prompts.
    std::deque<std::uint64_t> picks;
    std::deque<std::vector<std::uint64_t>> selections;
    std::vector<std::wstring> prompts;
    // The points the view was asked to centre on, oldest first; nothing is really moved.
    std::vector<sys::Point2d> centred;
    // The notation switch as each prompt found it.
    std::vector<int> notationShown;

    // The pane needs its window before ShowPanel runs, since its handle becomes the form's parent.
    NumberingEditor() { pane.ShowModeless(nullptr); }
    // The cast lets a control that is not a form pass without being shown.
    LRESULT ShowPanel(ui::Control* form) override {
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 300, 600};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 0;
    }
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt,
                                       sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        // The switch is read at the moment of the prompt because a command puts it back before it
        // returns, so a check afterwards could not see it.
        notationShown.push_back(ModuleDisplayToggles().beamNotation);
        if (picks.empty()) return out = sys::PromptEntityResult();
        out = sys::PromptEntityResult(1, nullptr, 0, sys::Point3d(), picks.front());
        picks.pop_front();
        return out;
    }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        notationShown.push_back(ModuleDisplayToggles().beamNotation);
        if (selections.empty()) return out = sys::PromptEntitysResult();
        out = sys::PromptEntitysResult(1, nullptr, 0, selections.front(), sys::Bound3d());
        selections.pop_front();
        return out;
    }
    void SetViewRotation(const sys::Point2d& point) override { centred.push_back(point); }
};

class NumberingDocument final : public testing::NullDocument {
public:
    drawtest::CopyingDatabase* database = nullptr;
    NumberingEditor* editor = nullptr;
    std::int64_t layer = 0;
    std::vector<sys::CommandFunction> started;
    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
    std::int64_t CurrentLayer() override { return layer; }
    // Commands asked for are only written down, not run. A test therefore sees that a find was
    // requested, and calls FindBeams itself when it wants the list filled.
    void RunCommand(sys::CommandFunction function) override { started.push_back(function); }
};

class NumberingCommands : public ::testing::Test {
protected:
    drawtest::RecordingApplication app;
    NumberingDocument document;
    drawtest::CopyingDatabase database;
    NumberingEditor editor;
    // Owns the beams; the database is handed plain pointers to them. Declared after the database,
    // so the beams are destroyed before it.
    std::vector<std::unique_ptr<ZrdFoucs>> beams;
    // Read while the fixture is constructed, before SetUp sets the switch to 0. The toggles belong
    // to the module and outlive a test, so TearDown writes this value back.
    std::uint8_t savedSwitch = ModuleDisplayToggles().beamNotation;

    void SetUp() override {
        document.database = &database;
        document.editor = &editor;
        app.document = &document;
        ModuleDisplayToggles().beamNotation = 0;
        CreateModuleBeamSNOForm();
        editor.ShowPanel(ModuleBeamSNOForm());
        ASSERT_NE(Form().Hwnd(), nullptr);
        ASSERT_TRUE(IsWindowVisible(Form().Hwnd()));
        // Showing the form's new window requests a find of its own. Dropping that request here
        // lets each test count the started commands from zero.
        document.started.clear();
    }
    void TearDown() override {
        DeleteModuleBeamSNOForm();
        ModuleDisplayToggles().beamNotation = savedSwitch;
    }

    BeamSNOForm& Form() { return *ModuleBeamSNOForm(); }

    // A straight beam of one span from (x, y) along x, or along y.
    std::uint64_t Beam(const wchar_t* notation, double x, double y, bool alongY = false, int layer = 0) {
        auto beam = std::make_unique<ZrdFoucs>();
        EXPECT_TRUE(beam->SetNotationText(notation)) << notation;
        // Spans are 6000 long, so beams placed 7000 or 8000 apart along x leave a gap between
        // them.
        const sys::Point2d end = alongY ? sys::Point2d(x, y + 6000) : sys::Point2d(x + 6000, y);
        beam->AppendSpan(BeamSpanModel(sys::Point2d(x, y), end));
        beam->SetLayer(layer);
        database.Place(beam.get(), database.floor);
        beams.push_back(std::move(beam));
        // The handle is read through the vector because `beam` is empty after the move.
        return beams.back()->Handle();
    }
    // The cast holds only for handles returned by Beam(), as beams are the only entities these
    // tests place.
    ZrdFoucs& At(std::uint64_t id) { return *static_cast<ZrdFoucs*>(database.GetObject(id)); }
    std::wstring Number(std::uint64_t id) {
        std::wstring text;
        At(id).GetNumber(&text);
        return text;
    }
    std::wstring PatternBox() {
        wchar_t text[256] = {};
        Form().patternBox.GetText(text, 256);
        return text;
    }
    void SetPattern(const wchar_t* text) { Form().patternBox.SetText(text); }
    std::vector<std::wstring> ListLines() {
        std::vector<std::wstring> lines;
        for (int i = 0; i < Form().beamList.GetCount(); ++i) {
            wchar_t text[256] = {};
            Form().beamList.GetItemText(i, text);
            lines.emplace_back(text);
        }
        return lines;
    }

private:
    // Declared last, so the application is installed once the other members exist and is taken out
    // before any of them is destroyed.
    testing::ScopedAppInstance appInstance_{&app};
};

// The start points lie at y 120, 0 and -60, a spread of 180, which still counts as one row; so x
// alone decides, 0 before 8000 before 16000. The selection lists the right beam first to show that
// picking order has no influence. Neither pattern nor order is set, so the form's defaults apply.
TEST_F(NumberingCommands, ThreeBeamsInARowAreNumberedLeftToRightAndThePatternMovesOn) {
    const std::uint64_t right = Beam(L"KL1(1) 300x700", 16000, 0);
    const std::uint64_t left = Beam(L"KL1(1) 300x700", 0, 120);
    const std::uint64_t middle = Beam(L"KL1(1) 300x700", 8000, -60);
    editor.selections = {{right, left, middle}};
    NumberBeams();
    EXPECT_EQ(Number(left), L"<1#>");
    EXPECT_EQ(Number(middle), L"<2#>");
    EXPECT_EQ(Number(right), L"<3#>");
    EXPECT_EQ(PatternBox(), L"<4+#>");
    std::wstring label;
    At(left).GetLabel(&label);
    EXPECT_EQ(label, L"<1#> KL1");
    // The notation shows while the command runs and is off again afterwards.
    EXPECT_EQ(editor.notationShown, (std::vector<int>{1, 1}));
    EXPECT_EQ(ModuleDisplayToggles().beamNotation, 0);
    // One selection gives two prompts: the second finds the queue empty and ends the command.
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择梁构件", L"选择梁构件"}));
    ASSERT_EQ(document.started.size(), 1u) << "the list is refreshed once the command ends";
    EXPECT_EQ(document.started[0], &FindBeams);
    // The hint shown first is replaced by an empty one at the end, so no stale instruction stays
    // on the screen.
    EXPECT_EQ(app.shownPrompts.front(), L"①选择要编号的梁");
    EXPECT_EQ(app.shownPrompts.back(), L"");
}

// The three beams are named KL1, KL2 and KL1. With "KL1++" the first selection shares KL1 and the
// second takes KL2. With "1+?#" and order index 3 the third beam repeats the 1# of its namesake,
// so two numbers are used and the pattern stops at 3. Without a plus sign the text is copied
// unchanged and never moves on.
TEST_F(NumberingCommands, OneNumberPerSelectionOnePerNameAndAFixedText) {
    const struct {
        const wchar_t* pattern;
        int order;
        std::vector<std::vector<int>> selections;
        std::vector<std::wstring> numbers;
        const wchar_t* patternAfter;
    } cases[] = {
        {L"KL1++", 0, {{0, 1}, {2}}, {L"KL1", L"KL1", L"KL2"}, L"KL3++"},
        {L"1+?#", 3, {{0, 1, 2}}, {L"1#", L"2#", L"1#"}, L"3+?#"},
        {L"KL-A", 0, {{0, 1, 2}}, {L"KL-A", L"KL-A", L"KL-A"}, L"KL-A"},
    };
    for (const auto& c : cases) {
        // Only the floor's listing is emptied; the earlier beams stay owned by `beams` until the
        // test ends.
        database.floor.entities.clear();
        const std::uint64_t ids[] = {Beam(L"KL1(1) 300x700", 0, 0), Beam(L"KL2(1) 300x700", 0, 3000),
                                     Beam(L"KL1(1) 300x700", 0, 6000)};
        SetPattern(c.pattern);
        // The form is shared by all the cases, so the order is set each time; otherwise the
        // by-name order of the second case would carry over into the third.
        Form().orderCombo.SetSelectedIndex(c.order);
        editor.selections.clear();
        for (const std::vector<int>& s : c.selections) {
            std::vector<std::uint64_t> picked;
            for (const int i : s) picked.push_back(ids[i]);
            editor.selections.push_back(picked);
        }
        NumberBeams();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Number(ids[i]), c.numbers[static_cast<std::size_t>(i)]) << c.pattern << i;
        EXPECT_EQ(PatternBox(), c.patternAfter) << c.pattern;
    }
}

// The filter at index 5 admits LLK as well as LL. The first beam takes A1, the locked one keeps
// "old", KL3 is filtered out and LLK4 takes A2; had the skipped beams been counted, it would have
// been A4.
TEST_F(NumberingCommands, TheTypeFilterAndLockedBeamsKeepTheirNumbersAndAreNotCounted) {
    const std::uint64_t ll = Beam(L"LL1(1) 300x700", 0, 0);
    const std::uint64_t locked = Beam(L"LL2(1) 300x700", 7000, 0);
    const std::uint64_t kl = Beam(L"KL3(1) 300x700", 14000, 0);
    const std::uint64_t llk = Beam(L"LLK4(1) 300x700", 21000, 0);
    At(locked).SetNumberText(L"old");
    At(locked).SetLocked(true);
    Form().typeCombo.SetSelectedIndex(5); // LL
    SetPattern(L"A1+");
    editor.selections = {{ll, locked, kl, llk}};
    NumberBeams();
    EXPECT_EQ(Number(ll), L"A1");
    EXPECT_EQ(Number(locked), L"old");
    EXPECT_EQ(Number(kl), L"");
    EXPECT_EQ(Number(llk), L"A2");
    EXPECT_EQ(PatternBox(), L"A3+");
    // A selection whose beams all fail the filter changes nothing.
    Form().typeCombo.SetSelectedIndex(6); // XL
    // Neither an LL nor a KL beam passes, so no number is used up and the pattern stays at A3+.
    editor.selections = {{ll, kl}};
    NumberBeams();
    EXPECT_EQ(Number(ll), L"A1");
    EXPECT_EQ(PatternBox(), L"A3+");
}

// The plus sign is not evaluated here: the beam receives "<1+#>" literally and the box keeps its
// text.
TEST_F(NumberingCommands, SingleBeamsTakeThePatternAsTyped) {
    const std::uint64_t a = Beam(L"KL1(1) 300x700", 0, 0);
    const std::uint64_t locked = Beam(L"KL2(1) 300x700", 0, 3000);
    At(locked).SetLocked(true);
    editor.picks = {a, locked};
    NumberSingleBeams();
    EXPECT_EQ(Number(a), L"<1+#>");
    EXPECT_EQ(Number(locked), L"");
    EXPECT_EQ(PatternBox(), L"<1+#>");
    // Three prompts for two picks: the locked beam is left unnumbered but does not stop the
    // command, and the third prompt, without an answer, does.
    EXPECT_EQ(editor.notationShown, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ModuleDisplayToggles().beamNotation, 0);
    ASSERT_EQ(document.started.size(), 1u);
}

// The search "kl" ignores case. L3 does not contain it, and KL4 lies on layer 7 while the
// document's current layer is 0. The rest are sorted by the value of their number, so KL2 comes
// before KL10, which plain text order would reverse.
TEST_F(NumberingCommands, FindListsTheMatchingBeamsOfTheLayerInNaturalOrder) {
    Beam(L"KL10(1) 300x700", 0, 0);
    Beam(L"L3(1) 250x500", 0, 3000);
    Beam(L"KL2(1) 300x700/500", 0, 6000);
    Beam(L"KL4(1) 300x700", 0, 9000, false, 7);
    const std::uint64_t locked = Beam(L"KL1(1) 300x600", 0, 12000);
    At(locked).SetLocked(true);
    Form().findBox.SetText(L"kl");
    FindBeams();
    // A line is the name without its span count, then the section, with a mark directly behind it
    // for a locked beam: "KL1(1) 300x600" becomes "KL1 300x600[锁]".
    EXPECT_EQ(ListLines(), (std::vector<std::wstring>{L"KL1 300x600[锁]", L"KL2 300x700/500", L"KL10 300x700"}));
    ASSERT_EQ(Form().foundBeams.size(), 3u);
    EXPECT_EQ(Form().foundBeams[0].sortCode, 30000);
    EXPECT_TRUE(editor.centred.empty()) << "three found: the view stays";
    // One found beam: the view is centred on its notation at once.
    Form().findBox.SetText(L"L3");
    FindBeams();
    EXPECT_EQ(ListLines(), (std::vector<std::wstring>{L"L3 250x500"}));
    ASSERT_EQ(editor.centred.size(), 1u);
    sys::Point2d expected;
    // beams[1] is the second beam created, L3; the list's order plays no part here.
    At(beams[1]->Handle()).GetProperty(122, &expected);
    EXPECT_EQ(editor.centred[0].x, expected.x);
    EXPECT_EQ(editor.centred[0].y, expected.y);
}

// Both queues are filled, so a command that did go on to prompt would find an answer and number
// the beam.
TEST_F(NumberingCommands, NothingRunsWhileTheFormIsHidden) {
    const std::uint64_t a = Beam(L"KL1(1) 300x700", 0, 0);
    ShowWindow(Form().Hwnd(), SW_HIDE);
    editor.selections = {{a}};
    editor.picks = {a};
    NumberBeams();
    NumberSingleBeams();
    FindBeams();
    EXPECT_EQ(Number(a), L"");
    EXPECT_TRUE(editor.prompts.empty());
    EXPECT_EQ(Form().beamList.GetCount(), 0);
}

TEST_F(NumberingCommands, TheSidePanelsFloorNoticeAndTheListSelection) {
    // Both messages carry the same code and differ only in their sender. The one sent in the name
    // of the form's parent requests a find; the one without a sender is ignored.
    NMHDR header{};
    header.hwndFrom = editor.pane.Hwnd();
    header.code = BeamSNOForm::kFloorChangedNotice;
    SendMessageW(Form().Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    header.hwndFrom = nullptr;
    SendMessageW(Form().Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    ASSERT_EQ(document.started.size(), 1u) << "only the notice from the form's parent";
    EXPECT_EQ(document.started[0], &FindBeams);

    Beam(L"KL1(1) 300x700", 0, 0);
    Beam(L"KL2(1) 300x700", 0, 3000);
    FindBeams();
    ASSERT_EQ(Form().foundBeams.size(), 2u);
    Form().beamList.SetSelectedIndex(1);
    // The event is raised by hand, with the new index packed into its pointer argument. The two
    // calls together must centre the view once.
    Form().beamList.SelectedIndexChanged.Fire(&Form().beamList, reinterpret_cast<void*>(std::intptr_t{1}));
    ASSERT_EQ(editor.centred.size(), 1u);
    EXPECT_EQ(editor.centred[0].x, Form().foundBeams[1].annotationPoint.x);
    EXPECT_EQ(editor.centred[0].y, Form().foundBeams[1].annotationPoint.y);
}

// Other tests build on these values: the row of three beams is numbered without setting a pattern,
// a type or an order.
TEST_F(NumberingCommands, TheFormStartsWithItsDefaults) {
    wchar_t caption[32] = {};
    Form().GetText(caption, 32);
    EXPECT_STREQ(caption, L"梁编号");
    EXPECT_EQ(PatternBox(), L"<1+#>");
    EXPECT_EQ(Form().typeCombo.GetSelectedIndex(), 0);
    EXPECT_EQ(Form().orderCombo.GetSelectedIndex(), 0);
}

TEST_F(NumberingCommands, AWindowMadeAgainStartsFromTheDefaultPatternAndListsTheFloor) {
    SetPattern(L"Q7+");
    // Only the window goes; the form object stays and reports no handle until it is shown again.
    // The typed "Q7+" lived in the window and is lost with it.
    DestroyWindow(Form().Hwnd());
    ASSERT_EQ(Form().Hwnd(), nullptr);
    editor.ShowPanel(ModuleBeamSNOForm());
    ASSERT_NE(Form().Hwnd(), nullptr);
    EXPECT_EQ(PatternBox(), L"<1+#>");
    // SetUp cleared the request made by the first window, so this one comes from the second.
    ASSERT_EQ(document.started.size(), 1u) << "one find for the new window";
    EXPECT_EQ(document.started[0], &FindBeams);
}

} // namespace
} // namespace korvath
