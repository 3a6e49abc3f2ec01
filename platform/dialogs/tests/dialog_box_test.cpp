// Dialogs from templates: layout in dialog units, the dialog procedure's results, modal runs
// (EndDialog, the disabled owner, WM_QUIT), template reading and dialog resources.
#include <functional>

#include "platform/dialogs/dialog_template.h"
#include "platform/dialogs/tests/dialog_test_support.h"

namespace dlgtest {
namespace {

using platform::dialogs::ReadDialogTemplate;

constexpr int kEditId = 100;
constexpr int kLabelId = 101;

// A dialog at (10, 20), 200 x 100 dialog units, "宋体" 9 points, with a label, an edit field
// and OK / Cancel.
DialogTemplateBuilder SampleTemplate(DWORD extraStyle = 0) {
    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | extraStyle, 0,
                            10, 20, 200, 100, L"样例");
    // Items are given as x, y, width and height, while the layout test lists edges: the edit field
    // at 50, 7 sized 120 x 12 ends at 170, 19. ReadsWhatTheBuilderWrites relies on this order,
    // with the edit field at index 1 and OK at index 2.
    t.AddItem(WS_CHILD | WS_VISIBLE, 7, 9, 40, 8, kLabelId, kStaticAtom, L"名称(&M):");
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 50, 7, 120, 12, kEditId, kEditAtom, L"abc");
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 86, 80, 50, 14, IDOK, kButtonAtom,
              L"确定");
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP, 143, 80, 50, 14, IDCANCEL, kButtonAtom, L"取消");
    return t;
}

// Handles nothing, so a dialog run with it has to be ended from outside.
INT_PTR CALLBACK NullProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

class DialogBox : public DialogTest {};

TEST_F(DialogBox, ItemsAreLaidOutInDialogUnitsOfTheDialogFont) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    DialogTemplateBuilder t = SampleTemplate();
    HWND dlg = CreateDialogIndirectParamW(nullptr, t.Template(), owner, NullProc, 0);
    ASSERT_TRUE(dlg);
    made_.push_back(dlg);

    // Measured for the dialog's own font. GetDialogBaseUnits speaks of the system font, so it is
    // only checked to be positive and never used for the layout.
    const SIZE units = MeasuredBaseUnits();
    const LONG packed = GetDialogBaseUnits();
    EXPECT_GT(LOWORD(packed), 0);
    // "宋体" 9 points at 96 dpi: 6 x 12 pixels per base unit, as on the systems the forms
    // were drawn for.
    EXPECT_EQ(units.cx, 6);
    EXPECT_EQ(units.cy, 12);

    struct Case {
        int id;
        RECT units;
    } cases[] = {{kLabelId, {7, 9, 47, 17}},
                 {kEditId, {50, 7, 170, 19}},
                 {IDOK, {86, 80, 136, 94}},
                 {IDCANCEL, {143, 80, 193, 94}}};
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height, both rounded by MulDiv. For the edit field, left is 50 * 6 / 4 = 75 and bottom is 19
    // * 12 / 8 = 28.5, so 29. MapDialogRect is checked against this first and then serves as the
    // yardstick for the real windows.
    for (const Case& c : cases) {
        RECT expected = c.units;
        ASSERT_TRUE(MapDialogRect(dlg, &expected));
        EXPECT_EQ(expected.left, MulDiv(c.units.left, units.cx, 4));
        EXPECT_EQ(expected.bottom, MulDiv(c.units.bottom, units.cy, 8));
        const RECT got = RectInParent(GetDlgItem(dlg, c.id));
        EXPECT_EQ(got.left, expected.left) << c.id;
        EXPECT_EQ(got.top, expected.top) << c.id;
        EXPECT_EQ(got.right, expected.right) << c.id;
        EXPECT_EQ(got.bottom, expected.bottom) << c.id;
    }
    // The client area is the template's size; the window sits at (10, 20) dialog units from
    // the owner's client origin.
    RECT client{};
    GetClientRect(dlg, &client);
    // 200 x 100 units are 300 x 150 pixels. They size the client area, so caption and border come
    // on top.
    RECT size{0, 0, 200, 100};
    MapDialogRect(dlg, &size);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
    // 15 and 30 pixels into the owner's client area, turned into screen coordinates because
    // GetWindowRect answers in those.
    POINT origin{MulDiv(10, units.cx, 4), MulDiv(20, units.cy, 8)};
    ClientToScreen(owner, &origin);
    RECT window{};
    GetWindowRect(dlg, &window);
    EXPECT_EQ(window.left, origin.x);
    EXPECT_EQ(window.top, origin.y);
    // The items carry the dialog's font, and the texts and ids of the template.
    EXPECT_EQ(SendMessageW(GetDlgItem(dlg, kEditId), WM_GETFONT, 0, 0), SendMessageW(dlg, WM_GETFONT, 0, 0));
    // Without this check the comparison above would also pass if neither window had a font.
    EXPECT_NE(SendMessageW(dlg, WM_GETFONT, 0, 0), 0);
    EXPECT_EQ(TextOf(GetDlgItem(dlg, kEditId)), L"abc");
    EXPECT_EQ(TextOf(dlg), L"样例");
    EXPECT_EQ(GetDlgCtrlID(GetDlgItem(dlg, IDCANCEL)), IDCANCEL);
    // A modeless dialog without WS_VISIBLE stays hidden.
    EXPECT_FALSE(IsWindowVisible(dlg));
    // The template's BS_DEFPUSHBUTTON is the default id.
    EXPECT_EQ(SendMessageW(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
}

TEST_F(DialogBox, CentredTemplatesAndAbsolutePositions) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    DialogTemplateBuilder centred = SampleTemplate(DS_CENTER);
    HWND dlg = CreateDialogIndirectParamW(nullptr, centred.Template(), owner, NullProc, 0);
    ASSERT_TRUE(dlg);
    made_.push_back(dlg);
    RECT r{};
    GetWindowRect(dlg, &r);
    // Centred on the screen and not on the owner; the template's position of (10, 20) has no
    // effect.
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2);

    DialogTemplateBuilder absolute = SampleTemplate(DS_ABSALIGN);
    HWND dlg2 = CreateDialogIndirectParamW(nullptr, absolute.Template(), owner, NullProc, 0);
    ASSERT_TRUE(dlg2);
    made_.push_back(dlg2);
    const SIZE units = MeasuredBaseUnits();
    GetWindowRect(dlg2, &r);
    // With DS_ABSALIGN the same (10, 20) counts from the screen's origin: 15 and 30 pixels,
    // without the owner's offset.
    EXPECT_EQ(r.left, MulDiv(10, units.cx, 4));
    EXPECT_EQ(r.top, MulDiv(20, units.cy, 8));
}

