// The control base on real windows (null driver): children get windows recursively, the
// order of the first size notice and the synthetic WM_CREATE, settings remembered before the
// window exists, bounds, fonts, and the routing and reflection of notifications.
#include <memory>

#include "tolvek/ui/control/control_property.h"
#include "tolvek/ui/control/tests/ui_fixture.h"

using uitest::Journal;
using uitest::Pump;
using uitest::RecordingControl;
using uitest::RecordingForm;

namespace {

// A control that pushes a text remembered without window into its window on the synthetic
// WM_CREATE, as the toolkit's text controls do.
class TextControl : public RecordingControl {
public:
    TextControl() : RecordingControl("text", L"STATIC") {}
    // Without a window the text is only kept; WndProc hands it over once the window exists.
    void SetText(const wchar_t* text) {
        if (HasWindow())
            SetWindowTextW(hwnd_, text);
        else
            text_ = text;
    }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Both parameters are zero only in the synthetic message; the system's own WM_CREATE
        // carries a CREATESTRUCT pointer in lParam.
        if (message == WM_CREATE && wParam == 0 && lParam == 0) SetWindowTextW(hwnd_, text_.c_str());
        return RecordingControl::WndProc(message, wParam, lParam);
    }

private:
    std::wstring text_;
};

// A push button whose click notice fires Click, reflected from its parent's WM_COMMAND.
class ClickButton : public RecordingControl {
public:
    ClickButton() : RecordingControl("button", L"BUTTON", BS_PUSHBUTTON) {}
    ui::EventHandler Click;
    void OnCommand(int id, int code) override {
        // The base call records the notice first, so the journal shows it ahead of anything the
        // Click handler logs.
        RecordingControl::OnCommand(id, code);
        if (code == BN_CLICKED) Click.Fire(this, nullptr);
    }
};

// A form that reacts to its controls through handlers bound to its own members.
class HandlerForm : public RecordingForm {
public:
    void OnButtonClick(ui::Control* sender, void*) {
        Log("OnButtonClick");
        clickedBy = sender;
    }
    // The arguments are stored by value so that a test can look at them after the handler has
    // returned.
    void OnMouse(ui::Control*, ui::MouseEventArgs* args) { mouse.push_back(*args); }
    void OnWheel(ui::Control*, ui::WheelEventArgs* args) { wheel = *args; }
    void OnKey(ui::Control*, ui::KeyEventArgs* args) { key = *args; }
    void OnResize(ui::Control*, ui::SizeEventArgs* args) {
        Log("Resize " + std::to_string(args->width) + " " + std::to_string(args->height));
    }
    // The menu id travels in the pointer value itself, which must not be dereferenced.
    void OnMenu(ui::Control*, void* id) { menuId = reinterpret_cast<std::uintptr_t>(id); }
    // Only the address is kept, to check that the very record that was sent arrives.
    void OnDraw(ui::Control*, DRAWITEMSTRUCT* item) { drawn = item; }
    void OnEnter(ui::Control*, void*) { Log("MouseEnter"); }
    void OnLeave(ui::Control*, void*) { Log("MouseLeave"); }

    ui::Control* clickedBy = nullptr;
    std::vector<ui::MouseEventArgs> mouse;
    ui::WheelEventArgs wheel{};
    ui::KeyEventArgs key{};
    std::uintptr_t menuId = 0;
    DRAWITEMSTRUCT* drawn = nullptr;
};

// Adds nothing to the fixture, but gives these tests their own suite name and RoutingTest a base.
class ControlTest : public uitest::UiTest {};

