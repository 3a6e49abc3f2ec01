// Keyboard navigation of dialogs by injected keys: Tab and Shift+Tab over the tab stops,
// arrows within groups, Enter and Escape, mnemonics, and the dialog's item helpers.
#include "platform/dialogs/tests/dialog_test_support.h"

namespace dlgtest {
namespace {

// Ids do not set the order of navigation: kLabel is 102 yet is created before kName, and Tab and
// mnemonics follow creation order. kRadioA to kRadioC must stay consecutive, because
// CheckRadioButton is given them as an id range.
enum : int {
    kName = 100,
    kNote = 101,
    kLabel = 102,
    kCheck = 103,
    kRadioA = 104,
    kRadioB = 105,
    kRadioC = 106,
    kHidden = 107,
    kCount = 108
};

// Tab stops in order: name, count (a disabled edit between them is skipped), the check box,
// the first radio button, OK, Cancel. The radio buttons form one group.
DialogTemplateBuilder NavigationTemplate() {
    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE, 0,
                            0, 0, 220, 140, L"导航");
    // The label has no WS_TABSTOP and must stay directly before kName, since its mnemonic passes
    // the focus on to the next field.
    t.AddItem(WS_CHILD | WS_VISIBLE, 5, 7, 40, 8, kLabel, kStaticAtom, L"名称(&M):");
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 50, 5, 100, 12, kName, kEditAtom, L"");
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_DISABLED, 50, 20, 100, 12, kNote, kEditAtom,
              L"");
    // It has WS_TABSTOP but not WS_VISIBLE, so navigation has to pass over it although it is
    // enabled.
    t.AddItem(WS_CHILD | WS_BORDER | WS_TABSTOP, 50, 35, 100, 12, kHidden, kEditAtom, L"") /* hidden */;
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 50, 50, 100, 12, kCount, kEditAtom, L"12");
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 5, 66, 80, 10, kCheck, kButtonAtom,
              L"检查(&C)");
    // WS_GROUP opens the radio group here, and the WS_GROUP on the OK button closes it. Without
    // the second one the arrow keys would run on from kRadioC into the push buttons.
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 5, 80, 60, 10, kRadioA,
              kButtonAtom, L"甲");
    t.AddItem(WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 70, 80, 60, 10, kRadioB, kButtonAtom, L"乙");
    t.AddItem(WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 135, 80, 60, 10, kRadioC, kButtonAtom, L"丙");
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 100, 120, 50, 14, IDOK,
              kButtonAtom, L"确定");
    t.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP, 160, 120, 50, 14, IDCANCEL, kButtonAtom, L"取消");
    return t;
}

struct Commands {
    std::vector<int> ids; // the WM_COMMAND ids with BN_CLICKED, in order
};

// The lParam given at creation is kept in DWLP_USER and read back for each click. OK and Cancel
// are only recorded and the dialog stays open, so one test can press many keys in a row. Returning
// TRUE from WM_INITDIALOG leaves the initial focus to the dialog manager.
INT_PTR CALLBACK RecordingDialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        return TRUE;
    case WM_COMMAND:
        // BN_CLICKED is 0, and Enter and Escape also arrive with a zero high word, so they are
        // recorded like clicks. Edit notifications such as EN_CHANGE have a nonzero code and are
        // left out.
        if (HIWORD(wParam) == BN_CLICKED) {
            auto* commands = reinterpret_cast<Commands*>(GetWindowLongPtrW(dlg, DWLP_USER));
            // The pointer is null for a dialog created with lParam 0, as the child page in the
            // last test is.
            if (commands) commands->ids.push_back(LOWORD(wParam));
        }
        return TRUE;
    default:
        return FALSE;
    }
}

class DialogNavigation : public DialogTest {
protected:
    // The dialog keeps the pointer, not a copy, so the caller's Commands must exist for as long as
    // keys are sent. A failed creation returns null, which each test checks before going on.
    HWND Open(Commands* commands) {
        DialogTemplateBuilder t = NavigationTemplate();
        HWND dlg = CreateDialogIndirectParamW(nullptr, t.Template(), nullptr, RecordingDialogProc,
                                              reinterpret_cast<LPARAM>(commands));
        if (dlg) made_.push_back(dlg);
        PumpDialog(dlg);
        return dlg;
    }
    int FocusId() { return GetDlgCtrlID(GetFocus()); }
};

TEST_F(DialogNavigation, InitialFocusIsTheFirstTabStop) {
    Commands commands;
    HWND dlg = Open(&commands);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(IsWindowVisible(dlg));
    EXPECT_EQ(GetActiveWindow(), dlg);
    EXPECT_EQ(FocusId(), kName);
}

