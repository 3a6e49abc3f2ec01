// The static splitter: the layout of rows and columns as a table of sizes, panes made from
// runtime classes in their places, and a drag of a bar with injected mouse input that
// resizes the panes (and a drag cancelled with Escape that does not).
#include <memory>

#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// Checks the static splitter at two levels: the size arithmetic of Layout, run on plain tables
// without a window, and live splitters inside a popup host. The live tests build their panes with
// CreateStatic and CreateView, then read the outcome back through PaneRect and LeftWidth, while
// Drag feeds in mouse and keyboard input. PlainPane counts its living instances in one counter for
// the process, so tests that compare it with a fixed number rely on earlier panes having been
// destroyed.
class PlainPane : public CWnd {
    DECLARE_DYNCREATE(PlainPane)
public:
    static int& Alive() {
        static int alive = 0;
        return alive;
    }
    PlainPane() { ++Alive(); }
    ~PlainPane() override { --Alive(); }
};
IMPLEMENT_DYNCREATE(PlainPane, CWnd)

class PaneView : public CView {
    DECLARE_DYNCREATE(PaneView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PaneView, CView)

struct LayoutCase {
    const char* what;
    // Ideal and minimum size of each pane in order; cur and pos have one entry for each pair.
    std::vector<std::pair<int, int>> idealMin;
    int total;
    std::vector<int> cur;
    std::vector<int> pos;
};

// Sizes are handed out from the first pane on, with a bar of 6 between neighbours. For three panes
// in 300, the first 50 puts the second at 56, its 60 puts the third at 56 + 60 + 6 = 122, and the
// last gets 300 - 122 = 178 whatever its ideal. An ideal of 500 is cut to 300 - 6 = 294 so the bar
// still fits. An ideal below the minimum becomes 0; one equal to it is kept.
TEST(SplitterLayout, SizesAndPlacesOfRowsAndColumns) {
    const LayoutCase cases[] = {
        {"one pane takes everything", {{50, 0}}, 300, {300}, {0}},
        {"first at its ideal, last the rest", {{100, 0}, {100, 0}}, 300, {100, 194}, {0, 106}},
        {"three panes", {{50, 0}, {60, 0}, {0, 0}}, 300, {50, 60, 178}, {0, 56, 122}},
        {"too wide an ideal leaves the bar on screen", {{500, 0}, {100, 0}}, 300, {294, 0}, {0, 300}},
        {"below its minimum a pane is hidden", {{10, 20}, {100, 0}}, 300, {0, 294}, {0, 6}},
        {"at its minimum it stays", {{20, 20}, {100, 0}}, 300, {20, 274}, {0, 26}},
        {"no room at all", {{100, 0}, {100, 0}}, 0, {0, 0}, {0, 0}},
        {"room for the bar only", {{100, 0}, {100, 0}}, 6, {0, 0}, {0, 6}},
    };
    for (const LayoutCase& c : cases) {
        std::vector<CSplitterWnd::Info> infos;
        for (auto [ideal, min] : c.idealMin)
            infos.push_back(CSplitterWnd::Info{ideal, min, 0, 0});
        // Layout writes cur and pos into the entries it is given, so the results are read from the
        // same vector.
        CSplitterWnd::Layout(infos, c.total, 6);
        std::vector<int> cur, pos;
        for (const auto& i : infos)
            cur.push_back(i.cur), pos.push_back(i.pos);
        EXPECT_EQ(cur, c.cur) << c.what;
        EXPECT_EQ(pos, c.pos) << c.what;
    }
}

// Gives a test a popup host of 406 × 300, room for two columns of 200 and a bar of 6. splitter_
// starts empty, so the test decides on rows and columns.
class Splitter : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        // A button still down from earlier input would spoil the next injected press, so it is let
        // go first; a negative GetAsyncKeyState means the key is down now.
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        host_ = std::make_unique<CWnd>();
        ASSERT_TRUE(host_->CreateEx(0, AfxRegisterWndClass(0), L"分割", WS_POPUP | WS_VISIBLE, 100, 100, 406,
                                    300, nullptr, nullptr));
        // Keys go to the foreground window, so the host must be in front for Drag's Escape to
        // arrive.
        SetForegroundWindow(*host_);
        Pump();
    }
    void TearDown() override {
        // The splitter is a child window of the host, so it goes first, while its parent still
        // exists.
        splitter_.reset();
        host_.reset();
        Pump();
        AfxTest::TearDown();
    }
    // A 1 × 2 splitter over the host: a plain window on the left, a view on the right.
    void MakeColumns(int leftWidth) {
        splitter_ = std::make_unique<CSplitterWnd>();
        ASSERT_TRUE(splitter_->CreateStatic(host_.get(), 1, 2));
        ASSERT_TRUE(splitter_->CreateView(0, 0, RUNTIME_CLASS(PlainPane), SIZE{leftWidth, 300}, nullptr));
        // The width passed here does not shape the layout, as the last column takes what is left:
        // 406 - 200 - 6 = 200.
        ASSERT_TRUE(splitter_->CreateView(0, 1, RUNTIME_CLASS(PaneView), SIZE{leftWidth, 300}, nullptr));
        Pump();
    }
    // Gives the pane's rectangle in the splitter's client coordinates; a cell without a pane gives
    // an all-zero one.
    RECT PaneRect(int row, int col) {
        RECT r{};
        CWnd* pane = splitter_->GetPane(row, col);
        if (!pane) return r;
        pane->GetWindowRect(&r);
        MapWindowPoints(nullptr, *splitter_, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // Presses on the splitter's client point `from`, moves to `to`, and releases, or presses
    // Escape before releasing when `cancel`.
    void Drag(POINT from, POINT to, bool cancel = false) {
        ClientToScreen(*splitter_, &from);
        ClientToScreen(*splitter_, &to);
        PlatformInjectMouseMove(from.x, from.y, 0);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        // The press is handled before any move is injected, so the splitter is already tracking
        // when the moves arrive.
        Pump();
        PlatformInjectMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2, 0);
        PlatformInjectMouseMove(to.x, to.y, 0);
        Pump();
        if (cancel) {
            PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
            PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
            Pump();
        }
        // Sent after Escape too: the button must not stay down for the next case, and a late
        // release must not apply the abandoned move.
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        Pump();
    }
    int LeftWidth() {
        int cur = 0, min = 0;
        splitter_->GetColumnInfo(0, cur, min);
        return cur;
    }

    std::unique_ptr<CWnd> host_;
    std::unique_ptr<CSplitterWnd> splitter_;
};