TEST_F(ControlTest, ChildrenGetWindowsRecursivelyWithSizeBeforeCreate) {
    HWND owner = MakeOwner();
    RecordingForm form;
    form.SetStartPosition(0);
    form.SetBounds(0, 0, 320, 200);
    RecordingControl first("first");
    RecordingControl panel("panel");
    RecordingControl inner("inner");
    first.SetBounds(5, 6, 80, 24);
    panel.SetBounds(10, 40, 200, 100);
    inner.SetBounds(1, 2, 30, 20);
    form.AddChild(&first);
    form.AddChild(&panel);
    panel.AddChild(&inner); // neither has a window yet
    EXPECT_EQ(panel.Hwnd(), nullptr);

    form.ShowModeless(owner);
    ASSERT_NE(form.Hwnd(), nullptr);
    // Each level finishes its children before it reports its own size and WM_CREATE, which is why
    // inner stands ahead of panel and the form follows both. OnLoad comes last, when every control
    // of the tree has its window.
    const std::vector<std::string> expected = {
        "first OnSize 80 24",  "first WM_CREATE 0 0",  "inner OnSize 30 20",
        "inner WM_CREATE 0 0", "panel OnSize 200 100", "panel WM_CREATE 0 0",
        "form OnSize 320 200", "form WM_CREATE 0 0",   "form OnLoad",
    };
    std::vector<std::string> journal = Journal();
    // Placing and showing may add further entries, so only the first nine are compared. The length
    // is checked beforehand because resize would fill up a short journal with empty strings.
    ASSERT_GE(journal.size(), expected.size());
    journal.resize(expected.size());
    EXPECT_EQ(journal, expected);

    EXPECT_EQ(GetParent(first.Hwnd()), form.Hwnd());
    EXPECT_EQ(GetParent(panel.Hwnd()), form.Hwnd());
    EXPECT_EQ(GetParent(inner.Hwnd()), panel.Hwnd());
    EXPECT_EQ(inner.Parent(), &panel);
    EXPECT_EQ(ui::Control::FromHwnd(inner.Hwnd()), &inner);
    RECT r{};
    GetWindowRect(inner.Hwnd(), &r);
    // GetWindowRect answers screen coordinates. Taking away the screen position of the panel's
    // client origin leaves inner's place within the panel, the 1, 2 set above.
    POINT origin{0, 0};
    ClientToScreen(panel.Hwnd(), &origin);
    EXPECT_EQ(r.left - origin.x, 1);
    EXPECT_EQ(r.top - origin.y, 2);
    EXPECT_EQ(r.right - r.left, 30);
}

TEST_F(ControlTest, ChildAddedToWindowedParentGetsItsWindowAtOnce) {
    HWND owner = MakeOwner();
    RecordingControl parent("parent");
    parent.SetBounds(0, 0, 200, 100);
    parent.CreateWindowIn(owner);
    ASSERT_NE(parent.Hwnd(), nullptr);
    // Drops what the parent's own creation recorded, so that the journal holds only the effects of
    // adding the child.
    Journal().clear();

    RecordingControl child("child");
    child.SetBounds(3, 4, 50, 20);
    parent.AddChild(&child);
    ASSERT_NE(child.Hwnd(), nullptr);
    EXPECT_EQ(GetParent(child.Hwnd()), parent.Hwnd());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child OnSize 50 20", "child WM_CREATE 0 0"}));
    ASSERT_EQ(parent.Children().size(), 1u);

    // Adding it again changes nothing; moving it to another parent takes it out of the first.
    parent.AddChild(&child);
    EXPECT_EQ(parent.Children().size(), 1u);
    RecordingControl other("other");
    other.CreateWindowIn(owner);
    other.AddChild(&child);
    EXPECT_TRUE(parent.Children().empty());
    EXPECT_EQ(child.Parent(), &other);
    // The native parent has to follow the object tree; otherwise the child would still be clipped
    // to the old parent's window and destroyed with it.
    EXPECT_EQ(GetParent(child.Hwnd()), other.Hwnd());
}

TEST_F(ControlTest, WindowedChildUnderWindowlessParentAndNullChildAreRefused) {
    HWND owner = MakeOwner();
    RecordingControl windowed("windowed");
    windowed.CreateWindowIn(owner);
    ASSERT_NE(windowed.Hwnd(), nullptr);
    RecordingControl parent("parent");
    parent.AddChild(&windowed);
    parent.AddChild(nullptr);
    EXPECT_TRUE(parent.Children().empty());
    EXPECT_EQ(windowed.Parent(), nullptr);
    // The refusal leaves the native side alone as well: the window stays under the owner it was
    // created in.
    EXPECT_EQ(GetParent(windowed.Hwnd()), owner);
}

