// Combo boxes, list boxes and tab controls on real windows (null driver): items and
// selections kept until the windows exist, the splitting of lines, the stored-item search,
// and the notices reflected into their handlers from real input.
#include <memory>
#include <string>

#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/tab_control.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

using widgettest::Click;
using widgettest::Key;
using widgettest::Receiver;
using widgettest::Style;
using widgettest::Type;
using widgettest::WindowText;

// Reaches the remembered values that only derived controls set.
class PresetComboBox : public ui::ComboBox {
public:
    // The fields are written directly and before any AddItem, so an index may name an item that is
    // not there yet, or never will be.
    PresetComboBox(const wchar_t* text, int index, bool listOnly) {
        text_ = text;
        selectedIndex_ = index;
        listOnly_ = listOnly;
    }
    // Reads the remembered field itself, which can differ from GetSelectedIndex once a window
    // exists.
    int StoredIndex() const { return selectedIndex_; }
};

// Asks the window, not the control object. CB_GETLBTEXT takes no buffer size, so test items must
// stay under 64 characters. If the index is refused, the zeroed buffer comes back as an empty
// string.
std::wstring ComboItem(HWND combo, int i) {
    wchar_t text[64] = {};
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    return text;
}

// Goes round ListBox::GetItemText on purpose: the text comes from the window, so a match shows
// that the stored items arrived there. The limit of 63 characters holds here too.
std::wstring ListItem(HWND list, int i) {
    wchar_t text[64] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    return text;
}

class ListControlsTest : public widgettest::WidgetTest {};

// ---- items kept until the window exists ----

