// The tree wrapper over the layer's tree view: item operations change the tree as the
// walking members then see it, fields round-trip, stale items are refused, and the tree's
// notices reach the parent's message map (with the parent's answer reaching the tree).
#include <string>
#include <vector>

#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// The child window id that ties the tree to the parent: the ON_NOTIFY entries below match notices
// by it. The tree made with CreateWindowExW in the subclassing test takes the same id, so its
// notices land in the same handlers.
constexpr UINT kTreeId = 4;

// "A(B,C),D": the items in tree order, children in parentheses.
std::wstring Outline(const CTreeCtrl& tree, HTREEITEM first) {
    // Each call covers one level of siblings and recurses for the children; a null first item
    // gives an empty string. For "A(B,C),D" the top call writes A, the nested call returns "B,C"
    // to go in the parentheses, and the next sibling adds ",D".
    std::wstring out;
    for (HTREEITEM h = first; h; h = tree.GetNextSiblingItem(h)) {
        if (!out.empty()) out += L',';
        out += tree.GetItemText(h);
        if (HTREEITEM child = tree.GetChildItem(h)) out += L'(' + Outline(tree, child) + L')';
    }
    return out;
}

// The handlers append to the log in the order the notices arrive, so a test clears it just before
// the action it checks and then compares the whole sequence.
class TreeParent : public CWnd {
public:
    CTreeCtrl tree;
    std::vector<std::wstring> log;
    // The answer OnSelChanging gives the tree; a nonzero result to TVN_SELCHANGING forbids the
    // change.
    BOOL refuseSelection = FALSE;

    // The tree is created while the parent's own CreateEx is still running, so it exists when that
    // call returns. Returning -1 makes the parent's creation fail, which SetUp then reports.
    afx_msg int OnCreate(LPCREATESTRUCTW) {
        const RECT r{0, 0, 200, 150};
        return tree.Create(WS_CHILD | WS_VISIBLE | TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS, r, this,
                           kTreeId)
                   ? 0
                   : -1;
    }
    // Where the click was, found as a handler of the click does: the pointer's position.
    afx_msg void OnTreeClick(NMHDR* header, LRESULT* result) {
        // NM_CLICK carries a bare NMHDR without coordinates, so the position has to come from the
        // cursor. It is in screen coordinates and must be converted, since HitTest takes client
        // coordinates of the tree.
        POINT pt{-1, -1};
        ::GetCursorPos(&pt);
        ::ScreenToClient(header->hwndFrom, &pt);
        HTREEITEM h = tree.HitTest(CPoint(pt));
        log.push_back(L"click " + (h ? tree.GetItemText(h) : std::wstring(L"-")));
        *result = 0;
    }
    // The text of an item of whichever tree sent the notice.
    static std::wstring TextOf(const NMHDR* header, HTREEITEM h) {
        // Two trees can send notices here, the member and the one wrapped in the subclassing test.
        // Looking up the wrapper by the sending window reads the text from the right one; a window
        // without a permanent wrapper gives "?".
        const auto* from = static_cast<CTreeCtrl*>(CWnd::FromHandlePermanent(header->hwndFrom));
        return from ? from->GetItemText(h) : L"?";
    }
    afx_msg void OnSelChanging(NMHDR* header, LRESULT* result) {
        const auto* nm = reinterpret_cast<NMTREEVIEWW*>(header);
        log.push_back(L"changing " + TextOf(header, nm->itemNew.hItem));
        *result = refuseSelection;
    }
    // The data is read from the notice's own itemNew.lParam, not asked of the tree, so the log
    // also shows that the notice carries it.
    afx_msg void OnSelChanged(NMHDR* header, LRESULT*) {
        const auto* nm = reinterpret_cast<NMTREEVIEWW*>(header);
        log.push_back(L"changed " + TextOf(header, nm->itemNew.hItem) + L" data " +
                      std::to_wstring(nm->itemNew.lParam));
    }
    afx_msg void OnExpanded(NMHDR* header, LRESULT*) {
        const auto* nm = reinterpret_cast<NMTREEVIEWW*>(header);
        log.push_back(L"expanded " + tree.GetItemText(nm->itemNew.hItem));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeParent, CWnd)
    ON_WM_CREATE()
    ON_NOTIFY(NM_CLICK, kTreeId, &TreeParent::OnTreeClick)
    ON_NOTIFY(TVN_SELCHANGING, kTreeId, &TreeParent::OnSelChanging)
    ON_NOTIFY(TVN_SELCHANGED, kTreeId, &TreeParent::OnSelChanged)
    ON_NOTIFY(TVN_ITEMEXPANDED, kTreeId, &TreeParent::OnExpanded)
END_MESSAGE_MAP()

class TreeCtrlTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        // The window is visible and at a real screen position because the click test aims mouse
        // input at the tree in screen coordinates.
        ASSERT_TRUE(
            parent_.CreateEx(0, nullptr, L"tree", WS_POPUP | WS_VISIBLE, 10, 10, 220, 170, nullptr, nullptr));
        // Checks that OnCreate has made the child as well.
        ASSERT_TRUE(tree().GetSafeHwnd());
    }
    void TearDown() override {
        // The handle is null if SetUp failed before there was a window. The window is destroyed
        // here, while the parent object and its handlers still exist.
        if (parent_.GetSafeHwnd()) parent_.DestroyWindow();
        Pump();
    }
    CTreeCtrl& tree() { return parent_.tree; }

    TreeParent parent_;
};

