// The cap editor window on a display of its own, with the host's OpenGL renderer on its
// canvas, driven as the user drives it: the cap placed from the placement panel's 放置 button,
// the editor opened by a double click on the column with Ctrl held, a bar picked and the
// Delete key pressed on the canvas, the tool bar's undo clicked, and the window closed; the
// closing question answered, the write-back looked at in the host's database, and one undo of
// the host taking it back. With CAP_EDITOR_SCREENSHOT naming a PNG file the screen is saved
// there while the editor shows, for a person to look at (CAP_EDITOR_MAIN_BAR_SCREENSHOT after
// a main bar is drawn, CAP_EDITOR_HOOP_SCREENSHOT during a sloped hoop's preview).
#include "plugins/pellimor/caps/editor/form_zhu_mao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/caps/cap_placement_parameters.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/caps/editor/open_cap_editor.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"
#include "plugins/pellimor/caps/window/form_fz_zm.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/undo_stack.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

// The column's edit action reaches the editors handed over as the module does.
[[maybe_unused]] const bool formZhuMaoTestEditorsRegistered = (RegisterColumnEditors(), true);

using sys::QuickDraw;

// Handles what is already queued and returns without waiting. The limit of 10000 keeps a window
// that posts to itself without end from hanging the test.
void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Tests the condition after handling messages and gives up after 15 seconds with false, so callers
// assert on the result. It must keep pumping while it waits: the command thread hands its changes
// to this thread and could not finish if this thread slept.
bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > 15000) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Pumps for a fixed 200 ms, for effects that offer no condition to wait on, such as a drawn frame
// or a prompt the command thread has just reached.
void Settle() {
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < 200) {
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Takes screen coordinates. The messages are handled after each step, so the window has seen the
// cursor arrive before the button goes down, and the press before the release.
void ClickAt(POINT p) {
    PlatformInjectMouseMove(p.x, p.y, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
}

// The box is in the window's client coordinates, as tool bar item bounds are; the result is what
// ClickAt expects.
POINT CentreOnScreen(HWND window, const RECT& box) {
    POINT p{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    ClientToScreen(window, &p);
    return p;
}

POINT CentreOnScreen(HWND window) {
    RECT box{};
    GetClientRect(window, &box);
    return CentreOnScreen(window, box);
}

// The host's editor: the side panel embedded in a pane, the column picks answered from a
// script, and the modal dialog shown on the screen while the test acts as the user.
class HostEditor final : public korvath::testing::NullEditor {
public:
    ui::Form pane;
    // One entry for each selection the placement panel asks for, taken from the front.
    std::deque<std::vector<std::uint64_t>> picks;
    // What the user does while the editor shows. It runs inside ShowDialog, so the window and its
    // canvas exist for the whole call and are gone soon after.
    std::function<void(Form_ZhuMao&)> user;
    int dialogs = 0;

    void OpenPane() { pane.ShowModeless(nullptr); }
    // Embeds the panel in the pane, which must have a window by then. The 7 is merely a value to
    // recognise: PlaceCapFromThePanel checks that it comes back through ShowCapPlacement.
    LRESULT ShowPanel(ui::Control* form) override {
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 300, 620};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 7;
    }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t*,
                                          sys::PromptFilter) override {
        // With the script used up the selection is a default result with no objects, instead of
        // repeating the last pick.
        if (picks.empty()) return out = sys::PromptEntitysResult();
        out = sys::PromptEntitysResult(1, nullptr, 0, picks.front(), sys::Bound3d());
        picks.pop_front();
        return out;
    }
    // Stands in for a modal loop: the window is shown modeless, the user's script runs, and the
    // call returns when the script is over. The form lives on the stack of the function that
    // opened it, so its window has to be destroyed before this returns.
    LRESULT ShowDialog(ui::Control* control) override {
        // Counted before the type is looked at, so a dialog of another kind counts too; the test
        // without Ctrl relies on that.
        ++dialogs;
        auto* form = dynamic_cast<Form_ZhuMao*>(control);
        if (form == nullptr) return 0;
        form->ShowModeless(nullptr);
        // The script clicks and types on the canvas, so it must not start before the canvas is
        // attached to its window.
        PumpUntil([&] { return form->canvas.Window() != nullptr; });
        Settle();
        if (user) user(*form);
        // Whatever the user left open is closed without saving.
        if (form->Hwnd() != nullptr && IsWindow(form->Hwnd())) {
            // A script that stopped at a failed assertion may leave a command waiting at its
            // prompt, so the command is stopped before its window goes. DestroyWindow sends no
            // WM_CLOSE, so the closing question is not asked on this path.
            form->canvas.StopCommand();
            DestroyWindow(form->Hwnd());
            Pump();
        }
        return 0;
    }
};

class HostDocument final : public korvath::testing::NullDocument {
public:
    sys::InDatabase* database = nullptr;
    HostEditor* editor = nullptr;
    int undos = 0;
    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
    // Goes to the database's undo, which is separate from the canvas's own undo behind the tool
    // bar.
    bool Undo() override {
        ++undos;
        return database->Undo();
    }
    // Runs the command at once on the calling thread, so it has finished when this returns.
    void RunCommand(sys::CommandFunction function) override {
        if (function != nullptr) function();
    }
};

class HostApplication final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    HWND main = nullptr;
    sys::Document* GetDocument() override { return document; }
    HWND GetMainWindow() override { return main; }
    // The host's prompt line, written from the canvas's command thread.
    LRESULT ShowPrompt(const wchar_t* text) override {
        // The command thread appends here while the test may be reading, so both sides take the
        // lock. A null text is stored as an empty line.
        const std::lock_guard<std::mutex> lock(promptsLock);
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
    // Returns a copy made under the lock; a reference would let the reader walk the list while the
    // command thread adds to it.
    std::vector<std::wstring> Prompts() {
        const std::lock_guard<std::mutex> lock(promptsLock);
        return prompts;
    }

private:
    std::mutex promptsLock;
    std::vector<std::wstring> prompts;
};

// The closing question, answered from a script and counted.
std::deque<int> answers;
// Counts each question, scripted or not, so a test can show that closing asked nothing.
int asked = 0;
// Replaces the message box, which would block the test. The wording and the buttons are checked at
// each question, so the tests that close after an edit cover them as well.
int Answer(HWND, const wchar_t* text, const wchar_t* caption, UINT type) {
    ++asked;
    EXPECT_STREQ(text, L"保存修改？");
    EXPECT_STREQ(caption, L"柱帽");
    EXPECT_EQ(type, static_cast<UINT>(MB_YESNOCANCEL));
    // Without a script the answer is No, so a test that is not about saving can close its edited
    // window and leave the cap as it was.
    if (answers.empty()) return IDNO;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

// Puts one square column into an in-memory database and makes the test's editor, document and
// application the host. A test then places the cap from the panel, sets editor.user to the user's
// actions, and opens the editor with CtrlDoubleClickTheColumn, which returns after the window has
// closed. What was saved is read back from the database.
class CapEditorOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &sys::RendererAnsweringProc;  // the host's main window, for the canvas
        wc.lpszClassName = L"CapEditorMain";
        RegisterClassW(&wc);
        // The size matters: the editor takes its first size from this window, 600 by 490 out of
        // 1000 by 700.
        host.main = CreateWindowExW(0, L"CapEditorMain", L"main", WS_POPUP, 0, 0, 1000, 700, nullptr, nullptr,
                                    nullptr, nullptr);
        ASSERT_NE(host.main, nullptr);
        before = sys::AppInstance();
        document.database = &database;
        document.editor = &editor;
        host.document = &document;
        sys::SetAppInstance(&host);
        previousMessages = Form_ZhuMao::Messages();
        Form_ZhuMao::Messages() = &Answer;
        answers.clear();
        asked = 0;
        // The size is remembered across windows, so it is put back to unknown here; otherwise a
        // test would open at the size an earlier one left.
        capEditorWidth = capEditorHeight = -1;
        CurrentCapPlacementParameters().SetKind(SingleSlope);

        sys::Transaction* transaction = database.BeginTransaction();
        auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
        CZhuGouJian column;
        // A 600 by 600 section with its corner at the origin. The points clicked in the tests
        // follow from it: (300,300) is inside the column and (850,300) on the cap's right-hand
        // face.
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        column.section.name = L"KZ1";
        columnId = transaction->AddObject(&column);
        floor->AppendEntity(dynamic_cast<CZhuGouJian*>(transaction->GetObject(columnId, true)));
        transaction->Commit();
        // Drops the record of building the column, so the undo counts in the tests cover just what
        // follows.
        database.ClearUndo();
    }
    void TearDown() override {
        // Comes first, while the test's application, document and editor are still in place; they
        // are taken away right after.
        DestroyCapPlacement();
        Form_ZhuMao::Messages() = previousMessages;
        sys::SetAppInstance(before);
        if (host.main != nullptr) DestroyWindow(host.main);
        // A failed assertion while Ctrl is down would otherwise leave the key held for the next
        // test.
        PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
        Pump();
    }

    // Looks the column up again at each call, so a test sees what is stored now, after a save or
    // an undo, and should not hold the reference across either.
    CZhuGouJian& Column() { return *dynamic_cast<CZhuGouJian*>(database.GetObject(columnId)); }

    // The placement panel's 放置 clicked with the column picked; the cap gets its bars as the
    // column's calculation gives them.
    void PlaceCapFromThePanel() {
        // The pane comes first because ShowPanel embeds the placement panel in its window.
        editor.OpenPane();
        ASSERT_EQ(ShowCapPlacement(), 7);
        Form_FZ_ZM& panel = *CapPlacementForm();
        Settle();
        // Queued before the click, since the placement asks for its columns while the click is
        // being handled.
        editor.picks.push_back({columnId});
        ClickAt(CentreOnScreen(panel.place.Hwnd()));
        ASSERT_TRUE(PumpUntil([&] { return Column().HasCap(); })) << "the 放置 button placed no cap";
        sys::Transaction* transaction = database.BeginTransaction();
        auto* column = dynamic_cast<CZhuGouJian*>(transaction->GetObject(columnId, true));
        // The bars are calculated in a transaction of their own. Clearing the undo records
        // afterwards leaves a cap with bars and a count of 0, so a save by the editor shows as
        // exactly one record.
        column->cap.GenerateRebar(transaction);
        transaction->Commit();
        database.ClearUndo();
    }

    // The host's double click on the column, with Ctrl held down on the keyboard: as the
    // host's view does, the editor is opened on a serialised copy of the stored column, so
    // what the editor saves reaches the model through the ids alone.
    void CtrlDoubleClickTheColumn() {
        // The injected key goes to the window with the focus, so one of this thread's windows must
        // have it.
        SetActiveWindow(editor.pane.Hwnd());
        SetFocus(editor.pane.Hwnd());
        Pump();
        PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
        // GetKeyState follows the messages this thread has handled, and the column's edit action
        // reads it. Opening before the key has arrived would take the path without Ctrl.
        ASSERT_TRUE(PumpUntil([] { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; })) << "Ctrl did not arrive";
        std::unique_ptr<sys::HandledObject> copy(sys::CloneBySerialising(&Column(), nullptr));
        ASSERT_NE(dynamic_cast<CZhuGouJian*>(copy.get()), nullptr);
        // Returns after the user's script has run and the window is closed, so Ctrl is down for
        // the whole script and is released only afterwards.
        static_cast<CZhuGouJian*>(copy.get())->OpenEditor();
        PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
        PumpUntil([] { return (GetKeyState(VK_CONTROL) & 0x8000) == 0; });
    }

    static int Counted(const Form_ZhuMao& form) { return form.canvas.EditCounter(); }

    static ZhuMao_Shape* FirstShapeOfKind(Form_ZhuMao& form, int kind) {
        // Walks the canvas in its own order and gives null when no shape of the kind is left. A
        // test that looks for a newly drawn shape this way finds it only if no older one of its
        // kind comes before it.
        for (auto it = form.canvas.ShapesBegin(); it.NotEqual(form.canvas.ShapesEnd()); it.Next())
            if (auto* s = dynamic_cast<ZhuMao_Shape*>(it.Shape()); s != nullptr && s->Kind() == kind) return s;
        return nullptr;
    }

    // The user's pick of one shape on the canvas: it becomes the canvas's selection.
    static void Select(Form_ZhuMao& form, QuickDraw::IShape* shape) {
        // The flag on the entry, the selection list and userSelection describe the same pick and
        // are set together. The list holds plain pointers to entries that the canvas owns.
        for (auto& entry : form.canvas.shapes) {
            if (entry->shape != shape) continue;
            entry->flags |= QuickDraw::kSelected;
            form.canvas.selection.push_back(entry.get());
            form.canvas.userSelection = true;
        }
    }

    // A picked bar and the Delete key on the canvas.
    static void DeleteABar(Form_ZhuMao& form, int kind) {
        ZhuMao_Shape* bar = FirstShapeOfKind(form, kind);
        ASSERT_NE(bar, nullptr);
        Select(form, bar);
        // The Delete key is taken by the canvas's host window, so that window needs the focus,
        // which may still be elsewhere after a click on the tool bar.
        SetFocus(form.canvasHost.Hwnd());
        Pump();
        const int before = Counted(form);
        PlatformInjectKey(VK_DELETE, TRUE, 0, 0);
        PlatformInjectKey(VK_DELETE, FALSE, 0, 0);
        // Waits for both signs. The counter moves inside the handed-over change, while the command
        // itself is still running, and a tool button clicked at that moment would meet an
        // unfinished command.
        ASSERT_TRUE(PumpUntil([&] { return Counted(form) == before + 1 && !form.canvas.CommandRunning(); }))
            << "the Delete key deleted nothing";
    }

    static void ClickToolButton(Form_ZhuMao& form, std::size_t index) {
        // This assertion leaves just this helper; the calling script goes on, and its own check of
        // the result then fails.
        ASSERT_LT(index, form.toolBar.Items().size());
        ClickAt(CentreOnScreen(form.toolBar.Hwnd(), form.toolBar.Items()[index]->Bounds()));
        Settle();
    }

    static void Close(Form_ZhuMao& form) {
        // Sent, not posted: the closing question has been asked and answered when this returns, so
        // the answers must be queued beforehand.
        SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
        Pump();
    }

    // Counts what the canvas's iteration shows. A deleted bar drops out of the count and is in it
    // again after an undo.
    static int LiveShapes(const Form_ZhuMao& form, int kind) {
        int n = 0;
        for (auto it = form.canvas.ShapesBegin(); it.NotEqual(form.canvas.ShapesEnd()); it.Next())
            if (auto* s = dynamic_cast<ZhuMao_Shape*>(it.Shape()); s != nullptr && s->Kind() == kind) ++n;
        return n;
    }

    // Adds up the single bars inside the stored radial pieces, as one piece can hold several. The
    // canvas shows one shape per bar, which is why this number is compared with LiveShapes and not
    // with the number of ids. Erased pieces and ids that lead nowhere are left out.
    int StoredRadialBars() {
        int n = 0;
        for (std::uint64_t id : Column().cap.rebarIds)
            if (auto* bar = dynamic_cast<CZM_XieJin*>(database.GetObject(id)); bar != nullptr && !bar->IsErased())
                n += static_cast<int>(bar->bars.size());
        return n;
    }

    sys::InDatabase database{nullptr};
    HostEditor editor;
    HostDocument document;
    HostApplication host;
    sys::Application* before = nullptr;
    Form_ZhuMao::MessageFunction previousMessages = nullptr;
    std::uint64_t columnId = 0;
};

