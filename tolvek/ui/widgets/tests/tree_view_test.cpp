// Tree views on real windows (null driver): check boxes, label editing, the selection and
// item notices reflected into their handlers from real clicks and keys, the image list and
// item height applied at creation, and the selection colours of an unfocused tree.
#include <cstdint>
#include <cstring>

#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace {

using widgettest::Click;
using widgettest::Key;
using widgettest::Pump;
using widgettest::PumpUntil;
using widgettest::Receiver;
using widgettest::Style;
using widgettest::Type;
using widgettest::WindowText;

// Reaches the options that only derived trees set, and counts the item queries it is sent.
class OptionTree : public ui::TreeView {
public:
    // The style bits are ORed in, so whatever extraStyle_ already holds survives. GetCreateParams
    // reads it when the window is made, which is why a style is given to the constructor and not
    // to a shown tree.
    explicit OptionTree(DWORD style = 0) { extraStyle_ |= static_cast<std::int32_t>(style); }
    // A colour of 0 counts as not set: CustomDraw then leaves that half of the draw record as it
    // came.
    void SetColors(COLORREF text, COLORREF back) {
        selectionTextColor_ = text;
        selectionBackColor_ = back;
    }
    // Call this before the tree gets its window, because the list is handed to the control during
    // WM_CREATE. The tree's destructor destroys the list.
    void GiveImageList(HIMAGELIST list) { imageList_ = list; }
    float Scale() const { return itemHeightScale_; }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only the messages behind the relation getters and GetItemData count. State queries such
        // as TVM_GETITEMSTATE pass through uncounted.
        if (message == TVM_GETNEXTITEM || message == TVM_GETITEMW) ++queries;
        return ui::TreeView::WndProc(message, wParam, lParam);
    }
    int queries = 0;
};

std::wstring ItemText(HWND tree, HTREEITEM item) {
    wchar_t text[64] = {};
    TVITEMW record{};
    record.mask = TVIF_TEXT | TVIF_HANDLE;
    record.hItem = item;
    record.pszText = text;
    // The capacity includes the terminator, so a label longer than 63 characters comes back cut.
    record.cchTextMax = 64;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record));
    return text;
}

void SetItemText(HWND tree, HTREEITEM item, const wchar_t* text) {
    TVITEMW record{};
    record.mask = TVIF_TEXT | TVIF_HANDLE;
    record.hItem = item;
    // TVITEMW serves both reading and writing and so has a non-const pointer; TVM_SETITEMW only
    // reads the text.
    record.pszText = const_cast<wchar_t*>(text);
    SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&record));
}

// The rectangle is in client coordinates, and TRUE limits it to the label instead of the whole
// row. The item must be showing: one under a collapsed parent has no rectangle.
RECT LabelRect(HWND tree, HTREEITEM item) {
    RECT r{};
    static_assert(sizeof(item) <= sizeof(r));
    std::memcpy(&r, &item, sizeof(item)); // the item goes in, its rectangle comes out
    SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
    return r;
}

// The first point of the item's row whose hit-test flags include the part.
POINT FindPart(ui::TreeView& tree, HTREEITEM item, UINT part) {
    // Button, check box, icon and label sit side by side in a row, so the label's middle height
    // crosses them all.
    const RECT label = LabelRect(tree.Hwnd(), item);
    const int y = (label.top + label.bottom) / 2;
    // The scan runs from the left edge to the end of the label, which covers the parts drawn
    // before the text.
    for (int x = 0; x < label.right; ++x) {
        UINT flags = 0;
        // The returned point lies 2 pixels past the first hit, clear of the part's edge: a first
        // hit at x = 19 gives 21. The item is compared too, so another row cannot answer.
        if (tree.HitTest(x, y, &flags) == item && (flags & part)) return POINT{x + 2, y};
    }
    // The failure is recorded but the caller goes on, with the point (0, 0).
    ADD_FAILURE() << "part " << part << " not found";
    return POINT{0, 0};
}

class TreeViewTest : public widgettest::WidgetTest {
protected:
    void ShowTree(ui::TreeView& tree) {
        // The height of 300 leaves empty space under the few items the tests insert, which the hit
        // test at (5, 290) relies on.
        tree.SetBounds(10, 10, 300, 300);
        Show({&tree});
        ASSERT_NE(tree.Hwnd(), nullptr);
    }
};

