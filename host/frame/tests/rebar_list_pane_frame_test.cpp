// The rebar list pane in the running frame: after a calculation the members' bars are listed
// and the pane shows; a recalculation or an undo while rows show rebuilds them from the
// members (the rows never reach the bars that were freed), and "关闭钢筋" empties the pane.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/frame/main_frame.h"
#include "host/frame/rebar_member.h"
#include "host/frame/tests/main_frame_fixture.h"
#include "host/quantity/table_view_pane.h"
#include "host/quantity/tests/list_test_members.h"
#include "host/shell/app_f.h"
#include "host/shell/application_messages.h"
#include "host/view/cad_view.h"
#include "platform/controls/commctrl.h"
#include "platform/controls/menu_internal.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"

using namespace hostframetest;

namespace {

// The batch reports to a progress object; this one ignores the reports, so no progress window is
// needed.
class NoProgress final : public CalculationProgress {
public:
    void Start(int) override {}
    void Step(bool) override {}
    void Finish() override {}
};

// Tests go through the same steps: Start, OpenDocument, AddMember, Calculate to store the bars,
// then ShowRebar to hand them to the frame. Members are passed around by database id, and the pane
// is read back through Text and Rows.
class RebarListFrameTest : public MainFrameTest {
protected:
    // Call after Start, since the view comes from the running frame. The view owns the document,
    // and theAppF.document is a plain pointer to it that Db and the undo steps use.
    void OpenDocument() {
        view_ = dynamic_cast<CADView*>(Frame()->GetActiveView());
        ASSERT_NE(view_, nullptr);
        view_->SetDocument(std::make_unique<sys::DocumentA>(view_->GetSafeHwnd()));
        theAppF.document = view_->Document();
        ASSERT_NE(theAppF.document, nullptr);
    }
    void TearDown() override {
        CalcMemberList.clear();
        // A skipped test never starts the frame, yet TearDown still runs. The application's
        // pointer is cleared before the view drops the document, so it never points to a freed
        // one.
        if (Frame()) {
            theAppF.document = nullptr;
            if (view_) view_->SetDocument(nullptr);
        }
        MainFrameTest::TearDown();
    }
    sys::InDatabase& Db() { return *theAppF.document->GetInDatabase(); }
    // The local member ends with this function, so callers get the id and look the stored object
    // up when they need it. Its transaction is committed before any calculation.
    std::uint64_t AddMember(const wchar_t* label) {
        sys::Transaction* transaction = Db().BeginTransaction();
        listtest::ListMember member(label);
        const std::uint64_t id = transaction->AddObject(&member);
        transaction->Commit();
        return id;
    }
    void Calculate(std::vector<std::uint64_t> members) {
        NoProgress progress;
        CalculationBatchHost host;
        host.database = &Db();
        host.progress = &progress;
        // The batch takes its members from this global list. progress and host are locals, so they
        // serve for this one call.
        CalcMemberList.assign(members.begin(), members.end());
        RunCalculationBatch(host);
    }
    // What the rebar view command hands the frame.
    void ShowRebar(std::vector<std::uint64_t> members) {
        RebarMemberList list;
        for (std::uint64_t id : members) {
            // The cast holds because the ids come from AddMember, which stores nothing but
            // ListMember objects.
            auto* member = static_cast<listtest::ListMember*>(Db().Lookup(id));
            auto entry = std::make_unique<RebarMember>();
            entry->owner = member;
            member->CollectRebar(entry.get(), 0, nullptr);
            list.push_back(std::move(entry));
        }
        // Sent, not posted: list is a local and has to live until the frame has handled the
        // message.
        SendMessageW(Frame()->GetSafeHwnd(), MainFrameIvokeMessage(), 1, reinterpret_cast<LPARAM>(&list));
    }
    std::wstring Text(int column, int row) {
        std::vector<wchar_t> buffer(ui::DataGridView::kLongText);
        const int n = Pane()->GetCellText(column, row, buffer.data());
        // The length comes from the returned count, not from a search for the terminator.
        return std::wstring(buffer.data(), static_cast<std::size_t>(n));
    }
    TableViewPane* Pane() { return Frame()->GetRebarListPane(); }
    // Reads the height and six cells of each row and then forces a repaint. The texts are thrown
    // away: the point is to touch the bars behind the rows, so that rows still tied to freed bars
    // would show up.
    void Paint() {
        for (int row = 0; row < Pane()->GetRowCount(); ++row) {
            Pane()->GetRowHeight(row);
            for (int column = 0; column < 6; ++column)
                Text(column, row);
        }
        InvalidateRect(Pane()->Grid().Hwnd(), nullptr, TRUE);
        UpdateWindow(Pane()->Grid().Hwnd());
        Pump();
    }