TEST_F(CapEditorOnScreen, OpeningAndClosingUntouchedAsksNothingAndChangesNothing) {
    PlaceCapFromThePanel();
    const std::vector<std::uint64_t> bars = Column().cap.rebarIds;
    ASSERT_FALSE(bars.empty()) << "the placed cap's calculation gave bars";
    editor.user = [&](Form_ZhuMao& form) {
        wchar_t caption[32] = {};
        GetWindowTextW(form.Hwnd(), caption, 32);
        EXPECT_STREQ(caption, L"柱帽编辑");
        // The other tests press buttons by their position in this list, so a button added or moved
        // changes their indices as well.
        EXPECT_EQ(form.toolBar.Items().size(), 14u);
        EXPECT_NE(FirstShapeOfKind(form, ZhuMao_Shape::kData), nullptr) << "the data shape";
        EXPECT_GT(LiveShapes(form, ZhuMao_Shape::kRadialBar), 0);
        EXPECT_NE(form.statusBar, nullptr);
        if (const char* path = std::getenv("CAP_EDITOR_SCREENSHOT")) {
            form.canvas.ZoomExtents();
            form.canvas.Redraw();
            Settle();
            // Runs the import program on the whole screen; it has to be installed only when the
            // variable is set.
            const std::string command = std::string("import -window root ") + path;
            EXPECT_EQ(std::system(command.c_str()), 0);
        }
        Close(form);
        EXPECT_FALSE(IsWindow(form.Hwnd()));
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(editor.dialogs, 1) << "Ctrl with a double click opens the cap's editor";
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Column().cap.rebarIds, bars);
    // The undo records were cleared after the cap got its bars, so even an empty transaction of
    // the editor would show here.
    EXPECT_EQ(database.UndoRecords().Count(), 0);
}

