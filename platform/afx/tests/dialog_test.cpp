// Dialogs: data exchange both ways, a value that does not pass keeping the dialog open with
// its control focused, the results of OK, cancel and EndDialog, and message maps that see a
// dialog's messages from its creation on.
#include <climits>
#include <functional>

#include "platform/afx/tests/afx_fixture.h"
#include "platform/dialogs/dialog_template_builder.h"
#include "platform/module/resource_table.h"

using namespace afxtest;
using platform::dialogs::DialogTemplateBuilder;

namespace {

// Runs one form dialog, built in memory and registered as a resource, through creation, data
// exchange and closing. FormDialog moves its values in and out of the controls, and its onInit and
// onProbe hooks let each test act from inside a running dialog. Modal tests post messages from
// onInit: they wait in the queue until the modal loop starts and are then handled in the order
// posted. Message boxes go to RecordBox, which counts them and answers at once, so a refused value
// does not block a test.
constexpr WORD kFormId = 500;
constexpr WORD kMissingId = 501;
// The radio ids must stay consecutive, since the tests reach the buttons as kRadio0 + i.
enum : int { kText = 1000, kNumber, kRatio, kCheck, kRadio0, kRadio1, kRadio2, kCombo };
constexpr UINT kProbe = WM_APP + 1;

std::vector<BYTE> FormTemplate() {
    DialogTemplateBuilder b(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, 0, 0, 0, 200, 160,
                            L"表单");
    using platform::dialogs::kButtonAtom;
    using platform::dialogs::kComboBoxAtom;
    using platform::dialogs::kEditAtom;
    b.AddItem(WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 5, 5, 100, 12, kText, kEditAtom, L"");
    b.AddItem(WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 5, 20, 100, 12, kNumber, kEditAtom, L"");
    b.AddItem(WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 5, 35, 100, 12, kRatio, kEditAtom, L"");
    b.AddItem(WS_TABSTOP | BS_AUTOCHECKBOX, 5, 50, 100, 12, kCheck, kButtonAtom, L"开");
    // WS_GROUP here and on the combo box below marks where the radio group starts and ends.
    // DDX_Radio goes through that group to turn the checked button into an index from 0.
    b.AddItem(WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 5, 65, 60, 12, kRadio0, kButtonAtom, L"边");
    b.AddItem(BS_AUTORADIOBUTTON, 70, 65, 60, 12, kRadio1, kButtonAtom, L"中");
    b.AddItem(BS_AUTORADIOBUTTON, 135, 65, 60, 12, kRadio2, kButtonAtom, L"宽");
    b.AddItem(WS_GROUP | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 5, 80, 100, 60, kCombo, kComboBoxAtom, L"");
    // The default button is the one that Enter clicks in the key test.
    b.AddItem(WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 40, 140, 50, 14, IDOK, kButtonAtom, L"确定");
    b.AddItem(WS_TABSTOP | BS_PUSHBUTTON, 100, 140, 50, 14, IDCANCEL, kButtonAtom, L"取消");
    return b.Bytes();
}

// The test program's resources, as the resource compiler would give them.
std::vector<BYTE> g_formBytes;
// The table points to this entry and the entry points into g_formBytes, so all three must stay in
// place from registering until unregistering.
PlatformResourceEntry g_entries[1]{};
PlatformResourceTable g_table{};

struct Values {
    std::wstring text;
    int number = 0;
    double ratio = 0;
    int check = 0;
    // -1 means that no button is checked; for the combo box it means that nothing is selected.
    int radio = -1;
    int combo = -1;
    // Doubles are compared exactly, so the test values must survive the trip through their text
    // unchanged.
    bool operator==(const Values&) const = default;
};

class FormDialog : public CDialogEx {
public:
    explicit FormDialog(UINT id = kFormId) : CDialogEx(id) {}
    Values v;
    // The full int range lets each number pass unless a test narrows it.
    int minNumber = INT_MIN, maxNumber = INT_MAX;
    std::function<void(FormDialog&)> onInit;  // runs once the controls hold the members
    std::function<void(FormDialog&)> onProbe; // runs on kProbe
    int creates = 0;
    int probes = 0;
    bool eatReturn = false; // as a form that must never end on Enter

    BOOL PreTranslateMessage(MSG* pMsg) override {
        // TRUE marks the key as dealt with, so the dialog's own key handling never sees it and the
        // default button is not clicked.
        if (eatReturn && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) return TRUE;
        return CDialogEx::PreTranslateMessage(pMsg);
    }

