// The tree view driven by its messages and by injected input: items and navigation, the
// notices each action sends the parent (in order), hit testing, item height, label
// editing, custom draw, scrolling, and a parent that changes the tree inside a notice.
#include <cstring>

#include "platform/controls/tests/tree_menu_support.h"

namespace {

using tmtest::Notice;
using tmtest::Pixels;
using tmtest::Recorder;

// ButtonPoint counts on these styles: TVS_LINESATROOT gives top-level items the button column that
// it looks for left of the label.
constexpr DWORD kLinesStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;

// Holds one tree at a time, a child of the recording parent. The members are public because the
// case lambdas and Select reach them through a TreeTest reference, which protected access would
// refuse.
class TreeTest : public tmtest::ControlTest {
public:
    // The tree goes first, while the hook of the finished test is still installed, so that hook
    // sees the TVN_DELETEITEMW notices. A hook that captured locals by reference must not touch
    // them on such a notice, since the test body has already returned.
    void TearDown() override {
        if (IsWindow(tree_)) DestroyWindow(tree_);
        tmtest::ControlTest::TearDown();
    }
    // Replaces the tree of an earlier call, after which the handles taken from that tree are dead.
    // The default size of 200 by 160 is relied on by the hit-test points, the row width check and
    // the Pixels sizes in the tests below.
    HWND MakeTree(DWORD style, int w = 200, int h = 160) {
        if (IsWindow(tree_)) DestroyWindow(tree_);
        // For a child window the menu argument carries the control id, here 7.
        tree_ = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, w, h, parent_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(7)), nullptr, nullptr);
        EXPECT_NE(tree_, nullptr);
        return tree_;
    }
    LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(tree_, msg, w, l); }
    // Returns nullptr when the tree refuses the insertion, which the tests use to check bad
    // parents and bad positions.
    HTREEITEM Insert(HTREEITEM parent, const wchar_t* text, HTREEITEM after = TVI_LAST, LPARAM param = 0) {
        TVINSERTSTRUCTW is{};
        is.hParent = parent;
        is.hInsertAfter = after;
        is.item.mask = TVIF_TEXT | TVIF_PARAM;
        is.item.pszText = const_cast<wchar_t*>(text);
        is.item.lParam = param;
        return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&is)));
    }
    // The item may be left out for codes that need no starting point, such as TVGN_ROOT,
    // TVGN_CARET and TVGN_FIRSTVISIBLE.
    HTREEITEM Next(UINT code, HTREEITEM h = nullptr) {
        return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(h)));
    }
    std::wstring Text(HTREEITEM h) {
        wchar_t buffer[64] = {};
        TVITEMW item{};
        item.mask = TVIF_TEXT;
        item.hItem = h;
        item.pszText = buffer;
        item.cchTextMax = 64;
        if (!Send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return L"<none>";
        return buffer;
    }
    UINT State(HTREEITEM h, UINT mask = 0xFFFF) {
        return static_cast<UINT>(Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(h), mask));
    }
    // Only the bits in mask change, so a state of 0 with TVIS_STATEIMAGEMASK takes the check box
    // away. The result is false when the handle is bad or the parent refuses the change.
    bool SetState(HTREEITEM h, UINT state, UINT mask) {
        TVITEMW item{};
        item.mask = TVIF_STATE;
        item.hItem = h;
        item.state = state;
        item.stateMask = mask;
        return Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)) != 0;
    }
    RECT ItemRect(HTREEITEM h, bool textOnly) {
        RECT r{};
        // TVM_GETITEMRECT reads the item handle from the first bytes of the very rectangle it then
        // fills. Copying the bytes avoids writing a handle through a RECT pointer. A refusal, as
        // for an item under a collapsed parent, becomes a rectangle of -1s, which tests detect by
        // its left edge.
        std::memcpy(&r, &h, sizeof(h));
        if (!Send(TVM_GETITEMRECT, textOnly ? TRUE : FALSE, reinterpret_cast<LPARAM>(&r))) return RECT{-1, -1, -1, -1};
        return r;
    }
    // The item must be shown: for a hidden one the failed rectangle gives the point (-1, -1),
    // outside the tree.
    POINT LabelPoint(HTREEITEM h) {
        const RECT r = ItemRect(h, true);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The middle of the expand-button column of an item.
    POINT ButtonPoint(HTREEITEM h) {
        // Works leftwards from the label, past the image and its one-pixel gap, then the state
        // image, to half an indent further. With a label at 60, 16-pixel images, a check box and
        // an indent of 20, x is 60 - 17 - 16 - 10 = 17.
        const RECT r = ItemRect(h, true);
        const int indent = static_cast<int>(Send(TVM_GETINDENT));
        int left = r.left;
        if (HIMAGELIST normal = reinterpret_cast<HIMAGELIST>(Send(TVM_GETIMAGELIST, TVSIL_NORMAL))) {
            int cx = 0, cy = 0;
            ImageList_GetIconSize(normal, &cx, &cy);
            left -= cx + 1;
        }
        if (State(h, TVIS_STATEIMAGEMASK)) left -= 16;
        return POINT{left - indent / 2, (r.top + r.bottom) / 2};
    }
    // A, with children A1 and A2, and B, all at the top level.
    void Standard(DWORD style) {
        // A stays collapsed and nothing is selected, so the shown rows are A and then B. Each call
        // builds a new tree and overwrites all four handles.
        MakeTree(style);
        a_ = Insert(TVI_ROOT, L"甲");
        a1_ = Insert(a_, L"甲一");
        a2_ = Insert(a_, L"甲二");
        b_ = Insert(TVI_ROOT, L"乙");
    }
    void Clear() { Recorder::Get().notices.clear(); }
    std::vector<UINT> Codes() { return Recorder::Get().Codes(); }
    // The pointer leads into the recorder's vector: Clear or the next recorded notice may
    // invalidate it, so read it before sending the tree anything that notifies.
    const Notice* First(UINT code) {
        for (const Notice& n : Recorder::Get().notices)
            if (n.message == WM_NOTIFY && n.code == code) return &n;
        return nullptr;
    }

    HWND tree_ = nullptr;
    HTREEITEM a_ = nullptr, a1_ = nullptr, a2_ = nullptr, b_ = nullptr;
};