TEST_F(CapEditorOnScreen, ADoubleClickWithoutCtrlOpensNoEditor) {
    PlaceCapFromThePanel();
    // Called on the stored column itself with Ctrl up. The path for the column's own bars ends at
    // one of its guards, since SetUp gives the column an outline and a name but no bars.
    Column().OpenEditor();
    EXPECT_EQ(editor.dialogs, 0);
}

TEST_F(CapEditorOnScreen, OneEditAndOneUndoCloseWithoutAQuestionAndYesAfterAnEditReplacesTheBars) {
    PlaceCapFromThePanel();
    const std::vector<std::uint64_t> oldBars = Column().cap.rebarIds;
    const int radials = StoredRadialBars();
    // At least two, so that a bar is left on the canvas after one is deleted.
    ASSERT_GT(radials, 1);

    editor.user = [&](Form_ZhuMao& form) {
        DeleteABar(form, ZhuMao_Shape::kRadialBar);
        EXPECT_EQ(Counted(form), 1);
        // The counter goes 1, 0, 1, 0 through delete, undo, redo and undo. Undo has to lower it
        // again, because closing asks only when it is not zero.
        ClickToolButton(form, 0); // undo
        EXPECT_EQ(Counted(form), 0);
        EXPECT_EQ(LiveShapes(form, ZhuMao_Shape::kRadialBar), radials) << "the bar is back";
        ClickToolButton(form, 1); // redo
        EXPECT_EQ(Counted(form), 1);
        EXPECT_EQ(LiveShapes(form, ZhuMao_Shape::kRadialBar), radials - 1) << "deleted again";
        ClickToolButton(form, 0);
        EXPECT_EQ(Counted(form), 0);
        Close(form);
        EXPECT_FALSE(IsWindow(form.Hwnd()));
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(asked, 0) << "one edit and one undo leave nothing unsaved";
    EXPECT_EQ(Column().cap.rebarIds, oldBars);

    // Again: one bar deleted, the window closed, Yes.
    const ZhuMao_Data parameters = Column().cap.data;
    // One answer is queued for one expected question; the count of questions is checked after the
    // window has closed.
    answers = {IDYES};
    editor.user = [&](Form_ZhuMao& form) {
        DeleteABar(form, ZhuMao_Shape::kRadialBar);
        // The parameters edited through the data shape's text as well.
        ZhuMao_Shape* data = FirstShapeOfKind(form, ZhuMao_Shape::kData);
        // Text 3 of the data shape is the slope height, as the saved 450 shows below. The change
        // counts as an edit like the deletion before it.
        data->SetText(3, L"450", 3, &form.canvas);
        EXPECT_EQ(Counted(form), 2);
        // And the outline reshaped by hand: the data shape picked, its corner grip clicked
        // and dropped inside the cap with a second click.
        ZhuMao_Quick& canvas = form.canvas;
        // With snapping on, a click near a bar or a corner could jump to it, and the dropped point
        // would not be the one clicked.
        canvas.snapEnabled = false;
        canvas.ZoomExtents();
        Select(form, data);
        canvas.GetGrip(data);
        canvas.Redraw();
        Settle();
        auto clickWorld = [&](double x, double y) {
            POINT p = canvas.WorldToScreen({x, y});
            ClientToScreen(canvas.Window(), &p);
            ClickAt(p);
            Settle();
        };
        // The column ends at 600 and the cap's outer outline reaches 500 further, so its corner is
        // at (1100,1100).
        clickWorld(1100, 1100); // the outer outline's corner
        ASSERT_NE(canvas.draggedGrip, nullptr) << "the corner grip was not taken";
        clickWorld(900, 900);
        // The third edit, after the deleted bar and the changed text; three kinds of change then
        // go into one save.
        ASSERT_TRUE(PumpUntil([&] { return Counted(form) == 3; })) << "the grip drop changed nothing";
        EXPECT_TRUE(static_cast<ZhuMao_CeShi_FuShi_Shape*>(data)->outlineCut);
        Close(form);
        EXPECT_FALSE(IsWindow(form.Hwnd()));
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(StoredRadialBars(), radials - 1) << "the deleted bar is gone from the cap";
    EXPECT_EQ(Column().cap.data.slopeHeight, 450);
    bool reshaped = false;
    // World points are clicked through whole screen pixels, so the stored corner is close to
    // (900,900) but not exact; 20 covers that rounding.
    for (const sys::PolyVertex& v : Column().cap.cutOutline)
        reshaped = reshaped || (v.point - sys::Point2d(900, 900)).Length() < 20; // a pixel or two off
    EXPECT_TRUE(reshaped) << "the hand-drawn outline is the cap's cut outline";
    // Saving replaces the bars by new objects, so the ids differ even for the bars nobody touched.
    // The old objects must be gone or marked erased.
    EXPECT_NE(Column().cap.rebarIds, oldBars);
    for (std::uint64_t id : oldBars)
        EXPECT_TRUE(database.GetObject(id) == nullptr || database.GetObject(id)->IsErased());
    // The bars, the parameters and the outline are saved together, which is what lets the single
    // undo below restore the three at once.
    EXPECT_EQ(database.UndoRecords().Count(), 1) << "one transaction";

    // One undo of the host brings back the bars, the parameters and the outline.
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(Column().cap.rebarIds, oldBars);
    EXPECT_TRUE(Column().cap.data.Equals(parameters));
    EXPECT_TRUE(Column().cap.cutOutline.empty());
    EXPECT_EQ(StoredRadialBars(), radials);
}

TEST_F(CapEditorOnScreen, CancelKeepsTheEditsAndAsksAgainAndNoLeavesTheCapAsItWas) {
    PlaceCapFromThePanel();
    const std::vector<std::uint64_t> oldBars = Column().cap.rebarIds;
    const ZhuMao_Data parameters = Column().cap.data;
    // Taken in order: the first close is cancelled and the second is answered No.
    answers = {IDCANCEL, IDNO};
    editor.user = [&](Form_ZhuMao& form) {
        DeleteABar(form, ZhuMao_Shape::kRadialBar);
        Close(form);
        // Asserted, since the rest of the script would otherwise use a window that no longer
        // exists.
        ASSERT_TRUE(IsWindow(form.Hwnd())) << "Cancel keeps the window open";
        EXPECT_EQ(Counted(form), 1) << "with its edits";
        EXPECT_EQ(asked, 1);
        Close(form);
        EXPECT_EQ(asked, 2) << "closing again asks again";
        EXPECT_FALSE(IsWindow(form.Hwnd()));
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(Column().cap.rebarIds, oldBars);
    EXPECT_TRUE(Column().cap.data.Equals(parameters));
    EXPECT_EQ(database.UndoRecords().Count(), 0);
}

TEST_F(CapEditorOnScreen, TheDeleteKeyLeavesTheDataShapeAndTheNextWindowOpensAtTheLastSize) {
    PlaceCapFromThePanel();
    editor.user = [&](Form_ZhuMao& form) {
        RECT box{};
        GetWindowRect(form.Hwnd(), &box);
        // The main window is 1000 by 700, so 0.6 and 0.7 of it are 600 and 490.
        EXPECT_EQ(box.right - box.left, 600) << "0.6 of the main window's width";
        EXPECT_EQ(box.bottom - box.top, 490) << "0.7 of its height";
        Select(form, FirstShapeOfKind(form, ZhuMao_Shape::kData));
        SetFocus(form.canvasHost.Hwnd());
        PlatformInjectKey(VK_DELETE, TRUE, 0, 0);
        PlatformInjectKey(VK_DELETE, FALSE, 0, 0);
        Settle();
        // The key may still have started the delete command, which finds no bar in the selection.
        // Its end is awaited so that the counter read next is final.
        PumpUntil([&] { return !form.canvas.CommandRunning(); });
        EXPECT_EQ(Counted(form), 0) << "the data shape is not deleted";
        EXPECT_NE(FirstShapeOfKind(form, ZhuMao_Shape::kData), nullptr);
        // Resized from outside, as by dragging the border; the second window must open at 700 by
        // 500 and not at 600 by 490 again.
        SetWindowPos(form.Hwnd(), nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        Pump();
        Close(form);
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(asked, 0);
    editor.user = [&](Form_ZhuMao& form) {
        RECT box{};
        GetWindowRect(form.Hwnd(), &box);
        EXPECT_EQ(box.right - box.left, 700) << "the size the last window closed with";
        EXPECT_EQ(box.bottom - box.top, 500);
        Close(form);
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(editor.dialogs, 2);
}

TEST_F(CapEditorOnScreen, TheMainBarButtonDrawsARowFromFourClicksOnTheCanvasAndYesSavesIt) {
    PlaceCapFromThePanel();
    const std::size_t before = Column().cap.rebarIds.size();
    answers = {IDYES};
    editor.user = [&](Form_ZhuMao& form) {
        ZhuMao_Quick& canvas = form.canvas;
        canvas.snapEnabled = false;
        canvas.ZoomExtents();
        canvas.Redraw();
        Settle();
        // Taken before the button is pressed; the test wants exactly one more main bar, however
        // many the calculation gave.
        const int shapes = LiveShapes(form, ZhuMao_Shape::kMainBar);
        ClickToolButton(form, 3); // 主筋
        ASSERT_TRUE(canvas.CommandRunning());
        auto click = [&](double x, double y) {
            POINT p = canvas.WorldToScreen({x, y});
            ClientToScreen(canvas.Window(), &p);
            ClickAt(p);
            Settle();
        };
        click(-300, 300);  // the bar's start
        click(900, 300);   // its end
        click(300, 200);   // the arrangement's start
        click(300, -200);  // its end
        ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); })) << "the command still waits";
        ASSERT_EQ(LiveShapes(form, ZhuMao_Shape::kMainBar), shapes + 1);
        EXPECT_EQ(Counted(form), 1);
        auto* row = static_cast<ZhuMao_Sp_Shape*>(FirstShapeOfKind(form, ZhuMao_Shape::kMainBar));
        ASSERT_EQ(row->bar.rows.size(), 1u);
        // From x = -300 to 900 is 1200. Both ends come from clicks on whole pixels, so 30 is
        // allowed for.
        EXPECT_NEAR((row->bar.rows[0].end - row->bar.rows[0].start).Length(), 1200, 30);
        // The bar runs towards +x, so its left is +y. The arrangement goes from y = 200 down to
        // -200, against that side, and its length is stored as negative.
        EXPECT_LT(row->bar.rows[0].spread, 0) << "laid out against the row's left";
        EXPECT_EQ(row->bar.name, L"X向");
        if (const char* path = std::getenv("CAP_EDITOR_MAIN_BAR_SCREENSHOT")) {
            canvas.Redraw();
            Settle();
            const std::string command = std::string("import -window root ") + path;
            EXPECT_EQ(std::system(command.c_str()), 0);
        }
        Close(form);
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(asked, 1);
    // The old bars are replaced by as many new ones, so the row drawn by hand is the single
    // addition to the number of ids.
    ASSERT_EQ(Column().cap.rebarIds.size(), before + 1) << "the new main bar is the cap's first bar";
    EXPECT_NE(dynamic_cast<CZM_SpJin*>(database.GetObject(Column().cap.rebarIds.front())), nullptr);
}

TEST_F(CapEditorOnScreen, TheCutButtonCutsTheRadialBarsAcrossItsLineAndOneUndoBringsThemBack) {
    PlaceCapFromThePanel();
    editor.user = [&](Form_ZhuMao& form) {
        ZhuMao_Quick& canvas = form.canvas;
        canvas.snapEnabled = false;
        canvas.ZoomExtents();
        canvas.Redraw();
        Settle();
        // Lists the points of the radial bars in canvas order, so that the lists before and after
        // can be compared item by item. That works because a cut changes points in place and does
        // not reorder the shapes.
        auto ends = [&] {
            std::vector<sys::Point3d> out;
            for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
                if (auto* r = dynamic_cast<ZhuMao_XieJin_Shape*>(it.Shape()))
                    for (const auto& bar : r->bar.bars) out.insert(out.end(), bar.begin(), bar.end());
            return out;
        };
        const std::vector<sys::Point3d> before = ends();
        ClickToolButton(form, 11); // 切割
        ASSERT_TRUE(canvas.CommandRunning());
        auto click = [&](double x, double y) {
            POINT p = canvas.WorldToScreen({x, y});
            ClientToScreen(canvas.Window(), &p);
            ClickAt(p);
            Settle();
        };
        click(900, -400);  // the cut line's start
        click(900, 1000);  // its end, across the cap's right-hand face
        click(0, 300);     // the side kept
        ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); }));
        EXPECT_EQ(Counted(form), 1);
        const std::vector<sys::Point3d> after = ends();
        // The bars keep their number of points: a cut moves an end onto the line instead of
        // removing it.
        ASSERT_EQ(after.size(), before.size());
        int moved = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Exact comparison is meant: a bar the line does not cross must keep its very
            // coordinates, so every difference counts as a moved end.
            const bool same = after[i].x == before[i].x && after[i].y == before[i].y;
            if (!same) {
                ++moved;
                // The kept point (0,300) lies left of the line x = 900, so a moved end may reach
                // 900 but not pass it.
                EXPECT_LE(after[i].x, 900 + 1e-6) << "a cut end stays on the kept side";
            }
        }
        EXPECT_GT(moved, 0) << "the bars of the side faces lose their far part";
        ClickToolButton(form, 0); // undo
        EXPECT_EQ(Counted(form), 0);
        const std::vector<sys::Point3d> back = ends();
        ASSERT_EQ(back.size(), before.size());
        // Compared exactly, as undo must bring back the old coordinates and not calculate them
        // anew.
        for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].x, before[i].x);
        Close(form);
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(asked, 0);
}