TEST_F(ListControlsTest, ItemsAddedBeforeTheWindowAppearInOrder) {
    ui::ComboBox combo;
    ui::ListBox list;
    for (const wchar_t* item : {L"C20", L"C25", L"C30"})
        combo.AddItem(item);
    list.AddLines(L"KL1\nKL2\nKL10");
    // The items are only stored so far, and without a window no selection is reported.
    EXPECT_EQ(combo.GetSelectedIndex(), -1);
    EXPECT_EQ(list.GetCount(), 3);
    combo.SetBounds(10, 10, 150, 24);
    list.SetBounds(10, 50, 150, 120);
    Show({&combo, &list});

    ASSERT_EQ(SendMessageW(combo.Hwnd(), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(ComboItem(combo.Hwnd(), 0), L"C20");
    EXPECT_EQ(ComboItem(combo.Hwnd(), 2), L"C30");
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(ListItem(list.Hwnd(), 0), L"KL1");
    // KL10 comes last because it was added last. A sorting list box would put it between KL1 and
    // KL2, so this item tells the two orders apart.
    EXPECT_EQ(ListItem(list.Hwnd(), 2), L"KL10");

    // Later items go to the window and to the stored list alike.
    combo.AddItem(L"C35");
    EXPECT_EQ(SendMessageW(combo.Hwnd(), CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(ComboItem(combo.Hwnd(), 3), L"C35");
    EXPECT_EQ(list.AddLines(L"KL11"), 3); // the window's answer: the new item's index
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_TRUE(list.SelectText(L"KL11")); // found among the stored items
    EXPECT_EQ(list.GetSelectedIndex(), 3);
}

// At creation a remembered text comes first: the window shows it and selects nothing, while the
// remembered index stays 1. Without a text the index is selected. If the window refuses it, as
// with index 5 of three items, the remembered index becomes -1 as well.
TEST_F(ListControlsTest, ComboBoxInitialTextOrSelection) {
    struct Case {
        const char* name;
        const wchar_t* text;
        int index;
        bool listOnly;
        int selected;         // CB_GETCURSEL after creation
        int stored;           // the remembered index afterwards
        const wchar_t* shown; // window text
    };
    const Case cases[] = {
        {"a text wins over the index", L"自定义", 1, false, -1, 1, L"自定义"},
        {"an empty text selects the index", L"", 2, false, 2, 2, L"C30"},
        {"in a list-only box too", L"", 0, true, 0, 0, L"C20"},
        {"an index beyond the items", L"", 5, false, -1, -1, L""},
        {"no index", L"", -1, false, -1, -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresetComboBox combo(c.text, c.index, c.listOnly);
        for (const wchar_t* item : {L"C20", L"C25", L"C30"})
            combo.AddItem(item);
        combo.SetBounds(10, 10, 150, 24);
        host_.AddChild(&combo);
        // In the first round Show creates the host together with the child added above. In later
        // rounds the host already exists, so AddChild has to create the combo box window itself.
        if (host_.Hwnd() == nullptr) Show({});
        ASSERT_NE(combo.Hwnd(), nullptr);
        // The two low style bits hold the kind of combo box as a number, not as separate flags.
        // Testing for CBS_DROPDOWN (2) alone would also accept CBS_DROPDOWNLIST (3), so the whole
        // field is compared.
        EXPECT_EQ(Style(combo.Hwnd()) & 3u,
                  c.listOnly ? static_cast<DWORD>(CBS_DROPDOWNLIST) : static_cast<DWORD>(CBS_DROPDOWN));
        EXPECT_EQ(combo.GetSelectedIndex(), c.selected);
        EXPECT_EQ(combo.StoredIndex(), c.stored);
        EXPECT_EQ(WindowText(combo.Hwnd()), c.shown);
    }
}

TEST_F(ListControlsTest, ListBoxSelectionAndItemsBeforeAndAfterCreation) {
    ui::ListBox list;
    list.AddLines(L"梁\r\n柱\r\n墙");
    // Without a window the call returns the index it was given and remembers it. The window
    // created by Show below then starts with item 1 selected.
    EXPECT_EQ(list.SetSelectedIndex(1), 1);
    EXPECT_EQ(list.GetSelectedIndex(), -1); // no window to ask
    // GetItemText is given no size, so the caller must supply room for the longest item and its
    // terminator.
    wchar_t text[8] = {};
    // The return value is the length in characters, answered from the stored items while there is
    // no window.
    EXPECT_EQ(list.GetItemText(2, text), 1);
    EXPECT_STREQ(text, L"墙");
    // With three items, 3 is the first index past the end.
    EXPECT_EQ(list.GetItemText(3, text), LB_ERR);
    EXPECT_EQ(list.GetItemText(-1, text), LB_ERR);
    EXPECT_EQ(list.GetItemHeight(0), 0);

    list.SetBounds(10, 10, 150, 120);
    Show({&list});
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(list.GetItemText(0, text), 1);
    EXPECT_STREQ(text, L"梁");
    EXPECT_GT(list.GetItemHeight(0), 0);
    list.SetItemHeight(0, 30);
    EXPECT_EQ(list.GetItemHeight(0), 30);

    // The stored items only; case counts.
    list.AddLines(L"Beam");
    EXPECT_FALSE(list.SelectText(L"beam"));
    // A search that finds nothing also takes the selection away: item 1 was selected until then.
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_TRUE(list.SelectText(L"Beam"));
    // Beam was added after the three first items, so its index is 3.
    EXPECT_EQ(list.GetSelectedIndex(), 3);
    EXPECT_FALSE(list.SelectText(nullptr));

    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    // The search looks at the stored items, so its failure shows that Clear emptied them and not
    // only the window.
    EXPECT_FALSE(list.SelectText(L"梁"));
}

// One call looks at no more than 1000 characters, the terminator included, and a line counts only
// if its end lies within them. 999 characters plus the terminator just fit. With 1000 characters
// the terminator is the 1001st, and the line is dropped whole, not cut short. Earlier lines that
// ended in time are kept.
TEST_F(ListControlsTest, AddLinesSplitsAtLineEndsWithinTheFirstThousandCharacters) {
    struct Case {
        const char* name;
        std::wstring text;
        std::vector<std::wstring> items;
    };
    const std::wstring longLine(1200, L'x');
    const std::wstring fits(999, L'y'); // its terminator is the 1000th character
    const std::wstring tooLong(1000, L'z');
    const Case cases[] = {
        {"CR LF makes no empty item", L"a\r\nb", {L"a", L"b"}},
        {"blank lines are skipped", L"\n\na\r\r\nb\n", {L"a", L"b"}},
        {"a lone line", L"KL2", {L"KL2"}},
        {"empty", L"", {}},
        {"1200 characters without line end", longLine, {}},
        {"a line ending at the 1000th character", fits, {fits}},
        {"a line ending after it", tooLong, {}},
        {"lines before the limit are kept", L"a\n" + longLine, {L"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ListBox list;
        // The answer is -1 even when lines were stored, so without a window it says nothing about
        // success; GetCount does.
        EXPECT_EQ(list.AddLines(c.text.c_str()), -1); // nothing reaches a window
        // Must hold before the loop, which reads each expected item by its index.
        ASSERT_EQ(list.GetCount(), static_cast<int>(c.items.size()));
        // Large enough for the longest expected item, 999 characters and a terminator.
        std::vector<wchar_t> buffer(1100);
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            list.GetItemText(static_cast<int>(i), buffer.data());
            EXPECT_EQ(std::wstring(buffer.data()), c.items[i]);
        }
    }
    ui::ListBox none;
    EXPECT_EQ(none.AddLines(nullptr), -1);
    EXPECT_EQ(none.GetCount(), 0);
}

// ---- notices from real input ----

TEST_F(ListControlsTest, ListBoxClickFiresSelectedIndexChangedWithTheIndex) {
    Receiver r;
    ui::ListBox list;
    // This receiver also logs the value passed with the event, which is how the index gets into
    // the expected strings.
    list.SelectedIndexChanged = widgettest::Value(&r, "SelectedIndexChanged");
    list.AddLines(L"C20\nC25\nC30");
    list.SetBounds(10, 10, 150, 120);
    Show({&list});
    // The row height depends on the font and is 0 without a window, so it is read after Show.
    const int h = list.GetItemHeight(0);
    // Aims at the middle of the third row, index 2. With rows 16 pixels high, y is 32 + 8 = 40.
    Click(list.Hwnd(), 20, h * 2 + h / 2);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"SelectedIndexChanged 2"}));
    // The click left the keyboard focus in the list, so the key moves the selection from 2 to 1.
    Key(VK_UP);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"SelectedIndexChanged 1"}));
    // Selecting in code is no notice.
    list.SetSelectedIndex(0);
    EXPECT_TRUE(r.Take().empty());
}