TEST_F(DialogNavigation, TabAndShiftTabWalkTheTabStopsAndWrap) {
    Commands commands;
    HWND dlg = Open(&commands);
    ASSERT_TRUE(dlg);
    // Seven presses over six stops: the sixth wraps from IDCANCEL to kName and the seventh starts
    // a second round. Only kRadioA appears for its group, as the other two radio buttons have no
    // WS_TABSTOP.
    const std::vector<int> forward = {kCount, kCheck, kRadioA, IDOK, IDCANCEL, kName, kCount};
    for (int want : forward) {
        Press(VK_TAB);
        PumpDialog(dlg);
        EXPECT_EQ(FocusId(), want) << "Tab";
    }
    // The walk starts at kCount, where the forward one ended, so its second step already wraps
    // from kName back to IDCANCEL.
    const std::vector<int> back = {kName, IDCANCEL, IDOK, kRadioA, kCheck, kCount, kName};
    for (int want : back) {
        PressShifted(VK_TAB);
        PumpDialog(dlg);
        EXPECT_EQ(FocusId(), want) << "Shift+Tab";
    }
    EXPECT_TRUE(commands.ids.empty());
    // The functions themselves, from no item and from each end.
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgTabItem(dlg, nullptr, FALSE)), kName);
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgTabItem(dlg, nullptr, TRUE)), IDCANCEL);
    // The starting item need not be a tab stop itself: the search goes on from the label's place
    // and finds kName.
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgTabItem(dlg, GetDlgItem(dlg, kLabel), FALSE)), kName);
}

TEST_F(DialogNavigation, ArrowsMoveWithinAGroupAndCheckRadioButtons) {
    Commands commands;
    HWND dlg = Open(&commands);
    ASSERT_TRUE(dlg);
    SetFocus(GetDlgItem(dlg, kRadioA));
    // Right and Down go forward, Left and Up go back: A to B, B to C, C wraps to A, A wraps back
    // to C, then C to B.
    struct Step {
        UINT key;
        int focus;
    } steps[] = {
        {VK_RIGHT, kRadioB}, {VK_DOWN, kRadioC}, {VK_RIGHT, kRadioA}, {VK_LEFT, kRadioC}, {VK_UP, kRadioB}};
    for (const Step& s : steps) {
        Press(s.key);
        PumpDialog(dlg);
        EXPECT_EQ(FocusId(), s.focus);
        EXPECT_EQ(IsDlgButtonChecked(dlg, s.focus), static_cast<UINT>(BST_CHECKED))
            << "auto radio checks itself";
    }
    // The third step had checked kRadioA, so this shows that checking another button of the group
    // clears it.
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadioA), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgGroupItem(dlg, GetDlgItem(dlg, kRadioA), TRUE)), kRadioC);
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgGroupItem(dlg, GetDlgItem(dlg, kRadioC), FALSE)), kRadioA);
}

TEST_F(DialogNavigation, EnterPressesTheDefaultAndEscapeCancels) {
    Commands commands;
    HWND dlg = Open(&commands);
    ASSERT_TRUE(dlg);
    struct Case {
        int focus; // where the focus is when the key comes
        UINT key;
        int command; // the id the dialog gets
    } cases[] = {
        {kName, VK_RETURN, IDOK},        // an edit field: the default button
        {IDCANCEL, VK_RETURN, IDCANCEL}, // a focused push button presses itself
        {kCheck, VK_RETURN, IDOK},       {kName, VK_ESCAPE, IDCANCEL}, {kCheck, VK_ESCAPE, IDCANCEL},
    };
    for (const Case& c : cases) {
        // TRUE in lParam says that wParam is a window handle. Unlike SetFocus, this message also
        // updates the default button, which the style checks below depend on.
        SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, c.focus)), TRUE);
        // Starting each case empty makes the comparison demand exactly one command, with no
        // repeat.
        commands.ids.clear();
        Press(c.key);
        PumpDialog(dlg);
        EXPECT_EQ(commands.ids, std::vector<int>{c.command}) << "focus " << c.focus << " key " << c.key;
    }
    // A push button with the focus wears the default look; leaving it gives it back.
    SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, IDCANCEL)), TRUE);
    EXPECT_EQ(GetWindowLongW(GetDlgItem(dlg, IDCANCEL), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLongW(GetDlgItem(dlg, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, kName)), TRUE);
    EXPECT_EQ(GetWindowLongW(GetDlgItem(dlg, IDCANCEL), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(GetWindowLongW(GetDlgItem(dlg, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    // A disabled default button is not pressed.
    EnableWindow(GetDlgItem(dlg, IDOK), FALSE);
    // The last case left IDCANCEL in the list, which would fail the empty check. The focus is on
    // kName here, so Enter can only aim at the disabled default button.
    commands.ids.clear();
    Press(VK_RETURN);
    PumpDialog(dlg);
    EXPECT_TRUE(commands.ids.empty());
}

TEST_F(DialogNavigation, MnemonicsReachTheirItems) {
    Commands commands;
    HWND dlg = Open(&commands);
    ASSERT_TRUE(dlg);
    // Starting on OK means both mnemonics have to move the focus to pass.
    SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, IDOK)), TRUE);
    // Alt+C clicks the check box; Alt+M on the label goes to the field after it.
    PressAlt('C', L'c');
    PumpDialog(dlg);
    EXPECT_EQ(FocusId(), kCheck);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kCheck), static_cast<UINT>(BST_CHECKED));
    PressAlt('M', L'm');
    PumpDialog(dlg);
    EXPECT_EQ(FocusId(), kName);
    // Where the focused item takes no characters, the letter alone is enough.
    SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, kCheck)), TRUE);
    // The box was checked by Alt+C, so a second click by the bare letter toggles it off.
    Press('C', L'c');
    PumpDialog(dlg);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kCheck), static_cast<UINT>(BST_UNCHECKED));
}

