// A form holding one of each widget, made on whatever display driver is active. Run alone
// with UI_WIDGETS_SHOWCASE=<seconds> (the display driver is then chosen instead of the null
// one) it stays on the screen that long, so that it can be looked at or captured:
//   UI_WIDGETS_SHOWCASE=5 ui_widgets_tests --gtest_filter='Showcase.*'
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "tolvek/ui/control/form.h"
#include "tolvek/ui/control/tests/ui_fixture.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/check_box.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/scroll_bar.h"
#include "tolvek/ui/widgets/tab_control.h"
#include "tolvek/ui/widgets/text_box.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace {

// The check box style is added in the constructor, so it is already set when the window is made.
class CheckTree : public ui::TreeView {
public:
    CheckTree() { extraStyle_ |= TVS_CHECKBOXES; }
};

// The constructor works on remembered state alone, before any window exists. What has to be sent
// to real windows, the tabs and the tree items, waits for OnLoad. The controls are members, and
// AddChild is given their addresses.
class ShowcaseForm : public ui::Form {
public:
    ShowcaseForm() {
        SetText(L"控件一览");
        SetStartPosition(0);
        SetBorderStyle(3);
        SetBounds(40, 40, 640, 430);

        group.SetText(L"构件");
        group.SetBounds(10, 10, 300, 150);
        label.SetText(L"楼栋名称");
        label.SetBounds(25, 35, 70, 22);
        name.SetText(L"1号楼");
        name.SetBounds(100, 35, 190, 22);
        check.SetText(L"显示钢筋");
        check.SetChecked(true);
        check.SetBounds(25, 70, 120, 22);
        ok.SetText(L"确定");
        ok.SetBounds(25, 110, 80, 28);
        grade.AddItem(L"C20");
        grade.AddItem(L"C25");
        grade.AddItem(L"C30");
        grade.SetBounds(130, 110, 160, 24);

        list.AddLines(L"KL1\nKL2\nKL10\nL1");
        // Remembered until the list has its window; the test then expects item 2 to be selected.
        list.SetSelectedIndex(2);
        list.SetBounds(10, 170, 110, 110);
        tabs.SetBounds(320, 200, 300, 80);

        tree.SetBounds(320, 10, 300, 180);
        vertical.SetRange(0, 100, 30, 20);
        vertical.SetBounds(600, 290, 18, 90);
        horizontal.SetRange(0, 100, 60, 20);
        horizontal.SetBounds(10, 290, 580, 18);
        notes.SetText(L"说明: 1.2*Lae");
        notes.SetMultiline(true, true);
        notes.SetBounds(10, 315, 580, 65);

        // The element type is spelled out because the addresses have different types, from which
        // no common list type can be deduced. A control added here also changes the count of 12
        // that the test expects.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&group, &label, &name, &check, &ok, &grade, &list, &tabs,
                                                 &tree, &vertical, &horizontal, &notes})
            AddChild(c);
    }

    void OnLoad() override {
        // The base class goes first, then the items are added, which needs the child windows to
        // exist.
        ui::Form::OnLoad();
        int i = 0;
        for (const wchar_t* name : {L"梁", L"柱", L"墙"}) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<wchar_t*>(name);
            SendMessageW(tabs.Hwnd(), TCM_INSERTITEMW, static_cast<WPARAM>(i++),
                         reinterpret_cast<LPARAM>(&item));
        }
        // A null parent makes a top-level item. Each returned handle serves as the parent of the
        // next level: building, floor, then the parts on it.
        HTREEITEM building = tree.InsertItem(nullptr, L"1号楼", -1, -1, nullptr);
        HTREEITEM floor = tree.InsertItem(building, L"一层", -1, -1, nullptr);
        tree.InsertItem(floor, L"梁", -1, -1, nullptr);
        HTREEITEM column = tree.InsertItem(floor, L"柱", -1, -1, nullptr);
        tree.SetItemChecked(column, false);
        tree.InsertItem(building, L"二层", -1, -1, nullptr);
        // Expanding comes after the insertions, because an item without children has nothing to
        // open.
        tree.Expand(building, true);
        tree.Expand(floor, true);
    }

    ui::GroupBox group;
    ui::Label label;
    ui::TextBox name;
    ui::CheckBox check;
    ui::Button ok;
    ui::ComboBox grade;
    ui::ListBox list;
    ui::TabControl tabs;
    CheckTree tree;
    ui::VScrollBar vertical;
    ui::HScrollBar horizontal;
    ui::TextBox notes;
};

// Checks the form and a drop-down on every run. Only with the environment variable set does it go
// on to keep the form on the screen.
TEST(Showcase, FormWithOneOfEachWidget) {
    const char* seconds = std::getenv("UI_WIDGETS_SHOWCASE");
    ShowcaseForm form;
    form.ShowModeless(nullptr);
    ASSERT_NE(form.Hwnd(), nullptr);
    for (ui::Control* child : form.Children()) {
        // Checked first, as the next two calls make sense only with a real window.
        ASSERT_NE(child->Hwnd(), nullptr);
        EXPECT_TRUE(IsWindowVisible(child->Hwnd()));
        EXPECT_EQ(GetParent(child->Hwnd()), form.Hwnd());
    }
    EXPECT_EQ(form.Children().size(), 12u);
    EXPECT_TRUE(form.check.IsChecked());
    EXPECT_EQ(form.list.GetSelectedIndex(), 2);
    EXPECT_EQ(SendMessageW(form.grade.Hwnd(), CB_GETCOUNT, 0, 0), 3);

    // A drop-down list under the combo box, as the grid and the property grid open theirs.
    ui::DropDownHolder holder;
    ui::ListBox choices;
    choices.AddLines(L"C20\nC25\nC30");
    choices.SetSelectedIndex(1);
    // Two pixels less each way than the 160 by 72 of the holder below.
    choices.SetBounds(0, 0, 158, 70);
    holder.AddChild(&choices);
    int x = 0;
    // The height given to grade, so the point (0, 24) in its client area lies just below the box.
    // ClientToScreen then converts both values in place.
    int y = 24;
    form.grade.ClientToScreen(&x, &y);
    holder.ShowAt(&form.grade, x, y, 160, 72);
    ASSERT_NE(holder.Hwnd(), nullptr);
    EXPECT_EQ(choices.GetCount(), 3);

    if (seconds == nullptr) return;
    // atoi gives 0 for text that is not a number, so the clamp turns that into 1 second. A value
    // of 90 becomes 60, and the product is in milliseconds.
    const ULONGLONG hold = static_cast<ULONGLONG>(std::clamp(std::atoi(seconds), 1, 60)) * 1000;
    const ULONGLONG start = GetTickCount64();
    // Compares the elapsed time, so messages handled in between count towards the hold.
    while (GetTickCount64() - start < hold) {
        uitest::Pump();
        // Sleeps until input arrives or 20 ms pass. Without it the loop would use the processor
        // all the time; with an endless wait it could miss the end of the hold.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

} // namespace