TEST_F(ControlTest, RemembersTextAndFontUntilItsWindowIsMade) {
    HWND owner = MakeOwner();
    RecordingControl parent("parent");
    TextControl label;
    label.SetText(L"楼栋名称");
    label.SetFont(L"宋体", 12);
    label.SetBounds(0, 0, 100, 30);
    EXPECT_EQ(label.GetFont(), static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))); // nothing made yet
    // The label is added while neither control has a window. Creating the parent's window creates
    // the label's too, and that is when the remembered text and font must arrive.
    parent.AddChild(&label);
    parent.CreateWindowIn(owner);
    ASSERT_NE(label.Hwnd(), nullptr);

    wchar_t text[64] = {};
    GetWindowTextW(label.Hwnd(), text, 64);
    EXPECT_STREQ(text, L"楼栋名称");

    auto sent = reinterpret_cast<HFONT>(SendMessageW(label.Hwnd(), WM_GETFONT, 0, 0));
    ASSERT_NE(sent, nullptr);
    // The window and the control must hold the same font handle, not just two fonts that look
    // alike.
    EXPECT_EQ(sent, label.GetFont());
    LOGFONTW lf{};
    ASSERT_NE(GetObjectW(sent, sizeof(lf), &lf), 0);
    HDC dc = GetDC(label.Hwnd());
    const int ppi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(label.Hwnd(), dc);
    // A negative height asks for the character height without internal leading: 12 points at 96
    // pixels per inch give -(12 * 96 / 72) = -16.
    EXPECT_EQ(lf.lfHeight, -MulDiv(12, ppi, 72)); // a character height
    EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    EXPECT_STREQ(lf.lfFaceName, L"宋体");

    // The same face and size again makes no new font; another size replaces it.
    label.SetFont(L"宋体", 12);
    EXPECT_EQ(label.GetFont(), sent);
    label.SetFont(L"宋体", 14);
    EXPECT_NE(label.GetFont(), sent);
    // The window has to be told of the replacement, since it would otherwise go on using the
    // handle it got first.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(label.Hwnd(), WM_GETFONT, 0, 0)), label.GetFont());
}

TEST_F(ControlTest, ControlsWithoutFontShareTheDefaultFont) {
    HWND owner = MakeOwner();
    RecordingControl a("a", L"STATIC");
    RecordingControl b("b", L"BUTTON");
    a.CreateWindowIn(owner);
    b.CreateWindowIn(owner);
    // Comparing handles shows that the controls share one font object instead of each making an
    // equal one.
    HFONT font = a.DefaultFont();
    EXPECT_EQ(font, b.DefaultFont());
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(a.Hwnd(), WM_GETFONT, 0, 0)), font);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(b.Hwnd(), WM_GETFONT, 0, 0)), font);
    LOGFONTW lf{};
    ASSERT_NE(GetObjectW(font, sizeof(lf), &lf), 0);
    HDC dc = GetDC(nullptr);
    const int ppi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    // A positive height asks for the cell height, leading included: 9 points at 96 pixels per inch
    // give 12. Fonts set through SetFont use the negative form instead.
    EXPECT_EQ(lf.lfHeight, MulDiv(9, ppi, 72)); // a cell height
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    EXPECT_EQ(lf.lfPitchAndFamily, FF_SWISS);
    EXPECT_STREQ(lf.lfFaceName, L"宋体");
}

TEST_F(ControlTest, SetBoundsMovesAndSizesOnlyWhatChanged) {
    HWND owner = MakeOwner();
    RecordingControl control("c");
    control.SetBounds(10, 10, 50, 50);
    control.CreateWindowIn(owner);
    // Creating the window may record position changes of its own; the counts below are for
    // SetBounds alone.
    control.positionFlags.clear();

    // Bounds equal to the current ones must not cause a native position change.
    control.SetBounds(10, 10, 50, 50);
    EXPECT_TRUE(control.positionFlags.empty());
    // Only the size differs, so the change has to carry SWP_NOMOVE but not SWP_NOSIZE.
    control.SetBounds(10, 10, 70, 60);
    ASSERT_EQ(control.positionFlags.size(), 1u);
    EXPECT_NE(control.positionFlags[0] & SWP_NOMOVE, 0u);
    EXPECT_EQ(control.positionFlags[0] & SWP_NOSIZE, 0u);
    // Now only the position differs, and the two flags swap roles.
    control.SetBounds(20, 25, 70, 60);
    ASSERT_EQ(control.positionFlags.size(), 2u);
    EXPECT_EQ(control.positionFlags[1] & SWP_NOMOVE, 0u);
    EXPECT_NE(control.positionFlags[1] & SWP_NOSIZE, 0u);
    control.SetBounds(20, 25, 70, 60);
    EXPECT_EQ(control.positionFlags.size(), 2u);

    int w = 0;
    int h = 0;
    control.GetSize(&w, &h);
    EXPECT_EQ(w, 70);
    EXPECT_EQ(h, 60);
    RECT r{};
    GetWindowRect(control.Hwnd(), &r);
    POINT origin{0, 0};
    ClientToScreen(owner, &origin);
    EXPECT_EQ(r.left - origin.x, 20);
    EXPECT_EQ(r.top - origin.y, 25);
}