TEST_F(ListControlsTest, OwnerDrawnListBoxFiresDrawItem) {
    Receiver r;
    ui::ListBox list;
    // Must come before the window exists, because the platform fixes the owner-draw style at
    // creation.
    list.SetOwnerDraw(true);
    list.AddLines(L"C20\nC25");
    list.DrawItem = ui::EventHandler(&r, [&r](ui::Control*, void* args) {
        // The event argument is the platform's draw structure, and itemID is the index of the row
        // to paint.
        auto* item = static_cast<DRAWITEMSTRUCT*>(args);
        r.Log("DrawItem " + std::to_string(item->itemID));
    });
    list.SetBounds(10, 10, 150, 120);
    Show({&list});
    EXPECT_NE(Style(list.Hwnd()) & LBS_OWNERDRAWFIXED, 0u);
    // Throws away the drawing done while the window was shown, so that the entries below come from
    // the forced repaint.
    r.Take();
    InvalidateRect(list.Hwnd(), nullptr, TRUE);
    // Sends the paint message at once, so the journal is filled when this returns.
    UpdateWindow(list.Hwnd());
    const std::vector<std::string> drawn = r.Take();
    // Searches for the entries instead of comparing the whole journal, since a row may be drawn
    // more than once.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "DrawItem 0"), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "DrawItem 1"), drawn.end());
}

TEST_F(ListControlsTest, ComboBoxDropDownPickAndEditFinished) {
    Receiver r;
    ui::ComboBox combo;
    // Gives the focus somewhere to go, which is what leaving the combo box means here.
    ui::Button other;
    combo.SelectedIndexChanged = widgettest::Plain(&r, "SelectedIndexChanged");
    combo.EditFinished = widgettest::Plain(&r, "EditFinished");
    RECT dropped{};
    combo.DropDown = ui::EventHandler(&r, [&](ui::Control*, void* args) {
        // Copied while the handler runs, so the test can compare the rectangle after the click.
        dropped = *static_cast<RECT*>(args);
        // Told before the list shows.
        r.Log(SendMessageW(combo.Hwnd(), CB_GETDROPPEDSTATE, 0, 0) ? "DropDown shown" : "DropDown");
    });
    for (const wchar_t* item : {L"C20", L"C25", L"C30"})
        combo.AddItem(item);
    combo.SetBounds(10, 10, 150, 24);
    other.SetBounds(10, 200, 100, 24);
    Show({&combo, &other});

    // A press on the button drops the list; the handler gets the window rectangle.
    RECT window{};
    GetWindowRect(combo.Hwnd(), &window);
    RECT client{};
    GetClientRect(combo.Hwnd(), &client);
    // The drop button sits at the right end. A press in the edit part would only place the caret.
    Click(combo.Hwnd(), client.right - 4, client.bottom / 2);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"DropDown"}));
    EXPECT_EQ(dropped.left, window.left);
    EXPECT_EQ(dropped.top, window.top);
    EXPECT_EQ(dropped.right, window.right);
    EXPECT_EQ(dropped.bottom, window.bottom);
    // The keys below are meant for the open list, so the test stops here if it is closed.
    ASSERT_TRUE(SendMessageW(combo.Hwnd(), CB_GETDROPPEDSTATE, 0, 0));

    // Picking without typing: only SelectedIndexChanged, also when the box is left.
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(combo.GetSelectedIndex(), 0);
    other.Focus();
    // Taken only after the focus has left, so an unwanted EditFinished would show up here.
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"SelectedIndexChanged"}));

    // Typing and leaving: EditFinished once.
    combo.Focus();
    Type(L"40");
    other.Focus();
    // The second visit types nothing. It must add no further EditFinished, which shows that the
    // first one cleared the change.
    combo.Focus();
    other.Focus();
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"EditFinished"}));
    EXPECT_EQ(WindowText(combo.Hwnd()), L"40"); // the focus selected the whole field
}