TEST_F(TreeCtrlTest, ItemOperationsShapeTheTree) {
    // A case is a plain function pointer, so its lambda must capture nothing; it gets the tree as
    // an argument and returns no handles.
    struct Case {
        const char* name;
        void (*apply)(CTreeCtrl&);
        const wchar_t* outline;
    } cases[] = {
        {"appended in order",
         [](CTreeCtrl& t) {
             HTREEITEM a = t.InsertItem(L"A");
             t.InsertItem(L"B", a);
             t.InsertItem(L"C", a);
             t.InsertItem(L"D");
         },
         L"A(B,C),D"},
        {"first and after a sibling",
         [](CTreeCtrl& t) {
             HTREEITEM a = t.InsertItem(L"A");
             // The top level grows as A, then Z,A because of TVI_FIRST, then Z,A,M because an item
             // handle as the last argument means "right after this one". E, with no position
             // given, goes to the end.
             t.InsertItem(L"Z", TVI_ROOT, TVI_FIRST);
             t.InsertItem(L"M", TVI_ROOT, a);
             t.InsertItem(L"E");
         },
         L"Z,A,M,E"},
        {"deleting takes the children along",
         [](CTreeCtrl& t) {
             HTREEITEM a = t.InsertItem(L"A");
             HTREEITEM b = t.InsertItem(L"B", a);
             t.InsertItem(L"C", b);
             t.InsertItem(L"D", a);
             // C hangs below B and goes with it, while B's sibling D stays: A(B(C),D) becomes
             // A(D).
             t.DeleteItem(b);
         },
         L"A(D)"},
        {"renaming",
         [](CTreeCtrl& t) {
             HTREEITEM a = t.InsertItem(L"A");
             t.SetItemText(t.InsertItem(L"B", a), L"工程图纸");
         },
         L"A(工程图纸)"},
        {"exchanging two siblings' texts and data",
         [](CTreeCtrl& t) {
             HTREEITEM root = t.InsertItem(L"R");
             HTREEITEM x = t.InsertItem(L"X", root);
             HTREEITEM y = t.InsertItem(L"Y", root);
             t.SetItemData(x, 1);
             t.SetItemData(y, 2);
             // Both texts and both data values are read before anything is written; otherwise the
             // first write would destroy what the second needs.
             const std::wstring tx = t.GetItemText(x), ty = t.GetItemText(y);
             const DWORD_PTR dx = t.GetItemData(x), dy = t.GetItemData(y);
             t.SetItemText(x, ty.c_str());
             t.SetItemText(y, tx.c_str());
             t.SetItemData(x, dy);
             t.SetItemData(y, dx);
             // The outline shows only texts, so the first child's data is written into the root's
             // name. X began with 1 and now holds Y's 2, which gives "R2"; without the data
             // exchange it would read "R1".
             t.SetItemText(root, (L"R" + std::to_wstring(t.GetItemData(t.GetChildItem(root)))).c_str());
         },
         L"R2(Y,X)"},
        {"deleting everything",
         [](CTreeCtrl& t) {
             // The inner call runs first, so B is the top-level item and A its child. The N added
             // after the clearing shows that the emptied tree still takes items.
             t.InsertItem(L"A", t.InsertItem(L"B"));
             t.DeleteAllItems();
             t.InsertItem(L"N");
         },
         L"N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so each must start from an empty tree.
        tree().DeleteAllItems();
        c.apply(tree());
        EXPECT_EQ(Outline(tree(), tree().GetRootItem()), c.outline);
    }
}

TEST_F(TreeCtrlTest, FieldsRoundTripAndParentsAreFound) {
    // The mask says which of the following arguments count. TVIF_PARAM is not in it, so the 0 for
    // the item data is not used; the bold state is given twice, as the value and as the mask of
    // bits to set.
    HTREEITEM root = tree().InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE, L"工程图纸",
                                       2, 2, TVIS_BOLD, TVIS_BOLD, 0, TVI_ROOT, TVI_LAST);
    HTREEITEM sheet = tree().InsertItem(L"一层", 1, 1, root);
    ASSERT_TRUE(root && sheet);
    // Starting at -1, a value no item here is given, makes sure the 1 below was really written by
    // the call.
    int image = -1, selected = -1;
    EXPECT_TRUE(tree().GetItemImage(sheet, image, selected));
    EXPECT_EQ(image, 1);
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(tree().SetItemImage(sheet, 2, 2));
    EXPECT_TRUE(tree().GetItemImage(sheet, image, selected));
    EXPECT_EQ(image, 2);
    EXPECT_EQ(tree().GetItemState(root, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));

    // All bits but the highest are set, 0x7FFFFFFFFFFFFFFF where pointers have 64 bits. Data
    // passed through a 32-bit value on the way would not come back equal.
    const DWORD_PTR pointerSized = static_cast<DWORD_PTR>(~0ull >> 1);
    EXPECT_TRUE(tree().SetItemData(sheet, pointerSized));
    EXPECT_EQ(tree().GetItemData(sheet), pointerSized);
    EXPECT_EQ(tree().GetParentItem(sheet), root);
    // The parent of a top-level item is reported as null, not as TVI_ROOT.
    EXPECT_EQ(tree().GetParentItem(root), nullptr);
    EXPECT_TRUE(tree().ItemHasChildren(root));
    EXPECT_EQ(tree().GetCount(), 2u);

    // A text longer than any first guess comes back whole.
    const std::wstring longText(5000, L'字');
    EXPECT_TRUE(tree().SetItemText(sheet, longText.c_str()));
    EXPECT_EQ(tree().GetItemText(sheet), longText);

    // A deleted item's handle is refused, not mistaken for another item.
    tree().DeleteItem(sheet);
    EXPECT_EQ(tree().GetItemText(sheet), L"");
    // The getters have no separate failure result: empty text and 0 are also what a valid item may
    // hold. The setter and GetItemImage do report the refusal.
    EXPECT_EQ(tree().GetItemData(sheet), 0u);
    EXPECT_FALSE(tree().SetItemText(sheet, L"x"));
    EXPECT_FALSE(tree().GetItemImage(sheet, image, selected));
}