TEST_F(TreeViewTest, ItemsStartCheckedInATreeWithCheckBoxes) {
    OptionTree tree(TVS_CHECKBOXES);
    EXPECT_EQ(tree.InsertItem(nullptr, L"楼层", -1, -1, nullptr), nullptr); // no window yet
    ui::CreateParams params{};
    // The parameters can be asked for without a window, since the call only fills the structure
    // from the tree's fields.
    tree.GetCreateParams(params);
    EXPECT_STREQ(params.className, L"SysTreeView32");
    EXPECT_EQ(params.style & (WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL));
    ShowTree(tree);
    const DWORD style = Style(tree.Hwnd());
    // The tree's own scroll bars come and go with its content.
    const DWORD wanted = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_CHECKBOXES;
    // Masking first means that further style bits on the window do not matter.
    EXPECT_EQ(style & wanted, wanted);

    HTREEITEM floor = tree.InsertItem(nullptr, L"楼层", -1, -1, nullptr);
    HTREEITEM beam = tree.InsertItem(floor, L"梁", -1, -1, nullptr);
    ASSERT_NE(beam, nullptr);
    const UINT state = static_cast<UINT>(
        SendMessageW(tree.Hwnd(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(beam), TVIS_STATEIMAGEMASK));
    // The state image index sits in bits 12 to 15, so index 2, the checked box, reads as 0x2000.
    // InsertItem sets it because the window has TVS_CHECKBOXES.
    EXPECT_EQ(state, INDEXTOSTATEIMAGEMASK(2));
    EXPECT_TRUE(tree.IsItemChecked(beam));
    tree.SetItemChecked(beam, false);
    EXPECT_FALSE(tree.IsItemChecked(beam));
    tree.SetItemChecked(beam, true);
    EXPECT_TRUE(tree.IsItemChecked(beam));
    // Without a box the item counts as checked.
    tree.SetItemChecked(floor, false);
    // The box was unchecked just before, so the state drops from 0x1000 to 0. The later check thus
    // shows that losing the box, not an earlier tick, makes the item count as checked.
    tree.RemoveItemCheckBox(floor);
    EXPECT_EQ(
        SendMessageW(tree.Hwnd(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(floor), TVIS_STATEIMAGEMASK), 0);
    EXPECT_TRUE(tree.IsItemChecked(floor));
}

TEST_F(TreeViewTest, ItemsOfATreeWithoutCheckBoxesHaveNoStateImage) {
    OptionTree tree;
    ShowTree(tree);
    HTREEITEM item = tree.InsertItem(nullptr, L"柱", -1, -1, nullptr);
    // InsertItem sends no state for a window without TVS_CHECKBOXES, so the index stays 0, and
    // IsItemChecked reports false for index 1 alone.
    EXPECT_EQ(
        SendMessageW(tree.Hwnd(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK), 0);
    EXPECT_TRUE(tree.IsItemChecked(item));
}

TEST_F(TreeViewTest, ClickOnACheckBoxFiresItemChanged) {
    Receiver r;
    OptionTree tree(TVS_CHECKBOXES);
    // The shift by 12 turns the state bits into image indices: 0x2000 to 0x1000 is logged as 2->1,
    // a box being unchecked. The handler leaves hItem alone, so the notice goes unanswered.
    tree.ItemChanged = ui::EventHandler(&r, [&r](ui::Control*, void* args) {
        auto* change = static_cast<NMTVITEMCHANGE*>(args);
        r.Log("ItemChanged " + std::to_string((change->uStateOld & TVIS_STATEIMAGEMASK) >> 12) + "->" +
              std::to_string((change->uStateNew & TVIS_STATEIMAGEMASK) >> 12));
    });
    ShowTree(tree);
    HTREEITEM wall = tree.InsertItem(nullptr, L"墙", -1, -1, nullptr);
    const POINT box = FindPart(tree, wall, TVHT_ONITEMSTATEICON);
    Click(tree.Hwnd(), box.x, box.y);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"ItemChanged 2->1"}));
    EXPECT_FALSE(tree.IsItemChecked(wall));
    Pump();
    Sleep(GetDoubleClickTime() + 20); // the next click is no double click
    Click(tree.Hwnd(), box.x, box.y);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"ItemChanged 1->2"}));
    EXPECT_TRUE(tree.IsItemChecked(wall));
    // Space toggles the selected item's box.
    SendMessageW(tree.Hwnd(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(wall));
    tree.Focus();
    Key(VK_SPACE);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"ItemChanged 2->1"}));
}

