// The check list box: its create style, clicks that toggle the state its hooks keep in the
// items' data, a click below the last item, and a list without hooks.
#include <vector>

#include "tolvek/ui/plugin/check_list_box.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

using widgettest::Click;
using widgettest::Pump;
using widgettest::Style;

struct Change {
    int index;
    bool checked;
};

class CheckListBoxTest : public widgettest::WidgetTest {
protected:
    void ShowList(ui::CheckListBox& list) {
        list.SetBounds(10, 10, 200, 200);
        Show({&list});
        ASSERT_NE(list.Hwnd(), nullptr);
        list.AddLines(L"C12\nC14\nC16\n");
        list.CheckChanged = ui::MakeEventHandler(this, &CheckListBoxTest::OnChanged);
        Pump();
    }
    void OnChanged(ui::Control*, ui::CheckListBox::CheckChangedArgs* args) { changes.push_back({args->index, args->checked}); }
    // The client point in the middle of an item.
    POINT ItemCentre(ui::CheckListBox& list, int index) {
        RECT r{};
        SendMessageW(list.Hwnd(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static bool Read(ui::CheckListBox*, int, std::intptr_t data) { return data != 0; }
    static void Write(ui::CheckListBox* list, int index, std::intptr_t, bool checked) {
        list->SetItemData(index, checked ? 1 : 0);
    }

    std::vector<Change> changes;
};

TEST_F(CheckListBoxTest, ClicksToggleTheStateTheHooksKeepInTheItemData) {
    ui::CheckListBox list;
    list.IsCheckedHook = &Read;
    list.SetCheckedHook = &Write;
    ShowList(list);
    const DWORD wanted = LBS_MULTIPLESEL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS;
    EXPECT_EQ(Style(list.Hwnd()) & wanted, wanted);

    POINT p = ItemCentre(list, 1);
    Click(list.Hwnd(), p.x, p.y);
    Pump();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].index, 1);
    EXPECT_TRUE(changes[0].checked);
    EXPECT_TRUE(list.IsChecked(1));
    EXPECT_EQ(list.GetItemData(1), 1);
    EXPECT_FALSE(list.IsChecked(0));

    Click(list.Hwnd(), p.x + 20, p.y); // far enough from the first not to be a double click
    Pump();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FALSE(changes[1].checked);
    EXPECT_FALSE(list.IsChecked(1));

    // Below the last item: nothing toggles, nothing fires.
    const POINT last = ItemCentre(list, 2);
    EXPECT_EQ(list.ItemFromPoint(last.x, last.y + 150), -1);
    Click(list.Hwnd(), last.x, last.y + 150);
    Pump();
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_FALSE(list.IsChecked(2));
}

TEST_F(CheckListBoxTest, WithoutHooksEveryItemIsUncheckedAndEveryClickReportsChecked) {
    ui::CheckListBox list;
    EXPECT_EQ(list.ItemFromPoint(5, 5), -1) << "no window yet";
    ShowList(list);
    const POINT p = ItemCentre(list, 0);
    for (int i = 0; i < 2; ++i) {
        Click(list.Hwnd(), p.x + 20 * i, p.y);
        Pump();
    }
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].checked);
    EXPECT_TRUE(changes[1].checked);
    EXPECT_FALSE(list.IsChecked(0));
    list.SetChecked(0, true); // no write hook: nothing
    EXPECT_FALSE(list.IsChecked(0));
}

} // namespace