// The dialog procedure's answers: TRUE with DWLP_MSGRESULT for ordinary messages, its own
// answer for WM_CTLCOLOR*; FALSE leaves the default handling.
INT_PTR CALLBACK ResultProc(HWND dlg, UINT msg, WPARAM, LPARAM) {
    switch (msg) {
    case WM_APP:
        // TRUE only says that the message was handled. The sender's answer is taken from this
        // slot, so it has to be set before returning.
        SetWindowLongPtrW(dlg, DWLP_MSGRESULT, 1234);
        return TRUE;
    case WM_CTLCOLORDLG:
        // For the colour messages the return value itself is the answer, and DWLP_MSGRESULT is not
        // used.
        return 77;
    default:
        return FALSE;
    }
}

TEST_F(DialogBox, ProcedureAnswersAndDefaults) {
    DialogTemplateBuilder t = SampleTemplate();
    HWND dlg = CreateDialogIndirectParamW(nullptr, t.Template(), nullptr, ResultProc, 0);
    ASSERT_TRUE(dlg);
    made_.push_back(dlg);
    EXPECT_EQ(SendMessageW(dlg, WM_APP, 0, 0), 1234);
    EXPECT_EQ(SendMessageW(dlg, WM_CTLCOLORDLG, 0, 0), 77);
    EXPECT_EQ(SendMessageW(dlg, WM_APP + 1, 0, 0), 0) << "unhandled: DefWindowProc";
    // DM_SETDEFID moves the default id; the buttons follow with their style.
    SendMessageW(dlg, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(SendMessageW(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDCANCEL, DC_HASDEFID));
    EXPECT_EQ(GetWindowLongW(GetDlgItem(dlg, IDCANCEL), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLongW(GetDlgItem(dlg, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    // WM_CLOSE is a click on Cancel (posted).
    wmtest::Recorder::Get().Clear();
    // No modal loop waits for the result here, so the window lives on until somebody destroys it.
    EXPECT_TRUE(EndDialog(dlg, 5)) << "a modeless dialog is only hidden";
    EXPECT_TRUE(IsWindow(dlg));
    // An ordinary window is refused, so EndDialog must be able to tell dialogs from other windows.
    EXPECT_FALSE(EndDialog(Make(WS_POPUP, 0, 0, 10, 10), 1)) << "not a dialog";
}

// ---- modal runs ----

struct ModalState {
    // Shared by a test and ModalProc through the dialog's lParam. It may live on the test's stack
    // because the modal call does not return before the dialog is over. The two flags start as the
    // opposite of what is expected, so a procedure that never ran fails the test.
    HWND owner = nullptr;
    bool ownerEnabledInside = true;
    bool sawInit = false;
    INT_PTR endWith = 0;
    // Any value but zero makes ModalProc post a quit message instead of ending the dialog.
    int quitCode = 0;
};

INT_PTR CALLBACK ModalProc(HWND dlg, UINT msg, WPARAM, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored the pointer, and messages do arrive before that; only
    // the WM_APP branch may use it.
    auto* state = reinterpret_cast<ModalState*>(GetWindowLongPtrW(dlg, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        reinterpret_cast<ModalState*>(lParam)->sawInit = true;
        // Posted, so that it is handled by the modal loop, when the owner is already disabled.
        // Sending it would run the check in the middle of creation.
        PostMessageW(dlg, WM_APP, 0, 0);
        return TRUE;
    case WM_APP:
        state->ownerEnabledInside = IsWindowEnabled(state->owner) != FALSE;
        if (state->quitCode)
            PostQuitMessage(state->quitCode);
        else
            EndDialog(dlg, state->endWith);
        return TRUE;
    default:
        return FALSE;
    }
}

// Covers a whole run: owner disabled inside, result handed back, owner enabled and active again. A
// run that left the owner disabled would lock the user out of the program.
TEST_F(DialogBox, ModalRunDisablesTheOwnerAndAnswersEndDialog) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, owner, 7);
    DialogTemplateBuilder t = SampleTemplate();
    ModalState state;
    state.owner = owner;
    state.endWith = 42;
    // A child window as parent: its root window is the owner.
    EXPECT_EQ(
        DialogBoxIndirectParamW(nullptr, t.Template(), child, ModalProc, reinterpret_cast<LPARAM>(&state)),
        42);
    EXPECT_TRUE(state.sawInit);
    EXPECT_FALSE(state.ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    // The dialog is gone: no window of the dialog class is left among the owner's popups.
    EXPECT_EQ(GetWindow(owner, GW_ENABLEDPOPUP), nullptr);
}

// Notes the owner during WM_INITDIALOG and ends the dialog there, so these runs need no script to
// close them.
INT_PTR CALLBACK OwnerRecordingProc(HWND dlg, UINT msg, WPARAM, LPARAM lParam) {
    if (msg != WM_INITDIALOG) return FALSE;
    *reinterpret_cast<HWND*>(lParam) = GetWindow(dlg, GW_OWNER);
    EndDialog(dlg, 1);
    return TRUE;
}

// A frame kept disabled under a progress window of its own: a question asked on the frame
// belongs to the progress window, so that a window manager stacks it over that window;
// once the frame is enabled again, the frame owns it.
TEST_F(DialogBox, AnOwnerDisabledUnderItsOwnWindowHandsTheDialogToThatWindow) {
    HWND frame = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    HWND progress = Make(WS_POPUP | WS_VISIBLE, 200, 200, 200, 80, frame);
    // Disabled by the test itself, as a program does while its progress window is up, and not by a
    // dialog run.
    EnableWindow(frame, FALSE);
    DialogTemplateBuilder t = SampleTemplate();
    HWND owner = nullptr;
    DialogBoxIndirectParamW(nullptr, t.Template(), frame, OwnerRecordingProc, reinterpret_cast<LPARAM>(&owner));
    EXPECT_EQ(owner, progress);
    // The window that really became the owner is the one disabled for the run, so it is also the
    // one to enable again.
    EXPECT_TRUE(IsWindowEnabled(progress)) << "given back after the dialog";
    // The progress window still exists, so it is the frame's enabled state that decides who owns
    // the dialog.
    EnableWindow(frame, TRUE);
    DialogBoxIndirectParamW(nullptr, t.Template(), frame, OwnerRecordingProc, reinterpret_cast<LPARAM>(&owner));
    EXPECT_EQ(owner, frame);
}

// Records whether the window is visible while WM_INITDIALOG runs, then ends the dialog before it
// could be shown.
INT_PTR CALLBACK EndAtOnceProc(HWND dlg, UINT msg, WPARAM, LPARAM lParam) {
    if (msg != WM_INITDIALOG) return FALSE;
    *reinterpret_cast<bool*>(lParam) = IsWindowVisible(dlg) != FALSE;
    EndDialog(dlg, 7);
    return TRUE;
}

TEST_F(DialogBox, EndingInInitDialogNeverShowsTheDialog) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    // WS_VISIBLE matters here: without it the hidden state during WM_INITDIALOG would prove
    // nothing.
    DialogTemplateBuilder t = SampleTemplate(WS_VISIBLE);
    bool visibleInInit = true;
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, t.Template(), owner, EndAtOnceProc,
                                      reinterpret_cast<LPARAM>(&visibleInInit)),
              7);
    EXPECT_FALSE(visibleInInit) << "WS_VISIBLE waits until the items exist and WM_INITDIALOG ran";
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// The modal loop takes WM_QUIT out of the queue, so it has to post it again, or the program's main
// loop would never learn that it should end.
TEST_F(DialogBox, QuitDuringAModalRunEndsItAndIsPostedAgain) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    DialogTemplateBuilder t = SampleTemplate();
    ModalState state;
    state.owner = owner;
    state.quitCode = 17;
    // The run answers 0, not the quit code; the code travels only with the message.
    EXPECT_EQ(
        DialogBoxIndirectParamW(nullptr, t.Template(), owner, ModalProc, reinterpret_cast<LPARAM>(&state)),
        0);
    EXPECT_TRUE(IsWindowEnabled(owner));
    MSG msg{};
    // Besides checking the message, this takes it out of the queue, where it would end the modal
    // run of a later test.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 17u);
}

TEST_F(DialogBox, BadArgumentsAndEndingFromAnotherThread) {
    DialogTemplateBuilder t = SampleTemplate();
    HWND gone = Make(WS_POPUP, 0, 0, 10, 10);
    DestroyWindow(gone);
    // A destroyed owner answers 0, while a template that cannot be found answers -1; callers can
    // tell the two apart.
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, t.Template(), gone, NullProc, 0), 0);
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(999), nullptr, NullProc, 0), -1)
        << "no such resource";

    // EndDialog from another thread wakes the run.
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<HWND> dialog{nullptr};
    ModalScript script({[&] {
        // Stored before the event is set, so the other thread never reads a null handle after
        // waking.
        dialog = GetActiveWindow();
        SetEvent(ready);
    }});
    std::thread other([&] {
        // The wait has a limit, so this thread still finishes if the script never runs.
        if (WaitForSingleObject(ready, wmtest::kLongWait) == WAIT_OBJECT_0) EndDialog(dialog, 9);
    });
    // NullProc never ends a dialog, so 9 can only come from the other thread. The loop may be idle
    // at that moment, so EndDialog has to wake it.
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, t.Template(), nullptr, NullProc, 0), 9);
    // Joined before the handle is closed, because the thread waits on it and uses locals of this
    // test.
    other.join();
    CloseHandle(ready);
}