TEST_F(TreeTest, InsertionPlacesItemsAndNavigationWalksThem) {
    MakeTree(kLinesStyle);
    const HTREEITEM a = Insert(TVI_ROOT, L"A");
    // A null parent means the top level, just as TVI_ROOT does. The four insertions arrive as A,
    // C, first, B and must end up as first, A, B, C.
    const HTREEITEM c = Insert(nullptr, L"C");
    const HTREEITEM first = Insert(TVI_ROOT, L"first", TVI_FIRST);
    const HTREEITEM b = Insert(TVI_ROOT, L"B", a);
    EXPECT_EQ(Next(TVGN_ROOT), first);
    EXPECT_EQ(Next(TVGN_NEXT, first), a);
    EXPECT_EQ(Next(TVGN_NEXT, a), b);
    EXPECT_EQ(Next(TVGN_NEXT, b), c);
    EXPECT_EQ(Next(TVGN_NEXT, c), nullptr);
    EXPECT_EQ(Next(TVGN_PREVIOUS, a), first);
    EXPECT_EQ(Next(TVGN_PREVIOUS, first), nullptr);

    // The children arrive as z, X, y, so the expected order X, y, z can come only from TVI_SORT
    // placing each new child among its siblings.
    const HTREEITEM z = Insert(a, L"z", TVI_SORT);
    const HTREEITEM x = Insert(a, L"X", TVI_SORT);
    const HTREEITEM y = Insert(a, L"y", TVI_SORT);
    EXPECT_EQ(Next(TVGN_CHILD, a), x);
    EXPECT_EQ(Next(TVGN_NEXT, x), y);
    EXPECT_EQ(Next(TVGN_NEXT, y), z);
    EXPECT_EQ(Next(TVGN_PARENT, y), a);
    EXPECT_EQ(Next(TVGN_PARENT, a), nullptr);
    EXPECT_EQ(Next(TVGN_CHILD, b), nullptr);
    // Four top-level items and three children: the count includes items hidden under a collapsed
    // parent.
    EXPECT_EQ(Send(TVM_GETCOUNT), 7);

    // Visible order skips the children of the collapsed A.
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), first);
    EXPECT_EQ(Next(TVGN_NEXTVISIBLE, a), b);
    // X is itself hidden under the collapsed A, so it has no visible successor even though y
    // follows it among its siblings.
    EXPECT_EQ(Next(TVGN_NEXTVISIBLE, x), nullptr);
    Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(a));
    EXPECT_EQ(Next(TVGN_NEXTVISIBLE, a), x);
    EXPECT_EQ(Next(TVGN_PREVIOUSVISIBLE, b), z);
    EXPECT_EQ(Next(TVGN_LASTVISIBLE), c);

    // An insertion after an item of another parent, or under a deleted item, fails.
    EXPECT_EQ(Insert(TVI_ROOT, L"bad", x), nullptr);
    EXPECT_TRUE(Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(y)));
    EXPECT_EQ(Insert(y, L"orphan"), nullptr);
    EXPECT_EQ(Next(TVGN_NEXT, x), z);
    // Seven less the deleted y; the two refused insertions must not have been counted.
    EXPECT_EQ(Send(TVM_GETCOUNT), 6);
}

TEST_F(TreeTest, ItemFieldsAreReadAndWrittenByMask) {
    MakeTree(kLinesStyle);
    const HTREEITEM h = Insert(TVI_ROOT, L"工程图纸", TVI_LAST, 42);
    // Filled with a visible character so that a missing terminator would show. The size of 3
    // includes the terminator, which leaves room for two of the label's four characters.
    wchar_t small[3] = {L'x', L'x', L'x'};
    TVITEMW item{};
    item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    item.hItem = h;
    item.pszText = small;
    item.cchTextMax = 3;
    ASSERT_TRUE(Send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(std::wstring(small), L"工程"); // cut to the buffer, terminated
    EXPECT_EQ(item.lParam, 42);
    EXPECT_EQ(item.cChildren, 0);

    TVITEMW set{};
    set.mask = TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    set.hItem = h;
    set.state = TVIS_BOLD;
    set.stateMask = TVIS_BOLD;
    set.iImage = 2;
    set.iSelectedImage = 2;
    // An item may claim children it does not have; the value read back below must be this 1 and
    // not the real count of 0.
    set.cChildren = 1;
    ASSERT_TRUE(Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&set)));
    TVITEMW get{};
    get.mask = TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    get.hItem = h;
    // Asks for two bits of which one is set, so the answer must show TVIS_EXPANDED as clear and
    // hold nothing outside the mask.
    get.stateMask = TVIS_BOLD | TVIS_EXPANDED;
    ASSERT_TRUE(Send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)));
    EXPECT_EQ(get.state, static_cast<UINT>(TVIS_BOLD));
    EXPECT_EQ(get.iImage, 2);
    EXPECT_EQ(get.iSelectedImage, 2);
    EXPECT_EQ(get.cChildren, 1);

    // A bold label is drawn with more ink than the same label in the normal font.
    const HTREEITEM plain = Insert(TVI_ROOT, L"工程图纸");
    Pixels px(200, 160);
    tmtest::ReadWindow(tree_, px);
    EXPECT_GT(px.CountIf(tmtest::IsDark, ItemRect(h, true)), px.CountIf(tmtest::IsDark, ItemRect(plain, true)) + 10);

    // A deleted item's handle is refused everywhere.
    Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(h));
    // Both structures still carry the deleted handle in hItem, so they can be sent again as they
    // are.
    EXPECT_FALSE(Send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)));
    EXPECT_FALSE(Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&set)));
    EXPECT_FALSE(Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(h)));
    EXPECT_FALSE(Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(h)));
    EXPECT_EQ(ItemRect(h, true).left, -1);
}

