// Forms on real windows (null driver): the modal loop with its result, the owner disabled
// and enabled again, WM_QUIT handed on, closing hooks, placement, modeless and embedded
// shows, and forms described by text run as modal dialogs.
#include <algorithm>
#include <cstdint>
#include <cwchar>

#include "tolvek/ui/control/tests/ui_fixture.h"

using uitest::Journal;
using uitest::ModalScript;
using uitest::Pump;
using uitest::RecordingControl;
using uitest::RecordingForm;

namespace {

// Exercises ui::Form from the outside: a test makes an owner or host window, shows a form on it
// and checks handles, rectangles, styles and journal entries. ShowDialog and ShowPopupModal block,
// so a ModalScript must exist before the call; its steps run from timer ticks inside the form's
// loop, copy what they see into locals, and usually end by closing the form. The assertions follow
// once the call has returned. The recording classes write to one shared journal, which the fixture
// empties around every test, so forms with the same name in one test add to the same counts.
class ClosingForm : public RecordingForm {
public:
    // Logs as "form Closed 1", which differs from the hook's own "form OnClosed", so the two can
    // be picked out by prefix. The result is read here and not changed.
    void OnClosedHandler(ui::Control* sender, std::int32_t* result) {
        Log("Closed " + std::to_string(*result));
        closedSender = sender;
    }
    // Has the sender-and-argument shape that an EventHandler fires. The 7 can be told apart from
    // 0, the result of a system-menu close, and from the script's timeout value 999.
    void CloseOnClick(ui::Control*, void*) { CloseWithResult(7); }

    // Stays null until the Closed event fires, so comparing it with the form's address proves both
    // that the event came and who sent it.
    ui::Control* closedSender = nullptr;
};

// Turns the native BN_CLICKED notification into a Click event. OnCommand does not call the base
// version, so this button leaves no "OnCommand" entry in the journal.
class FormClickButton : public RecordingControl {
public:
    FormClickButton() : RecordingControl("button", L"BUTTON", BS_PUSHBUTTON) {}
    ui::EventHandler Click;
    void OnCommand(int, int code) override {
        if (code == BN_CLICKED) Click.Fire(this, nullptr);
    }
};

// Takes client coordinates of the window and converts them, since the injected mouse move works in
// screen coordinates. The move comes first so that the press and release happen at that point.
void ClickAt(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
}

// Gives the outer rectangle in screen coordinates, frame included. The zeroed start means a failed
// call yields 0,0,0,0 rather than stray values.
RECT WindowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class FormTest : public uitest::UiTest {};

TEST_F(FormTest, ModalFormReturnsItsResultAndEnablesItsOwnerAgain) {
    HWND owner = MakeOwner();
    ClosingForm form;
    form.Closed = ui::MakeEventHandler(&form, &ClosingForm::OnClosedHandler);
    bool ownerDisabledMeanwhile = false;
    bool formShown = false;
    // The owner's state has to be sampled while the loop runs, because it is enabled again by the
    // time ShowDialog returns. Closing is a separate step, so it runs on a later tick than the
    // sampling.
    ModalScript script(&form, {[&] {
                                   ownerDisabledMeanwhile = !IsWindowEnabled(owner);
                                   formShown = IsWindowVisible(form.Hwnd()) != FALSE;
                               },
                               [&] { form.CloseWithResult(1); }});
    const int result = form.ShowDialog(owner);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(result, 1);
    // The result stays readable from the form object after its window is gone.
    EXPECT_EQ(form.GetDialogResult(), 1);
    EXPECT_TRUE(ownerDisabledMeanwhile);
    EXPECT_TRUE(formShown);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetFocus(), owner);
    EXPECT_FALSE(IsWindow(form.Hwnd()));
    EXPECT_EQ(form.closedSender, &form);
    // The prefix "form OnClos" matches both OnClosing and OnClosed, so this one comparison checks
    // their order as well as their number.
    EXPECT_EQ(Entries("form OnClos"), (std::vector<std::string>{"form OnClosing 1", "form OnClosed"}));
    const std::vector<std::string> closing = Entries("form Closed");
    EXPECT_EQ(closing, (std::vector<std::string>{"form Closed 1"}));
}