// ---- the toolkit's template forms ----

// A form as the toolkit runs one from a template: its dialog procedure installs a window
// subclass at WM_INITDIALOG and answers 0 (no default focus); WM_CLOSE passes the subclass
// (which stores the result) and then the dialog procedure, which ends the dialog with wParam.
struct Form {
    // Raised by both the subclass and the dialog procedure, so one close that passes through both
    // leaves 2.
    int closing = 0;
    WPARAM result = 0;
    HWND focusAfterShow = reinterpret_cast<HWND>(1);
};

LRESULT CALLBACK FormSubclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
    auto* form = reinterpret_cast<Form*>(ref);
    // Only notes the result. The message has to go on through DefSubclassProc, because it is the
    // dialog procedure behind it that ends the dialog.
    if (msg == WM_CLOSE) {
        form->result = LOWORD(wParam);
        ++form->closing;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

INT_PTR CALLBACK FormDialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        // The Form travels twice: as the subclass's reference data here, and in DWLP_USER for the
        // dialog procedure. The procedure and the id 0 together name the subclass, so the removal
        // at WM_DESTROY has to repeat them.
        SetWindowSubclass(dlg, FormSubclass, 0, static_cast<DWORD_PTR>(lParam));
        // Zero tells the dialog manager not to set the default focus, which the test checks
        // through focusAfterShow.
        return 0;
    case WM_CLOSE: {
        auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(dlg, DWLP_USER));
        ++form->closing;
        // The result arrives in the message's wParam: 1 when the form closes itself with a result,
        // 0 from the close box.
        EndDialog(dlg, static_cast<INT_PTR>(wParam));
        return 1;
    }
    case WM_DESTROY:
        // Removed while the window still exists, so the subclass does not outlive its window.
        RemoveWindowSubclass(dlg, FormSubclass, 0);
        return 0;
    default:
        return 0;
    }
}