TEST_F(TreeCtrlTest, ExpandSelectAndHitTest) {
    HTREEITEM root = tree().InsertItem(L"R");
    HTREEITEM a = tree().InsertItem(L"A", root);
    HTREEITEM b = tree().InsertItem(L"B", root);
    tree().SetItemData(b, 42);
    EXPECT_EQ(tree().GetItemState(root, TVIS_EXPANDED), 0u);
    // The children must be showing before GetItemRect can give a rectangle for A further down. The
    // notice this causes is dropped by clearing the log below.
    EXPECT_TRUE(tree().Expand(root, TVE_EXPAND));
    EXPECT_EQ(tree().GetItemState(root, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));

    parent_.log.clear();
    EXPECT_TRUE(tree().SelectItem(b));
    EXPECT_EQ(tree().GetSelectedItem(), b);
    EXPECT_EQ(parent_.log, (std::vector<std::wstring>{L"changing B", L"changed B data 42"}));

    // The parent's answer reaches the tree: a refused change leaves the selection alone.
    parent_.refuseSelection = TRUE;
    parent_.log.clear();
    // Only "changing A" may be logged: with refuseSelection set the tree stops after asking, so no
    // "changed" notice follows and B stays selected.
    tree().SelectItem(a);
    EXPECT_EQ(tree().GetSelectedItem(), b);
    EXPECT_EQ(parent_.log, (std::vector<std::wstring>{L"changing A"}));
    parent_.refuseSelection = FALSE;

    RECT r{};
    // TRUE asks for the rectangle of the text alone, so its middle lies on the label and the hit
    // test must report TVHT_ONITEMLABEL.
    ASSERT_TRUE(tree().GetItemRect(a, &r, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree().HitTest(CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), &flags), a);
    EXPECT_NE(flags & TVHT_ONITEMLABEL, 0u);
    RECT client{};
    tree().GetClientRect(&client);
    // The three rows fill only the top of the tree, so a point just above its bottom edge is
    // inside the client area but on no item.
    EXPECT_EQ(tree().HitTest(CPoint(5, client.bottom - 2), &flags), nullptr);
    EXPECT_NE(flags & TVHT_NOWHERE, 0u);
}