    CADView* view_ = nullptr;
};

TEST_F(RebarListFrameTest, AfterACalculationTheListShowsTheMembersBars) {
    Start();
    OpenDocument();
    const std::uint64_t kl1 = AddMember(L"KL1(2)");
    const std::uint64_t kl2 = AddMember(L"KL2(1)");
    Calculate({kl1, kl2});
    ShowRebar({kl1, kl2});
    ASSERT_NE(Pane(), nullptr);
    EXPECT_TRUE(Pane()->IsVisible());
    // Two members with two categories each, and each category is a heading row plus one bar row: 2
    // x 2 x 2 = 8.
    ASSERT_EQ(Pane()->GetRowCount(), 8);
    Paint();
    const wchar_t* column0[] = {L"KL1(2)  上部筋", L"C20", L"KL1(2)  箍筋", L"A8",
                                L"KL2(1)  上部筋", L"C20", L"KL2(1)  箍筋", L"A8"};
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(Text(0, row), column0[row]) << row;
    EXPECT_EQ(Text(3, 3), L"30");
    EXPECT_EQ(Text(2, 1), L"5100");
    EXPECT_EQ(Text(5, 1), L"25.174"); // 0.00617 x 400 x 2 x 5100 / 1000 = 25.1736

    // The pop-up's "在下方添加行" on the category's last bar row.
    ui::DataGridView::Range range;
    // Row 3 is the A8 bar, the last of the first member. The new row becomes row 4 and the second
    // member's heading moves from 4 to 5.
    range.firstRow = 3;
    range.rowCount = 1;
    range.firstColumn = 0;
    range.columnCount = 1;
    Pane()->Grid().SetSelection(range);
    SendMessageW(Pane()->GetSafeHwnd(), WM_COMMAND, TableViewPane::kAddRowCommand, 0);
    ASSERT_EQ(Pane()->GetRowCount(), 9);
    Paint();
    EXPECT_EQ(Pane()->Rows()[4].kind, TableViewPane::kAddedRow);
    // A fresh row starts with these values and does not copy the A8 bar above it.
    EXPECT_EQ(Text(0, 4), L"C8");
    EXPECT_EQ(Text(3, 4), L"1");
    EXPECT_EQ(Text(2, 4), L"1000");

    // "关闭钢筋" empties the pane.
    SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, 32783, 0);
    EXPECT_FALSE(Pane()->IsVisible());
    EXPECT_EQ(Pane()->GetRowCount(), 0);
}

TEST_F(RebarListFrameTest, ARecalculationOrUndoWhileRowsShowRebuildsThem) {
    Start();
    OpenDocument();
    const std::uint64_t kl1 = AddMember(L"KL1(2)");
    Calculate({kl1});
    ShowRebar({kl1});
    ASSERT_EQ(Pane()->GetRowCount(), 4);
    Paint();
    // Ids tell old bars from new ones even where the texts are equal.
    const std::uint64_t firstBar = Pane()->Rows()[1].bar.id;

    // The batch erases the listed bars and stores new ones: the frame hands the change on.
    Calculate({kl1});
    ASSERT_EQ(Pane()->GetRowCount(), 4);
    EXPECT_NE(Pane()->Rows()[1].bar.id, firstBar);
    Paint();
    // Each calculation gives this bar another length, 5100 and then 5200, so the text tells which
    // result the rows show.
    EXPECT_EQ(Text(2, 1), L"5200");

    // Undo frees the bars the rows were just built from.
    ASSERT_TRUE(theAppF.document->Undo());
    Pump();
    Paint();
    EXPECT_EQ(Pane()->Rows()[1].bar.id, firstBar);
    EXPECT_EQ(Text(2, 1), L"5100");
    ASSERT_TRUE(theAppF.document->Redo());
    Paint();
    EXPECT_EQ(Text(2, 1), L"5200");
    const std::uint64_t redone = Pane()->Rows()[1].bar.id;

    // Undo, then the undo records go (as at a change of floor): the undone bars are freed
    // while the rows show.
    ASSERT_TRUE(theAppF.document->Undo());
    Db().ClearUndo();
    // Confirms that the undone bar is really gone. Otherwise the painting below would prove
    // nothing about freed bars.
    EXPECT_EQ(Db().Lookup(redone), nullptr);
    Paint();
    EXPECT_EQ(Text(2, 1), L"5100");
    EXPECT_NE(Pane()->Rows()[1].bar.id, redone);
}

// A picture of the frame with the list docked, where QUARNEL_LIST_SCREENSHOT says.
TEST_F(RebarListFrameTest, Screenshot) {
    const char* path = std::getenv("QUARNEL_LIST_SCREENSHOT");
    // Skipped before Start, so an ordinary run opens no frame for this test.
    if (!path) GTEST_SKIP() << "QUARNEL_LIST_SCREENSHOT names no picture";
    Start();
    OpenDocument();
    const std::uint64_t kl1 = AddMember(L"KL1(2) 300x600");
    const std::uint64_t kl2 = AddMember(L"KL2(1) 250x500");
    Calculate({kl1, kl2});
    ShowRebar({kl1, kl2});
    ::SetWindowPos(Frame()->GetSafeHwnd(), nullptr, 0, 0, 1280, 800, SWP_NOZORDER | SWP_SHOWWINDOW);
    // Places the docked panes for the new size before the picture is taken.
    Frame()->RecalcLayout();
    Paint();
    RECT window{};
    GetWindowRect(Frame()->GetSafeHwnd(), &window);
    windowgolden::Picture picture(window.right - window.left, window.bottom - window.top);
    ASSERT_TRUE(picture.Valid());
    windowgolden::Composite(picture, Frame()->GetSafeHwnd(), POINT{0, 0});
    EXPECT_TRUE(windowgolden::SavePng(picture, std::filesystem::path(path)));
}

