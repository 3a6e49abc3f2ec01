// The menu loop's messages to its owner, in order: for a pop-up menu (keys, the mouse, a
// sub-menu, characters that mark no item and each answer to WM_MENUCHAR), for the menu bar
// (Alt, F10, Alt with a letter, clicks and moves along the bar), and for owner-drawn items
// (measured when the menu is laid out, drawn whole when it shows and again as selected or
// not, with the owner's pixels on the screen).
#include "platform/controls/tests/menu_frame_support.h"

namespace {

using namespace mftest;
namespace menus = platform::controls::menus;

// The notice that ends a loop's selections: flags 0xFFFF and a null menu handle, so wParam is
// 0xFFFF0000. The tests compare whole message lists with exact wParam and lParam, so this and the
// helpers below must build the very values the owner gets.
constexpr Seen kClosed{WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0};

// Puts the item in the low word and its state flags in the high word. An item that opens a menu is
// named by its position, a command by its id: position 4 with MF_HILITE | MF_POPUP (0x80 | 0x10)
// gives wParam 0x00900004.
Seen Select(UINT idOrPosition, UINT flags, HMENU menu) {
    return Seen{WM_MENUSELECT, MAKEWPARAM(idOrPosition, flags), reinterpret_cast<LPARAM>(menu)};
}

// The position is that of the item in the parent menu that opens this one, and 0 for a menu
// tracked directly. The high word is FALSE because none of these is the window menu.
Seen InitPopup(HMENU menu, int position) {
    return Seen{WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(position, FALSE)};
}

Seen Uninit(HMENU menu) {
    return Seen{WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0};
}

// A command chosen from a menu has 0 in both the high word and lParam. It is posted, so it is
// recorded only when a pump dispatches it, after WM_EXITMENULOOP.
Seen Posted(UINT id) {
    return Seen{WM_COMMAND, MAKEWPARAM(id, 0), 0};
}

// ---- a pop-up menu ----

class PopupLoop : public MenuFrameTest {
protected:
    void SetUp() override {
        // Must come first: it resets the log and creates the frame that owns the tracked menu.
        MenuFrameTest::SetUp();
        menu_ = CreatePopupMenu();
        sub_ = CreatePopupMenu();
        AppendMenuW(menu_, MF_STRING, 1, L"楼层设置");                                // 0
        // Ids and positions differ on purpose of the checks: this item has position 1 but id 2. It
        // and the greyed one below carry the only marked letters, C and P, so a typed Z matches
        // nothing.
        AppendMenuW(menu_, MF_STRING, 2, L"复制(&C)\tCtrl+C");                       // 1
        AppendMenuW(menu_, MF_STRING | MF_GRAYED, 3, L"粘贴(&P)");                   // 2
        AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);                                 // 3
        AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(sub_), L"楼栋定位"); // 4
        AppendMenuW(menu_, MF_STRING, 5, L"删除楼层");                                // 5
        AppendMenuW(sub_, MF_STRING, 1000, L"1号楼");
        AppendMenuW(sub_, MF_STRING, 1001, L"2号楼");
    }
    void TearDown() override {
        // Destroys sub_ too, since it is attached as a pop-up item. The frame does not own this
        // menu, so destroying the frame would leave it behind.
        DestroyMenu(menu_);
        MenuFrameTest::TearDown();
    }
    // Tracks the menu with the script; the posted command is then dispatched (and recorded).
    BOOL Track(UINT flags, std::vector<std::function<void()>> script) {
        Log::Get().script = std::move(script);
        // One test may track several times with the same log. Without these two resets the next
        // script would start at the old index, past its steps, and the idle notices would just run
        // down to EndMenu.
        Log::Get().step = 0;
        Log::Get().spare = 0;
        // Returns only when the loop has ended; the script's steps run inside this call, from the
        // frame's WM_ENTERIDLE. With TPM_RETURNCMD the result is the chosen id, or 0 for none;
        // otherwise it is just TRUE.
        const BOOL result = TrackPopupMenuEx(menu_, flags, 150, 150, frame_, nullptr);
        Pump();
        EXPECT_EQ(menus::TrackedMenuWindow(0), nullptr);
        return result;
    }
    // What every loop on the menu begins with.
    std::vector<Seen> Opening() const {
        // TRUE in WM_ENTERMENULOOP marks a tracked pop-up menu; the bar's loop sends FALSE.
        return {{WM_ENTERMENULOOP, TRUE, 0}, {WM_INITMENU, W(menu_), 0}, InitPopup(menu_, 0)};
    }
    std::vector<Seen> Closing() const { return {Uninit(menu_), kClosed, {WM_EXITMENULOOP, TRUE, 0}}; }
    // Puts the middle between the opening and closing notices. What goes in `after` is posted, so
    // it follows even WM_EXITMENULOOP.
    std::vector<Seen> Whole(const std::vector<Seen>& middle, std::vector<Seen> after = {}) const {
        std::vector<Seen> all = Opening();
        all.insert(all.end(), middle.begin(), middle.end());
        const std::vector<Seen> closing = Closing();
        all.insert(all.end(), closing.begin(), closing.end());
        all.insert(all.end(), after.begin(), after.end());
        return all;
    }
    HMENU menu_ = nullptr;
    HMENU sub_ = nullptr;
};