TEST_F(TreeCtrlTest, ClickAndExpansionNoticesReachTheParentsMap) {
    HTREEITEM root = tree().InsertItem(L"R");
    tree().InsertItem(L"A", root);
    HTREEITEM b = tree().InsertItem(L"B", root);
    tree().SetItemData(b, 7);
    parent_.log.clear();
    // Expanding from code sends TVN_ITEMEXPANDED just as a user's click on the button would.
    tree().Expand(root, TVE_EXPAND);
    EXPECT_EQ(parent_.log, (std::vector<std::wstring>{L"expanded R"}));

    RECT r{};
    ASSERT_TRUE(tree().GetItemRect(b, &r, TRUE));
    POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(tree().GetSafeHwnd(), &pt);
    parent_.log.clear();
    // The pointer is moved to the label before the button goes down, because OnTreeClick works out
    // the item from the cursor position.
    PlatformInjectMouseMove(pt.x, pt.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 10);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 20);
    Pump();
    // The click comes first and still sees the old selection; the selection follows.
    EXPECT_EQ(parent_.log, (std::vector<std::wstring>{L"click B", L"changing B", L"changed B data 7"}));
    EXPECT_EQ(tree().GetSelectedItem(), b);
}

TEST_F(TreeCtrlTest, ATreeMadeElsewhereIsWrappedBySubclassing) {
    HWND raw =
        CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 80, parent_.GetSafeHwnd(),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kTreeId)), nullptr, nullptr);
    ASSERT_TRUE(raw);
    CTreeCtrl wrapper;
    ASSERT_TRUE(wrapper.SubclassWindow(raw));
    // This entry in the permanent map is what TextOf relies on to read the item texts of this
    // tree.
    EXPECT_EQ(CWnd::FromHandlePermanent(raw), &wrapper);
    HTREEITEM a = wrapper.InsertItem(L"A");
    wrapper.SetItemData(a, 5);
    parent_.log.clear();
    EXPECT_TRUE(wrapper.SelectItem(a));
    EXPECT_EQ(parent_.log, (std::vector<std::wstring>{L"changing A", L"changed A data 5"}));
    // Unsubclassing hands the window back before the wrapper goes out of scope; the count of 1
    // afterwards shows that the item A is still there.
    EXPECT_EQ(wrapper.UnsubclassWindow(), raw);
    // The window goes on without the wrapper.
    EXPECT_EQ(::SendMessageW(raw, TVM_GETCOUNT, 0, 0), 1);
    ::DestroyWindow(raw);
}