    BOOL OnInitDialog() override {
        // The items must be there before the base call, which moves the members into the controls:
        // an index can only be selected in a list that already has it.
        for (const wchar_t* item : {L"C20", L"C30", L"C40"})
            SendDlgItemMessage(kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        const BOOL result = CDialogEx::OnInitDialog();
        // A bound for the modal runs: a test that goes wrong ends here instead of hanging.
        SetTimer(1, 5000);
        // Runs after the exchange, so that text set by a hook is not overwritten by the members.
        if (onInit) onInit(*this);
        return result;
    }
    // Serves both directions; the exchange object knows which one is running. Each check directly
    // follows the exchange of its own control, because a failed check puts the focus on the
    // control handled last. A failure also ends the exchange, so the members further down are not
    // read.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kText, v.text);
        DDV_MaxChars(pDX, v.text, 20);
        DDX_Text(pDX, kNumber, v.number);
        DDV_MinMaxInt(pDX, v.number, minNumber, maxNumber);
        DDX_Text(pDX, kRatio, v.ratio);
        DDX_Check(pDX, kCheck, v.check);
        DDX_Radio(pDX, kRadio0, v.radio);
        DDX_CBIndex(pDX, kCombo, v.combo);
    }
    int OnCreate(LPCREATESTRUCTW cs) {
        // Counts WM_CREATE, which arrives while the window is still being made; the count shows
        // that the message map is connected by then.
        ++creates;
        return CDialogEx::OnCreate(cs);
    }
    // No test expects -2, so a run ended by the timer shows up as a wrong result.
    void OnTimer(UINT_PTR) { EndDialog(-2); }
    LRESULT OnProbe(WPARAM, LPARAM) {
        ++probes;
        if (onProbe) onProbe(*this);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FormDialog, CDialogEx)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_MESSAGE(kProbe, &FormDialog::OnProbe)
END_MESSAGE_MAP()

struct Boxes {
    int count = 0;
    std::wstring text;
};
int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    auto* boxes = static_cast<Boxes*>(context);
    ++boxes->count;
    boxes->text = text ? text : L"";
    return IDOK;
}

class DialogTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        // The bytes have to be built before the entry takes their address and size.
        g_formBytes = FormTemplate();
        g_entries[0] = PlatformResourceEntry{nullptr, nullptr, g_formBytes.data(),
                                             static_cast<DWORD>(g_formBytes.size()), 5, kFormId, 0};
        g_table = PlatformResourceTable{g_entries, 1};
        PlatformRegisterResources(&g_table);
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    }
    void TearDown() override {
        // The hook holds a pointer to boxes_, which dies with the fixture, so it is removed here.
        PlatformSetMessageBoxHook(nullptr, nullptr);
        PlatformUnregisterResources(&g_table);
        // Dispatches what the closed dialogs left in the queue, so that the next test does not
        // receive it.
        Pump();
    }
    Boxes boxes_;
};

struct RoundTrip {
    Values v;
    const wchar_t* numberText; // what the number's edit box shows
    const wchar_t* ratioText;
};

TEST_F(DialogTest, MembersGoIntoTheControlsAndComeBack) {
    const RoundTrip cases[] = {
        {{L"梁 KL1", 0, 0.5, 0, 0, 0}, L"0", L"0.5"},
        {{L"", -42, -0.001, 1, 2, 2}, L"-42", L"-0.001"},
        {{L"a\tb", INT_MAX, 1234.5678, 1, -1, -1}, L"2147483647", L"1234.5678"},
        {{L"x", INT_MIN, 1e20, 0, 1, 1}, L"-2147483648", L"1e+20"},
    };
    for (const RoundTrip& c : cases) {
        FormDialog dlg;
        dlg.v = c.v;
        // Create runs OnInitDialog, so the controls already show the members when it returns.
        ASSERT_TRUE(dlg.Create(kFormId));
        EXPECT_EQ(dlg.GetDlgItemText(kText), c.v.text);
        EXPECT_EQ(dlg.GetDlgItemText(kNumber), c.numberText);
        EXPECT_EQ(dlg.GetDlgItemText(kRatio), c.ratioText);
        EXPECT_EQ(dlg.IsDlgButtonChecked(kCheck), static_cast<UINT>(c.v.check));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dlg.IsDlgButtonChecked(kRadio0 + i), i == c.v.radio ? 1u : 0u) << "radio " << i;
        EXPECT_EQ(dlg.SendDlgItemMessage(kCombo, CB_GETCURSEL), c.v.combo);

        // Each member is overwritten first, so one that is not read back shows up as a stale value
        // in the comparison.
        dlg.v = Values{L"stale", 7, 7.0, 1, 0, 0};
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(dlg.v, c.v) << "number " << c.v.number;
        EXPECT_EQ(boxes_.count, 0);
        dlg.DestroyWindow();
    }
}