TEST_F(PopupLoop, KeysAndTheMouseInOrder) {
    struct Case {
        const char* name;
        std::vector<std::function<void()>> script;
        std::function<std::vector<Seen>()> expected;
    };
    const std::vector<Case> cases = {
        {"Down, Down, Enter: each selection, then the command posted after the loop",
         {Keys({VK_DOWN, VK_DOWN, VK_RETURN})},
         [&] { return Whole({Select(1, MF_HILITE, menu_), Select(2, MF_HILITE, menu_)}, {Posted(2)}); }},
        {"a greyed item is selected with its state, and Escape closes",
         {Keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE})},
         [&] {
             // Three Downs reach id 3 at position 2. Enter on the greyed item neither posts a
             // command nor ends the loop, which is why Escape is needed and nothing follows the
             // closing notices.
             return Whole({Select(1, MF_HILITE, menu_), Select(2, MF_HILITE, menu_),
                           Select(3, MF_HILITE | MF_GRAYED, menu_)});
         }},
        {"into the sub-menu and out: its item by position, its own notices",
         {Keys({VK_UP, VK_UP, VK_RIGHT}), Keys({VK_ESCAPE}), Keys({VK_ESCAPE})},
         [&] {
             // With nothing selected, Up wraps to the last item (position 5), and the next Up
             // reaches the sub-menu's item at position 4. Right opens the sub-menu with its first
             // item selected. The first Escape closes only that level, and the parent item is not
             // announced again.
             return Whole({Select(5, MF_HILITE, menu_), Select(4, MF_HILITE | MF_POPUP, menu_), InitPopup(sub_, 4),
                           Select(1000, MF_HILITE, sub_), Uninit(sub_)});
         }},
        {"a click: selected by the mouse, chosen on release", {ClickItem(0, 5)},
         [&] { return Whole({Select(5, MF_HILITE | MF_MOUSESELECT, menu_)}, {Posted(5)}); }},
        {"the loop ends inside a sub-menu: the deepest closes first",
         {Keys({VK_UP, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN})},
         [&] {
             // Enter is pressed with two levels open, so both get their WM_UNINITMENUPOPUP, sub_
             // before menu_, while the closing notice and the exit come once for the whole loop.
             std::vector<Seen> all = Opening();
             for (const Seen& s : {Select(5, MF_HILITE, menu_), Select(4, MF_HILITE | MF_POPUP, menu_),
                                   InitPopup(sub_, 4), Select(1000, MF_HILITE, sub_), Select(1001, MF_HILITE, sub_),
                                   Uninit(sub_), Uninit(menu_), kClosed, Seen{WM_EXITMENULOOP, TRUE, 0},
                                   Posted(1001)})
                 all.push_back(s);
             return all;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Get().seen.clear();
        // Without TPM_RETURNCMD the result is TRUE even when Escape ended the loop, so only the
        // message list tells whether something was chosen.
        EXPECT_EQ(Track(0, c.script), TRUE);
        ExpectSeen(Log::Get().seen, c.expected());
    }
}