class TabTest : public ListControlsTest {
protected:
    // Inserts by message, so the tab control needs its window: call this after Show.
    void AddTabs(ui::TabControl& tab, std::initializer_list<const wchar_t*> names) {
        int i = 0;
        for (const wchar_t* name : names) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            // The structure wants a non-const pointer, but an insertion only reads the text.
            item.pszText = const_cast<wchar_t*>(name);
            SendMessageW(tab.Hwnd(), TCM_INSERTITEMW, static_cast<WPARAM>(i++),
                         reinterpret_cast<LPARAM>(&item));
        }
    }
    // The item rectangle is in client coordinates, which is what Click expects, and the middle of
    // it stays clear of the neighbouring tabs.
    void ClickTab(ui::TabControl& tab, int i) {
        RECT r{};
        SendMessageW(tab.Hwnd(), TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
        Click(tab.Hwnd(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

TEST_F(TabTest, SelectingMayCancelAndSelectedIndexChangedFollows) {
    Receiver r;
    // Captured by reference, so the test can change the handler's answer between clicks.
    bool cancel = false;
    ui::TabControl tab;
    tab.Selecting = ui::EventHandler(&r, [&](ui::Control*, void* flag) {
        // The argument works both ways: it arrives as false, and setting it to true refuses the
        // change.
        auto* c = static_cast<bool*>(flag);
        r.Log(std::string("Selecting ") + (*c ? "true" : "false"));
        *c = cancel;
    });
    tab.SelectedIndexChanged = widgettest::Plain(&r, "SelectedIndexChanged");
    tab.SetBounds(10, 10, 400, 200);
    Show({&tab});
    EXPECT_EQ(Style(tab.Hwnd()) & (WS_CLIPSIBLINGS | WS_TABSTOP),
              static_cast<DWORD>(WS_CLIPSIBLINGS | WS_TABSTOP));
    AddTabs(tab, {L"梁", L"柱", L"墙"});

    ClickTab(tab, 1);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Selecting false", "SelectedIndexChanged"}));
    EXPECT_EQ(SendMessageW(tab.Hwnd(), TCM_GETCURSEL, 0, 0), 1);

    cancel = true;
    ClickTab(tab, 2);
    // A refused change ends after Selecting: SelectedIndexChanged does not follow, and tab 1 stays
    // current.
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Selecting false"}));
    EXPECT_EQ(SendMessageW(tab.Hwnd(), TCM_GETCURSEL, 0, 0), 1);

    // Without a Selecting handler the change goes through.
    tab.Selecting = ui::EventHandler();
    ClickTab(tab, 0);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"SelectedIndexChanged"}));
    EXPECT_EQ(SendMessageW(tab.Hwnd(), TCM_GETCURSEL, 0, 0), 0);
}

TEST_F(TabTest, NoticesOfOtherWindowsAreNotTaken) {
    Receiver r;
    ui::TabControl tab;
    // This handler refuses every change, so a result that stays 0 below shows that it was not run.
    tab.Selecting = ui::EventHandler(&r, [&](ui::Control*, void* flag) { *static_cast<bool*>(flag) = true; });
    tab.SelectedIndexChanged = widgettest::Plain(&r, "SelectedIndexChanged");
    tab.SetBounds(10, 10, 400, 200);
    Show({&tab});
    NMHDR header{};
    // A notice is matched by its sender, so one naming the host must be left alone although its
    // code is a tab code.
    header.hwndFrom = host_.Hwnd();
    header.code = TCN_SELCHANGING;
    LRESULT result = 0;
    EXPECT_FALSE(tab.OnNotify(0, &header, &result));
    header.code = TCN_SELCHANGE;
    EXPECT_FALSE(tab.OnNotify(0, &header, &result));
    // A notice that is not taken must leave the result as it was.
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(r.Take().empty());
    header.hwndFrom = tab.Hwnd();
    header.code = TCN_SELCHANGING;
    EXPECT_TRUE(tab.OnNotify(0, &header, &result));
    // The flag set by the handler becomes the result 1, with which the platform keeps the old tab.
    EXPECT_EQ(result, 1);
}

} // namespace