// The template a form description text becomes ("<Dialog size='215,129' fontSize='9' ...>").
DialogTemplateBuilder DescribedForm() {
    // Buttons 1 and 2 equal IDOK and IDCANCEL. No item has WS_TABSTOP or BS_DEFPUSHBUTTON, unlike
    // SampleTemplate, so the template marks neither a first field nor a default button.
    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS,
                            WS_EX_DLGMODALFRAME, 0, 0, 215, 129, L"楼栋重命名");
    t.AddItem(WS_CHILD | WS_VISIBLE, 146, 98, 50, 14, 1, kButtonAtom, L"确定");
    t.AddItem(WS_CHILD | WS_VISIBLE, 84, 98, 50, 14, 2, kButtonAtom, L"取消");
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 65, 40, 112, 12, 3, kEditAtom, L"");
    t.AddItem(WS_CHILD | WS_VISIBLE, 32, 42, 32, 8, 0, kStaticAtom, L"楼栋名称");
    return t;
}

TEST_F(DialogBox, TemplateFormsCloseThroughTheirDialogProcedure) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    DialogTemplateBuilder t = DescribedForm();
    // Both ways post their message, so the dialog closes from its own loop and not inside the
    // script step. SC_CLOSE becomes a WM_CLOSE whose wParam is 0, hence the second result.
    struct Case {
        std::function<void(HWND)> close;
        INT_PTR result;
    } cases[] = {
        {[](HWND dlg) { PostMessageW(dlg, WM_CLOSE, 1, 0); }, 1},             // CloseWithResult(1)
        {[](HWND dlg) { PostMessageW(dlg, WM_SYSCOMMAND, SC_CLOSE, 0); }, 0}, // the close box
    };
    for (const Case& c : cases) {
        // New for each case, since the count of 2 below holds for a single close.
        Form form;
        ModalScript script({[&] {
            HWND dlg = GetActiveWindow();
            // Read before the close is posted, while the dialog still holds the focus.
            form.focusAfterShow = GetFocus();
            c.close(dlg);
        }});
        EXPECT_EQ(DialogBoxIndirectParamW(nullptr, t.Template(), owner, FormDialogProc,
                                          reinterpret_cast<LPARAM>(&form)),
                  c.result);
        EXPECT_EQ(form.closing, 2) << "the subclass and the dialog procedure";
        // What the subclass stored and what the modal call returned have to agree, as both stem
        // from the same wParam.
        EXPECT_EQ(form.result, static_cast<WPARAM>(c.result));
        EXPECT_NE(form.focusAfterShow, nullptr);
        EXPECT_EQ(GetDlgCtrlID(form.focusAfterShow), 0) << "the dialog itself, not an item";
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
}