struct Typed {
    int control;
    const wchar_t* text;
    bool passes;
    Values expected; // when it passes
};

TEST_F(DialogTest, TypedValuesAreReadOrRefusedWithTheirControlFocused) {
    const Values base{L"t", 5, 1.5, 0, 0, 0};
    // The refusals come from different steps: 2147483648 is one more than an int holds and fails
    // when it is read, while 101 is read and then fails the range check against 100.
    const Typed cases[] = {
        {kNumber, L" 17 ", true, {L"t", 17, 1.5, 0, 0, 0}},
        {kNumber, L"+8", true, {L"t", 8, 1.5, 0, 0, 0}},
        {kNumber, L"abc", false, {}},
        {kNumber, L"12x", false, {}},
        {kNumber, L"", false, {}},
        {kNumber, L"2147483648", false, {}},
        {kNumber, L"99999999999999999999", false, {}},
        {kNumber, L"101", false, {}}, // above the dialog's maximum
        {kRatio, L"2.5e3", true, {L"t", 5, 2500.0, 0, 0, 0}},
        {kRatio, L"  -0.25", true, {L"t", 5, -0.25, 0, 0, 0}},
        {kRatio, L"1,5", false, {}},
        {kRatio, L"inf", false, {}},
        {kRatio, L"1e999", false, {}},
        {kText, L"123456789012345678901", false, {}}, // 21 characters, 20 allowed
    };
    for (const Typed& c : cases) {
        FormDialog dlg;
        dlg.v = base;
        dlg.maxNumber = 100;
        ASSERT_TRUE(dlg.Create(kFormId));
        dlg.ShowWindow(SW_SHOW);
        // After the text is set, the focus goes to the check box, which no case types into. Focus
        // found on the typed control later can therefore only come from the refusal.
        dlg.SetDlgItemText(c.control, c.text);
        ::SetFocus(dlg.GetDlgItem(kCheck)->GetSafeHwnd());
        boxes_.count = 0;
        const BOOL passed = dlg.UpdateData(TRUE);
        EXPECT_EQ(passed != FALSE, c.passes) << "text '" << std::string(c.text, c.text + wcslen(c.text)) << "'";
        if (c.passes) {
            // The whole set is compared, so a value read into the wrong member is noticed too.
            EXPECT_EQ(dlg.v, c.expected);
            EXPECT_EQ(boxes_.count, 0);
        } else {
            EXPECT_EQ(boxes_.count, 1) << "the user is told";
            EXPECT_EQ(::GetFocus(), dlg.GetDlgItem(c.control)->GetSafeHwnd()) << "control " << c.control;
        }
        dlg.DestroyWindow();
    }
}

struct Ending {
    const char* name;
    UINT message;
    WPARAM wParam;
    INT_PTR result;
    bool membersRead;
};

TEST_F(DialogTest, OkCancelAndEndDialogGiveTheirResults) {
    const Ending cases[] = {
        {"OK", WM_COMMAND, IDOK, IDOK, true},
        {"cancel", WM_COMMAND, IDCANCEL, IDCANCEL, false},
        {"close box", WM_CLOSE, 0, IDCANCEL, false},
        {"own result", kProbe, 0, 7, false},
    };
    for (const Ending& c : cases) {
        FormDialog dlg;
        dlg.v = Values{L"old", 3, 0.5, 0, 0, 0};
        dlg.onInit = [&](FormDialog& d) {
            d.SetDlgItemText(kText, L"new");
            // Posted rather than sent, so that OnInitDialog finishes and the modal loop is running
            // before the dialog is told to end.
            d.PostMessage(c.message, c.wParam);
        };
        dlg.onProbe = [](FormDialog& d) { d.EndDialog(7); };
        EXPECT_EQ(dlg.DoModal(), c.result) << c.name;
        // Only OK reads the controls. Cancel, the close box and a direct EndDialog leave "old" in
        // the member although the edit box shows "new".
        EXPECT_EQ(dlg.v.text, c.membersRead ? L"new" : L"old") << c.name;
        EXPECT_EQ(dlg.GetSafeHwnd(), nullptr) << c.name << ": the window is gone";
        EXPECT_EQ(dlg.creates, 1) << c.name << ": the map saw WM_CREATE";
    }
}

