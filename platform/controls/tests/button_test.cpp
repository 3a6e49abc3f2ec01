// The "Button" class driven by its messages and by injected input: what each kind of button
// tells its parent and what check state it is in when it does.
#include "platform/controls/tests/basic_fixture.h"

namespace {

using namespace ctltest;

class Button : public ControlTest {};

// One kind of button, the check state it is given first and the state it must have after one
// click.
struct ClickCase {
    const char* name;
    DWORD style;
    UINT before;
    UINT after; // the check state BN_CLICKED finds
};

// Each kind clicked once by the mouse, once by the space bar and once by BM_CLICK: one
// BN_CLICKED with the id, after an automatic button took its new state.
TEST_F(Button, ClickKindsNotifyTheParentWithTheNewState) {
    // The automatic kinds change themselves: the 3-state box goes from checked to indeterminate
    // and then to unchecked. The plain kinds still send BN_CLICKED but keep their state, leaving
    // the change to the parent.
    const ClickCase cases[] = {
        {"push", BS_PUSHBUTTON, BST_UNCHECKED, BST_UNCHECKED},
        {"default push", BS_DEFPUSHBUTTON, BST_UNCHECKED, BST_UNCHECKED},
        {"auto check box", BS_AUTOCHECKBOX, BST_UNCHECKED, BST_CHECKED},
        {"auto check box unchecks", BS_AUTOCHECKBOX, BST_CHECKED, BST_UNCHECKED},
        {"plain check box keeps", BS_CHECKBOX, BST_UNCHECKED, BST_UNCHECKED},
        {"plain radio keeps", BS_RADIOBUTTON, BST_UNCHECKED, BST_UNCHECKED},
        {"auto radio checks", BS_AUTORADIOBUTTON, BST_UNCHECKED, BST_CHECKED},
        {"auto 3-state", BS_AUTO3STATE, BST_CHECKED, BST_INDETERMINATE},
        {"auto 3-state wraps", BS_AUTO3STATE, BST_INDETERMINATE, BST_UNCHECKED},
    };
    for (const ClickCase& c : cases) {
        // A new button is made for each way of clicking, so that a state left by one way cannot
        // hide a failure of the next.
        for (int how = 0; how < 3; ++how) {
            SCOPED_TRACE(std::string(c.name) + (how == 0   ? " by mouse"
                                                : how == 1 ? " by space"
                                                           : " by BM_CLICK"));
            HWND b = Control(L"BUTTON", c.style | WS_TABSTOP, 10, 10, 100, 24, 77, L"确定");
            ASSERT_NE(b, nullptr);
            SendMessageW(b, BM_SETCHECK, c.before, 0);
            // 99 is no check state, so if BN_CLICKED never arrives the comparison with c.after
            // fails instead of passing by chance.
            UINT seen = 99;
            // Reads the check state while the parent is still handling the notice. Reading it only
            // afterwards could not tell whether the button changed before or after telling its
            // parent.
            onNotice_ = [&](UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
                if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED)
                    seen = static_cast<UINT>(SendMessageW(b, BM_GETCHECK, 0, 0));
                return std::nullopt;
            };
            // Lets creation and first painting finish and drops their notices, so that the count
            // below covers the click alone.
            wmtest::Pump();
            Take();
            if (how == 0) {
                Click(b, 50, 12);
            } else if (how == 1) {
                // Keys go to the window with the focus, so it is set first. Key only injects and
                // needs the Pump after it, while Click pumps by itself and BM_CLICK is done when
                // the send returns.
                SetFocus(b);
                Key(VK_SPACE, L' ');
                wmtest::Pump();
            } else {
                SendMessageW(b, BM_CLICK, 0, 0);
            }
            const auto clicks = Take(WM_COMMAND);
            int clicked = 0;
            for (const Notice& n : clicks) {
                if (n.code() != BN_CLICKED) continue;
                ++clicked;
                EXPECT_EQ(n.id(), 77);
                EXPECT_EQ(reinterpret_cast<HWND>(n.lParam), b);
            }
            EXPECT_EQ(clicked, 1);
            EXPECT_EQ(seen, c.after);
            EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), static_cast<LRESULT>(c.after));
            // The handler holds references to b and seen, which end with this round, so it is
            // removed before the window is destroyed and can send anything more.
            onNotice_ = nullptr;
            DestroyWindow(b);
        }
    }
}