TEST_F(TreeViewTest, ItemChangedAndSelectingAnswerOnlyWhenTheyClearTheItem) {
    OptionTree tree;
    ShowTree(tree);
    HTREEITEM item = tree.InsertItem(nullptr, L"板", -1, -1, nullptr);
    bool clear = false;
    tree.ItemChanged = ui::EventHandler(&tree, [&](ui::Control*, void* args) {
        // Setting the handle in the record to null is how a handler answers: OnNotify looks at it
        // after the event and then returns 1.
        if (clear) static_cast<NMTVITEMCHANGE*>(args)->hItem = nullptr;
    });
    tree.Selecting = ui::EventHandler(&tree, [&](ui::Control*, void* args) {
        if (clear) static_cast<NMTREEVIEWW*>(args)->itemNew.hItem = nullptr;
    });
    // The notices are built by hand and sent to the host form, which passes them on to the tree
    // named in hwndFrom. The handlers are thus tested without any real change of the item.
    NMTVITEMCHANGE change{};
    change.hdr.hwndFrom = tree.Hwnd();
    change.hdr.code = TVN_ITEMCHANGEDW;
    change.hItem = item;
    NMTREEVIEWW selecting{};
    selecting.hdr.hwndFrom = tree.Hwnd();
    selecting.hdr.code = TVN_SELCHANGINGW;
    selecting.itemNew.hItem = item;
    for (bool c : {false, true}) {
        SCOPED_TRACE(c);
        clear = c;
        // Both handles are filled again on each pass, since a clearing handler leaves null in
        // these shared records.
        change.hItem = item;
        selecting.itemNew.hItem = item;
        uitest::Journal().clear();
        // With the handle kept, OnNotify returns false and the answer is 0; with it cleared, the
        // answer is 1.
        EXPECT_EQ(SendMessageW(host_.Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change)), c ? 1 : 0);
        EXPECT_EQ(SendMessageW(host_.Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&selecting)), c ? 1 : 0);
    }
}

TEST_F(TreeViewTest, SelectingCanKeepTheOldSelection) {
    Receiver r;
    bool refuse = false;
    OptionTree tree;
    tree.Selecting = ui::EventHandler(&r, [&](ui::Control*, void* args) {
        r.Log("Selecting");
        // For TVN_SELCHANGING a nonzero answer forbids the change, so clearing the new item keeps
        // the old selection.
        if (refuse) static_cast<NMTREEVIEWW*>(args)->itemNew.hItem = nullptr;
    });
    tree.SelectionChanged = ui::EventHandler(&r, [&](ui::Control*, void* args) {
        r.Log(static_cast<NMTREEVIEWW*>(args)->action == TVC_BYMOUSE ? "SelectionChanged by mouse"
                                                                     : "SelectionChanged");
    });
    ShowTree(tree);
    HTREEITEM first = tree.InsertItem(nullptr, L"一层", -1, -1, nullptr);
    HTREEITEM second = tree.InsertItem(nullptr, L"二层", -1, -1, nullptr);
    const RECT label = LabelRect(tree.Hwnd(), second);
    // The point is 3 pixels inside the label and at half its height, so the click lands on the
    // text and not on an edge.
    Click(tree.Hwnd(), label.left + 3, (label.top + label.bottom) / 2);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Selecting", "SelectionChanged by mouse"}));
    EXPECT_EQ(tree.GetSelectedItem(), second);

    refuse = true;
    tree.Focus();
    // Up would move from the second item to the first. The refusal ends it after Selecting, so
    // SelectionChanged must be absent from the journal.
    Key(VK_UP);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Selecting"}));
    EXPECT_EQ(tree.GetSelectedItem(), second);
    refuse = false;
    // The same key, now allowed, shows that the refusal left no lasting effect. The action is not
    // TVC_BYMOUSE this time, hence the plain entry.
    Key(VK_UP);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Selecting", "SelectionChanged"}));
    EXPECT_EQ(tree.GetSelectedItem(), first);
}