// Keys typed into the pop-up once it is up, from a thread timer that the menu's loop
// dispatches.
class MenuKeys {
public:
    explicit MenuKeys(std::vector<UINT> keys) {
        // A thread timer's callback gets no object pointer, so the keys wait in a static list.
        // Keep one MenuKeys alive at a time.
        Pending() = std::move(keys);
        timer_ = SetTimer(nullptr, 0, 10, &MenuKeys::Tick);
    }
    ~MenuKeys() {
        // Stops the ticks and drops unsent keys, so they cannot reach a later menu.
        KillTimer(nullptr, timer_);
        Pending().clear();
    }

private:
    static std::vector<UINT>& Pending() {
        static std::vector<UINT> keys;
        return keys;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        // Until a menu is up the tick does nothing and the keys stay pending; sent earlier, they
        // would go to the window behind.
        if (Pending().empty() || !platform::controls::menus::TrackedMenuWindow(0)) return;
        for (UINT vk : Pending()) {
            PlatformInjectKey(vk, TRUE, 0, 0);
            PlatformInjectKey(vk, FALSE, 0, 0);
        }
        // Cleared after the loop, which walks this same list. Later ticks then find it empty, so
        // the keys are typed once.
        Pending().clear();
    }
    UINT_PTR timer_ = 0;
};

TEST_F(RebarListFrameTest, ARightClickOpensThePopUpThatAddsARow) {
    Start();
    OpenDocument();
    const std::uint64_t kl1 = AddMember(L"KL1(2)");
    Calculate({kl1});
    ShowRebar({kl1});
    ASSERT_EQ(Pane()->GetRowCount(), 4);
    Paint();
    ui::DataGridView::Range range;
    range.firstRow = 1;
    range.rowCount = 1;
    range.firstColumn = 0;
    range.columnCount = 1;
    Pane()->Grid().SetSelection(range);
    Gdiplus::RectF cell;
    ASSERT_TRUE(Pane()->Grid().GetCellRect(0, 1, &cell));
    POINT at{static_cast<LONG>(cell.X + cell.Width / 2), static_cast<LONG>(cell.Y + cell.Height / 2)};
    // Injected mouse positions are screen coordinates, while the cell's rectangle belongs to the
    // grid's client area.
    ClientToScreen(Pane()->Grid().Hwnd(), &at);
    {
        // Set up before the click, because the menu runs its own loop inside Pump and the test
        // gets no turn until it closes. Down selects the first entry and Return runs it.
        MenuKeys keys({VK_DOWN, VK_RETURN});
        PlatformInjectMouseMove(at.x, at.y, 0);
        PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
        // Ends as soon as the row count leaves 4. Otherwise it gives up after 300 rounds of 10 ms,
        // about three seconds plus the pumping.
        for (int i = 0; i < 300 && Pane()->GetRowCount() == 4; ++i) {
            Pump();
            Sleep(10);
        }
    }
    ASSERT_EQ(Pane()->GetRowCount(), 5);
    // Row 1 was selected, so the new row stands directly below it at 2.
    EXPECT_EQ(Pane()->Rows()[2].kind, TableViewPane::kAddedRow);
    EXPECT_EQ(Text(0, 2), L"C8");
}

TEST_F(RebarListFrameTest, TheProgramsMenuHoldsTheListsPopUps) {
    Start();
    HMENU menu = LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(TableViewPane::kMenuResource));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 4);
    HMENU list = GetSubMenu(menu, 0);
    ASSERT_NE(list, nullptr);
    const wchar_t* items[] = {L"在下方添加行", L"删除行", L"锁定", L"解锁"};
    ASSERT_EQ(GetMenuItemCount(list), 4);
    for (int i = 0; i < 4; ++i) {
        wchar_t text[64] = {};
        EXPECT_EQ(GetMenuItemID(list, i), static_cast<UINT>(i + 1));
        // By position, since ids run one ahead of positions: looked up by id, 1 would give the
        // first entry and not the second.
        GetMenuStringW(list, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        EXPECT_STREQ(text, items[i]);
    }
    // The quantity panes' copy command sits under the fourth pop-up.
    HMENU query = GetSubMenu(menu, 3);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(GetMenuItemID(query, 0), 32870u);
    // Also frees the pop-ups inside, so list and query are not destroyed on their own.
    DestroyMenu(menu);
}

} // namespace