// ---- dialog resources ----

INT_PTR CALLBACK ResourceProc(HWND dlg, UINT msg, WPARAM, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        // Posted, so the values are read after creation is complete and the focus has been set.
        PostMessageW(dlg, WM_APP, 0, 0);
        return TRUE;
    case WM_APP: {
        auto* seen = reinterpret_cast<std::vector<std::wstring>*>(GetWindowLongPtrW(dlg, DWLP_USER));
        seen->push_back(TextOf(dlg));
        seen->push_back(TextOf(GetDlgItem(dlg, 1000)));
        // WM_INITDIALOG answered TRUE, so the dialog manager chose the focus; the test expects it
        // on item 1000.
        seen->push_back(std::to_wstring(GetDlgCtrlID(GetFocus())));
        const SIZE units = MeasuredBaseUnits(8, L"MS Shell Dlg");
        const RECT ok = RectInParent(GetDlgItem(dlg, IDOK));
        // Folds two checks into one word: OK has to start at 40 units and end at 62 units down,
        // measured in the resource's own font. Either one missing gives "off".
        seen->push_back(ok.left == MulDiv(40, units.cx, 4) && ok.bottom == MulDiv(62, units.cy, 8) ? L"placed"
                                                                                                   : L"off");
        EndDialog(dlg, IDOK);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

TEST_F(DialogBox, DialogsFromTheModulesResources) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    std::vector<std::wstring> seen;
    EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(215), owner, ResourceProc,
                              reinterpret_cast<LPARAM>(&seen)),
              IDOK);
    // In the order ResourceProc adds them: caption, text of item 1000, id of the focused item,
    // placement of OK.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"修改标高", L"0", L"1000", L"placed"}));

    HWND modeless = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(215), owner, NullProc, 0);
    ASSERT_TRUE(modeless);
    made_.push_back(modeless);
    EXPECT_TRUE(GetDlgItem(modeless, 1000));

    // Cleared first, so that an error left by an earlier call cannot satisfy the check below.
    SetLastError(0);
    EXPECT_EQ(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(216), owner, NullProc, 0),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    // The same resource through the modal call: the failure shows as -1, where the modeless call
    // answers null.
    EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(216), owner, NullProc, 0), -1);
    EXPECT_EQ(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(217), owner, NullProc, 0),
              nullptr);
}

