// The tree view operations the plug-ins' forms use: whole item texts however long, setting
// texts, selecting and scrolling to an item, deleting items, and the check-box style.
#include <string>

#include "tolvek/ui/widgets/tests/widget_fixture.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace {

using widgettest::Style;

// Records the room of every text request it is sent.
class CountingTree : public ui::TreeView {
public:
    // Notes the request before forwarding it, so `asked` lists the rooms in the order GetItemText
    // tried them. Requests without TVIF_TEXT carry no meaningful cchTextMax and are left out.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == TVM_GETITEMW) {
            const auto* record = reinterpret_cast<const TVITEMW*>(lParam);
            if (record != nullptr && (record->mask & TVIF_TEXT) != 0) asked.push_back(record->cchTextMax);
        }
        return ui::TreeView::WndProc(message, wParam, lParam);
    }
    std::vector<int> asked;
};

class TreeViewAdditions : public widgettest::WidgetTest {
protected:
    // The window exists only once Show has run, so a test that checks creation-time settings must
    // make them before calling this.
    void ShowTree(ui::TreeView& tree) {
        tree.SetBounds(10, 10, 300, 300);
        Show({&tree});
        ASSERT_NE(tree.Hwnd(), nullptr);
    }
};

TEST_F(TreeViewAdditions, ALongTextIsAskedWithDoublingRoomAndReadWhole) {
    CountingTree tree;
    ShowTree(tree);
    // 45 characters need more than two rounds: rooms of 20 and 40 take at most 19 and 39
    // characters beside the terminator.
    const std::wstring long45(45, L'柱');
    HTREEITEM item = tree.InsertItem(nullptr, long45.c_str(), -1, -1, nullptr);
    std::wstring text;
    EXPECT_EQ(tree.GetItemText(item, text), 45);
    EXPECT_EQ(text, long45);
    // The first two answers fill their room to the end (19 of 20, 39 of 40). The third leaves
    // space, 45 + 1 < 80, and ends the loop.
    EXPECT_EQ(tree.asked, (std::vector<int>{20, 40, 80}));

    // 18 characters leave room to spare; 19 fill the first room up to its terminator and
    // cannot be told from a cut text, so they are asked again.
    for (int length : {0, 18, 19, 20}) {
        // The requests of the previous round must go, since only the number of requests for this
        // length is compared.
        tree.asked.clear();
        tree.SetItemText(item, std::wstring(static_cast<std::size_t>(length), L'a').c_str());
        EXPECT_EQ(tree.GetItemText(item, text), length);
        EXPECT_EQ(tree.asked.size(), length >= 19 ? 2u : 1u) << length;
    }
    // `text` still holds the 20 characters of the last round, so this also shows that a null item
    // empties it.
    EXPECT_EQ(tree.GetItemText(nullptr, text), 0);
    EXPECT_TRUE(text.empty());
}

