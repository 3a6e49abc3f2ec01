// Dialog item wrappers on a form described by text (null driver): the wrapper class per
// item window class, one wrapper per item, notices of the items reaching the wrappers'
// handlers, and what is not wrapped.
#include <memory>

#include "tolvek/ui/control/control_property.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/scroll_bar.h"
#include "tolvek/ui/widgets/tab_control.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"
#include "tolvek/ui/widgets/text_box.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace {

using uitest::ModalScript;
using widgettest::ClickCentre;
using widgettest::Receiver;
using widgettest::Type;
using widgettest::WindowText;

constexpr wchar_t kDialog[] = L"<Dialog size='300,200' fontSize='9' Text='显示设置'>"
                              L"<Button id='1' Text='确定' size='240,180,50,14'/>"
                              L"<CheckBox id='2' Text='显示钢筋' size='10,10,80,12'/>"
                              L"<Radio id='3' Text='按层' size='10,25,80,12'/>"
                              L"<GroupBox id='4' Text='构件' size='5,2,100,60'/>"
                              L"<TextBox id='5' size='10,70,90,12'/>"
                              L"<Label id='6' Text='名称' size='10,85,40,8'/>"
                              L"<ListBox id='7' size='10,100,80,50'/>"
                              L"<VScrollBar id='8' size='95,100,10,50'/>"
                              L"<ComboBox id='9' CanEdit='true' size='110,10,80,60'/>"
                              L"<Tab id='10' size='110,30,80,30'/>"
                              L"<TreeView id='11' CheckBox='true' size='200,10,90,100'/>"
                              L"</Dialog>";

class ItemForm : public ui::Form {
public:
    ItemForm() { template_ = kDialog; }
};

template <class T> bool Is(ui::Control* c) {
    return c != nullptr && dynamic_cast<T*>(c) != nullptr;
}

class FormGetControlTest : public widgettest::WidgetTest {};

TEST_F(FormGetControlTest, ItemsGetTheWrapperOfTheirWindowClass) {
    ItemForm form;
    EXPECT_EQ(form.GetControl(1), nullptr); // no window yet
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
        struct Case {
            int id;
            bool (*is)(ui::Control*);
            const char* name;
        };
        const Case cases[] = {
            {1, &Is<ui::Button>, "push button"},  {2, &Is<ui::Button>, "check box"},
            {3, &Is<ui::Button>, "radio button"}, {4, &Is<ui::Button>, "group box"},
            {5, &Is<ui::TextBox>, "edit"},        {6, &Is<ui::Label>, "static"},
            {7, &Is<ui::ListBox>, "list box"},    {8, &Is<ui::ScrollBar>, "scroll bar"},
            {9, &Is<ui::ComboBox>, "combo box"},  {10, &Is<ui::TabControl>, "tab control"},
            {11, &Is<ui::TreeView>, "tree view"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ui::Control* wrapper = form.GetControl(c.id);
            ASSERT_TRUE(c.is(wrapper));
            EXPECT_EQ(wrapper->Hwnd(), GetDlgItem(form.Hwnd(), c.id));
            EXPECT_EQ(wrapper->Parent(), nullptr);
            EXPECT_EQ(ui::Control::FromHwnd(wrapper->Hwnd()), wrapper);
            EXPECT_EQ(GetPropW(wrapper->Hwnd(), ui::kControlProperty), wrapper);
            EXPECT_EQ(form.GetControl(c.id), wrapper); // once per item
        }
        // No item, or an item of a class outside the table.
        EXPECT_EQ(form.GetControl(99), nullptr);
        HWND progress =
            CreateWindowExW(0, L"msctls_progress32", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 10, form.Hwnd(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(50)), nullptr, nullptr);
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(form.GetControl(50), nullptr);
        EXPECT_EQ(ui::Control::FromHwnd(progress), nullptr);
    });
    steps.push_back([&] { form.CloseWithResult(1); });
    ModalScript script(&form, steps);
    EXPECT_EQ(form.ShowDialog(owner_), 1);
    EXPECT_FALSE(script.TimedOut());
    // The wrappers went with the window (the leak checker sees to their memory).
    EXPECT_FALSE(IsWindow(form.Hwnd()));
}

TEST_F(FormGetControlTest, ItemNoticesReachTheWrappers) {
    Receiver r;
    ItemForm form;
    ui::Button* check = nullptr;
    ui::TextBox* edit = nullptr;
    ui::TreeView* tree = nullptr;
    HTREEITEM item = nullptr;
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
        SetForegroundWindow(form.Hwnd());
        auto* ok = static_cast<ui::Button*>(form.GetControl(1));
        check = static_cast<ui::Button*>(form.GetControl(2));
        edit = static_cast<ui::TextBox*>(form.GetControl(5));
        tree = static_cast<ui::TreeView*>(form.GetControl(11));
        ok->Click = widgettest::Value(&r, "ok Click");
        check->Click = widgettest::Value(&r, "check Click");
        check->CheckedChanged = widgettest::Flag(&r, "check CheckedChanged");
        edit->TextChanged = widgettest::Plain(&r, "edit TextChanged");
        // The wrappers act on the existing windows.
        static_cast<ui::Label*>(form.GetControl(6))->SetText(L"楼栋名称");
        static_cast<ui::ListBox*>(form.GetControl(7))->AddLines(L"KL1\nKL2");
        static_cast<ui::ComboBox*>(form.GetControl(9))->AddItem(L"C30");
        item = tree->InsertItem(nullptr, L"梁", -1, -1, nullptr);
    });
    steps.push_back([&] { ClickCentre(check->Hwnd()); });
    steps.push_back([&] {
        edit->Focus();
        Type(L"KL");
    });
    steps.push_back([&] { ClickCentre(GetDlgItem(form.Hwnd(), 1)); });
    std::wstring label;
    int listCount = 0;
    int comboCount = 0;
    bool checked = false;
    bool treeItemChecked = false;
    steps.push_back([&] {
        label = WindowText(GetDlgItem(form.Hwnd(), 6));
        listCount = static_cast<int>(SendMessageW(GetDlgItem(form.Hwnd(), 7), LB_GETCOUNT, 0, 0));
        comboCount = static_cast<int>(SendMessageW(GetDlgItem(form.Hwnd(), 9), CB_GETCOUNT, 0, 0));
        checked = check->IsChecked();
        treeItemChecked = item != nullptr && tree->IsItemChecked(item);
        form.CloseWithResult(2);
    });
    ModalScript script(&form, steps);
    EXPECT_EQ(form.ShowDialog(owner_), 2);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"check Click 2", "check CheckedChanged true",
                                                  "edit TextChanged", "edit TextChanged", "ok Click 1"}));
    EXPECT_TRUE(checked);
    EXPECT_EQ(label, L"楼栋名称");
    EXPECT_EQ(listCount, 2);
    EXPECT_EQ(comboCount, 1);
    EXPECT_TRUE(treeItemChecked); // the tree of the template has check boxes
}

} // namespace