// An item whose id is 0 is chosen as any other: its command reaches the owner.
TEST_F(PopupLoop, AnItemOfIdZeroPostsItsCommand) {
    HMENU zero = CreatePopupMenu();
    AppendMenuW(zero, MF_STRING, 0, L"135度弯钩");
    AppendMenuW(zero, MF_STRING, 1, L"180度弯钩");
    // Track works on menu_, so the local menu takes its place for the run. The swap back below
    // lets TearDown destroy the fixture's own menu while this test destroys its own.
    std::swap(zero, menu_);
    Log::Get().seen.clear();
    // TPM_RETURNCMD would not do here: a returned id of 0 looks the same as no choice. The posted
    // WM_COMMAND tells them apart.
    EXPECT_EQ(Track(0, {Keys({VK_DOWN, VK_RETURN})}), TRUE);
    const std::vector<Seen> commands = Log::Get().Of({WM_COMMAND});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(0, 0));
    std::swap(zero, menu_);
    DestroyMenu(zero);
}

TEST_F(PopupLoop, TpmNoNotifyKeepsTheOwnerUninformed) {
    Keys({VK_DOWN, VK_RETURN})(); // queued beforehand: no idle notice comes to script it
    // The 1 is the id of the first item, reached by the queued Down and Enter. The id comes back
    // as the result, so no WM_COMMAND is posted either and the log stays empty.
    EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_NONOTIFY | TPM_RETURNCMD, 150, 150, frame_, nullptr), 1);
    Pump();
    ExpectSeen(Log::Get().seen, {});
}