// Either hook button: a text typed and Enter, a radial bar clicked and the right button give
// the picked bar that end's text; Esc ends the loop.
struct HookButton {
    std::size_t index;
    const wchar_t* typed;
    // A pointer to the member, so the same steps can check topHook for one button and bottomHook
    // for the other.
    std::wstring CZM_XieJin::*end;
};

void GiveATypedHookText(Form_ZhuMao& form, const HookButton& button) {
    ZhuMao_Quick& canvas = form.canvas;
    canvas.ZoomExtents();
    canvas.Redraw();
    Settle();
    const int before = form.canvas.EditCounter();
    ASSERT_LT(button.index, form.toolBar.Items().size());
    // Clicks the item directly: the fixture's ClickToolButton is protected and out of reach for a
    // free function.
    ClickAt(CentreOnScreen(form.toolBar.Hwnd(), form.toolBar.Items()[button.index]->Bounds()));
    Settle();
    ASSERT_TRUE(canvas.CommandRunning());
    SetFocus(canvas.Window());
    Pump();
    for (wchar_t ch : std::wstring(button.typed)) {
        PlatformInjectChar(ch, 0);
        Pump();
    }
    PlatformInjectKey(VK_RETURN, TRUE, L'\r', 0);
    PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
    Settle();
    // A radial bar of the right-hand face, picked at its middle.
    ZhuMao_XieJin_Shape* picked = nullptr;
    // Takes the last bar that starts beyond x = 1000 and within 200 of y = 300. That is near the
    // outer edge and about half way up the right-hand face, so its middle is well away from the
    // column and the corners.
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next()) {
        auto* r = dynamic_cast<ZhuMao_XieJin_Shape*>(it.Shape());
        if (r == nullptr || r->bar.bars.empty()) continue;
        const auto& b = r->bar.bars.front();
        if (b.front().x > 1000 && std::fabs(b.front().y - 300) < 200) picked = r;
    }
    ASSERT_NE(picked, nullptr);
    const auto& b = picked->bar.bars.front();
    // The middle between the bar's first and last point in plan, away from the ends where
    // neighbouring bars come close.
    POINT p = canvas.WorldToScreen({(b.front().x + b.back().x) / 2, (b.front().y + b.back().y) / 2});
    ClientToScreen(canvas.Window(), &p);
    ClickAt(p);
    Settle();
    // The pick ends with the right button, as a selection does.
    PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
    Pump();
    PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
    // The counter moves inside the change, so once it reads one more, the picked bar has its text.
    // The command is not over then: it asks for the next bars.
    ASSERT_TRUE(PumpUntil([&] { return form.canvas.EditCounter() == before + 1; }))
        << "no radial bar was given the text";
    EXPECT_EQ(picked->bar.*button.end, button.typed);
    // The loop ends at an answer that is neither a text nor a pick, which Esc gives.
    PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
    PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); })) << "Esc ends the loop";
}