TEST_F(TreeViewTest, ItemClickFiresOnTheLabelOnlyAndTheImageListIsSetAtCreation) {
    Receiver r;
    OptionTree tree;
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    HDC screen = GetDC(nullptr);
    // At 32 by 16 the bitmap holds two 16-pixel images, which get the indices 0 and 1 used by the
    // items below. ImageList_Add answers the index of the first one, 0.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 16);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(ImageList_Add(images, bitmap, nullptr), 0);
    // The image list has its own copy of the pixels, so the bitmap can go at once.
    DeleteObject(bitmap);
    tree.GiveImageList(images); // the tree owns it from now on
    HTREEITEM clicked = nullptr;
    tree.ItemClick = ui::EventHandler(&r, [&](ui::Control*, void* item) {
        clicked = static_cast<HTREEITEM>(item);
        r.Log("ItemClick");
    });
    ShowTree(tree);
    EXPECT_EQ(SendMessageW(tree.Hwnd(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0),
              reinterpret_cast<LRESULT>(images));

    // Image 0 is shown normally and image 1 while the item is selected.
    HTREEITEM parent = tree.InsertItem(nullptr, L"基础", 0, 1, nullptr);
    // The child is needed so that the parent gets an expand button, which the last case clicks.
    HTREEITEM child = tree.InsertItem(parent, L"独立基础", 1, 1, nullptr);
    ASSERT_NE(child, nullptr);
    struct Case {
        const char* name;
        UINT part;
        bool fires;
    };
    // All three parts belong to the parent's row and hit-test to the same item. Only the flags
    // tell them apart, and OnNotify wants exactly TVHT_ONITEMLABEL.
    const Case cases[] = {{"label", TVHT_ONITEMLABEL, true},
                          {"icon", TVHT_ONITEMICON, false},
                          {"button", TVHT_ONITEMBUTTON, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the pause two clicks close together could count as a double click, and the
        // second would not arrive as a plain NM_CLICK.
        Sleep(GetDoubleClickTime() + 20);
        const POINT p = FindPart(tree, parent, c.part);
        // Resetting the handle keeps the label case from lending its item to the cases that must
        // not fire.
        clicked = nullptr;
        Click(tree.Hwnd(), p.x, p.y);
        EXPECT_EQ(r.Take().size(), c.fires ? 1u : 0u);
        EXPECT_EQ(clicked, c.fires ? parent : nullptr);
    }
}

TEST_F(TreeViewTest, LabelEditsReachLabelEditedAndKeepTheOldTextUnlessTheHandlerSetsIt) {
    Receiver r;
    bool apply = false;
    OptionTree tree(TVS_EDITLABELS);
    tree.LabelEdited = ui::EventHandler(&r, [&](ui::Control*, void* args) {
        auto* item = static_cast<TVITEMW*>(args);
        // A cancelled edit arrives through the same notice with a null text, so this test must
        // come before any use of pszText.
        if (item->pszText == nullptr) {
            r.Log("LabelEdited cancelled");
            return;
        }
        r.Log("LabelEdited");
        // The tree is never told to accept the new text, so writing it here is what makes the
        // label change.
        if (apply) SetItemText(tree.Hwnd(), item->hItem, item->pszText);
    });
    ShowTree(tree);
    HTREEITEM item = tree.InsertItem(nullptr, L"KL1", -1, -1, nullptr);

    // A click on the label of the selected item starts editing once no double click follows.
    const RECT label = LabelRect(tree.Hwnd(), item);
    // The first click only selects the item; the pause then separates it from the second, which
    // asks for the edit.
    Click(tree.Hwnd(), label.left + 3, (label.top + label.bottom) / 2);
    Sleep(GetDoubleClickTime() + 20);
    Click(tree.Hwnd(), label.left + 3, (label.top + label.bottom) / 2);
    // The tree waits out the double-click time before it opens the edit control, so the queue is
    // pumped until the control exists.
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(tree.Hwnd(), TVM_GETEDITCONTROL, 0, 0) != 0; }));
    Type(L"KL2");
    Key(VK_RETURN);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"LabelEdited"}));
    EXPECT_EQ(ItemText(tree.Hwnd(), item), L"KL1"); // not answered: the old label stays

    apply = true;
    // TVM_EDITLABELW opens the edit control at once and answers its handle, so no waiting is
    // needed. The tree must have the focus, which it has from the clicks.
    auto edit =
        reinterpret_cast<HWND>(SendMessageW(tree.Hwnd(), TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)));
    ASSERT_NE(edit, nullptr);
    SetWindowTextW(edit, L"KL10");
    Key(VK_RETURN);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"LabelEdited"}));
    EXPECT_EQ(ItemText(tree.Hwnd(), item), L"KL10");

    edit =
        reinterpret_cast<HWND>(SendMessageW(tree.Hwnd(), TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)));
    ASSERT_NE(edit, nullptr);
    SetWindowTextW(edit, L"KL20");
    // Escape ends the edit with a null text. Although apply is still true, the handler returns
    // before reaching it, and the label stays KL10 instead of KL20.
    Key(VK_ESCAPE);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"LabelEdited cancelled"}));
    EXPECT_EQ(ItemText(tree.Hwnd(), item), L"KL10");
}