TEST_F(ControlTest, ClickOnChildButtonFiresFormHandlerThroughReflectedCommand) {
    HWND owner = MakeOwner();
    HandlerForm form;
    form.SetStartPosition(0);
    form.SetBounds(150, 150, 300, 200);
    ClickButton button;
    button.SetBounds(20, 20, 100, 30);
    button.Click = ui::MakeEventHandler(&form, &HandlerForm::OnButtonClick);
    form.AddChild(&button);
    form.ShowModeless(owner);
    ASSERT_NE(button.Hwnd(), nullptr);
    // The platform's standard push button answers as one.
    ASSERT_NE(SendMessageW(button.Hwnd(), WM_GETDLGCODE, 0, 0) & DLGC_BUTTON, 0);
    // Injected mouse input goes to whatever window lies at the screen position, so the form is
    // brought to the front first. The journal is cleared after the pump, when the messages of
    // showing have passed.
    SetForegroundWindow(form.Hwnd());
    Pump();
    Journal().clear();

    // The button covers 20 to 120 across and 20 to 50 down in the form's client area, so 60, 35
    // lies within it. The injected move needs this point in screen coordinates.
    POINT p{60, 35};
    ClientToScreen(form.Hwnd(), &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    // Injected input is only queued; the click happens while messages are pumped.
    ASSERT_TRUE(uitest::PumpUntil([&] { return form.clickedBy != nullptr; }));
    EXPECT_EQ(form.clickedBy, &button);
    // The child's control handles the notice before the form's own procedure sees it.
    EXPECT_EQ(Entries("button OnCommand").size(), 1u);
    // The two zeros are the command id and the notice code, as BN_CLICKED is 0.
    const std::vector<std::string> order = {"button OnCommand 0 0", "form OnButtonClick",
                                            "form WndProc WM_COMMAND"};
    // Other messages are recorded between these three, so the journal is reduced to them before
    // their order is compared.
    std::vector<std::string> seen;
    for (const std::string& e : Journal())
        if (e == order[0] || e == order[1] || e == order[2]) seen.push_back(e);
    EXPECT_EQ(seen, order);
}

// A parent and a child with live windows and an empty journal. Send uses SendMessageW, so routing
// is complete when it returns and needs no message loop.
class RoutingTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        owner_ = MakeOwner();
        parent_.SetBounds(0, 0, 300, 200);
        child_.SetBounds(10, 10, 50, 20);
        parent_.AddChild(&child_);
        parent_.CreateWindowIn(owner_);
        ASSERT_NE(child_.Hwnd(), nullptr);
        Journal().clear();
    }
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendMessageW(parent_.Hwnd(), message, wParam, lParam);
    }

    HWND owner_ = nullptr;
    RecordingControl parent_{"parent"};
    RecordingControl child_{"child"};
};

TEST_F(RoutingTest, CommandFromChildReachesChildThenParent) {
    // The low word is the id 7 and the high word the code 3, which the child receives as separate
    // arguments. The parent's procedure still gets the whole message; 273 is WM_COMMAND.
    Send(WM_COMMAND, MAKEWPARAM(7, 3), reinterpret_cast<LPARAM>(child_.Hwnd()));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child OnCommand 7 3", "parent WndProc 273"}));
}