TEST_F(TreeTest, ItemsOfAnotherTreeAreRefused) {
    MakeTree(kLinesStyle);
    const HTREEITEM mine = Insert(TVI_ROOT, L"mine");
    HWND other = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD, 0, 0, 50, 50, parent_, nullptr, nullptr, nullptr);
    TVITEMW item{};
    item.mask = TVIF_PARAM;
    item.hItem = mine;
    // The handle is alive but belongs to tree_, so a check that it names some existing item is not
    // enough: the tree has to look among its own items.
    EXPECT_FALSE(SendMessageW(other, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    DestroyWindow(other);
}

TEST_F(TreeTest, CheckBoxTreesStartItemsWithTheEmptyBox) {
    MakeTree(kLinesStyle | TVS_CHECKBOXES);
    auto states = reinterpret_cast<HIMAGELIST>(Send(TVM_GETIMAGELIST, TVSIL_STATE));
    ASSERT_NE(states, nullptr);
    // State image 0 means no box, so the list has an unused first picture, then the empty box at 1
    // and the checked one at 2. That is why a new item starts at INDEXTOSTATEIMAGEMASK(1).
    EXPECT_EQ(ImageList_GetImageCount(states), 3);
    const HTREEITEM h = Insert(TVI_ROOT, L"一层");
    EXPECT_EQ(State(h, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    // Clearing the state image removes the box (and its room): the label moves left.
    const RECT withBox = ItemRect(h, true);
    SetState(h, 0, TVIS_STATEIMAGEMASK);
    EXPECT_EQ(ItemRect(h, true).left, withBox.left - 16);
}

// ---- notices ----

struct NoticeCase {
    const char* name;
    DWORD style;
    std::function<void(TreeTest&)> before; // runs before the notices are cleared
    std::function<void(TreeTest&)> act;
    // The whole sequence is compared, so an extra notice fails the case as much as a missing one,
    // and an empty list demands silence. Custom-draw notices don't appear because recordCustomDraw
    // is off by default.
    std::vector<UINT> codes;
};

void Select(TreeTest& t, HTREEITEM h) {
    t.Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(h));
}

TEST_F(TreeTest, EachActionSendsItsNoticesInOrder) {
    const std::vector<NoticeCase> cases = {
        {"select by message", kLinesStyle, nullptr,
         [](TreeTest& t) { Select(t, t.a_); },
         {TVN_SELCHANGINGW, TVN_SELCHANGEDW}},
        {"the first TVM_EXPAND is announced", kLinesStyle, nullptr,
         [](TreeTest& t) {
             auto& n = t;
             n.Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(n.a_));
         },
         {TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}},
        {"later TVM_EXPANDs are not", kLinesStyle,
         [](TreeTest& t) {
             auto& n = t;
             // Uses up the item's one announced expansion here, before the recorder is cleared, so
             // that the collapse and expansion in the action are both later ones.
             n.Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(n.a_));
         },
         [](TreeTest& t) {
             auto& n = t;
             n.Send(TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(n.a_));
             n.Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(n.a_));
         },
         {}},
        {"a click on a label", kLinesStyle, nullptr,
         [](TreeTest& t) {
             auto& n = t;
             n.Click(n.tree_, n.LabelPoint(n.b_));
         },
         {NM_CLICK, TVN_SELCHANGINGW, TVN_SELCHANGEDW}},
        {"a click on an expand button", kLinesStyle, nullptr,
         [](TreeTest& t) {
             auto& n = t;
             n.Click(n.tree_, n.ButtonPoint(n.a_));
         },
         {TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}},
        {"a click on a check box", kLinesStyle | TVS_CHECKBOXES, nullptr,
         [](TreeTest& t) {
             auto& n = t;
             POINT p = n.LabelPoint(n.b_);
             const RECT r = t.ItemRect(n.b_, true);
             // No image list is set, so the 16-pixel box ends at the label and its middle is 8
             // pixels to the left.
             p.x = r.left - 8;
             n.Click(n.tree_, p);
         },
         {NM_CLICK, TVN_ITEMCHANGINGW, TVN_ITEMCHANGEDW}},
        {"space flips the selected item's box", kLinesStyle | TVS_CHECKBOXES,
         [](TreeTest& t) { Select(t, t.b_); },
         [](TreeTest& t) { t.Key(VK_SPACE); },
         {TVN_KEYDOWN, TVN_ITEMCHANGINGW, TVN_ITEMCHANGEDW}},
        {"Down moves the selection", kLinesStyle,
         [](TreeTest& t) { Select(t, t.a_); },
         [](TreeTest& t) { t.Key(VK_DOWN); },
         {TVN_KEYDOWN, TVN_SELCHANGINGW, TVN_SELCHANGEDW}},
        {"Right expands", kLinesStyle, [](TreeTest& t) { Select(t, t.a_); },
         [](TreeTest& t) { t.Key(VK_RIGHT); },
         {TVN_KEYDOWN, TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}},
        {"a right click", kLinesStyle, nullptr,
         [](TreeTest& t) {
             auto& n = t;
             n.Click(n.tree_, n.LabelPoint(n.b_), VK_RBUTTON);
         },
         {NM_RCLICK}},
        {"a double click on a label", kLinesStyle, nullptr,
         [](TreeTest& t) {
             auto& n = t;
             // Both clicks hit the same point within the double-click time, so the second press
             // arrives as a double click. The first one sends the click and selection notices; the
             // second sends NM_DBLCLK and expands A.
             n.Click(n.tree_, n.LabelPoint(n.a_));
             n.Click(n.tree_, n.LabelPoint(n.a_));
         },
         {NM_CLICK, TVN_SELCHANGINGW, TVN_SELCHANGEDW, NM_DBLCLK, TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}},
        {"deleting a parent of the selection", kLinesStyle,
         [](TreeTest& t) { Select(t, t.a1_); },
         [](TreeTest& t) {
             auto& n = t;
             n.Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(n.a_));
         },
         {TVN_SELCHANGINGW, TVN_SELCHANGEDW, TVN_DELETEITEMW, TVN_DELETEITEMW, TVN_DELETEITEMW}},
        {"a state image set by message", kLinesStyle | TVS_CHECKBOXES, nullptr,
         [](TreeTest& t) {
             auto& n = t;
             n.SetState(n.a_, INDEXTOSTATEIMAGEMASK(2), TVIS_STATEIMAGEMASK);
             n.SetState(n.a_, INDEXTOSTATEIMAGEMASK(2), TVIS_STATEIMAGEMASK); // no change: no notice
         },
         {TVN_ITEMCHANGINGW, TVN_ITEMCHANGEDW}},
        {"selecting the selected item", kLinesStyle, [](TreeTest& t) { Select(t, t.b_); },
         [](TreeTest& t) { Select(t, t.b_); },
         {}},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so that an expansion or selection from one can't silence a
        // notice in the next.
        Standard(c.style);
        // Injected keys go to the focused window, so the keyboard cases need the tree to have the
        // focus.
        SetFocus(tree_);
        Recorder::Get().hook = nullptr;
        if (c.before) c.before(*this);
        // Pumping before Clear lets leftovers of the preparation arrive while they can still be
        // dropped; the pump after the action collects what that action posted.
        tmtest::Pump();
        Clear();
        c.act(*this);
        tmtest::Pump();
        EXPECT_EQ(Codes(), c.codes);
    }
}