TEST_F(CapEditorOnScreen, EachHookButtonTakesATypedTextAndGivesItToThatEndOfThePickedRadialBar) {
    PlaceCapFromThePanel();
    editor.user = [&](Form_ZhuMao& form) {
        // Neither 12d nor 20d is the text the buttons start with (15d and Lae), so a bar that
        // shows one of them got it from the typing.
        const HookButton top{8, L"12d", &CZM_XieJin::topHook};       // 放射筋上弯钩
        const HookButton bottom{9, L"20d", &CZM_XieJin::bottomHook}; // 放射筋下弯钩
        GiveATypedHookText(form, top);
        GiveATypedHookText(form, bottom);
        EXPECT_EQ(Counted(form), 2);
        int topGiven = 0, bottomGiven = 0;
        for (auto it = form.canvas.ShapesBegin(); it.NotEqual(form.canvas.ShapesEnd()); it.Next())
            if (auto* r = dynamic_cast<ZhuMao_XieJin_Shape*>(it.Shape())) {
                topGiven += r->bar.topHook == L"12d" ? 1 : 0;
                bottomGiven += r->bar.bottomHook == L"20d" ? 1 : 0;
            }
        EXPECT_GE(topGiven, 1);
        EXPECT_GE(bottomGiven, 1);
        Close(form);
    };
    CtrlDoubleClickTheColumn();
    // Two edits are unsaved, so the question comes once; with no answer queued it is answered No.
    EXPECT_EQ(asked, 1);
}