TEST_F(TreeViewTest, NavigationItemDataAndExpansion) {
    OptionTree tree;
    // The addresses of the two elements serve as item data; the values behind them are never read.
    int data[2] = {1, 2};
    // This works before the window exists because a null item returns before any message is sent.
    EXPECT_EQ(tree.GetNextSiblingItem(nullptr), nullptr);
    ShowTree(tree);
    HTREEITEM root = tree.InsertItem(nullptr, L"1号楼", -1, -1, &data[0]);
    HTREEITEM a = tree.InsertItem(root, L"一层", -1, -1, &data[1]);
    HTREEITEM b = tree.InsertItem(root, L"二层", -1, -1, nullptr);
    // Items are inserted last among their siblings, so the order of the calls is the order of the
    // children: a, then b.
    EXPECT_EQ(tree.GetChildItem(root), a);
    EXPECT_EQ(tree.GetNextSiblingItem(a), b);
    EXPECT_EQ(tree.GetNextSiblingItem(b), nullptr);
    EXPECT_EQ(tree.GetParentItem(b), root);
    EXPECT_EQ(tree.GetParentItem(root), nullptr);
    EXPECT_EQ(tree.GetItemData(root), &data[0]);
    EXPECT_EQ(tree.GetItemData(a), &data[1]);
    // Null data is not sent at insertion, so the item's lParam stays 0 and reads back as null.
    EXPECT_EQ(tree.GetItemData(b), nullptr);

    // A null item is answered without asking the tree.
    tree.queries = 0;
    EXPECT_EQ(tree.GetNextSiblingItem(nullptr), nullptr);
    EXPECT_EQ(tree.GetItemData(nullptr), nullptr);
    EXPECT_EQ(tree.queries, 0);
    // A deleted item's data cannot be had.
    SendMessageW(tree.Hwnd(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a));
    EXPECT_EQ(tree.GetItemData(a), nullptr);

    auto expanded = [&] {
        return (SendMessageW(tree.Hwnd(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(root), TVIS_EXPANDED) &
                TVIS_EXPANDED) != 0;
    };
    tree.Expand(root, true);
    EXPECT_TRUE(expanded());
    tree.Expand(root, false);
    EXPECT_FALSE(expanded());
    // A point right of every item hits none.
    UINT flags = 0;
    // The root is collapsed, so a single row is left at the top and y = 290 falls in the empty
    // space beneath it.
    EXPECT_EQ(tree.HitTest(5, 290, &flags), nullptr);
    EXPECT_NE(flags & TVHT_NOWHERE, 0u);
    // The flags are optional: with a null pointer only the item is answered.
    EXPECT_EQ(tree.HitTest(5, 290, nullptr), nullptr);
}

TEST_F(TreeViewTest, ItemHeightScale) {
    struct Case {
        float scale;
        float stored;
    };
    // The sign is dropped, so -1.5 is stored as 1.5, and values above 2 are cut to 2. Both 0 and
    // 0.01 are stored as given but end in the standard height.
    const Case cases[] = {{-1.5f, 1.5f}, {3.0f, 2.0f}, {0.0f, 0.0f}, {0.01f, 0.01f}, {1.0f, 1.0f}};
    OptionTree tree;
    ShowTree(tree);
    // A height of -1 brings back the control's default, which is the base for all the expected
    // values.
    SendMessageW(tree.Hwnd(), TVM_SETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    const int standard = static_cast<int>(SendMessageW(tree.Hwnd(), TVM_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(standard, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        tree.SetItemHeightScale(c.scale);
        EXPECT_EQ(tree.Scale(), c.stored);
        // This repeats the tree's own rounding. With a standard height of 16, scale 1.5 gives
        // 24.5, cut to 24, while 0.01 gives 0.66, cut to 0; 0 is not above 0.01, so the standard
        // height is expected.
        const int height = static_cast<int>(c.stored * static_cast<float>(standard) + 0.5f);
        const int expected = static_cast<float>(height) > c.stored ? height : standard;
        EXPECT_EQ(SendMessageW(tree.Hwnd(), TVM_GETITEMHEIGHT, 0, 0), expected);
    }

    // Remembered before the window exists, applied when it is made.
    OptionTree later;
    later.SetItemHeightScale(2.0f);
    later.SetBounds(320, 10, 200, 200);
    // The host already has its window, so adding the child creates the tree's window and its
    // WM_CREATE applies the stored scale.
    host_.AddChild(&later);
    EXPECT_EQ(SendMessageW(later.Hwnd(), TVM_GETITEMHEIGHT, 0, 0), 2 * standard);
}

TEST_F(TreeViewTest, SelectionColoursApplyOnlyWithoutFocus) {
    OptionTree tree;
    ui::Button other;
    other.SetBounds(400, 10, 80, 24);
    tree.SetBounds(10, 10, 300, 300);
    Show({&tree, &other});
    HTREEITEM item = tree.InsertItem(nullptr, L"梁", -1, -1, nullptr);

    NMTVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = tree.Hwnd();
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    // Each call refills the record, because the tree writes into it. The two marker colours show
    // whether a colour was replaced or left alone.
    auto send = [&](DWORD stage, UINT state) {
        draw.nmcd.dwDrawStage = stage;
        draw.nmcd.uItemState = state;
        draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(item);
        draw.clrText = 0x111111;
        draw.clrTextBk = 0x222222;
        return SendMessageW(host_.Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&draw));
    };
    // The focus alone decides the answer at this stage: with it the tree asks for no item notices,
    // without it one for each item.
    tree.Focus();
    EXPECT_EQ(send(CDDS_PREPAINT, 0), CDRF_DODEFAULT);
    other.Focus();
    EXPECT_EQ(send(CDDS_PREPAINT, 0), CDRF_NOTIFYITEMDRAW);

    struct Case {
        const char* name;
        COLORREF text;
        COLORREF back;
        UINT state;
        COLORREF wantText;
        COLORREF wantBack;
    };
    // A COLORREF is laid out as 0x00BBGGRR, so 0x0000FF is red and 0x00FFFF is yellow. A 0 means
    // unset and leaves the marker in place, also when the other colour is set.
    const Case cases[] = {
        {"no colours", 0, 0, CDIS_SELECTED, 0x111111, 0x222222},
        {"text colour only", 0x0000FF, 0, CDIS_SELECTED, 0x0000FF, 0x222222},
        {"both", 0x0000FF, 0x00FFFF, CDIS_SELECTED, 0x0000FF, 0x00FFFF},
        {"an item not selected", 0x0000FF, 0x00FFFF, 0, 0x111111, 0x222222},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.SetColors(c.text, c.back);
        // The answer is the same whether or not colours were replaced; the control takes them from
        // the record.
        EXPECT_EQ(send(CDDS_ITEMPREPAINT, c.state), CDRF_DODEFAULT);
        EXPECT_EQ(draw.clrText, c.wantText);
        EXPECT_EQ(draw.clrTextBk, c.wantBack);
    }

    // The tree paints with them: the unfocused selection shows the configured back colour.
    tree.SetColors(0x0000FF, 0x00FFFF);
    SendMessageW(tree.Hwnd(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    // Selecting an item by message does not need the focus, but the colours are only offered while
    // another control has it.
    other.Focus();
    // The tree is painted before UpdateWindow returns, so the pixel read below is from the new
    // selection.
    InvalidateRect(tree.Hwnd(), nullptr, TRUE);
    UpdateWindow(tree.Hwnd());
    const RECT label = LabelRect(tree.Hwnd(), item);
    HDC dc = GetDC(tree.Hwnd());
    // One pixel in from the label's corner is background, not text, so it must show the yellow
    // back colour.
    EXPECT_EQ(GetPixel(dc, label.left + 1, label.top + 1), 0x00FFFFu);
    ReleaseDC(tree.Hwnd(), dc);
}

} // namespace