TEST_F(Button, PressReleasedOutsideIsNoClick) {
    HWND b = Control(L"BUTTON", BS_AUTOCHECKBOX, 10, 10, 100, 24, 5, L"box");
    wmtest::Pump();
    Take();
    Press(b, 20, 12);
    wmtest::Pump();
    // Masked, because the state also carries BST_FOCUS after the press.
    EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED) << "drawn pushed while held";
    // Well outside the 100 by 24 button but still inside the parent. The button hears of the move
    // only because the press captured the mouse.
    MoveTo(b, 300, 200);
    wmtest::Pump();
    EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "not pushed with the pointer away";
    Release();
    wmtest::Pump();
    EXPECT_TRUE(Codes().empty());
    // An automatic box would have checked itself on a click, so its unchanged state is a second
    // proof that none took place.
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), b) << "a press takes the focus";
}

TEST_F(Button, DisabledButtonTakesNoClick) {
    HWND b = Control(L"BUTTON", BS_PUSHBUTTON, 10, 10, 100, 24, 5, L"x");
    EnableWindow(b, FALSE);
    wmtest::Pump();
    Take();
    // Two separate routes: injected input, which the system does not deliver to a disabled window,
    // and a message sent straight to the button, which it must refuse by itself.
    Click(b, 20, 12);
    SendMessageW(b, BM_CLICK, 0, 0);
    EXPECT_TRUE(Codes().empty());
}