TEST_F(CapEditorOnScreen, TheMeasureButtonTakesThreePointsAndChangesNothing) {
    PlaceCapFromThePanel();
    editor.user = [&](Form_ZhuMao& form) {
        ZhuMao_Quick& canvas = form.canvas;
        canvas.snapEnabled = false;
        canvas.ZoomExtents();
        canvas.Redraw();
        Settle();
        const std::size_t shapes = canvas.shapes.size();
        ClickToolButton(form, 13); // the measure picture
        ASSERT_TRUE(canvas.CommandRunning());
        auto click = [&](double x, double y) {
            POINT p = canvas.WorldToScreen({x, y});
            ClientToScreen(canvas.Window(), &p);
            ClickAt(p);
            Settle();
        };
        click(0, -200);
        click(600, -200);
        // The command thread sets the jig when it reaches the third prompt, so the test waits for
        // it. Clicking earlier could land between two prompts and be lost.
        EXPECT_TRUE(PumpUntil([&] { return canvas.jig.load() != nullptr; }))
            << "the third point is asked with the dimension's preview";
        click(600, -400);
        ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); }));
        // The jig belongs to the command, so the canvas must have let go of it once the command
        // has ended.
        EXPECT_EQ(canvas.jig.load(), nullptr);
        EXPECT_EQ(Counted(form), 0) << "measuring is no edit";
        EXPECT_EQ(canvas.shapes.size(), shapes);
        Close(form);
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(asked, 0);
}