TEST_F(TreeCtrlTest, ImageListsAreSetAndGivenBack) {
    CImageList first, second;
    ASSERT_TRUE(first.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    EXPECT_FALSE(first.Create(16, 16, ILC_COLOR24, 0, 4)); // already holds one
    ASSERT_TRUE(second.Create(16, 16, ILC_COLOR24, 0, 4));

    // A strip three images wide adds three images.
    HDC screen = GetDC(nullptr);
    // 48 pixels at the list's image width of 16 make three images.
    HBITMAP strip = CreateCompatibleBitmap(screen, 48, 16);
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(strip);
    // Add returns the index of the first image it added: 0 for the empty list, then 3 after the
    // first strip, with 6 images in the end. The first call takes the transparent parts from a
    // colour, the second takes a mask bitmap and is given none.
    EXPECT_EQ(first.Add(strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(first.Add(strip, nullptr), 3);
    EXPECT_EQ(first.GetImageCount(), 6);
    DeleteObject(strip);

    EXPECT_EQ(tree().SetImageList(&first, TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree().GetImageList(TVSIL_NORMAL), first.GetSafeHandle());
    // The previous list comes back as the very CImageList object that was set, so its address can
    // be compared.
    EXPECT_EQ(tree().SetImageList(&second, TVSIL_NORMAL), &first);
    EXPECT_EQ(tree().GetImageList(TVSIL_NORMAL), second.GetSafeHandle());
    // The tree is left without a list because both lists are locals and are gone before the
    // fixture destroys the tree.
    EXPECT_EQ(tree().SetImageList(nullptr, TVSIL_NORMAL), &second);

    // A strip from the program's bitmap resource (2 x 2 pixels) cut into 1-pixel images.
    CImageList fromResource;
    // The arguments are the resource id, the image width, the growth step and the mask colour. A
    // width of 1 cuts the 2-pixel strip into two images, and the height of 2 is taken from the
    // bitmap.
    ASSERT_TRUE(fromResource.Create(101, 1, 4, RGB(255, 0, 255)));
    EXPECT_EQ(fromResource.GetImageCount(), 2);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(fromResource, &cx, &cy));
    EXPECT_EQ(cy, 2);
    CImageList missing;
    EXPECT_FALSE(missing.Create(999, 16, 4, RGB(255, 0, 255)));
    EXPECT_EQ(missing.GetSafeHandle(), nullptr);

    // Detached, the list is the caller's and survives the wrapper.
    HIMAGELIST kept = nullptr;
    {
        CImageList temporary;
        ASSERT_TRUE(temporary.Create(8, 8, ILC_COLOR32, 1, 1));
        // Detach takes the handle out of the object, so the destructor at the end of this block
        // has nothing to destroy.
        kept = temporary.Detach();
    }
    // The initial size of 1 is only reserved room; no image was added, so the count is 0.
    EXPECT_EQ(ImageList_GetImageCount(kept), 0);
    // After Detach the caller has to destroy the list.
    EXPECT_TRUE(ImageList_Destroy(kept));
}

} // namespace