// ---- reading templates ----

TEST(DialogTemplate, ReadsWhatTheBuilderWrites) {
    DialogTemplateBuilder t = SampleTemplate();
    auto read = ReadDialogTemplate(t.Bytes().data(), t.Bytes().size());
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->extended);
    EXPECT_EQ(read->title, L"样例");
    EXPECT_EQ(read->face, L"宋体");
    EXPECT_EQ(read->pointSize, 9);
    ASSERT_EQ(read->items.size(), 4u);
    EXPECT_EQ(read->items[1].id, static_cast<DWORD>(kEditId));
    EXPECT_TRUE(read->items[1].windowClass.isId);
    EXPECT_EQ(read->items[1].windowClass.id, kEditAtom);
    EXPECT_EQ(read->items[2].title.text, L"确定");
    EXPECT_EQ(read->items[2].cx, 50);
}

// A DLGTEMPLATEEX written by hand: version 1, signature 0xFFFF, 32-bit ids, font weight and
// italic, an item with creation data and an item class given by name.
std::vector<BYTE> ExtendedTemplate() {
    // Fields are appended in the order the format lays down, so the lines below cannot be swapped.
    // Numbers go in low byte first, and texts as UTF-16 with a zero at the end.
    std::vector<BYTE> b;
    auto u16 = [&](WORD v) {
        b.push_back(static_cast<BYTE>(v & 0xFF));
        b.push_back(static_cast<BYTE>(v >> 8));
    };
    auto u32 = [&](DWORD v) {
        u16(static_cast<WORD>(v & 0xFFFF));
        u16(static_cast<WORD>(v >> 16));
    };
    auto text = [&](const std::u16string& s) {
        for (char16_t c : s)
            u16(c);
        u16(0);
    };
    auto align = [&] {
        // Pads to a multiple of four counted from the start of the template. Each item has to
        // begin on such a boundary, or the reader would take padding for fields.
        while (b.size() % 4)
            b.push_back(0);
    };
    u16(1);
    u16(0xFFFF);
    u32(0);                                    // help id
    u32(0);                                    // extended style
    u32(WS_POPUP | WS_CAPTION | DS_SHELLFONT); // style
    // Has to match the number of items written below.
    u16(2);                                    // items
    u16(0), u16(0), u16(120), u16(60);
    u16(0);           // menu
    u16(0);           // class
    text(u"Ex");      // title
    // Size, weight, italic, charset and face are present only because DS_SHELLFONT includes the
    // DS_SETFONT bit.
    u16(9);           // points
    u16(700);         // weight
    b.push_back(1);   // italic
    b.push_back(134); // charset
    text(u"宋体");
    align();
    u32(0), u32(0), u32(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    u16(4), u16(4), u16(40), u16(12);
    // Does not fit in 16 bits: a reader that kept only the low word would find 4464.
    u32(70000); // a 32-bit id
    // 0xFFFF announces a class given by number, here the button's; the second item spells its
    // class name out.
    u16(0xFFFF), u16(0x0080);
    text(u"Go");
    // In the extended format this count leaves out its own two bytes. Three bytes also leave the
    // next item off its boundary, so the padding after them is really put to the test.
    u16(3); // three bytes of creation data
    b.push_back(7), b.push_back(8), b.push_back(9);
    align();
    u32(0), u32(0), u32(WS_CHILD | WS_VISIBLE);
    u16(4), u16(20), u16(40), u16(8);
    u32(5);
    text(u"Static");
    text(u"𝄞"); // a character beyond 16 bits, as a surrogate pair
    // No creation data, but the count itself has to be there.
    u16(0);
    return b;
}

TEST(DialogTemplate, ReadsExtendedTemplates) {
    const std::vector<BYTE> bytes = ExtendedTemplate();
    auto read = ReadDialogTemplate(bytes.data(), bytes.size());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->extended);
    EXPECT_EQ(read->weight, 700);
    EXPECT_EQ(read->italic, 1);
    EXPECT_EQ(read->charset, 134);
    ASSERT_EQ(read->items.size(), 2u);
    EXPECT_EQ(read->items[0].id, 70000u);
    ASSERT_EQ(read->items[0].creationData.size(), 5u) << "size word and three bytes";
    // Index 2, because the size word kept in front takes the first two bytes.
    EXPECT_EQ(read->items[0].creationData[2], 7);
    EXPECT_EQ(read->items[1].windowClass.text, L"Static");
    // The two UTF-16 units D834 and DD1E have to become one wide character, not two.
    EXPECT_EQ(read->items[1].title.text, std::wstring(1, wchar_t(0x1D11E)));
}