// A text typed on the canvas and Enter, as the user types at a prompt.
void TypeOnCanvas(ZhuMao_Quick& canvas, const std::wstring& text) {
    // Characters go to the window with the focus, and the click on the tool button before may have
    // left it elsewhere.
    SetFocus(canvas.Window());
    Pump();
    for (wchar_t ch : text) {
        PlatformInjectChar(ch, 0);
        Pump();
    }
    PlatformInjectKey(VK_RETURN, TRUE, L'\r', 0);
    PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
    Settle();
}

// The cap editor's commands read no coordinates. A typed "x,y" at the cut's first point or at
// the measure's ends the command; at the main bar's end two runs of digits "a,b" reach a behind
// the start and b ahead of it towards the cursor, at the spread's end the number at the text's
// start runs towards the cursor, and a text at the spread's start asks again; at the radial bars'
// face a typed notation is the bars' for this run. Nothing is said.
TEST_F(CapEditorOnScreen, TypedTextsAreTheCommandsAnswersAndNeverPoints) {
    PlaceCapFromThePanel();
    answers = {IDNO};
    editor.user = [&](Form_ZhuMao& form) {
        ZhuMao_Quick& canvas = form.canvas;
        canvas.snapEnabled = false;
        canvas.ZoomExtents();
        canvas.Redraw();
        Settle();
        // Shared by the click and the move below, so both turn a world point into the same pixel.
        auto screen = [&](double x, double y) {
            POINT p = canvas.WorldToScreen({x, y});
            ClientToScreen(canvas.Window(), &p);
            return p;
        };
        auto click = [&](double x, double y) {
            ClickAt(screen(x, y));
            Settle();
        };
        // Moves without clicking: a typed length takes its direction from where the cursor is when
        // Enter is pressed.
        auto move = [&](double x, double y) {
            const POINT p = screen(x, y);
            PlatformInjectMouseMove(p.x, p.y, 0);
            Settle();
        };
        // Remembers how many prompts came before, so the check at the end reads only those of the
        // typed texts.
        const std::size_t heard = host.Prompts().size();

        // The cut and the measure end at a typed point.
        for (const std::size_t button : {std::size_t{11}, std::size_t{13}}) {
            const int counted = Counted(form);
            ClickToolButton(form, button);
            ASSERT_TRUE(canvas.CommandRunning());
            // The commands ask for a point and end at any other answer, so a text that looks like
            // coordinates stops them at the first prompt and the counter stays as it was.
            TypeOnCanvas(canvas, L"900,-400");
            ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); })) << button;
            EXPECT_EQ(Counted(form), counted) << button;
        }

        // The main bar: start picked, end "300,900" towards the cursor along +x, the spread's
        // start asked again after a text, its end 300 towards the cursor below.
        const int counted = Counted(form);
        ClickToolButton(form, 3);
        ASSERT_TRUE(canvas.CommandRunning());
        click(-300, 300);
        move(900, 300);
        TypeOnCanvas(canvas, L"300,900");
        // At this prompt a text gives no point and the same question comes again, so the click
        // that follows is still the spread's start.
        TypeOnCanvas(canvas, L"x");
        EXPECT_TRUE(canvas.CommandRunning()) << "the spread's start asked again";
        click(300, 200);
        move(300, -200);
        TypeOnCanvas(canvas, L"300mm");
        ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); }));
        EXPECT_EQ(Counted(form), counted + 1);
        auto* row = static_cast<ZhuMao_Sp_Shape*>(FirstShapeOfKind(form, ZhuMao_Shape::kMainBar));
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->bar.rows.size(), 1u);
        // The length is the sum of the two typed numbers, 300 + 900, whatever pixel the start was
        // clicked on; so the limit is far tighter than for a bar drawn by clicks.
        EXPECT_NEAR((row->bar.rows[0].end - row->bar.rows[0].start).Length(), 1200, 1e-6);
        // The 300 is exact along the direction to the cursor, but that direction runs between two
        // pixels and may lean slightly, hence the margin of 1. It is negative because the spread
        // goes below a bar that runs towards +x.
        EXPECT_NEAR(row->bar.rows[0].spread, -300, 1) << "laid out against the row's left";

        // The radial bars: 8C12 typed, then the face clicked.
        const int radials = LiveShapes(form, ZhuMao_Shape::kRadialBar);
        ClickToolButton(form, 5);
        ASSERT_TRUE(canvas.CommandRunning());
        TypeOnCanvas(canvas, L"8C12");
        click(850, 300);
        ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); }));
        // Eight from the typed text and not the cap's own count, which the next test expects when
        // nothing is typed.
        EXPECT_EQ(LiveShapes(form, ZhuMao_Shape::kRadialBar), radials + 8);

        const std::vector<std::wstring> lines = host.Prompts();
        for (std::size_t i = heard; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].find(L"不是"), std::wstring::npos) << ::testing::PrintToString(lines[i]);
        Close(form);
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(asked, 1);
}