TEST_F(DialogTest, AValueThatDoesNotPassKeepsTheModalDialogOpen) {
    FormDialog dlg;
    dlg.maxNumber = 100;
    bool openAfterRefusal = false;
    int focusAfterRefusal = 0; // the id of the control with the focus
    dlg.onInit = [](FormDialog& d) {
        // 500 is above the maximum of 100, so the first OK is refused. The probe queued behind it
        // then runs in the still open dialog, types 50 and posts a second OK that passes. Had the
        // first OK closed the dialog, the probe count would be 0.
        d.SetDlgItemText(kNumber, L"500");
        d.PostMessage(WM_COMMAND, IDOK);
        d.PostMessage(kProbe);
    };
    dlg.onProbe = [&](FormDialog& d) {
        openAfterRefusal = d.IsWindowVisible();
        focusAfterRefusal = ::GetDlgCtrlID(::GetFocus());
        d.SetDlgItemText(kNumber, L"50");
        d.PostMessage(WM_COMMAND, IDOK);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(dlg.probes, 1);
    EXPECT_EQ(focusAfterRefusal, kNumber);
    EXPECT_EQ(boxes_.count, 1);
    EXPECT_EQ(dlg.v.number, 50);
}

TEST_F(DialogTest, TheOwnerIsDisabledOnlyWhileTheDialogRuns) {
    TestApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    HWND frame = app.m_pMainWnd->GetSafeHwnd();
    // Starts as TRUE so that the test fails if the probe never runs. The dialog names no parent,
    // so the application's main window has to be found as the owner.
    BOOL enabledInside = TRUE;
    FormDialog dlg;
    dlg.onInit = [&](FormDialog& d) {
        d.PostMessage(kProbe);
    };
    dlg.onProbe = [&](FormDialog& d) {
        enabledInside = ::IsWindowEnabled(frame);
        d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(enabledInside);
    EXPECT_TRUE(::IsWindowEnabled(frame));
    app.CloseMainWindow();
}

TEST_F(DialogTest, AMissingTemplateFailsWithoutAWindow) {
    FormDialog modal(kMissingId);
    // -1 tells a dialog that could not be made from one that was cancelled, which gives IDCANCEL.
    EXPECT_EQ(modal.DoModal(), -1);
    FormDialog modeless(kMissingId);
    EXPECT_FALSE(modeless.Create(kMissingId));
    EXPECT_EQ(modeless.GetSafeHwnd(), nullptr);
    // The failure comes before a window is started, so WM_CREATE was never seen.
    EXPECT_EQ(modeless.creates, 0);
}

TEST_F(DialogTest, AModelessDialogIsHiddenByOkAndKept) {
    FormDialog dlg;
    ASSERT_TRUE(dlg.Create(kFormId));
    dlg.ShowWindow(SW_SHOW);
    dlg.SetDlgItemText(kNumber, L"12");
    // OK reads the controls and then ends the dialog. Without a modal loop that only hides the
    // window, so the handle stays valid and still maps to the same object.
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(::IsWindow(dlg.GetSafeHwnd()));
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.v.number, 12);
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.GetSafeHwnd()), &dlg);
}

struct Key {
    const char* name;
    WPARAM key;
    bool eatReturn;
    INT_PTR result;
};

TEST_F(DialogTest, TheModalLoopOffersKeysToTheDialogFirst) {
    const Key cases[] = {
        {"Enter clicks the default button", VK_RETURN, false, IDOK},
        {"Escape cancels", VK_ESCAPE, false, IDCANCEL},
        {"Enter taken by the dialog", VK_RETURN, true, 9},
        {"Escape still cancels", VK_ESCAPE, true, IDCANCEL},
    };
    for (const Key& c : cases) {
        FormDialog dlg;
        dlg.eatReturn = c.eatReturn;
        // The key goes to the edit box, as if typed there, with the probe queued behind it. A key
        // that ends the dialog gives its own result before the probe is reached; one that is
        // swallowed leaves the probe to end it with 9.
        dlg.onInit = [&](FormDialog& d) {
            ::PostMessageW(d.GetDlgItem(kText)->GetSafeHwnd(), WM_KEYDOWN, c.key, 0);
            d.PostMessage(kProbe);
        };
        dlg.onProbe = [](FormDialog& d) { d.EndDialog(9); };
        EXPECT_EQ(dlg.DoModal(), c.result) << c.name;
    }
}

} // namespace