TEST_F(TreeTest, NoticesNameTheItemsAndTheCause) {
    Standard(kLinesStyle);
    SetFocus(tree_);
    // Gives the click a previous selection, so that oldItem has a definite value to match.
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(a_));
    Clear();
    Click(tree_, LabelPoint(b_));
    const Notice* changed = First(TVN_SELCHANGEDW);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->item, b_);
    EXPECT_EQ(changed->oldItem, a_);
    EXPECT_EQ(changed->action, static_cast<UINT>(TVC_BYMOUSE));
    EXPECT_TRUE(changed->state & TVIS_SELECTED);
    EXPECT_EQ(Next(TVGN_CARET), b_);
    EXPECT_TRUE(State(b_, TVIS_SELECTED));
    EXPECT_FALSE(State(a_, TVIS_SELECTED));

    // The deleting of the selected parent moved the selection to its next sibling first,
    // and the deletions came children first.
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(a1_));
    Clear();
    Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a_));
    const auto& n = Recorder::Get().notices;
    // The first two entries are the selection pair and the other three the deletions. The
    // reference is to the live list, so nothing that sends a notice may run between here and the
    // last index.
    ASSERT_EQ(n.size(), 5u);
    EXPECT_EQ(n[1].item, b_);
    EXPECT_EQ(n[2].item, a1_);
    EXPECT_EQ(n[3].item, a2_);
    EXPECT_EQ(n[4].item, a_);
    EXPECT_EQ(Next(TVGN_CARET), b_);
}

TEST_F(TreeTest, AClickSendsNmClickBeforeTheSelectionChanges) {
    Standard(kLinesStyle);
    SetFocus(tree_);
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(a_));
    HTREEITEM caretAtClick = nullptr;
    // The hook runs inside the tree's own click handling and asks the tree for its selection at
    // that moment. If NM_CLICK never came, caretAtClick would stay null and the check against A
    // would fail.
    Recorder::Get().hook = [&](NMHDR* h) -> LRESULT {
        if (h->code == NM_CLICK)
            caretAtClick = reinterpret_cast<HTREEITEM>(SendMessageW(h->hwndFrom, TVM_GETNEXTITEM, TVGN_CARET, 0));
        return 0;
    };
    Click(tree_, LabelPoint(b_));
    EXPECT_EQ(caretAtClick, a_);
    EXPECT_EQ(Next(TVGN_CARET), b_);
}