// Radio buttons of one group: a click checks one and unchecks the automatic others up to the
// next WS_GROUP; BM_SETCHECK alone touches only the button it is sent to.
TEST_F(Button, AutoRadioGroup) {
    // Groups follow the order of creation: WS_GROUP on r1 opens one that runs to r3, and WS_GROUP
    // on other opens the next.
    HWND r1 = Control(L"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 10, 10, 100, 20, 1, L"一");
    HWND r2 = Control(L"BUTTON", BS_AUTORADIOBUTTON, 10, 40, 100, 20, 2, L"二");
    HWND r3 = Control(L"BUTTON", BS_AUTORADIOBUTTON, 10, 70, 100, 20, 3, L"三");
    HWND other = Control(L"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 10, 100, 100, 20, 4, L"四");
    wmtest::Pump();
    SendMessageW(r1, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(other, BM_SETCHECK, BST_CHECKED, 0);
    // Leaves r1 and r3 checked together, which clicks alone could not do. The click on r2 then has
    // to clear one button before it and one after it.
    SendMessageW(r3, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageW(r1, BM_GETCHECK, 0, 0), BST_CHECKED) << "BM_SETCHECK leaves the group alone";
    EXPECT_EQ(SendMessageW(r3, BM_GETCHECK, 0, 0), BST_CHECKED);
    Take();
    Click(r2, 30, 10);
    EXPECT_EQ(SendMessageW(r1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(r2, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(r3, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(other, BM_GETCHECK, 0, 0), BST_CHECKED) << "another group";
    const auto codes = Take(WM_COMMAND);
    // Unchecking r1 and r3 tells the parent nothing; only the clicked button sends a notice.
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].id(), 2);
    EXPECT_EQ(codes[0].code(), BN_CLICKED);
}

TEST_F(Button, DlgCodesAndStyleChange) {
    // A dialog learns from these codes which button is the default, which are radio buttons and
    // which only decorate. A group box answers as a static, and an owner-drawn button as a push
    // button that is not the default.
    struct Case {
        DWORD style;
        LRESULT code;
    } cases[] = {
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_CHECKBOX, DLGC_BUTTON},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_GROUPBOX, DLGC_STATIC},
        {BS_OWNERDRAW, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
    };
    for (const Case& c : cases) {
        HWND b = Control(L"BUTTON", c.style, 0, 0, 50, 20, 9);
        EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), c.code) << "style " << c.style;
        DestroyWindow(b);
    }
    // The dialog manager moves the default look with BM_SETSTYLE; other style bits stay.
    HWND b = Control(L"BUTTON", BS_PUSHBUTTON | BS_MULTILINE, 0, 0, 50, 20, 9);
    SendMessageW(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    // The mask drops WS_CHILD, WS_VISIBLE and the like. The type must go from push to default push
    // while BS_MULTILINE, which BM_SETSTYLE was not given, is still set.
    EXPECT_EQ(GetWindowLongW(b, GWL_STYLE) & (BS_TYPEMASK | BS_MULTILINE), BS_DEFPUSHBUTTON | BS_MULTILINE);
}

TEST_F(Button, SpaceHeldShowsPushedAndFocusLossCancels) {
    HWND b = Control(L"BUTTON", BS_PUSHBUTTON, 10, 10, 100, 24, 5, L"x");
    // Somewhere for the focus to go while the space bar is held.
    HWND e = Control(L"EDIT", 0, 10, 50, 100, 24, 6);
    wmtest::Pump();
    SetFocus(b);
    Take();
    PlatformInjectKey(VK_SPACE, TRUE, L' ', 0);
    wmtest::Pump();
    // Pushed and focused, compared without a mask. A push button has no check state to add to it.
    EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
    SetFocus(e); // the focus leaves before the key comes up
    // This release goes to the edit, so the button never sees its key come up and must drop the
    // pushed look when it loses the focus.
    PlatformInjectKey(VK_SPACE, FALSE, 0, 0);
    wmtest::Pump();
    EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0), 0);
    // The list need not be empty: the edit reports its own focus change to the same parent through
    // WM_COMMAND. Only BN_CLICKED is ruled out.
    for (WORD code : Codes())
        EXPECT_NE(code, BN_CLICKED);
}

