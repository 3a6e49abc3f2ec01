// Buttons, check boxes, group boxes and labels on real windows (null driver): the styles
// their windows get, clicks reflected into Click and CheckedChanged, and the text and check
// state they remember until their windows exist.
#include <memory>

#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/check_box.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

using widgettest::Click;
using widgettest::ClickCentre;
using widgettest::Receiver;
using widgettest::Style;
using widgettest::WindowText;

class ButtonTest : public widgettest::WidgetTest {};

// A form that reacts to its button through a member function of its own.
class OkForm : public ui::Form {
public:
    void OnOk(ui::Control* sender, void*) { clickedBy = sender; }
    ui::Control* clickedBy = nullptr;
};

TEST_F(ButtonTest, ClickReachesTheFormsMemberThroughTheReflectedCommand) {
    OkForm form;
    ui::Button ok;
    ok.SetText(L"确定");
    ok.SetBounds(20, 20, 100, 28);
    ok.Click = ui::MakeEventHandler(&form, &OkForm::OnOk);
    form.SetStartPosition(0);
    form.SetBounds(150, 150, 300, 200);
    form.AddChild(&ok);
    form.ShowModeless(owner_);
    SetForegroundWindow(form.Hwnd());
    widgettest::Pump();
    ClickCentre(ok.Hwnd());
    EXPECT_EQ(form.clickedBy, &ok);
}

TEST_F(ButtonTest, WindowsGetTheirClassesAndStyles) {
    ui::Button push;
    ui::GroupBox group;
    ui::CheckBox check;
    struct Case {
        const char* name;
        ui::Control* control;
        DWORD kind; // BS_TYPEMASK part
    };
    const Case cases[] = {
        {"push", &push, BS_PUSHBUTTON}, {"group", &group, BS_GROUPBOX}, {"check", &check, BS_AUTOCHECKBOX}};
    int y = 10;
    for (const Case& c : cases) {
        c.control->SetBounds(10, y, 120, 24);
        y += 30;
    }
    Show({&push, &group, &check});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.control->Hwnd(), nullptr);
        const DWORD style = Style(c.control->Hwnd());
        EXPECT_EQ(style & BS_TYPEMASK, c.kind);
        EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_TABSTOP),
                  static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP));
        EXPECT_EQ(SendMessageW(c.control->Hwnd(), WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_STATIC),
                  c.kind == BS_GROUPBOX ? DLGC_STATIC : DLGC_BUTTON);
    }
}

TEST_F(ButtonTest, ClickFiresClickWithTheIdThenCheckedChanged) {
    Receiver r;
    ui::Button push;
    ui::CheckBox check;
    push.SetBounds(10, 10, 120, 24);
    check.SetBounds(10, 50, 120, 24);
    for (ui::Button* b : {static_cast<ui::Button*>(&push), static_cast<ui::Button*>(&check)}) {
        b->Click = widgettest::Value(&r, "Click");
        b->CheckedChanged = widgettest::Flag(&r, "CheckedChanged");
    }
    Show({&push, &check});
    // Controls made in code carry no id.
    ClickCentre(push.Hwnd());
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Click 0", "CheckedChanged false"}));
    // A check box reports its new state.
    ClickCentre(check.Hwnd());
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Click 0", "CheckedChanged true"}));
    EXPECT_TRUE(check.IsChecked());
    ClickCentre(check.Hwnd());
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Click 0", "CheckedChanged false"}));
    // Other notices of a button are not clicks.
    SendMessageW(host_.Hwnd(), WM_COMMAND, MAKEWPARAM(0, BN_SETFOCUS), reinterpret_cast<LPARAM>(push.Hwnd()));
    EXPECT_TRUE(r.Take().empty());
}

TEST_F(ButtonTest, CheckStateIsRememberedUntilTheWindowExists) {
    ui::CheckBox check;
    ui::Button push;
    check.SetChecked(true);
    push.SetChecked(true); // a plain button has nothing to remember it in
    EXPECT_TRUE(check.IsChecked());
    EXPECT_FALSE(push.IsChecked());
    check.SetBounds(10, 10, 120, 24);
    push.SetBounds(10, 50, 120, 24);
    Show({&check, &push});
    EXPECT_EQ(SendMessageW(check.Hwnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(check.IsChecked());
    EXPECT_FALSE(push.IsChecked());

    // With a window both act on it.
    check.SetChecked(false);
    EXPECT_EQ(SendMessageW(check.Hwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(check.IsChecked());
}

TEST_F(ButtonTest, TextIsRememberedBeforeAndSetAfterCreation) {
    ui::Button push;
    ui::Label label;
    push.SetText(L"确定");
    label.SetText(L"楼栋名称");
    push.SetBounds(10, 10, 120, 24);
    label.SetBounds(10, 50, 120, 24);
    Show({&push, &label});
    EXPECT_EQ(WindowText(push.Hwnd()), L"确定");
    EXPECT_EQ(WindowText(label.Hwnd()), L"楼栋名称");
    push.SetText(L"取消");
    label.SetText(nullptr);
    EXPECT_EQ(WindowText(push.Hwnd()), L"取消");
    EXPECT_EQ(WindowText(label.Hwnd()), L"");
}

TEST_F(ButtonTest, LabelAlignmentLooksAtTheLowTwoBitsOnly) {
    struct Case {
        int alignment;
        DWORD expected; // SS_LEFT, SS_CENTER or SS_RIGHT
    };
    const Case cases[] = {{0, SS_LEFT}, {1, SS_CENTER}, {2, SS_RIGHT},
                          {3, SS_LEFT}, {5, SS_CENTER}, {6, SS_RIGHT}};
    std::vector<std::unique_ptr<ui::Label>> labels;
    std::vector<ui::Control*> controls;
    int y = 5;
    for (const Case& c : cases) {
        labels.push_back(std::make_unique<ui::Label>());
        labels.back()->SetAlignment(c.alignment);
        labels.back()->SetBounds(10, y, 200, 20);
        controls.push_back(labels.back().get());
        y += 25;
    }
    for (ui::Control* c : controls)
        host_.AddChild(c);
    Show({});
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(cases[i].alignment);
        const DWORD style = Style(labels[i]->Hwnd());
        EXPECT_EQ(style & SS_TYPEMASK, cases[i].expected);
        EXPECT_NE(style & SS_CENTERIMAGE, 0u);
    }
}

} // namespace