TEST_F(TreeTest, TheParentMayRefuseChanges) {
    Standard(kLinesStyle | TVS_CHECKBOXES);
    // Selected before the hook is installed, as the hook would refuse this change too.
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(a_));
    Recorder::Get().hook = [](NMHDR* h) -> LRESULT {
        // The comparison becomes the answer: 1 refuses the change, 0 lets it pass. Every notice
        // that asks beforehand is refused here.
        return h->code == TVN_SELCHANGINGW || h->code == TVN_ITEMCHANGINGW || h->code == TVN_ITEMEXPANDINGW;
    };
    Clear();
    EXPECT_FALSE(Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(b_)));
    EXPECT_EQ(Next(TVGN_CARET), a_);
    EXPECT_FALSE(SetState(b_, INDEXTOSTATEIMAGEMASK(2), TVIS_STATEIMAGEMASK));
    EXPECT_EQ(State(b_, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    EXPECT_FALSE(Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(a_)));
    EXPECT_FALSE(State(a_, TVIS_EXPANDED));
    // No TVN_SELCHANGEDW, TVN_ITEMCHANGEDW or TVN_ITEMEXPANDEDW may follow, since a refused change
    // never happened.
    EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_SELCHANGINGW, TVN_ITEMCHANGINGW, TVN_ITEMEXPANDINGW}));
}

TEST_F(TreeTest, ClicksOnCheckBoxesFlipThemAndCollapsingMovesTheSelection) {
    Standard(kLinesStyle | TVS_CHECKBOXES);
    const RECT r = ItemRect(b_, true);
    Click(tree_, POINT{r.left - 8, (r.top + r.bottom) / 2});
    EXPECT_EQ(State(b_, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    tmtest::Pump();
    Sleep(GetDoubleClickTime() + 50); // the next click is a click again, not a double click
    Click(tree_, POINT{r.left - 8, (r.top + r.bottom) / 2});
    EXPECT_EQ(State(b_, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    EXPECT_EQ(Next(TVGN_CARET), nullptr); // a check-box click selects nothing

    Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(a_));
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(a2_));
    Clear();
    Click(tree_, ButtonPoint(a_));
    EXPECT_FALSE(State(a_, TVIS_EXPANDED));
    EXPECT_EQ(Next(TVGN_CARET), a_);
    // Collapsing A would hide the selected A2, so the selection moves to A in the middle of the
    // collapse, between the two expansion notices.
    EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_ITEMEXPANDINGW, TVN_SELCHANGINGW, TVN_SELCHANGEDW, TVN_ITEMEXPANDEDW}));
}

TEST_F(TreeTest, ARightClickAsksForTheContextMenuWhenNmRclickIsNotAnswered) {
    Standard(kLinesStyle);
    Click(tree_, LabelPoint(b_), VK_RBUTTON);
    bool contextMenu = false;
    for (const Notice& n : Recorder::Get().notices)
        if (n.message == WM_CONTEXTMENU) contextMenu = n.wParam == reinterpret_cast<WPARAM>(tree_);
    EXPECT_TRUE(contextMenu);
    EXPECT_EQ(Next(TVGN_CARET), nullptr); // a right click does not select

    // A non-zero answer to NM_RCLICK says the parent has dealt with the click, so the tree must
    // not go on to send WM_CONTEXTMENU.
    Recorder::Get().hook = [](NMHDR* h) -> LRESULT { return h->code == NM_RCLICK; };
    Clear();
    Click(tree_, LabelPoint(b_), VK_RBUTTON);
    for (const Notice& n : Recorder::Get().notices)
        EXPECT_NE(n.message, static_cast<UINT>(WM_CONTEXTMENU));
}

TEST_F(TreeTest, DestroyingTheTreeAnnouncesEveryItem) {
    Standard(kLinesStyle);
    Clear();
    DestroyWindow(tree_);
    std::vector<HTREEITEM> deleted;
    for (const Notice& n : Recorder::Get().notices)
        if (n.code == TVN_DELETEITEMW) deleted.push_back(n.item);
    // Children come before their parent and siblings in order. The handles are compared as plain
    // values, since the items no longer exist.
    EXPECT_EQ(deleted, (std::vector<HTREEITEM>{a1_, a2_, a_, b_}));
}