TEST_F(Button, NotifyStyleAndDoubleClicks) {
    HWND n = Control(L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 10, 10, 100, 24, 5, L"x");
    HWND r = Control(L"BUTTON", BS_RADIOBUTTON, 10, 50, 100, 24, 6, L"r");
    HWND p = Control(L"BUTTON", BS_PUSHBUTTON, 10, 90, 100, 24, 7, L"p");
    wmtest::Pump();
    Take();
    // SetFocus sends its messages before it returns, so both notices are there without a Pump.
    // They depend on BS_NOTIFY.
    SetFocus(n);
    SetFocus(nullptr);
    EXPECT_EQ(Codes(), (std::vector<WORD>{BN_SETFOCUS, BN_KILLFOCUS}));
    // A radio button reports a double click even without BS_NOTIFY.
    SendMessageW(r, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(Codes(), (std::vector<WORD>{BN_DOUBLECLICKED}));
    // A double click on a plain push button is a second press.
    SendMessageW(p, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    // The second press needs its release before it counts, and it then gives one BN_CLICKED and no
    // BN_DOUBLECLICKED.
    SendMessageW(p, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(Codes(), (std::vector<WORD>{BN_CLICKED}));
}

TEST_F(Button, OwnerDrawnButtonAsksTheParentToDraw) {
    HWND b = Control(L"BUTTON", BS_OWNERDRAW, 10, 10, 80, 30, 42, L"o");
    DRAWITEMSTRUCT seen{};
    // Copies the structure, since the pointer in lParam is good only during the message. Each
    // request overwrites the last, so the checks below see the final one, drawn after the button
    // got the focus.
    onNotice_ = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_DRAWITEM) seen = *reinterpret_cast<DRAWITEMSTRUCT*>(l);
        return std::nullopt;
    };
    wmtest::Pump();
    SetFocus(b);
    UpdateWindow(b);
    wmtest::Pump();
    EXPECT_EQ(seen.CtlType, static_cast<UINT>(ODT_BUTTON));
    EXPECT_EQ(seen.CtlID, 42u);
    EXPECT_EQ(seen.hwndItem, b);
    EXPECT_EQ(seen.itemAction, static_cast<UINT>(ODA_DRAWENTIRE));
    EXPECT_TRUE(seen.itemState & ODS_FOCUS);
    // The rectangle is in the button's own client coordinates, so right and bottom equal its width
    // and height and not its place in the parent.
    EXPECT_EQ(seen.rcItem.right, 80);
    EXPECT_EQ(seen.rcItem.bottom, 30);
}

TEST_F(Button, TextAndColourMessages) {
    // "Button" here and "BUTTON" elsewhere reach the same class, as class names ignore case.
    HWND c = Control(L"Button", BS_AUTOCHECKBOX, 10, 10, 120, 20, 3, L"加速");
    EXPECT_EQ(Text(c), L"加速");
    SetWindowTextW(c, L"显示");
    EXPECT_EQ(Text(c), L"显示");
    // Check boxes take their colours as statics do; push buttons as buttons.
    HWND p = Control(L"Button", BS_PUSHBUTTON, 10, 40, 120, 20, 4, L"p");
    Take();
    UpdateWindow(parent_);
    wmtest::Pump();
    bool staticAsked = false, buttonAsked = false;
    // lParam names the control being painted, so each message is matched with its own control; a
    // colour message from the other one does not count.
    for (const Notice& n : Take()) {
        if (n.message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(n.lParam) == c) staticAsked = true;
        if (n.message == WM_CTLCOLORBTN && reinterpret_cast<HWND>(n.lParam) == p) buttonAsked = true;
    }
    EXPECT_TRUE(staticAsked);
    EXPECT_TRUE(buttonAsked);
}

TEST_F(Button, GroupBoxLetsClicksThrough) {
    HWND g = Control(L"BUTTON", BS_GROUPBOX, 10, 10, 200, 100, 8, L"表面");
    // WM_NCHITTEST takes screen coordinates, unlike the client point that Click is given below.
    POINT p = OnScreen(g, 50, 50);
    EXPECT_EQ(SendMessageW(g, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTTRANSPARENT);
    Click(g, 50, 50);
    EXPECT_TRUE(Codes().empty());
}

// A group box that does not start a group goes below the controls it frames, whose own
// order (the tab order) stays as it was; one with WS_GROUP keeps its place.
TEST_F(Button, GroupBoxGoesBelowItsSiblings) {
    // Made first, so it would stay first among the siblings if nothing moved it.
    HWND box = Control(L"BUTTON", BS_GROUPBOX, 10, 10, 200, 100, 1, L"表面");
    HWND a = Control(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 30, 80, 16, 2, L"底面");
    HWND b = Control(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 50, 80, 16, 3, L"侧面");
    HWND grouped = Control(L"BUTTON", BS_GROUPBOX | WS_GROUP, 10, 120, 200, 50, 4, L"组");
    HWND c = Control(L"BUTTON", BS_AUTORADIOBUTTON, 20, 140, 80, 16, 5, L"r");
    UpdateWindow(parent_);
    wmtest::Pump();
    std::vector<HWND> order;
    // Walks from the top sibling to the bottom one, after painting, so a move made that late is
    // seen too.
    for (HWND h = GetWindow(parent_, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        order.push_back(h);
    // Only box moved, from first to last. The other four keep the order they were made in, and c
    // stays right behind the group box that opens its group.
    EXPECT_EQ(order, (std::vector<HWND>{a, b, grouped, c, box}));
}

} // namespace