TEST_F(PopupLoop, ACharacterThatMarksNoItemAsksTheOwner) {
    struct Case {
        const char* name;
        // The low word holds an item position, the high word the MNC_ action.
        LRESULT answer;
        std::vector<std::function<void()>> script;
        UINT chosen;
    };
    // The positions are turned into ids by the menu: MNC_SELECT at position 1 followed by Enter
    // returns id 2. After MNC_CLOSE the second step never runs, so its Down and Enter choose
    // nothing. Position 40 is past the six items, and the menu stays open until Escape.
    const std::vector<Case> cases = {
        {"MNC_IGNORE: the menu stays", MAKELRESULT(0, MNC_IGNORE), {Keys({'Z'}), Keys({VK_DOWN, VK_RETURN})}, 1},
        {"MNC_EXECUTE: the item at the position runs", MAKELRESULT(5, MNC_EXECUTE), {Keys({'Z'})}, 5},
        {"MNC_SELECT: the item at the position is selected", MAKELRESULT(1, MNC_SELECT),
         {Keys({'Z'}), Keys({VK_RETURN})}, 2},
        {"MNC_CLOSE: the menu closes", MAKELRESULT(0, MNC_CLOSE), {Keys({'Z'}), Keys({VK_DOWN, VK_RETURN})}, 0},
        {"a position beyond the menu does nothing", MAKELRESULT(40, MNC_EXECUTE), {Keys({'Z'}), Keys({VK_ESCAPE})},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Get().seen.clear();
        // Holds the case by reference, so it may be called only during this iteration's Track.
        Log::Get().onMenuChar = [&c](WPARAM, LPARAM) { return c.answer; };
        EXPECT_EQ(Track(TPM_RETURNCMD, c.script), static_cast<BOOL>(c.chosen));
        // The owner is asked exactly once per case. The character is a lower-case z because Shift
        // is not held, and MF_POPUP in the high word says a pop-up menu is asking; the bar sends 0
        // there.
        ExpectSeen(Log::Get().Of({WM_MENUCHAR}), {{WM_MENUCHAR, MAKEWPARAM('z', MF_POPUP), L(menu_)}});
    }
    // A character that marks an item asks nobody.
    Log::Get().seen.clear();
    // C marks the item at position 1, which is chosen at once without Enter, giving its id 2.
    EXPECT_EQ(Track(TPM_RETURNCMD, {Keys({'C'})}), 2);
    EXPECT_TRUE(Log::Get().Of({WM_MENUCHAR}).empty());
}

TEST_F(PopupLoop, AnEmptyMenuIsNotShownButTheOwnerMayFillIt) {
    HMENU empty = CreatePopupMenu();
    Log::Get().script = {};
    EXPECT_EQ(TrackPopupMenuEx(empty, TPM_RETURNCMD, 150, 150, frame_, nullptr), 0);
    // The owner is still told to prepare the menu, as that is its chance to fill it. As nothing
    // was shown, there is no WM_UNINITMENUPOPUP, but the loop is closed and left as usual.
    ExpectSeen(Log::Get().seen, {{WM_ENTERMENULOOP, TRUE, 0}, {WM_INITMENU, W(empty), 0}, InitPopup(empty, 0),
                                 kClosed, {WM_EXITMENULOOP, TRUE, 0}});
    // Filled while it is being prepared, as a framework fills its pop-ups.
    Log::Get() = Log{};
    // Runs before the menu is checked for items, so the same handle that gave 0 above now shows
    // one item and returns its id 77. The count test keeps a further notice from adding it twice.
    Log::Get().onInitPopup = [](HMENU m) {
        if (GetMenuItemCount(m) == 0) AppendMenuW(m, MF_STRING, 77, L"刷新");
    };
    Log::Get().script = {Keys({VK_DOWN, VK_RETURN})};
    EXPECT_EQ(TrackPopupMenuEx(empty, TPM_RETURNCMD, 150, 150, frame_, nullptr), 77);
    DestroyMenu(empty);
}

// ---- the menu bar ----

class BarLoop : public MenuFrameTest {
protected:
    // Runs the input that enters the bar, then the script, until the loop has ended.
    void Run(const std::function<void()>& enter, std::vector<std::function<void()>> script) {
        // Set before the input is sent: dispatching that input enters the menu loop, whose first
        // idle notice already takes a step.
        Log::Get().script = std::move(script);
        // The whole loop runs inside the pump of RunUntil, within the frame's default handling of
        // WM_SYSCOMMAND. The Pump after it dispatches whatever is still queued, such as the chosen
        // command.
        ASSERT_TRUE(RunUntil(enter, WM_EXITMENULOOP));
        Pump();
    }
    // A bar loop starts from a WM_SYSCOMMAND that the frame passes to DefWindowProcW. It is
    // recorded before the loop's own notices, and its lParam carries the letter or the screen
    // point of the click.
    std::vector<Seen> Entered(WPARAM sysCommand, LPARAM lParam) const {
        return {{WM_SYSCOMMAND, sysCommand, lParam}, {WM_ENTERMENULOOP, FALSE, 0}, {WM_INITMENU, W(menus_.bar), 0}};
    }
    static std::vector<Seen> Join(std::vector<std::vector<Seen>> parts) {
        std::vector<Seen> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }
    // The flags of a selected bar item that has a menu; such items are reported by position. The
    // bar's own command is reported by id with MF_HILITE alone.
    static constexpr UINT kBarPopup = MF_HILITE | MF_POPUP;
    static constexpr Seen kExit{WM_EXITMENULOOP, FALSE, 0};
};

TEST_F(BarLoop, AltAloneSelectsTheFirstItemAndArrowsWalkTheBar) {
    // The first Right only moves the selection, from position 0 to 1, as no menu is open yet. Once
    // Down has opened one, the second Right opens the neighbour's menu as well.
    Run([] { Tap(VK_MENU); }, {Keys({VK_RIGHT}), Keys({VK_DOWN}), Keys({VK_RIGHT}), Keys({VK_ESCAPE}),
                               Keys({VK_ESCAPE})});
    const Menus& m = menus_;
    ExpectSeen(Log::Get().seen,
               Join({Entered(SC_KEYMENU, 0),
                     {Select(0, kBarPopup, m.bar), Select(1, kBarPopup, m.bar),
                      // Down opens 编辑 at its first item.
                      InitPopup(m.edit, 1), Select(kUndo, MF_HILITE, m.edit),
                      // Right on an item without a sub-menu goes on to 视图, whose menu opens too.
                      Uninit(m.edit), Select(2, kBarPopup, m.bar), InitPopup(m.view, 2),
                      Select(kView3d, MF_HILITE | MF_CHECKED, m.view),
                      // Escape closes the menu and leaves 视图 selected; the next leaves the bar.
                      Uninit(m.view), kClosed, kExit}}));
}

TEST_F(BarLoop, AltWithALetterOpensItsMenuAndALetterThereChooses) {
    // The chord first reaches the frame as WM_SYSCHAR, and its default handling turns that into
    // SC_KEYMENU with the letter f. The menu opens with its first item selected; N marks that same
    // item, so no further selection is sent before it is chosen.
    Run([] { Chord({VK_MENU}, 'F'); }, {Keys({'N'})});
    const Menus& m = menus_;
    ExpectSeen(Log::Get().seen,
               Join({{{WM_SYSCHAR, 'f', 0}},
                     Entered(SC_KEYMENU, 'f'),
                     {Select(0, kBarPopup, m.bar), InitPopup(m.file, 0), Select(kNew, MF_HILITE, m.file),
                      Uninit(m.file), kClosed, kExit, Posted(kNew)}}));
}

TEST_F(BarLoop, AltWithALetterThatMarksNothingAsksTheOwnerAndLeaves) {
    // No answer is set, so the frame returns 0, which is MNC_IGNORE. In a pop-up menu that keeps
    // the loop going; here the bar is left without any item having been selected, and no script is
    // needed.
    Run([] { Chord({VK_MENU}, 'Q'); }, {});
    ExpectSeen(Log::Get().seen, Join({{{WM_SYSCHAR, 'q', 0}},
                                      Entered(SC_KEYMENU, 'q'),
                                      {{WM_MENUCHAR, MAKEWPARAM('q', 0), L(menus_.bar)}, kClosed, kExit}}));
}

TEST_F(BarLoop, F10ThenLeftWrapsToTheBarsOwnCommand) {
    // Left from position 0 wraps to position 3, the command on the bar. It has no menu to open, so
    // Enter posts it with no pop-up notices in between.
    Run([] { Tap(VK_F10); }, {Keys({VK_LEFT}), Keys({VK_RETURN})});
    ExpectSeen(Log::Get().seen, Join({Entered(SC_KEYMENU, 0),
                                      {Select(0, kBarPopup, menus_.bar), Select(kAbout, MF_HILITE, menus_.bar),
                                       kClosed, kExit, Posted(kAbout)}}));
}

TEST_F(BarLoop, AClickOpensAMenuAndAClickInItChooses) {
    const POINT edit = BarItemCentre(frame_, 1);
    // Level 0 is the drop-down menu that the click opened, and its item 1 is the copy command.
    Run([edit] { ClickScreen(edit); }, {ClickItem(0, 1)});
    const Menus& m = menus_;
    const UINT mouse = MF_MOUSESELECT;
    // The low bits of the system command hold the hit-test code HTMENU. Unlike a menu opened by
    // key, one opened by mouse starts with no item selected: the next selection is the clicked
    // item itself.
    ExpectSeen(Log::Get().seen, Join({Entered(SC_MOUSEMENU + HTMENU, MAKELPARAM(edit.x, edit.y)),
                                      {Select(1, kBarPopup | mouse, m.bar), InitPopup(m.edit, 1),
                                       Select(kCopy, MF_HILITE | mouse, m.edit), Uninit(m.edit), kClosed, kExit,
                                       Posted(kCopy)}}));
}

TEST_F(BarLoop, ThePointerAlongTheBarOpensEachMenuAndAClickElsewhereLeaves) {
    const POINT file = BarItemCentre(frame_, 0);
    const POINT view = BarItemCentre(frame_, 2);
    RECT window{};
    GetWindowRect(frame_, &window);
    const POINT outside{window.left + 200, window.bottom - 20}; // in the client area, below the menus
    // The pointer jumps straight from item 0 to item 2, so item 1 gets no notices. The open file
    // menu is closed before the view item is selected and its menu opened.
    Run([file] { ClickScreen(file); },
        {[view] { PlatformInjectMouseMove(view.x, view.y, 0); }, [outside] { ClickScreen(outside); }});
    const Menus& m = menus_;
    const UINT mouse = MF_MOUSESELECT;
    ExpectSeen(Log::Get().seen,
               Join({Entered(SC_MOUSEMENU + HTMENU, MAKELPARAM(file.x, file.y)),
                     {Select(0, kBarPopup | mouse, m.bar), InitPopup(m.file, 0), Uninit(m.file),
                      Select(2, kBarPopup | mouse, m.bar), InitPopup(m.view, 2), Uninit(m.view), kClosed, kExit}}));
    // The press that ended the loop did not reach the frame.
    EXPECT_TRUE(Log::Get().Of({WM_COMMAND}).empty());
}

TEST_F(BarLoop, ASecondClickOnTheOpenItemClosesItsMenu) {
    const POINT view = BarItemCentre(frame_, 2);
    // The first click's release leaves the menu open. The second click closes it and ends the
    // whole loop, unlike Escape, which would first go back to the bar.
    Run([view] { ClickScreen(view); }, {[view] { ClickScreen(view); }});
    ExpectSeen(Log::Get().seen, Join({Entered(SC_MOUSEMENU + HTMENU, MAKELPARAM(view.x, view.y)),
                                      {Select(2, kBarPopup | MF_MOUSESELECT, menus_.bar), InitPopup(menus_.view, 2),
                                       Uninit(menus_.view), kClosed, kExit}}));
}

// ---- owner-drawn items ----

TEST_F(MenuFrameTest, OwnerDrawnItemsAreMeasuredThenDrawnWholeThenAsSelected) {
    HMENU menu = CreatePopupMenu();
    // For an owner-drawn item the last argument is no text but a value handed back in itemData, so
    // a distinct one for each item shows that the right one arrives.
    AppendMenuW(menu, MF_OWNERDRAW, 71, reinterpret_cast<LPCWSTR>(static_cast<INT_PTR>(0x1111)));
    AppendMenuW(menu, MF_OWNERDRAW | MF_CHECKED, 72, reinterpret_cast<LPCWSTR>(static_cast<INT_PTR>(0x2222)));
    // A plain string item among the others: the loop draws it itself, so id 73 must appear in no
    // measure or draw message.
    AppendMenuW(menu, MF_STRING, 73, L"普通");
    AppendMenuW(menu, MF_OWNERDRAW | MF_GRAYED, 74, reinterpret_cast<LPCWSTR>(static_cast<INT_PTR>(0x4444)));
    Log& log = Log::Get();
    log.measure = SIZE{90, 21};
    COLORREF firstShown = 0, secondShown = 0;
    RECT window{};
    auto look = [&] {
        // What the screen shows of the first two items, at their centres.
        HWND shown = menus::TrackedMenuWindow(0);
        // Kept for the check further down that the items end short of the client area's right
        // edge; it has to be read while the menu is open.
        GetClientRect(shown, &window);
        HDC dc = GetDC(shown);
        // Both points lie at x = 40, at y = 13 and y = 34, one item height of 21 apart.
        firstShown = GetPixel(dc, 40, 3 + 10);
        secondShown = GetPixel(dc, 40, 3 + 21 + 10);
        ReleaseDC(shown, dc);
    };
    // The look comes after the first Down has been handled and before the second, when item 71 is
    // selected and item 72 is not.
    log.script = {[] { Tap(VK_DOWN); }, look, Keys({VK_DOWN}), Keys({VK_ESCAPE})};
    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, frame_, nullptr), 0);

    const Seen measure71{WM_MEASUREITEM, 71, 0}, measure72{WM_MEASUREITEM, 72, 0}, measure74{WM_MEASUREITEM, 74, 0};
    const Seen draw71{WM_DRAWITEM, 71, 0}, draw72{WM_DRAWITEM, 72, 0}, draw74{WM_DRAWITEM, 74, 0};
    // Every measure comes before any drawing. The fourth draw is item 71 again, now as selected,
    // and it precedes its WM_MENUSELECT. The second Down redraws 71 as unselected, then 72 as
    // selected, and only then announces 72.
    ExpectSeen(log.seen, {{WM_ENTERMENULOOP, TRUE, 0}, {WM_INITMENU, W(menu), 0}, InitPopup(menu, 0), measure71,
                          measure72, measure74, draw71, draw72, draw74, draw71,
                          Select(71, MF_HILITE | MF_OWNERDRAW, menu), draw71, draw72,
                          Select(72, MF_HILITE | MF_OWNERDRAW | MF_CHECKED, menu), Uninit(menu), kClosed,
                          {WM_EXITMENULOOP, TRUE, 0}});

    // The records: whole items first, then the selection's changes; the menu as hwndItem.
    struct Want {
        UINT id, action, state;
        ULONG_PTR data;
    };
    const Want want[] = {
        {71, ODA_DRAWENTIRE, 0, 0x1111},          {72, ODA_DRAWENTIRE, ODS_CHECKED, 0x2222},
        {74, ODA_DRAWENTIRE, ODS_GRAYED, 0x4444}, {71, ODA_SELECT, ODS_SELECTED, 0x1111},
        {71, ODA_SELECT, 0, 0x1111},              {72, ODA_SELECT, ODS_SELECTED | ODS_CHECKED, 0x2222},
    };
    // Must stop the test on a mismatch, since the loop and the rectangle checks below index into
    // the records.
    ASSERT_EQ(log.drawn.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.drawn[i].itemID, want[i].id);
        EXPECT_EQ(log.drawn[i].action, want[i].action);
        // Compared whole, so a checked item must keep ODS_CHECKED alongside ODS_SELECTED, and a
        // deselected one must go back to exactly 0.
        EXPECT_EQ(log.drawn[i].state, want[i].state);
        EXPECT_EQ(log.drawn[i].data, want[i].data);
        EXPECT_EQ(log.drawn[i].hwndItem, reinterpret_cast<HWND>(menu));
    }
    // The measured sizes: each item as high as the owner said, as wide as the menu, which
    // leaves the owner's width and a check mark's.
    const RECT first = log.drawn[0].rect;
    const RECT second = log.drawn[1].rect;
    EXPECT_EQ(first.bottom - first.top, 21);
    // The items touch: the second starts where the first ends, with no gap.
    EXPECT_EQ(second.top, first.bottom);
    EXPECT_GE(first.right - first.left, 90 + GetSystemMetrics(SM_CXMENUCHECK));
    EXPECT_LT(first.right, window.right);
    // On the screen: the first item in the owner's selected colour, the second in its other.
    EXPECT_EQ(firstShown, RGB(0, 0, 200));
    // This item was drawn blue only after the look, so at that moment it must still show the red
    // of its first drawing.
    EXPECT_EQ(secondShown, RGB(200, 0, 0));
    DestroyMenu(menu);
}

} // namespace