TEST_F(TreeTest, AParentThatChangesTheTreeInsideANoticeIsSafe) {
    Standard(kLinesStyle);
    SetFocus(tree_);
    // The selection notice deletes every item; the click must not touch them afterwards.
    Recorder::Get().hook = [](NMHDR* h) -> LRESULT {
        // TVI_ROOT deletes every item, including the one whose click is still being handled
        // further up the stack.
        if (h->code == TVN_SELCHANGEDW) SendMessageW(h->hwndFrom, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        return 0;
    };
    Click(tree_, LabelPoint(b_));
    EXPECT_EQ(Send(TVM_GETCOUNT), 0);
    EXPECT_EQ(Next(TVGN_CARET), nullptr);
    UpdateWindow(tree_);

    // The click notice destroys the tree itself.
    Standard(kLinesStyle);
    SetFocus(tree_);
    Recorder::Get().hook = [](NMHDR* h) -> LRESULT {
        // The tree's click handler regains control after its window is gone, so it must not use
        // the window or its data from then on.
        if (h->code == NM_CLICK) DestroyWindow(h->hwndFrom);
        return 0;
    };
    Click(tree_, LabelPoint(b_));
    EXPECT_FALSE(IsWindow(tree_));

    // A custom-draw notice deletes items in the middle of painting.
    Standard(kLinesStyle);
    Recorder::Get().hook = [](NMHDR* h) -> LRESULT {
        if (h->code != NM_CUSTOMDRAW) return 0;
        auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(h);
        // Without this answer the tree would ask for no item stages and the deletion below would
        // never run.
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
            SendMessageW(h->hwndFrom, TVM_DELETEITEM, 0, static_cast<LPARAM>(cd->nmcd.dwItemSpec));
        return 0;
    };
    InvalidateRect(tree_, nullptr, TRUE);
    UpdateWindow(tree_);
    Recorder::Get().hook = nullptr;
    UpdateWindow(tree_);
    // Of the four items at least one must be gone. The exact number is left open because it
    // depends on which rows the paint still reaches, and deleting A takes its children along.
    EXPECT_LT(Send(TVM_GETCOUNT), 4);
}

// ---- hit testing ----

struct HitCase {
    const char* name;
    std::function<POINT(TreeTest&)> where;
    UINT flags;
    bool onItem;
};

TEST_F(TreeTest, HitTestNamesThePartUnderThePoint) {
    Standard(kLinesStyle | TVS_CHECKBOXES);
    // No picture is added: the 16-pixel icon size alone makes the tree keep room for an icon
    // column.
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    // A1 must be shown before its rectangle is taken, or ItemRect would return -1s.
    Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(a_));
    const RECT label = ItemRect(a_, true);
    const RECT leafLabel = ItemRect(a1_, true);
    const RECT lastRow = ItemRect(b_, false);
    const int cy = (label.top + label.bottom) / 2;
    // The columns are counted back from the label: the icon spans 17 to 2 pixels left of it and
    // the box 33 to 18, so -9 and -25 fall in their middles. The points at x = 205 and y = 165 lie
    // just outside the 200 by 160 tree.
    const std::vector<std::pair<const char*, std::pair<POINT, UINT>>> cases = {
        {"button", {ButtonPoint(a_), TVHT_ONITEMBUTTON}},
        {"state icon", {POINT{label.left - 17 - 8, cy}, TVHT_ONITEMSTATEICON}},
        {"icon", {POINT{label.left - 9, cy}, TVHT_ONITEMICON}},
        {"label", {POINT{label.left + 3, cy}, TVHT_ONITEMLABEL}},
        {"right of the label", {POINT{label.right + 5, cy}, TVHT_ONITEMRIGHT}},
        {"a leaf's button column", {ButtonPoint(a1_), TVHT_ONITEMINDENT}},
        {"a leaf's indent", {POINT{2, (leafLabel.top + leafLabel.bottom) / 2}, TVHT_ONITEMINDENT}},
        {"below the items", {POINT{20, lastRow.bottom + 3}, TVHT_NOWHERE}},
        {"left of the tree", {POINT{-5, cy}, TVHT_TOLEFT}},
        {"above the tree", {POINT{5, -5}, TVHT_ABOVE}},
        {"right of the tree", {POINT{205, cy}, TVHT_TORIGHT}},
        {"below the tree", {POINT{5, 165}, TVHT_BELOW}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        TVHITTESTINFO info{};
        info.pt = c.first;
        const auto h = reinterpret_cast<HTREEITEM>(Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(info.flags, c.second);
        EXPECT_EQ(h, info.hItem);
        // TVHT_ONITEM stands for icon, label and state icon together; button, indent and the space
        // to the right have their own bits, yet a hit there must still name the item.
        const bool onItem = (c.second & (TVHT_ONITEM | TVHT_ONITEMBUTTON | TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT)) != 0;
        EXPECT_EQ(h != nullptr, onItem);
    }
    // The tree lives on until TearDown, so it must let go of the list before the list is
    // destroyed.
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    ImageList_Destroy(images);
}

// ---- geometry ----

TEST_F(TreeTest, ItemHeightDefaultsEvenAndFollowsTheScaleAlgorithm) {
    Standard(kLinesStyle);
    const int base = static_cast<int>(Send(TVM_GETITEMHEIGHT));
    EXPECT_GT(base, 0);
    EXPECT_EQ(base % 2, 0);
    EXPECT_EQ(ItemRect(b_, false).top, base); // B is the second row while A is collapsed

    EXPECT_EQ(Send(TVM_SETITEMHEIGHT, 25), base); // answers the old height
    EXPECT_EQ(Send(TVM_GETITEMHEIGHT), 24);       // odd heights round down
    EXPECT_EQ(ItemRect(b_, false).top, 24);
    Send(TVM_SETITEMHEIGHT, static_cast<WPARAM>(-1));
    EXPECT_EQ(Send(TVM_GETITEMHEIGHT), base);

    // The toolkit's scaling: reset, read the default, set scale x default rounded.
    const float scale = 1.6f;
    Send(TVM_SETITEMHEIGHT, static_cast<WPARAM>(-1));
    const int d = static_cast<int>(Send(TVM_GETITEMHEIGHT));
    // Adding 0.5 before the cast rounds to the nearest whole number, and the tree then drops an
    // odd pixel. With a default of 18, 1.6 x 18 = 28.8 becomes 29 and the tree answers 28.
    const int h = static_cast<int>(scale * static_cast<float>(d) + 0.5f);
    Send(TVM_SETITEMHEIGHT, static_cast<WPARAM>(h));
    EXPECT_EQ(Send(TVM_GETITEMHEIGHT), h & ~1);

    // An image list taller than the text makes the rows taller.
    Send(TVM_SETITEMHEIGHT, static_cast<WPARAM>(-1));
    HIMAGELIST tall = ImageList_Create(16, 40, ILC_COLOR32, 1, 1);
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(tall));
    EXPECT_EQ(Send(TVM_GETITEMHEIGHT), 40);
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    ImageList_Destroy(tall);
}

TEST_F(TreeTest, ItemRectanglesExistOnlyForShownItems) {
    Standard(kLinesStyle);
    EXPECT_EQ(ItemRect(a1_, true).left, -1); // A is collapsed
    Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(a_));
    const int height = static_cast<int>(Send(TVM_GETITEMHEIGHT));
    const RECT row = ItemRect(a1_, false);
    const RECT text = ItemRect(a1_, true);
    EXPECT_EQ(row.top, height);
    EXPECT_EQ(row.left, 0);
    // A whole-row rectangle runs over the full client width whatever the item's depth; the text
    // rectangle below is the one that moves with the indent.
    EXPECT_EQ(row.right, 200);
    EXPECT_EQ(text.top, row.top);
    EXPECT_EQ(text.bottom, row.bottom);
    EXPECT_EQ(text.left - ItemRect(a_, true).left, static_cast<int>(Send(TVM_GETINDENT))); // one level deeper
    EXPECT_GT(text.right, text.left);
}