TEST_F(RoutingTest, CommandFromWindowWithoutControlStillReachesParent) {
    // A bare child window with no control attached, so at first there is nothing to reflect the
    // command to.
    HWND raw = CreateWindowExW(0, L"UiTestOwner", L"", WS_CHILD, 0, 0, 10, 10, parent_.Hwnd(), nullptr,
                               nullptr, nullptr);
    ASSERT_NE(raw, nullptr);
    Send(WM_COMMAND, MAKEWPARAM(5, 0), reinterpret_cast<LPARAM>(raw));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent WndProc 273"}));

    // A dialog item's wrapper is found through the window property.
    Journal().clear();
    RecordingControl wrapper("wrapper");
    // The property holds an untyped pointer, so the address stored is that of the base class,
    // which need not equal the address of the derived object.
    SetPropW(raw, ui::kControlProperty, static_cast<ui::Control*>(&wrapper));
    Send(WM_COMMAND, MAKEWPARAM(5, 2), reinterpret_cast<LPARAM>(raw));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"wrapper OnCommand 5 2", "parent WndProc 273"}));
    // The property still points at the wrapper, so the window is destroyed while the wrapper is
    // alive.
    DestroyWindow(raw);
}

TEST_F(RoutingTest, MenuCommandFiresButAcceleratorDoesNot) {
    HandlerForm receiver;
    parent_.MenuCommand = ui::MakeEventHandler(&receiver, &HandlerForm::OnMenu);
    // With lParam zero the high word tells the sources apart: 1 for an accelerator, 0 for a menu.
    Send(WM_COMMAND, MAKEWPARAM(9, 1), 0);
    EXPECT_EQ(receiver.menuId, 0u);
    Send(WM_COMMAND, MAKEWPARAM(42, 0), 0);
    EXPECT_EQ(receiver.menuId, 42u);
    // Both commands reach the parent's procedure, whether MenuCommand fired or not.
    EXPECT_EQ(Entries("parent WndProc").size(), 2u);
}

TEST_F(RoutingTest, NotifyHandledByChildNeverReachesParent) {
    // Notification codes of the common controls are negative numbers in an unsigned field; the
    // journal shows this one as -2 again.
    NMHDR header{child_.Hwnd(), 0, static_cast<UINT>(-2)};
    child_.handleNotify = true;
    // The parent's procedure never runs here, so the answer must be the result given by the
    // child's handler.
    EXPECT_EQ(Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 77);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child OnNotify -2"}));

    Journal().clear();
    // An unhandled notice goes on to the parent's procedure; 78 is WM_NOTIFY.
    child_.handleNotify = false;
    Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child OnNotify -2", "parent WndProc 78"}));
}