TEST_F(CapEditorOnScreen, TheRadialBarButtonLaysTheCapsCountOfBarsOnTheClickedFace) {
    PlaceCapFromThePanel();
    answers = {IDNO};
    editor.user = [&](Form_ZhuMao& form) {
        ZhuMao_Quick& canvas = form.canvas;
        canvas.snapEnabled = false;
        canvas.ZoomExtents();
        canvas.Redraw();
        Settle();
        const int before = LiveShapes(form, ZhuMao_Shape::kRadialBar);
        ClickToolButton(form, 5); // 放射筋
        ASSERT_TRUE(canvas.CommandRunning());
        // Half way between the column's side at 600 and the outline at 1100, so the point is on
        // the face whatever pixel it rounds to.
        POINT p = canvas.WorldToScreen({850, 300}); // on the right-hand face
        ClientToScreen(canvas.Window(), &p);
        ClickAt(p);
        ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); }));
        EXPECT_EQ(Counted(form), 1);
        // The expected number is read from the stored cap, as the command starts from the same
        // notation.
        EXPECT_EQ(LiveShapes(form, ZhuMao_Shape::kRadialBar), before + Column().cap.data.radialBars.value)
            << "the cap's 10C12: ten bars";
        Close(form);
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(asked, 1);
}

TEST_F(CapEditorOnScreen, TheHoopButtonsTakeTheClickedOutlineUntilTheRightButton) {
    PlaceCapFromThePanel();
    editor.user = [&](Form_ZhuMao& form) {
        ZhuMao_Quick& canvas = form.canvas;
        canvas.snapEnabled = false;
        canvas.ZoomExtents();
        canvas.Redraw();
        Settle();
        auto click = [&](double x, double y) {
            POINT p = canvas.WorldToScreen({x, y});
            ClientToScreen(canvas.Window(), &p);
            ClickAt(p);
            Settle();
        };
        // Ends an outline. It does not settle, since each use is followed by a wait for the
        // command's end.
        auto rightClick = [&] {
            PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
            Pump();
            PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
        };
        const int panelHoops = LiveShapes(form, ZhuMao_Shape::kPanelHoop);
        ClickToolButton(form, 4); // 水平筋
        click(-300, -300);
        click(900, -300);
        click(900, 900);
        rightClick();
        ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); }));
        ASSERT_EQ(LiveShapes(form, ZhuMao_Shape::kPanelHoop), panelHoops + 1);
        const auto* hoop = static_cast<ZhuMao_SpGu_Shape*>(FirstShapeOfKind(form, ZhuMao_Shape::kPanelHoop));
        ASSERT_EQ(hoop->bar.outlines.size(), 1u);
        // The three clicked points are stored as they are; no closing point is added.
        EXPECT_EQ(hoop->bar.outlines[0].size(), 3u);
        EXPECT_EQ(hoop->bar.name, L"水平筋");
        // One level per hoop of the cap's panel, though just one outline was drawn.
        EXPECT_EQ(hoop->bar.layers.size(), static_cast<std::size_t>(Column().cap.data.panelHoops.count));

        // A sloped hoop begun off every face makes nothing; begun on a face, one 环.
        const int slopeHoops = LiveShapes(form, ZhuMao_Shape::kSlopeHoop);
        ClickToolButton(form, 6); // 倾角箍
        // The face is looked up at the first point, so the second one at (900,300) cannot make up
        // for it, although it is on the right-hand face.
        click(300, 300); // inside the column: no face
        click(900, 300);
        rightClick();
        ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); }));
        EXPECT_EQ(LiveShapes(form, ZhuMao_Shape::kSlopeHoop), slopeHoops);
        ClickToolButton(form, 6);
        click(850, 0);
        click(850, 600);
        if (const char* path = std::getenv("CAP_EDITOR_HOOP_SCREENSHOT")) {
            // Close up on the first point, the cursor near it: the hooked band's two ends.
            sys::Bound2d close({700, -150}, {1000, 150});
            canvas.renderer->Command(19, &close);
            canvas.Redraw();
            Settle();
            POINT p = canvas.WorldToScreen({950, 60});
            ClientToScreen(canvas.Window(), &p);
            PlatformInjectMouseMove(p.x, p.y, 0);
            Settle();
            const std::string command = std::string("import -window root ") + path;
            EXPECT_EQ(std::system(command.c_str()), 0);
        }
        rightClick();
        ASSERT_TRUE(PumpUntil([&] { return !canvas.CommandRunning(); }));
        EXPECT_EQ(LiveShapes(form, ZhuMao_Shape::kSlopeHoop), slopeHoops + 1);
        // The panel hoop and the second sloped hoop are the two edits.
        EXPECT_EQ(Counted(form), 2) << "the hoop off the faces counted nothing";
        Close(form);
    };
    CtrlDoubleClickTheColumn();
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace pellimor