TEST(DialogTemplate, CutShortOrLyingTemplatesAreRefused) {
    DialogTemplateBuilder t = SampleTemplate();
    const std::vector<BYTE>& bytes = t.Bytes();
    // Tries every length from 0 up to two bytes short of the whole. Each has to be refused by
    // checking the length, without reading past it.
    for (std::size_t cut = 0; cut < bytes.size() - 1; ++cut)
        EXPECT_FALSE(ReadDialogTemplate(bytes.data(), cut)) << "cut at " << cut;
    // An item count beyond what the bytes hold.
    std::vector<BYTE> lying = bytes;
    // Bytes 8 and 9 follow the two 32-bit styles and hold the item count, which now claims 65535
    // items where four exist.
    lying[8] = 0xFF;
    lying[9] = 0xFF;
    EXPECT_FALSE(ReadDialogTemplate(lying.data(), lying.size()));
    // A lone low surrogate in the title.
    std::vector<BYTE> badText = bytes;
    // The title starts at byte 22: 18 bytes of header, then one word each for menu and class. Low
    // byte first, the two values make 0xDC00, a surrogate without its partner.
    badText[22] = 0x00;
    badText[23] = 0xDC;
    EXPECT_FALSE(ReadDialogTemplate(badText.data(), badText.size()));
    EXPECT_FALSE(ReadDialogTemplate(nullptr, 100));
}

TEST_F(DialogBox, ExtendedTemplatesMakeDialogsToo) {
    const std::vector<BYTE> bytes = ExtendedTemplate();
    // The call takes no length, so the template has to be complete in itself. It also has to stay
    // alive for the duration of the call, which the local vector sees to.
    HWND dlg = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), nullptr,
                                          NullProc, 0);
    ASSERT_TRUE(dlg);
    made_.push_back(dlg);
    // The id has to survive whole from the template to the window; cut to 16 bits, the button
    // would not be found under 70000.
    HWND go = GetDlgItem(dlg, 70000);
    ASSERT_TRUE(go);
    EXPECT_EQ(TextOf(go), L"Go");
    EXPECT_TRUE(GetDlgItem(dlg, 5));
}

} // namespace
} // namespace dlgtest