TEST_F(RoutingTest, DrawItemAndScrollReachTheItemsControl) {
    HandlerForm receiver;
    child_.DrawItem = ui::MakeEventHandler(&receiver, &HandlerForm::OnDraw);
    DRAWITEMSTRUCT item{};
    // The owner-draw message is routed by the window named in the record; wParam plays no part
    // here.
    item.hwndItem = child_.Hwnd();
    Send(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(receiver.drawn, &item);
    Send(WM_DRAWITEM, 0, 0); // no record: nothing to route

    Journal().clear();
    // lParam names the scroll bar's window, so its control sees the message before the parent
    // does. 276 is WM_HSCROLL and 277 WM_VSCROLL.
    Send(WM_HSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(child_.Hwnd()));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child WndProc 276", "parent WndProc 276"}));
    Journal().clear();
    Send(WM_VSCROLL, SB_LINEUP, 0); // the window's own scroll bar
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent WndProc 277"}));
}

TEST_F(RoutingTest, BackColorFillsTheBackgroundAndBlackMeansNone) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made to match the screen, since a new memory context holds a monochrome one
    // and a bitmap compatible with that would keep no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 300, 200);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);

    // The high byte is not part of the colour and has to be gone when the colour is read back.
    parent_.SetBackColor(RGB(10, 200, 30) | 0xFF000000u);
    EXPECT_EQ(parent_.GetBackColor(), RGB(10, 200, 30));
    EXPECT_EQ(Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    EXPECT_EQ(GetPixel(dc, 150, 100), RGB(10, 200, 30));

    // Zero would be black, but it means that no colour is set: GetBackColor falls back to the
    // system's window colour, while erasing uses the class brush, a different colour.
    parent_.SetBackColor(0);
    EXPECT_EQ(parent_.GetBackColor(), GetSysColor(COLOR_WINDOW));
    Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0); // the class brush: the menu colour
    EXPECT_EQ(GetPixel(dc, 150, 100), GetSysColor(COLOR_MENU));

    // A bitmap cannot be deleted while it is selected, so the old one goes back in first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(RoutingTest, MouseAndKeyMessagesBecomeHandlerArguments) {
    HandlerForm receiver;
    parent_.MouseDown = ui::MakeEventHandler(&receiver, &HandlerForm::OnMouse);
    parent_.MouseUp = ui::MakeEventHandler(&receiver, &HandlerForm::OnMouse);
    parent_.DoubleClick = ui::MakeEventHandler(&receiver, &HandlerForm::OnMouse);
    parent_.MouseWheel = ui::MakeEventHandler(&receiver, &HandlerForm::OnWheel);
    parent_.KeyDown = ui::MakeEventHandler(&receiver, &HandlerForm::OnKey);
    struct Case {
        UINT message;
        int button;
    };
    // The messages are sent with wParam 0, so the button code has to come from the message itself
    // and not from the key state.
    const Case cases[] = {{WM_LBUTTONDOWN, 1}, {WM_RBUTTONDOWN, 2}, {WM_MBUTTONDOWN, 16},
                          {WM_LBUTTONUP, 1},   {WM_MBUTTONUP, 16},  {WM_RBUTTONDBLCLK, 2}};
    for (const Case& c : cases)
        Send(c.message, 0, MAKELPARAM(-5, -7)); // left of and above the client area
    ASSERT_EQ(receiver.mouse.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(receiver.mouse[i].button, cases[i].button) << i;
        // The coordinates are the signed 16-bit halves of lParam; read as unsigned, -5 would
        // become 65531.
        EXPECT_EQ(receiver.mouse[i].x, -5);
        EXPECT_EQ(receiver.mouse[i].y, -7);
    }

    // A delta of -240 is two notches of 120 towards the user. It travels in the high word as
    // 0xFF10 and has to be read back as signed.
    Send(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-240)), MAKELPARAM(400, 300));
    EXPECT_EQ(receiver.wheel.keyState, MK_CONTROL);
    EXPECT_EQ(receiver.wheel.delta, -240);
    // A wheel message carries screen coordinates, and x is passed on as sent, without conversion
    // to the client area.
    EXPECT_EQ(receiver.wheel.x, 400);

    Send(WM_KEYDOWN, VK_F2, 0x003C0001);
    EXPECT_EQ(receiver.key.key, VK_F2);
    // The whole lParam is passed on, with its repeat count and scan code bits unchanged.
    EXPECT_EQ(receiver.key.keyData, 0x003C0001);
}

TEST_F(RoutingTest, ResizeFiresBeforeOnSize) {
    HandlerForm receiver;
    parent_.Resize = ui::MakeEventHandler(&receiver, &HandlerForm::OnResize);
    parent_.SetBounds(0, 0, 120, 90);
    std::vector<std::string> sizes;
    for (const std::string& e : Journal())
        if (e.find("Resize") != std::string::npos || e.find("OnSize") != std::string::npos)
            sizes.push_back(e);
    // Checked before the indexing below, which a shorter list would not allow.
    ASSERT_GE(sizes.size(), 2u);
    // The handler logs under the receiver's name, form, although the control that was resized is
    // parent.
    EXPECT_EQ(sizes[0], "form Resize 120 90");
    EXPECT_EQ(sizes[1], "parent OnSize 120 90");
}