TEST_F(DialogNavigation, ItemHelpers) {
    Commands commands;
    HWND dlg = Open(&commands);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(SetDlgItemTextW(dlg, kName, L"梁"));
    wchar_t buffer[8];
    EXPECT_EQ(GetDlgItemTextW(dlg, kName, buffer, 8), 1u);
    EXPECT_STREQ(buffer, L"梁");
    // The buffer still holds the character read before, so an empty string proves that the failed
    // call wrote to it.
    EXPECT_EQ(GetDlgItemTextW(dlg, 999, buffer, 8), 0u);
    EXPECT_STREQ(buffer, L"") << "a missing item leaves an empty text";

    // A text that does not convert as a whole gives 0 and ok FALSE, so "12abc" does not yield 12.
    // The limits are tried from both sides: 4294967295 fits unsigned and one more fails, while
    // 2147483648 is one too many for signed.
    struct IntCase {
        const wchar_t* text;
        BOOL isSigned;
        BOOL ok;
        UINT value;
    } ints[] = {
        {L"12", FALSE, TRUE, 12},
        {L"  -7 ", TRUE, TRUE, static_cast<UINT>(-7)},
        {L"-7", FALSE, FALSE, 0},
        {L"4294967295", FALSE, TRUE, 4294967295u},
        {L"4294967296", FALSE, FALSE, 0},
        {L"2147483648", TRUE, FALSE, 0},
        {L"-2147483648", TRUE, TRUE, 0x80000000u},
        {L"12abc", FALSE, FALSE, 0},
        {L"", FALSE, FALSE, 0},
    };
    for (const IntCase& c : ints) {
        SetDlgItemTextW(dlg, kCount, c.text);
        // -1 is neither TRUE nor FALSE, so a call that never sets the flag fails every case.
        BOOL ok = -1;
        EXPECT_EQ(GetDlgItemInt(dlg, kCount, &ok, c.isSigned), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // The value travels as a UINT, here 4294967261, and the last argument decides that it is
    // written as -35. The next value exceeds the signed range and must stay positive.
    SetDlgItemInt(dlg, kCount, static_cast<UINT>(-35), TRUE);
    EXPECT_EQ(TextOf(GetDlgItem(dlg, kCount)), L"-35");
    SetDlgItemInt(dlg, kCount, 4000000000u, FALSE);
    EXPECT_EQ(TextOf(GetDlgItem(dlg, kCount)), L"4000000000");

    EXPECT_TRUE(CheckDlgButton(dlg, kCheck, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dlg, kCheck), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(CheckRadioButton(dlg, kRadioA, kRadioC, kRadioB));
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadioA), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadioB), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(CheckRadioButton(dlg, kRadioA, kRadioC, kRadioC));
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadioB), 0u);
    EXPECT_EQ(SendDlgItemMessageW(dlg, kRadioC, BM_GETCHECK, 0, 0), BST_CHECKED);
}

// A child dialog (DS_CONTROL) inside another takes part in its tab order.
TEST_F(DialogNavigation, ChildDialogsJoinTheTabOrder) {
    Commands commands;
    HWND dlg = Open(&commands);
    ASSERT_TRUE(dlg);
    DialogTemplateBuilder page(WS_CHILD | WS_VISIBLE | DS_CONTROL | DS_SETFONT, 0, 0, 100, 100, 30, L"");
    page.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 2, 2, 60, 10, 300, kButtonAtom, L"页");
    // The page is created last, so it follows Cancel among the children: Tab goes from Cancel to
    // the inner check box and then wraps to kName.
    HWND child = CreateDialogIndirectParamW(nullptr, page.Template(), dlg, RecordingDialogProc, 0);
    ASSERT_TRUE(child);
    // This style lets the tab search enter the page's children; DS_CONTROL brings it, as the
    // template does not ask for it.
    EXPECT_TRUE(GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    // GetDlgItem looks at direct children only, so the check box is fetched through the page and
    // not through dlg.
    HWND inner = GetDlgItem(child, 300);
    EXPECT_EQ(GetNextDlgTabItem(dlg, GetDlgItem(dlg, IDCANCEL), FALSE), inner);
    EXPECT_EQ(GetNextDlgTabItem(dlg, inner, FALSE), GetDlgItem(dlg, kName));
    SetFocus(GetDlgItem(dlg, IDCANCEL));
    Press(VK_TAB);
    PumpDialog(dlg);
    EXPECT_EQ(GetFocus(), inner);
}

} // namespace
} // namespace dlgtest