TEST_F(TreeViewAdditions, SettingTextsSelectingAndDeleting) {
    ui::TreeView tree;
    ShowTree(tree);
    int changes = 0;
    struct Counter {
        int* count;
        void On(ui::Control*, void*) { ++*count; }
    } counter{&changes};
    // The handler keeps the address of `counter`, which is declared after the tree and so must not
    // be reached by a selection change once the test's body ends.
    tree.SelectionChanged = ui::MakeEventHandler(&counter, &Counter::On);
    HTREEITEM node = tree.InsertItem(nullptr, L"0.000~3.600 共2个", -1, -1, nullptr);
    HTREEITEM kz1 = tree.InsertItem(node, L"KZ1", -1, -1, nullptr);
    HTREEITEM kz2 = tree.InsertItem(nullptr, L"KZ2", -1, -1, nullptr);
    std::wstring text;

    // A null text is stored as an empty one, unlike a null item, for which nothing is sent.
    tree.SetItemText(kz1, nullptr);
    tree.GetItemText(kz1, text);
    EXPECT_EQ(text, L"");
    tree.SetItemText(nullptr, L"x"); // nothing to set
    tree.SetItemText(kz1, L"KZ1a");
    tree.GetItemText(kz1, text);
    EXPECT_EQ(text, L"KZ1a");

    tree.SelectItem(kz2);
    EXPECT_EQ(tree.GetSelectedItem(), kz2);
    // One selection made by code counts as exactly one change; the insertions and text changes
    // before it raised none.
    EXPECT_EQ(changes, 1);
    HTREEITEM tenth = nullptr;
    // The tree is 300 pixels high. Sixty more items overflow it, and enough of them follow the
    // chosen one for it to be scrolled right to the top.
    for (int i = 0; i < 60; ++i) {
        HTREEITEM added = tree.InsertItem(nullptr, L"KZ", -1, -1, nullptr);
        if (i == 10) tenth = added;
    }
    tree.ScrollToItem(tenth);
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree.Hwnd(), TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0)), tenth);
    EXPECT_EQ(tree.GetSelectedItem(), kz2) << "scrolling leaves the selection";

    EXPECT_THROW(tree.DeleteItem(nullptr), const char*);
    tree.DeleteItem(node); // with its child
    // Three items and the 60 of the loop make 63; deleting `node` takes its child kz1 along, which
    // leaves 61.
    EXPECT_EQ(SendMessageW(tree.Hwnd(), TVM_GETCOUNT, 0, 0), 61);
    tree.Clear();
    EXPECT_EQ(SendMessageW(tree.Hwnd(), TVM_GETCOUNT, 0, 0), 0);
}

TEST_F(TreeViewAdditions, CheckBoxesAreAStyleOfTheWindowToBeMade) {
    ui::TreeView tree;
    tree.SetCheckBoxes(true);
    tree.SetCheckBoxes(false);
    // The last call before the window is made decides, and switching off in between must not
    // disturb the other style bits, as the TVS_SHOWSELALWAYS check shows.
    tree.SetCheckBoxes(true);
    ShowTree(tree);
    EXPECT_NE(Style(tree.Hwnd()) & TVS_CHECKBOXES, 0u);
    EXPECT_NE(Style(tree.Hwnd()) & TVS_SHOWSELALWAYS, 0u);
    ui::TreeView plain;
    plain.SetCheckBoxes(false);
    ShowTree(plain);
    EXPECT_EQ(Style(plain.Hwnd()) & TVS_CHECKBOXES, 0u);
}

TEST_F(TreeViewAdditions, TheImageSizeMakesANewListAndImagesComeFromTheModulesBitmaps) {
    ui::TreeView tree;
    EXPECT_EQ(tree.AddImage(GetModuleHandleW(nullptr), 130, RGB(255, 255, 255)), -1) << "no image list yet";
    tree.SetImageSize(20, 18);
    ShowTree(tree);
    // The list was made before the window, so finding it here proves that it is handed over when
    // the window is created.
    const auto handed = reinterpret_cast<HIMAGELIST>(SendMessageW(tree.Hwnd(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    ASSERT_NE(handed, nullptr);
    int width = 0, height = 0;
    ImageList_GetIconSize(handed, &width, &height);
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 18);
    EXPECT_EQ(tree.AddImage(GetModuleHandleW(nullptr), 130, RGB(255, 255, 255)), 0);
    // The same bitmap added again gets a new index; images are not matched against those already
    // in the list.
    EXPECT_EQ(tree.AddImage(GetModuleHandleW(nullptr), 130, RGB(255, 255, 255)), 1);
    EXPECT_EQ(tree.AddImage(GetModuleHandleW(nullptr), 999, RGB(255, 255, 255)), -1) << "no such bitmap";
    EXPECT_EQ(ImageList_GetImageCount(handed), 2);

    // A new size empties the list and hands the new one to the window.
    tree.SetImageSize(16, 16);
    // The handle has to be asked for again, because SetImageSize destroyed the list that `handed`
    // names.
    const auto renewed = reinterpret_cast<HIMAGELIST>(SendMessageW(tree.Hwnd(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(renewed), 0);
    EXPECT_EQ(tree.AddImage(GetModuleHandleW(nullptr), 130, RGB(255, 255, 255)), 0);
}

} // namespace