TEST_F(FormTest, ClosingThroughTheSystemMenuGivesZero) {
    HWND owner = MakeOwner();
    ClosingForm form;
    // The command is posted, not sent, so the modal loop handles it after the step has returned.
    // No result is set on this path, hence the 0.
    ModalScript script(&form, {[&] { PostMessageW(form.Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }});
    EXPECT_EQ(form.ShowDialog(owner), 0);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(FormTest, ClickOnButtonOfModalFormClosesItThroughItsHandler) {
    HWND owner = MakeOwner();
    ClosingForm form;
    form.SetBounds(0, 0, 300, 200);
    FormClickButton button;
    // The button covers x 30 to 130 and y 40 to 70 of the form's client area, so the click at
    // 80,55 below lands on its centre.
    button.SetBounds(30, 40, 100, 30);
    button.Click = ui::MakeEventHandler(&form, &ClosingForm::CloseOnClick);
    form.AddChild(&button);
    // Activation and click are separate steps, which lets the loop run between them. The click
    // then travels through the button's OnCommand and Click event to CloseOnClick, and ShowDialog
    // returns 7.
    ModalScript script(&form,
                       {[&] { SetForegroundWindow(form.Hwnd()); }, [&] { ClickAt(form.Hwnd(), 80, 55); }});
    EXPECT_EQ(form.ShowDialog(owner), 7);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(FormTest, QuitDuringTheModalLoopEndsItAndIsPostedAgain) {
    HWND owner = MakeOwner();
    ClosingForm form;
    ModalScript script(&form, {[] { PostQuitMessage(3); }});
    // The quit code 3 is not the dialog's result: a loop ended by WM_QUIT returns 0, and the code
    // travels on in the message posted again.
    EXPECT_EQ(form.ShowDialog(owner), 0);
    EXPECT_FALSE(IsWindow(form.Hwnd()));
    EXPECT_TRUE(IsWindowEnabled(owner));
    MSG msg{};
    // Taking the message out matters beyond the check: the fixture's Pump puts a WM_QUIT back
    // whenever it meets one, so a quit left here would still be pending for later tests.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(FormTest, FormCanBeShownModallyAgainAfterClosing) {
    HWND owner = MakeOwner();
    ClosingForm form;
    RecordingControl child("child");
    form.AddChild(&child);
    // The round number doubles as the result, so a value left over from the first showing would
    // fail the second. The script lives inside the loop body, so its timer is killed before the
    // next one starts.
    for (int round = 1; round <= 2; ++round) {
        ModalScript script(&form, {[&] { form.CloseWithResult(round); }});
        EXPECT_EQ(form.ShowDialog(owner), round);
        EXPECT_FALSE(IsWindow(child.Hwnd()));
    }
    // Two entries show that the child's native window is made anew for the second showing,
    // although the control object is the same.
    EXPECT_EQ(Entries("child WM_CREATE").size(), 2u);
}

TEST_F(FormTest, StartPositionAndBorderStyleCodes) {
    RecordingForm form;
    EXPECT_NO_THROW(form.SetStartPosition(-2));
    // The error is thrown as a plain character pointer, not as a std::exception, so callers have
    // to catch const char* to see it.
    try {
        form.SetStartPosition(4);
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "err");
    }
    EXPECT_THROW(form.SetStartPosition(-4), const char*);

    struct Case {
        int border;
        DWORD style;
        DWORD exStyle;
    };
    const DWORD caption = WS_CAPTION | WS_SYSMENU;
    // WS_CAPTION already contains WS_BORDER, so adding it in rows 2, 3 and 5 changes no bit: those
    // rows differ from row 1 just in the extended style. Rows 4 and 6 add the sizing frame, and
    // row 0 has no caption at all.
    const Case cases[] = {
        {0, WS_POPUP | WS_BORDER | WS_SYSMENU, 0},
        {1, caption, 0},
        {2, caption | WS_BORDER, WS_EX_CLIENTEDGE},
        {3, caption | WS_BORDER, WS_EX_DLGMODALFRAME},
        {4, caption | WS_BORDER | WS_THICKFRAME, 0},
        {5, caption | WS_BORDER, WS_EX_TOOLWINDOW},
        {6, caption | WS_BORDER | WS_THICKFRAME, WS_EX_DLGMODALFRAME},
    };
    for (const Case& c : cases) {
        form.SetBorderStyle(c.border);
        // A code out of range must leave the border set on the line before untouched, and unlike a
        // bad start position it does not throw.
        form.SetBorderStyle(7); // ignored
        ui::CreateParams params{};
        form.GetCreateParams(params);
        EXPECT_EQ(params.style, c.style) << c.border;
        EXPECT_EQ(params.exStyle, c.exStyle) << c.border;
        EXPECT_STREQ(params.className, L"sys_Form");
    }
    form.SetBorderStyle(1);
    form.SetMinimizeBox(true);
    form.SetMaximizeBox(true);
    ui::CreateParams params{};
    form.GetCreateParams(params);
    EXPECT_EQ(params.style, caption | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    // The two box settings are still on from above; the missing caption alone keeps their style
    // bits out.
    form.SetBorderStyle(0); // no caption, so no boxes
    // Zeroed again so that bits from the previous call cannot pass for bits set by this one.
    params = {};
    form.GetCreateParams(params);
    EXPECT_EQ(params.style, static_cast<DWORD>(WS_POPUP | WS_BORDER | WS_SYSMENU));
}

TEST_F(FormTest, PlacedOnTheOwnerOrTheScreen) {
    HWND owner = MakeOwner(100, 100, 400, 300);
    POINT origin{0, 0};
    ClientToScreen(owner, &origin);
    RECT client{};
    GetClientRect(owner, &client);

    RecordingForm centred;
    centred.SetStartPosition(-2);
    centred.SetBounds(0, 0, 300, 200);
    centred.ShowModeless(owner);
    RECT r = WindowRect(centred.Hwnd());
    // The owner has no frame, so its client area starts at 100,100 and measures 400 by 300. Left
    // becomes 100 + (400 - 300) / 2 = 150 and top 100 + (300 - 200) / 2 = 150.
    EXPECT_EQ(r.left, origin.x + (client.right - 300) / 2);
    EXPECT_EQ(r.top, origin.y + (client.bottom - 200) / 2);
    EXPECT_EQ(r.right - r.left, 300);

    RecordingForm wide;
    // Plain centring would give 100 + (400 - 600) / 2 = 0, left of the owner; the expected left
    // edge is 100. No start position is set here, so this also relies on the default being to
    // centre on the owner.
    wide.SetBounds(0, 0, 600, 200); // wider than the owner: at its left edge
    wide.ShowModeless(owner);
    r = WindowRect(wide.Hwnd());
    EXPECT_EQ(r.left, origin.x);

    RecordingForm screen;
    screen.SetStartPosition(1);
    screen.SetBounds(0, 0, 200, 100);
    screen.ShowModeless(owner);
    r = WindowRect(screen.Hwnd());
    // Position 1 centres on the screen area, not on the owner, and the lower bound of 0 keeps a
    // form larger than the screen from starting off its left or top edge.
    EXPECT_EQ(r.left, std::max(0, (GetSystemMetrics(SM_CXFULLSCREEN) - 200) / 2));
    EXPECT_EQ(r.top, std::max(0, (GetSystemMetrics(SM_CYFULLSCREEN) - 100) / 2));

    RecordingForm manual;
    // With position 0 the bounds are taken as screen coordinates as they stand: 33,44 is not
    // offset by the owner's 100,100.
    manual.SetStartPosition(0);
    manual.SetBounds(33, 44, 120, 80);
    manual.ShowModeless(owner);
    r = WindowRect(manual.Hwnd());
    EXPECT_EQ(r.left, 33);
    EXPECT_EQ(r.top, 44);
    EXPECT_EQ(r.bottom - r.top, 80);
}

// The width of an icon's colour picture; 0 for no icon.
int IconWidth(LRESULT icon) {
    ICONINFO info{};
    // The zero test comes first, so GetIconInfo is not called for a window that has no icon.
    if (icon == 0 || !GetIconInfo(reinterpret_cast<HICON>(icon), &info)) return 0;
    BITMAP bm{};
    GetObjectW(info.hbmColor, sizeof bm, &bm);
    // GetIconInfo creates both bitmaps for the caller, who must delete them; otherwise every call
    // would leak two GDI objects.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bm.bmWidth;
}

TEST_F(FormTest, IconTakesTheSystemsBigAndSmallSizesFromTheProgramsModule) {
    HWND owner = MakeOwner();
    RecordingForm form;
    form.ShowModeless(owner);
    ASSERT_NE(form.Hwnd(), nullptr);

    // The resource holds 16, 32 and 48 pixel pictures: the big icon is the system's 32, the
    // small one its 16, each the picture of that size, not a scaled one.
    form.SetIcon(nullptr, 302);
    EXPECT_EQ(IconWidth(SendMessageW(form.Hwnd(), WM_GETICON, ICON_BIG, 0)), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(IconWidth(SendMessageW(form.Hwnd(), WM_GETICON, ICON_SMALL, 0)), GetSystemMetrics(SM_CXSMICON));
    // The checks above compare with the system metrics; these two pin the metrics themselves to
    // sizes the resource really holds.
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);

    // An id without an icon leaves the icons as they were.
    const LRESULT big = SendMessageW(form.Hwnd(), WM_GETICON, ICON_BIG, 0);
    form.SetIcon(nullptr, 999);
    // Compares handles, not widths, so replacing the icon with another of the same size would also
    // be noticed.
    EXPECT_EQ(SendMessageW(form.Hwnd(), WM_GETICON, ICON_BIG, 0), big);
}

TEST_F(FormTest, PopupTakesItsRectangleAndOwnerWithoutWaiting) {
    HWND owner = MakeOwner(100, 100, 400, 300);
    const RECT around = WindowRect(owner);
    // The owner spans 100,100 to 500,400, so a pop-up of 200 by 120 is centred at x = 100 + (400 -
    // 200) / 2 = 200 and y = 100 + (300 - 120) / 2 = 190. Each axis is centred on its own when it
    // is given kCentred.
    const int centreX = around.left + (around.right - around.left - 200) / 2;
    const int centreY = around.top + (around.bottom - around.top - 120) / 2;
    struct Case {
        const char* what;
        int x, y;
        RECT want;
    };
    const Case cases[] = {
        {"at its place", 50, 60, {50, 60, 250, 180}},
        {"centred across", ui::Form::kCentred, 60, {centreX, 60, centreX + 200, 180}},
        {"centred down", 50, ui::Form::kCentred, {50, centreY, 250, centreY + 120}},
        {"centred both ways",
         ui::Form::kCentred,
         ui::Form::kCentred,
         {centreX, centreY, centreX + 200, centreY + 120}},
    };
    for (const Case& c : cases) {
        RecordingForm form; // its start position centres on the owner until the pop-up sets its own
        form.ShowPopup(owner, c.x, c.y, 200, 120);
        ASSERT_TRUE(IsWindow(form.Hwnd())) << c.what;
        EXPECT_TRUE(IsWindowVisible(form.Hwnd())) << c.what;
        EXPECT_EQ(GetWindow(form.Hwnd(), GW_OWNER), owner) << c.what;
        const RECT r = WindowRect(form.Hwnd());
        EXPECT_TRUE(SameRect(r, c.want))
            << c.what << ": " << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
    }

    // Shown again, the same window moves to its new place.
    Journal().clear();
    RecordingForm form;
    form.ShowPopup(owner, 50, 60, 200, 120);
    const HWND first = form.Hwnd();
    form.Hide();
    form.ShowPopup(owner, 70, 80, 150, 100);
    EXPECT_EQ(form.Hwnd(), first);
    EXPECT_TRUE(IsWindowVisible(first));
    const RECT moved = WindowRect(first);
    // The arguments are a position and a size, while RECT holds edges: 70 + 150 = 220 and 80 + 100
    // = 180.
    const RECT want{70, 80, 220, 180};
    EXPECT_TRUE(SameRect(moved, want));
    // The loop's forms are also named "form", so without the clearing above their entries would be
    // counted too. One entry means that the second showing did not load the form again.
    EXPECT_EQ(Entries("form OnLoad").size(), 1u);

    // An owner that is no window: the active window owns the pop-up.
    HWND gone = MakeOwner(300, 300, 100, 100);
    DestroyWindow(gone);
    // MakeOwner brought the second window to the foreground before it was destroyed, so activation
    // is put back on the first one explicitly, and the next line stops the test if that failed.
    SetActiveWindow(owner);
    ASSERT_EQ(GetActiveWindow(), owner);
    RecordingForm orphan("orphan");
    orphan.ShowPopup(gone, 10, 20, 100, 80);
    EXPECT_EQ(GetWindow(orphan.Hwnd(), GW_OWNER), owner);
}

TEST_F(FormTest, ModalPopupRunsDialogKeysUntilItsWindowIsGone) {
    HWND owner = MakeOwner();
    RecordingForm form;
    // WS_TABSTOP lets dialog-key handling stop at a button; without it on the second one, Tab
    // would not move the focus there.
    RecordingControl first("first", L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP);
    RecordingControl second("second", L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP);
    first.SetBounds(10, 10, 80, 24);
    second.SetBounds(10, 40, 80, 24);
    form.AddChild(&first);
    form.AddChild(&second);
    bool shown = false;
    RECT placed{};
    HWND focusAfterTab = nullptr;
    // Read while the window is there: a control forgets its handle once the window is gone.
    HWND secondWindow = nullptr;
    // Focus is put on the first button so that Tab starts from a known place. The key and the
    // reading of the focus are separate steps, which gives the loop time to process the key in
    // between.
    ModalScript script(&form, {[&] {
                                   shown = IsWindowVisible(form.Hwnd()) != FALSE;
                                   secondWindow = second.Hwnd();
                                   placed = WindowRect(form.Hwnd());
                                   SetForegroundWindow(form.Hwnd());
                                   SetFocus(first.Hwnd());
                               },
                               [&] {
                                   PlatformInjectKey(VK_TAB, TRUE, 0, 0);
                                   PlatformInjectKey(VK_TAB, FALSE, 0, 0);
                               },
                               [&] { focusAfterTab = GetFocus(); }, [&] { form.Close(); }});
    form.ShowPopupModal(owner, 40, 50, 200, 150);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_FALSE(IsWindow(form.Hwnd()));
    EXPECT_TRUE(shown);
    const RECT want{40, 50, 240, 200};
    EXPECT_TRUE(SameRect(placed, want));
    // The Tab key went to the form as a dialog key: the focus moved to the next button.
    EXPECT_EQ(focusAfterTab, secondWindow);
    // Guards the comparison above, which would also hold if both handles were null.
    EXPECT_NE(secondWindow, nullptr);
    EXPECT_EQ(second.Hwnd(), nullptr) << "the button's window went with the form's";
}

TEST_F(FormTest, QuitDuringAModalPopupEndsItsLoopAndIsPostedAgain) {
    HWND owner = MakeOwner();
    RecordingForm form;
    ModalScript script(&form, {[] { PostQuitMessage(4); }});
    form.ShowPopupModal(owner, 40, 50, 200, 150);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(IsWindow(form.Hwnd())); // the loop ends; the form stays until it is closed
    MSG msg{};
    // Removed here for the same reason as after ShowDialog: the fixture's Pump would otherwise
    // keep handing the quit on.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4u);
}

TEST_F(FormTest, ModelessShowOfAnExistingWindowOnlyShowsItAgain) {
    HWND owner = MakeOwner();
    RecordingForm form;
    form.ShowModeless(owner);
    HWND first = form.Hwnd();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(Entries("form OnLoad").size(), 1u);
    form.Hide();
    form.ShowModeless(owner);
    // Hide keeps the native window, so the second show reuses the handle and OnLoad does not run
    // again. Work needed at every showing therefore cannot live in OnLoad.
    EXPECT_EQ(form.Hwnd(), first);
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(Entries("form OnLoad").size(), 1u);
    EXPECT_EQ(GetWindow(first, GW_OWNER), owner);
}

// A form of a description text is shown only modally: shown modeless or embedded it makes
// no window, whatever resource the low bits of the text's address would name.
TEST_F(FormTest, AFormOfADescriptionTextMakesNoModelessOrEmbeddedWindow) {
    class TextForm : public ui::Form {
    public:
        TextForm() { template_ = L"<Dialog size='215,129' fontSize='9' Text='文字'></Dialog>"; }
    };
    HWND owner = MakeOwner();
    TextForm modeless;
    modeless.ShowModeless(owner);
    EXPECT_EQ(modeless.Hwnd(), nullptr);
    TextForm embedded;
    embedded.ShowEmbedded(owner, nullptr);
    EXPECT_EQ(embedded.Hwnd(), nullptr);
    // Looks from the owner's side: even a child window that the form itself lost track of would
    // show up here.
    EXPECT_EQ(GetWindow(owner, GW_CHILD), nullptr);
}

TEST_F(FormTest, TextFallsBackToTheRememberedCaption) {
    HWND owner = MakeOwner();
    RecordingForm form;
    form.SetText(L"楼栋重命名");
    wchar_t buffer[32] = {};
    // The count is in characters without the terminator, while the size passed in includes it: a
    // buffer of 3 therefore holds 2 characters, and a size of 0 gives 0.
    EXPECT_EQ(form.GetText(buffer, 32), 5);
    EXPECT_STREQ(buffer, L"楼栋重命名");
    EXPECT_EQ(form.GetText(buffer, 3), 2);
    EXPECT_STREQ(buffer, L"楼栋");
    EXPECT_EQ(form.GetText(buffer, 0), 0);

    form.ShowModeless(owner);
    GetWindowTextW(form.Hwnd(), buffer, 32);
    EXPECT_STREQ(buffer, L"楼栋重命名");
    form.SetText(L"新名称");
    EXPECT_EQ(form.GetText(buffer, 32), 3);
    EXPECT_STREQ(buffer, L"新名称");
    // Empties the native text behind the form's back. The form then answers with the caption it
    // was last given instead of an empty string.
    SetWindowTextW(form.Hwnd(), L"");
    EXPECT_EQ(form.GetText(buffer, 32), 3); // the remembered caption
    EXPECT_STREQ(buffer, L"新名称");
}

TEST_F(FormTest, EmbeddedFormIsAPanelFillingItsHost) {
    HWND host = MakeOwner(50, 60, 320, 240);
    RecordingForm panel;
    panel.SetText(L"面板");
    RecordingControl child("child");
    panel.AddChild(&child);
    // A null rectangle means the host's whole client area, here 320 by 240. The client size
    // checked below equals it exactly, so the panel has no frame that takes up room.
    panel.ShowEmbedded(host, nullptr);
    ASSERT_NE(panel.Hwnd(), nullptr);
    EXPECT_EQ(GetParent(panel.Hwnd()), host);
    const LONG style = GetWindowLongW(panel.Hwnd(), GWL_STYLE);
    EXPECT_NE(style & WS_CHILD, 0);
    EXPECT_EQ(style & WS_CAPTION, 0);
    RECT client{};
    GetClientRect(panel.Hwnd(), &client);
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 240);
    EXPECT_NE(child.Hwnd(), nullptr);

    RecordingForm part("part");
    // Edges in the host's client coordinates, not a size: 10 to 110 is a width of 100. The window
    // rectangle is in screen coordinates, so the host's origin is subtracted before comparing.
    RECT rect{10, 20, 110, 70};
    part.ShowEmbedded(host, &rect);
    RECT r = WindowRect(part.Hwnd());
    POINT origin{0, 0};
    ClientToScreen(host, &origin);
    EXPECT_EQ(r.left - origin.x, 10);
    EXPECT_EQ(r.top - origin.y, 20);
    EXPECT_EQ(r.right - r.left, 100);

    RecordingForm none("none");
    // Without a host nothing is created; the form does not fall back to a top-level window.
    none.ShowEmbedded(nullptr, nullptr);
    EXPECT_EQ(none.Hwnd(), nullptr);
}

// ---- forms described by text ----

TEST_F(FormTest, DescriptionTextRunsAsModalDialogWithItsItems) {
    HWND owner = MakeOwner();
    RecordingForm form;
    form.SetTemplate(L"<Dialog size='215,129' fontSize='9' Text='楼栋重命名'>"
                     L"<Button id='1' Text='确定' size='146,98,50,14'/>"
                     L"<Button id='2' Text='取消' size='84,98,50,14'/>"
                     L"<TextBox id='3' size='65,40,112,12'/>"
                     L"<Label Text='楼栋名称' size='32,42,32,8'/></Dialog>");
    // Filled in by the script, because the dialog and its items no longer exist once ShowDialog
    // has returned.
    std::wstring caption;
    std::wstring okText;
    bool editIsEdit = false;
    bool ownerDisabled = false;
    ModalScript script(&form, {[&] {
                                   wchar_t text[64] = {};
                                   GetWindowTextW(form.Hwnd(), text, 64);
                                   caption = text;
                                   GetDlgItemTextW(form.Hwnd(), 1, text, 64);
                                   okText = text;
                                   HWND edit = GetDlgItem(form.Hwnd(), 3);
                                   // Recognises the edit control by how it answers: DLGC_HASSETSEL
                                   // says that it understands EM_SETSEL. The null test comes
                                   // first, so a missing item gives false.
                                   editIsEdit = edit != nullptr && (SendMessageW(edit, WM_GETDLGCODE, 0, 0) &
                                                                    DLGC_HASSETSEL) != 0;
                                   ownerDisabled = !IsWindowEnabled(owner);
                               },
                               [&] { form.CloseWithResult(1); }});
    EXPECT_EQ(form.ShowDialog(owner), 1);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(caption, L"楼栋重命名");
    EXPECT_EQ(okText, L"确定");
    EXPECT_TRUE(editIsEdit);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // The template path runs OnLoad from the dialog procedure and OnClosing twice per close.
    EXPECT_EQ(Entries("form OnLoad").size(), 1u);
    EXPECT_EQ(Entries("form OnClosing"), (std::vector<std::string>{"form OnClosing 1", "form OnClosing 1"}));
    EXPECT_EQ(Entries("form OnClosed").size(), 1u);
    // No WM_CREATE reaches the form's WndProc on this path, so setup that a described form depends
    // on belongs in OnLoad.
    EXPECT_EQ(Entries("form WM_CREATE").size(), 0u);
}

TEST_F(FormTest, MalformedDescriptionTextThrowsAndShowsNothing) {
    HWND owner = MakeOwner();
    // Four ways to fail: an element left unclosed, a tag cut off, an unknown entity, and text with
    // no markup.
    for (const wchar_t* text : {L"<Dialog size='215,129'><Button size='1,2,3,4'></Dialog>", L"<Dialog",
                                L"<Dialog Text='a&bogus;b'/>", L"not markup at all"}) {
        RecordingForm form;
        form.SetTemplate(text);
        ModalScript guard(&form, {}); // ends a dialog that should not have been shown
        try {
            form.ShowDialog(owner);
            // The length tells which text failed, as the wide text itself is not written to the
            // narrow failure message.
            ADD_FAILURE() << "no throw for " << static_cast<int>(std::wcslen(text));
        } catch (const char* error) {
            EXPECT_STREQ(error, "错误");
        }
        EXPECT_EQ(form.Hwnd(), nullptr);
        // No modal loop is left to enable the owner again after a throw, so a failed show must not
        // leave it disabled.
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
}

// ---- forms from a dialog resource of the program ----

constexpr int kTemplateId = 301;

TEST_F(FormTest, ResourceTemplateShownModelesslyClosesAndShowsAgain) {
    HWND owner = MakeOwner();
    RecordingForm form;
    // MAKEINTRESOURCEW packs the id into the pointer value itself, so the template member then
    // holds a number and must not be read as text.
    form.SetTemplate(MAKEINTRESOURCEW(kTemplateId));
    form.ShowModeless(owner);
    HWND first = form.Hwnd();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(ui::Control::FromHwnd(first), &form);
    EXPECT_NE(GetDlgItem(first, 1), nullptr);
    wchar_t caption[32] = {};
    GetWindowTextW(first, caption, 32);
    EXPECT_STREQ(caption, L"模板窗体");
    EXPECT_EQ(Entries("form OnLoad").size(), 1u);

    form.CloseWithResult(5);
    // The closing is given time to finish through the message queue, for up to kLongWait. The
    // saved handle is tested because the form may no longer hold it.
    ASSERT_TRUE(uitest::PumpUntil([&] { return !IsWindow(first); }));
    EXPECT_EQ(form.GetDialogResult(), 5);
    EXPECT_EQ(Entries("form OnClosing"), (std::vector<std::string>{"form OnClosing 5", "form OnClosing 5"}));
    EXPECT_EQ(Entries("form OnClosed").size(), 1u);

    form.ShowModeless(owner);
    // The template setting outlives the window, so the same form object can build a second one,
    // and it really is a new window rather than the old one shown again.
    EXPECT_NE(form.Hwnd(), first);
    EXPECT_TRUE(IsWindow(form.Hwnd()));
}

TEST_F(FormTest, ResourceTemplateRunsModallyAndItsItemsNotifyTheForm) {
    HWND owner = MakeOwner();
    RecordingForm form;
    form.SetTemplate(MAKEINTRESOURCEW(kTemplateId));
    bool ownerDisabled = false;
    ModalScript script(&form, {[&] {
                                   ownerDisabled = !IsWindowEnabled(owner);
                                   SetForegroundWindow(form.Hwnd());
                               },
                               [&] {
                                   RECT r{};
                                   HWND ok = GetDlgItem(form.Hwnd(), 1);
                                   GetClientRect(ok, &r);
                                   ClickAt(ok, r.right / 2, r.bottom / 2);
                               },
                               [&] { form.CloseWithResult(2); }});
    // Item 1 carries the id of IDOK, yet clicking it does not end the dialog: the result is the 2
    // from the last step, not 1. The click shows up as a single WM_COMMAND in the form's WndProc.
    EXPECT_EQ(form.ShowDialog(owner), 2);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(Entries("form WndProc WM_COMMAND").size(), 1u);
}

TEST_F(FormTest, ResourceTemplateEmbeddedInItsHost) {
    HWND host = MakeOwner(40, 40, 300, 200);
    RecordingForm form;
    form.SetTemplate(MAKEINTRESOURCEW(kTemplateId));
    // Edges again: 5 to 205 gives the width of 200 checked below.
    RECT rect{5, 6, 205, 106};
    form.ShowEmbedded(host, &rect);
    ASSERT_NE(form.Hwnd(), nullptr);
    // Re-parented, though the template's window keeps its pop-up style.
    EXPECT_EQ(GetAncestor(form.Hwnd(), GA_PARENT), host);
    RECT r = WindowRect(form.Hwnd());
    POINT origin{0, 0};
    ClientToScreen(host, &origin);
    EXPECT_EQ(r.left - origin.x, 5);
    EXPECT_EQ(r.top - origin.y, 6);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_TRUE(IsWindowVisible(form.Hwnd()));
}

// A side pane destroys the window of the form it hides and embeds the form again when it is
// shown again: the form must not keep the handle of its destroyed window.
TEST_F(FormTest, AnEmbeddedTemplateFormForgetsItsDestroyedWindowAndEmbedsAgain) {
    HWND host = MakeOwner(40, 40, 300, 200);
    RecordingForm form;
    form.SetTemplate(MAKEINTRESOURCEW(kTemplateId));
    form.CreateDocked(host);
    HWND first = form.Hwnd();
    ASSERT_NE(first, nullptr);
    // Destroys the window with the native call rather than through the form, which must notice it
    // by itself and drop the handle.
    DestroyWindow(first);
    EXPECT_EQ(form.Hwnd(), nullptr);

    form.CreateDocked(host);
    ASSERT_NE(form.Hwnd(), nullptr);
    EXPECT_TRUE(IsWindow(form.Hwnd()));
    // GetParent would return the owner for a window with the pop-up style, so the true parent is
    // asked for with GA_PARENT.
    EXPECT_EQ(GetAncestor(form.Hwnd(), GA_PARENT), host);
    EXPECT_NE(GetDlgItem(form.Hwnd(), 1), nullptr) << "its items are made again";
    EXPECT_TRUE(IsWindowVisible(form.Hwnd()));
    // OnLoad runs once for each native window, so anything it sets up must bear being set up again
    // on the same form object.
    EXPECT_EQ(Entries("form OnLoad").size(), 2u);
}

TEST_F(FormTest, DescriptionTextIsNotShownModelessly) {
    HWND owner = MakeOwner();
    RecordingForm form;
    form.SetTemplate(L"<Dialog size='100,50'><Button id='1' size='1,2,30,12'/></Dialog>");
    // The text is well formed, so the refusal comes from the way of showing alone. It is silent,
    // whereas a malformed text makes ShowDialog throw.
    form.ShowModeless(owner);
    EXPECT_EQ(form.Hwnd(), nullptr);
    form.ShowEmbedded(owner, nullptr);
    EXPECT_EQ(form.Hwnd(), nullptr);
}

TEST_F(FormTest, FormDestroyedWithItsTemplateWindowOpen) {
    HWND owner = MakeOwner();
    // Declared outside the block so that the handle can still be tested after the form's
    // destructor has run.
    HWND window = nullptr;
    {
        RecordingForm form;
        form.SetTemplate(MAKEINTRESOURCEW(kTemplateId));
        form.ShowModeless(owner);
        window = form.Hwnd();
        ASSERT_NE(window, nullptr);
    }
    EXPECT_FALSE(IsWindow(window));
    // Dispatches whatever is still queued after the form object has gone; none of it may reach the
    // destroyed form.
    Pump();
}

} // namespace