TEST_F(TreeTest, ScrollingKeepsTheSelectionInViewAndFollowsTheScrollBar) {
    MakeTree(kLinesStyle, 200, 160);
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 40; ++i)
        items.push_back(Insert(TVI_ROOT, (L"第" + std::to_wstring(i) + L"层").c_str()));
    const int page = static_cast<int>(Send(TVM_GETVISIBLECOUNT));
    const int height = static_cast<int>(Send(TVM_GETITEMHEIGHT));
    RECT client{};
    GetClientRect(tree_, &client);
    // Rows that fit only in part are not counted: a client height of 160 with rows of 18 gives 8.
    EXPECT_EQ(page, client.bottom / height);
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[0]);

    SetFocus(tree_);
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(items[0]));
    Key(VK_END);
    EXPECT_EQ(Next(TVGN_CARET), items[39]);
    // The last page is full: with 8 rows in view, item 32 is on top and item 39 at the bottom.
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[static_cast<std::size_t>(40 - page)]);
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(tree_, SB_VERT, &si));
    EXPECT_EQ(si.nMax, 39);
    EXPECT_EQ(static_cast<int>(si.nPage), page);
    // The position is the index of the top row. Its largest value is nMax - nPage + 1, which for 8
    // rows is 39 - 8 + 1 = 32.
    EXPECT_EQ(si.nPos, 40 - page);

    Send(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[0]);
    Send(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[1]);
    Send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(items[10]));
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[10]);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA));
    // One wheel notch away from the user scrolls three rows up, from 10 to 7.
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[7]);
    Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(items[30]));
    // The tree scrolls no further than needed, so item 30 becomes the last full row: with 8 rows
    // in view, items 23 to 30 are shown.
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[static_cast<std::size_t>(31 - page)]);
    EXPECT_EQ(ItemRect(items[30], false).bottom, page * height);
}

// ---- label editing ----

TEST_F(TreeTest, LabelEditingAnnouncesTheNewTextAndKeepsItOnlyWhenAsked) {
    Standard(kLinesStyle);
    EXPECT_EQ(Send(TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(b_)), 0); // no TVS_EDITLABELS

    Standard(kLinesStyle | TVS_EDITLABELS);
    SetFocus(tree_);
    Clear();
    auto edit = reinterpret_cast<HWND>(Send(TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(b_)));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(GetParent(edit), tree_);
    EXPECT_EQ(reinterpret_cast<HWND>(Send(TVM_GETEDITCONTROL)), edit);
    EXPECT_EQ(GetFocus(), edit);
    const Notice* begin = First(TVN_BEGINLABELEDITW);
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(begin->item, b_);
    EXPECT_EQ(begin->text, L"乙");

    // Enter: the new text is announced; unanswered, the label stays.
    SetWindowTextW(edit, L"丙");
    // The key reaches the editor because TVM_EDITLABELW gave it the focus; it ends the editing
    // and, as checked below, returns the focus to the tree.
    Key(VK_RETURN);
    EXPECT_FALSE(IsWindow(edit));
    const Notice* end = First(TVN_ENDLABELEDITW);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->text, L"丙");
    EXPECT_EQ(Text(b_), L"乙");
    EXPECT_EQ(GetFocus(), tree_);

    // Answered TRUE, the label takes the text.
    Recorder::Get().hook = [](NMHDR* h) -> LRESULT { return h->code == TVN_ENDLABELEDITW; };
    edit = reinterpret_cast<HWND>(Send(TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(b_)));
    ASSERT_NE(edit, nullptr);
    SetWindowTextW(edit, L"丙");
    Key(VK_RETURN);
    EXPECT_EQ(Text(b_), L"丙");

    // Escape cancels: the notice carries no text and the label stays.
    Clear();
    edit = reinterpret_cast<HWND>(Send(TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(b_)));
    SetWindowTextW(edit, L"丁");
    // The hook from the step before still answers TRUE, so the label staying as it is shows that a
    // notice without text changes nothing even when accepted.
    Key(VK_ESCAPE);
    end = First(TVN_ENDLABELEDITW);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->textNull);
    EXPECT_EQ(Text(b_), L"丙");

    // A refused start makes no editor.
    Recorder::Get().hook = [](NMHDR* h) -> LRESULT { return h->code == TVN_BEGINLABELEDITW; };
    EXPECT_EQ(Send(TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(b_)), 0);
    EXPECT_EQ(Send(TVM_GETEDITCONTROL), 0);
}