// RECT has no comparison operator, so the sides are compared one by one and a failure prints both
// rectangles.
void ExpectRect(const RECT& got, const RECT& want, const char* what) {
    EXPECT_TRUE(got.left == want.left && got.top == want.top && got.right == want.right &&
                got.bottom == want.bottom)
        << what << ": got (" << got.left << "," << got.top << ")-(" << got.right << "," << got.bottom
        << "), want (" << want.left << "," << want.top << ")-(" << want.right << "," << want.bottom << ")";
}

TEST_F(Splitter, PanesFillTheParentInTheirPlaces) {
    MakeColumns(200);
    RECT client{};
    splitter_->GetClientRect(&client);
    ExpectRect(client, RECT{0, 0, 406, 300}, "the splitter fills its parent");
    EXPECT_EQ(splitter_->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    ASSERT_NE(splitter_->GetPane(0, 0), nullptr);
    EXPECT_TRUE(splitter_->GetPane(0, 0)->IsKindOf(RUNTIME_CLASS(PlainPane)));
    EXPECT_TRUE(splitter_->GetPane(0, 1)->IsKindOf(RUNTIME_CLASS(PaneView)));
    EXPECT_EQ(splitter_->GetPane(0, 1)->GetDlgCtrlID(), AFX_IDW_PANE_FIRST + 1);
    EXPECT_EQ(splitter_->GetPane(1, 0), nullptr);
    EXPECT_FALSE(splitter_->CreateView(0, 1, RUNTIME_CLASS(PaneView), SIZE{1, 1}, nullptr)) << "made twice";
    ExpectRect(PaneRect(0, 0), RECT{0, 0, 200, 300}, "left pane");
    ExpectRect(PaneRect(0, 1), RECT{206, 0, 406, 300}, "right pane");

    // A new ideal size takes effect at the next layout; the parent's size follows.
    splitter_->SetColumnInfo(0, 100, 10);
    splitter_->RecalcLayout();
    ExpectRect(PaneRect(0, 1), RECT{106, 0, 406, 300}, "after SetColumnInfo");
    // No RecalcLayout follows, so the sizing itself must lay the panes out. The left column keeps
    // its 100 and the right one shrinks to 306 - 106 = 200.
    splitter_->MoveWindow(0, 0, 306, 200);
    ExpectRect(PaneRect(0, 0), RECT{0, 0, 100, 200}, "left pane after sizing");
    ExpectRect(PaneRect(0, 1), RECT{106, 0, 306, 200}, "right pane after sizing");
}

TEST_F(Splitter, RowsAndColumnsTogether) {
    splitter_ = std::make_unique<CSplitterWnd>();
    ASSERT_TRUE(splitter_->CreateStatic(host_.get(), 2, 2));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            ASSERT_TRUE(splitter_->CreateView(r, c, RUNTIME_CLASS(PlainPane), SIZE{150, 100}, nullptr));
    EXPECT_EQ(PlainPane::Alive(), 4);
    ExpectRect(PaneRect(0, 0), RECT{0, 0, 150, 100}, "(0,0)");
    ExpectRect(PaneRect(1, 1), RECT{156, 106, 406, 300}, "(1,1)");
    splitter_->SetRowInfo(0, 50, 0);
    splitter_->RecalcLayout();
    ExpectRect(PaneRect(1, 0), RECT{0, 56, 150, 300}, "(1,0) after SetRowInfo");
    splitter_.reset();
    EXPECT_EQ(PlainPane::Alive(), 0) << "panes that are not views go with the splitter";
}

// The same object is used again after each refusal, so a failed CreateStatic must leave it fit for
// the valid one. With one row and two columns, column 2 and row -1 lie just outside the table, and
// the counter shows that refused calls leave no pane behind.
TEST_F(Splitter, BadArgumentsAreRefused) {
    CSplitterWnd s;
    EXPECT_FALSE(s.CreateStatic(nullptr, 1, 2));
    EXPECT_FALSE(s.CreateStatic(host_.get(), 0, 2));
    EXPECT_FALSE(s.CreateStatic(host_.get(), 1, 17));
    ASSERT_TRUE(s.CreateStatic(host_.get(), 1, 2));
    EXPECT_FALSE(s.CreateView(0, 2, RUNTIME_CLASS(PlainPane), SIZE{10, 10}, nullptr));
    EXPECT_FALSE(s.CreateView(-1, 0, RUNTIME_CLASS(PlainPane), SIZE{10, 10}, nullptr));
    EXPECT_EQ(s.GetPane(0, 0), nullptr);
    EXPECT_EQ(PlainPane::Alive(), 0);
}

TEST_F(Splitter, DraggingTheBarResizesThePanes) {
    struct DragCase {
        const char* what;
        int fromX; // inside the bar, which starts at 200
        int toX;
        bool cancel;
        int leftWidth;
    };
    // The bar moves by the pointer's travel, not to the pointer: 202 to 262 is +60, so 200 becomes
    // 260. The result is held between 0 and 406 - 6 = 400, so a travel of -250 ends at 0.
    const DragCase cases[] = {
        {"to the right", 202, 262, false, 260},
        {"to the left", 201, 121, false, 120},
        {"beyond the right end stops where the bar still shows", 203, 1000, false, 400},
        {"beyond the left end hides nothing twice", 200, -50, false, 0},
        {"Escape keeps the panes", 202, 300, true, 200},
    };
    for (const DragCase& c : cases) {
        MakeColumns(200);
        ASSERT_EQ(LeftWidth(), 200);
        Drag(POINT{c.fromX, 150}, POINT{c.toX, 150}, c.cancel);
        EXPECT_EQ(LeftWidth(), c.leftWidth) << c.what;
        EXPECT_EQ(PaneRect(0, 1).left, c.leftWidth + 6) << c.what;
        // Capture must be released after a drop and after Escape alike, or later mouse input would
        // still go to the splitter.
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
        splitter_.reset();
        Pump();
    }
}

// x = 100 lies inside the left pane, which covers 0 to 199, so the press goes to the pane's window
// and not to the bar.
TEST_F(Splitter, APressOnAPaneIsNoDrag) {
    MakeColumns(200);
    Drag(POINT{100, 150}, POINT{150, 150});
    EXPECT_EQ(LeftWidth(), 200);
}

} // namespace