TEST_F(RoutingTest, PointerEntersOnceAndLeaves) {
    HandlerForm receiver;
    child_.MouseEnter = ui::MakeEventHandler(&receiver, &HandlerForm::OnEnter);
    child_.MouseLeave = ui::MakeEventHandler(&receiver, &HandlerForm::OnLeave);
    SetForegroundWindow(owner_);
    Pump();
    Journal().clear();
    // The child spans 10 to 60 across and 10 to 30 down, so all three points lie in it and only
    // the first may count as entering. Pumping after each step keeps waiting moves from merging
    // into one.
    for (int x : {15, 20, 25}) {
        POINT p{x, 15};
        ClientToScreen(parent_.Hwnd(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
    }
    EXPECT_EQ(Entries("form Mouse"), (std::vector<std::string>{"form MouseEnter"}));
    // Outside the child but still within the parent's 300 by 200.
    POINT out{200, 150};
    ClientToScreen(parent_.Hwnd(), &out);
    PlatformInjectMouseMove(out.x, out.y, 0);
    // The leave notice need not be there right after the move, so the test waits for it.
    ASSERT_TRUE(uitest::PumpUntil([] { return Entries("form MouseLeave").size() == 1; }));
    EXPECT_EQ(Entries("form Mouse"), (std::vector<std::string>{"form MouseEnter", "form MouseLeave"}));
}

TEST(EventHandlerTest, FiresOnlyWithReceiverAndMember) {
    HandlerForm receiver;
    ui::EventHandler empty;
    EXPECT_TRUE(empty.IsEmpty());
    empty.Fire(nullptr, nullptr); // nothing happens

    // A member without a receiver counts as empty, so Fire must not call it; OnMenu would write
    // through a null object.
    ui::EventHandler noReceiver =
        ui::MakeEventHandler(static_cast<HandlerForm*>(nullptr), &HandlerForm::OnMenu);
    EXPECT_TRUE(noReceiver.IsEmpty());
    noReceiver.Fire(nullptr, reinterpret_cast<void*>(std::uintptr_t{5}));

    ui::EventHandler bound = ui::MakeEventHandler(&receiver, &HandlerForm::OnMenu);
    EXPECT_FALSE(bound.IsEmpty());
    bound.Fire(&receiver, reinterpret_cast<void*>(std::uintptr_t{5}));
    EXPECT_EQ(receiver.menuId, 5u);
}

TEST_F(ControlTest, DestroyingControlsInAnyOrderLeavesNoDanglingLinks) {
    HWND owner = MakeOwner();
    // Held by pointer so that the test decides when each control is destroyed, while survivor
    // outlives them both.
    auto parent = std::make_unique<RecordingControl>("parent");
    auto child = std::make_unique<RecordingControl>("child");
    RecordingControl survivor("survivor");
    parent->AddChild(child.get());
    parent->AddChild(&survivor);
    parent->CreateWindowIn(owner);
    HWND childWindow = child->Hwnd();
    ASSERT_NE(childWindow, nullptr);

    child.reset(); // its window goes with it; the parent forgets it
    EXPECT_FALSE(IsWindow(childWindow));
    ASSERT_EQ(parent->Children().size(), 1u);
    HWND parentWindow = parent->Hwnd();
    DestroyWindow(parentWindow); // the survivor's window goes with its parent's
    EXPECT_FALSE(IsWindow(survivor.Hwnd()));
    // The parent's list of children outlasts its window, so making the window again brings the
    // survivor's back without another AddChild.
    parent->CreateWindowIn(owner); // a new window, and a new one for the survivor
    EXPECT_TRUE(IsWindow(survivor.Hwnd()));

    // Destroying the parent object both unlinks the survivor and removes its window, so the
    // survivor's own destructor finds no parent to report to.
    parent.reset();
    EXPECT_EQ(survivor.Parent(), nullptr);
    EXPECT_FALSE(IsWindow(survivor.Hwnd()));
}

// A docked panel whose window its pane destroyed (the side pane changing panels) is shown
// again: it holds no handle of the window that went, so a host asking for its window makes
// a new one with its children in it.
TEST_F(ControlTest, AControlForgetsTheWindowThatWentAndMakesANewOne) {
    HWND owner = MakeOwner();
    RecordingControl panel("panel");
    RecordingControl button("button", L"BUTTON", BS_PUSHBUTTON);
    panel.AddChild(&button);
    panel.CreateDocked(owner);
    // The old handles are kept because the controls themselves have to forget them.
    HWND first = panel.Hwnd();
    HWND firstButton = button.Hwnd();
    ASSERT_TRUE(IsWindow(first));
    ASSERT_TRUE(IsWindow(firstButton));
    // The window is destroyed natively, not through the control, and takes the button's window
    // with it, so both controls must drop their handles on their own.
    DestroyWindow(first);
    EXPECT_EQ(panel.Hwnd(), nullptr);
    EXPECT_EQ(button.Hwnd(), nullptr);
    panel.CreateDocked(owner);
    ASSERT_TRUE(IsWindow(panel.Hwnd()));
    EXPECT_NE(panel.Hwnd(), first);
    ASSERT_TRUE(IsWindow(button.Hwnd()));
    EXPECT_EQ(GetParent(button.Hwnd()), panel.Hwnd());
}

} // namespace