TEST_F(TreeTest, AClickOnTheSelectedLabelStartsEditingAfterTheDoubleClickTime) {
    Standard(kLinesStyle | TVS_EDITLABELS);
    SetFocus(tree_);
    // Editing starts from a click on a label that is already selected; a click on another item
    // would just select it.
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(b_));
    Click(tree_, LabelPoint(b_));
    EXPECT_EQ(Send(TVM_GETEDITCONTROL), 0); // not at once: it may be a double click
    // The editor opens only while messages are being handled, so the test has to pump; the wait
    // gives up after kLongWait.
    ASSERT_TRUE(tmtest::PumpUntil([&] { return Send(TVM_GETEDITCONTROL) != 0; }));
    // Deleting the item being edited ends the editing without keeping anything.
    Clear();
    Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(b_));
    EXPECT_EQ(Send(TVM_GETEDITCONTROL), 0);
    ASSERT_NE(First(TVN_ENDLABELEDITW), nullptr);
    EXPECT_TRUE(First(TVN_ENDLABELEDITW)->textNull);
}

// ---- custom draw ----

TEST_F(TreeTest, CustomDrawAsksForEachShownItemAndUsesTheColoursGiven) {
    Standard(kLinesStyle | TVS_SHOWSELALWAYS);
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(b_));
    // Custom-draw notices are dropped by default, and the list of stages below would be empty.
    Recorder::Get().recordCustomDraw = true;
    const HTREEITEM b = b_;
    Recorder::Get().hook = [b](NMHDR* h) -> LRESULT {
        if (h->code != NM_CUSTOMDRAW) return 0;
        auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(h);
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && reinterpret_cast<HTREEITEM>(cd->nmcd.dwItemSpec) == b) {
            // The tree must read these colours back from the structure after the notice returns,
            // even though the answer is the plain CDRF_DODEFAULT.
            cd->clrText = RGB(255, 0, 0);
            cd->clrTextBk = RGB(255, 255, 0);
        }
        return CDRF_DODEFAULT;
    };
    SetFocus(parent_); // the tree has no focus: its selection shows grey unless changed
    Clear();
    InvalidateRect(tree_, nullptr, TRUE);
    Pixels px(200, 160);
    tmtest::ReadWindow(tree_, px);
    std::vector<std::pair<UINT, HTREEITEM>> stages;
    UINT bState = 0;
    for (const Notice& n : Recorder::Get().notices) {
        if (n.code != NM_CUSTOMDRAW) continue;
        stages.emplace_back(n.stage, n.item);
        if (n.item == b_) bState = n.state;
    }
    // A1 and A2 don't appear because A is collapsed. The first stage concerns the whole control,
    // so its item is null.
    EXPECT_EQ(stages, (std::vector<std::pair<UINT, HTREEITEM>>{
                          {CDDS_PREPAINT, nullptr}, {CDDS_ITEMPREPAINT, a_}, {CDDS_ITEMPREPAINT, b_}}));
    // The match is exact, so a CDIS_FOCUS bit would fail it: the focus is on the parent at this
    // point.
    EXPECT_EQ(bState, static_cast<UINT>(CDIS_SELECTED));
    const RECT bText = ItemRect(b_, true);
    const RECT aText = ItemRect(a_, true);
    // The text covers part of the background, so more than half of the label's area is asked for
    // instead of all of it. The two checks that follow show that B's red text does not carry over
    // to A.
    EXPECT_GT(px.Count(RGB(255, 255, 0), bText), (bText.right - bText.left) * (bText.bottom - bText.top) / 2);
    EXPECT_GT(px.CountIf(tmtest::IsReddish, bText), 3);
    EXPECT_EQ(px.CountIf(tmtest::IsReddish, aText), 0);
    EXPECT_GT(px.CountIf(tmtest::IsDark, aText), 3);

    // Focused, a CDRF_DODEFAULT answer to the first stage asks for no item stages, and the
    // selection is drawn in the highlight colour.
    Recorder::Get().hook = nullptr;
    SetFocus(tree_);
    Clear();
    InvalidateRect(tree_, nullptr, TRUE);
    tmtest::ReadWindow(tree_, px);
    int itemStages = 0;
    for (const Notice& n : Recorder::Get().notices)
        if (n.code == NM_CUSTOMDRAW && n.stage == CDDS_ITEMPREPAINT) ++itemStages;
    EXPECT_EQ(itemStages, 0);
    EXPECT_GT(px.Count(GetSysColor(COLOR_HIGHLIGHT), bText), (bText.right - bText.left) * (bText.bottom - bText.top) / 2);
}

TEST_F(TreeTest, PaintingIntoACallersDcLeavesTheWindowAlone) {
    Standard(kLinesStyle);
    UpdateWindow(tree_);
    // The odd fill colour marks pixels nobody has drawn, so a count of 0 afterwards means that the
    // paint reached every one of them.
    Pixels px(200, 160, RGB(1, 2, 3));
    // A DC in wParam asks the tree to paint there instead of on its window. The window was brought
    // up to date beforehand, so this paint owes nothing to a pending update.
    Send(WM_PAINT, reinterpret_cast<WPARAM>(px.dc));
    EXPECT_EQ(px.Count(RGB(1, 2, 3)), 0); // the whole client area was painted
    EXPECT_GT(px.CountIf(tmtest::IsDark, ItemRect(a_, true)), 3);
}

} // namespace
