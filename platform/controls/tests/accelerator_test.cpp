// Accelerator tables: made from entries, copied and destroyed; loaded from the program's
// ACCELERATORS resource as the resource compiler writes it from text, and refused when the
// resource is damaged; and translated in a framework's message loop, where each key sends
// the frame the messages a user opening the menus would cause, and then the command or
// nothing (greyed items, a minimised frame).
#include <cstring>

#include "platform/controls/tests/menu_frame_support.h"
#include "platform/module/resource_table.h"

namespace {

using namespace mftest;

// Compares field by field because ACCEL has a padding byte after fVirt, which memcmp would also
// compare. Order counts: the same entries in another order are not equal. The size test comes
// first because the loop indexes b by a's length.
bool SameEntries(const std::vector<ACCEL>& a, const std::vector<ACCEL>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].fVirt != b[i].fVirt || a[i].key != b[i].key || a[i].cmd != b[i].cmd) return false;
    return true;
}

// Asks twice: a null buffer gives only the count, then a second call fills a vector of that size.
// A handle that is no longer a table counts 0 and so gives an empty vector. The max keeps a
// negative count from turning into a huge size_t.
std::vector<ACCEL> Copy(HACCEL table) {
    const int n = CopyAcceleratorTableW(table, nullptr, 0);
    std::vector<ACCEL> out(static_cast<std::size_t>(std::max(n, 0)));
    if (n > 0) CopyAcceleratorTableW(table, out.data(), n);
    return out;
}

// ---- tables ----

TEST(AcceleratorTable, MadeCopiedAndDestroyed) {
    // One entry of each sort: a virtual key with a modifier, a virtual key alone, and a character.
    // With FVIRTKEY, 'N' is a key code; without it, 'a' is a typed character, so its case matters.
    ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'N', 57600}, {FVIRTKEY, VK_F5, 32772}, {0, 'a', 40001}};
    HACCEL table = CreateAcceleratorTableW(entries, 3);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(CopyAcceleratorTableW(table, nullptr, 0), 3);
    // Room for three, zeroed, while only two are asked for: the third slot still being 0 shows
    // that nothing was written past the limit.
    ACCEL two[3] = {};
    EXPECT_EQ(CopyAcceleratorTableW(table, two, 2), 2); // no more than asked for
    EXPECT_EQ(two[1].key, VK_F5);
    EXPECT_EQ(two[2].key, 0);
    EXPECT_TRUE(SameEntries(Copy(table), std::vector<ACCEL>(entries, entries + 3)));
    // The table is a copy: changing the caller's entries changes nothing.
    entries[0].cmd = 1;
    EXPECT_EQ(Copy(table)[0].cmd, 57600);

    // Made while the first table is still alive, so the two handles must differ. It also stays
    // alive across the destruction below.
    HACCEL other = CreateAcceleratorTableW(entries, 1);
    EXPECT_NE(other, table);
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    // A second destroy must fail and say why, and a copy from the dead handle must count 0 rather
    // than read freed entries.
    EXPECT_FALSE(DestroyAcceleratorTable(table));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ACCEL_HANDLE));
    EXPECT_EQ(CopyAcceleratorTableW(table, nullptr, 0), 0);
    // Made after the first table is gone. If its handle value came back here, a stale copy of the
    // old handle would silently reach the new table.
    HACCEL again = CreateAcceleratorTableW(entries, 1);
    EXPECT_NE(again, table); // handles are never reused
    EXPECT_TRUE(DestroyAcceleratorTable(other));
    EXPECT_TRUE(DestroyAcceleratorTable(again));

    // Zero and negative counts are refused alike. The last error is cleared in each round so that
    // the value read was set by this call and not left from the round before.
    for (int count : {0, -1}) {
        SetLastError(0);
        EXPECT_EQ(CreateAcceleratorTableW(entries, count), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(CreateAcceleratorTableW(nullptr, 2), nullptr);
}

TEST(AcceleratorTable, LoadedFromTheProgramsTextResource) {
    HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128));
    ASSERT_NE(table, nullptr);
    // The entries in the order of the resource. Both Delete entries are listed, with and without
    // Shift, so the flags must tell them apart. The key 2 is a control character: Ctrl+B types 'B'
    // - 0x40 = 0x42 - 0x40 = 2.
    const std::vector<ACCEL> expected = {
        {FVIRTKEY | FCONTROL, 'N', 57600}, {FVIRTKEY | FCONTROL, 'O', 57601}, {FVIRTKEY | FCONTROL, 'S', 57603},
        {FVIRTKEY | FCONTROL, 'Z', 57643}, {FVIRTKEY | FSHIFT, VK_INSERT, 57637},
        {FVIRTKEY | FSHIFT, VK_DELETE, 57638}, {FVIRTKEY, VK_DELETE, 57632}, {FVIRTKEY, VK_F5, 32772},
        {FVIRTKEY | FCONTROL, VK_F4, 0xF060}, {0, 'a', 40001}, {FALT, 'x', 40002}, {0, 2, 40003},
    };
    EXPECT_TRUE(SameEntries(Copy(table), expected));
    // Every load is a table of its own.
    HACCEL second = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128));
    EXPECT_NE(second, table);
    // The first table goes before the second is counted: if both loads shared storage, the second
    // would no longer give its 12 entries.
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    EXPECT_EQ(CopyAcceleratorTableW(second, nullptr, 0), 12);
    EXPECT_TRUE(DestroyAcceleratorTable(second));

    // A second table with flags the first lacks: FALT on a virtual key, and FNOINVERT, which must
    // survive the load and the copy.
    HACCEL inlineTable = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(129));
    EXPECT_TRUE(SameEntries(Copy(inlineTable), {{FVIRTKEY | FALT, 'Q', 7}, {FVIRTKEY | FNOINVERT, VK_F1, 8}}));
    DestroyAcceleratorTable(inlineTable);

    // A name that does not exist has its own error, unlike the ERROR_INVALID_PARAMETER that a
    // resource which is found but damaged gives below.
    SetLastError(0);
    EXPECT_EQ(LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(131)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

// A table's bytes registered as a resource of the program, as a damaged module would hold it.
PlatformResourceEntry damagedEntry[1]{};
// Registered by address: the test changes the entry's size and bytes after registering, and the
// later loads see each change.
PlatformResourceTable damagedTable{};

TEST(AcceleratorTable, ADamagedResourceGivesNoTable) {
    // Two entries; the second is flagged last.
    const unsigned char good[] = {0x09, 0x00, 'N', 0x00, 0x00, 0xE1, 0x00, 0x00,
                                  0x81, 0x00, 0x74, 0x00, 0xC4, 0x7F, 0x00, 0x00};
    // A writable copy, since the test changes the flags of the second entry. An entry takes eight
    // bytes, so those flags are at bytes[8].
    unsigned char bytes[sizeof good];
    std::memcpy(bytes, good, sizeof good);
    damagedEntry[0] = PlatformResourceEntry{nullptr, nullptr, bytes, 0, 9, 300, 0};
    damagedTable = PlatformResourceTable{damagedEntry, 1};
    PlatformRegisterResources(&damagedTable);
    // Runs over the sizes 0 to 15. Size 8 is the telling one: the first entry is whole, but it is
    // not flagged last, so the table must still be refused instead of loading with one entry.
    for (DWORD n = 0; n < sizeof good; ++n) {
        damagedEntry[0].size = n; // every cut ends before the last entry
        SetLastError(0);
        EXPECT_EQ(LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(300)), nullptr) << n;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << n;
    }
    damagedEntry[0].size = sizeof good;
    // The full length again, but the 0x80 bit is gone from 0x81. A reader that trusted the flag
    // alone would run past the end of the bytes.
    bytes[8] = 0x01; // no entry flagged last
    EXPECT_EQ(LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(300)), nullptr);
    // With the flag back the same registration loads, so the refusals came from the damage. The
    // end flag is not handed on: 0x81 is read back as plain FVIRTKEY.
    bytes[8] = 0x81;
    HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(300));
    EXPECT_TRUE(SameEntries(Copy(table), {{FVIRTKEY | FCONTROL, 'N', 0xE100}, {FVIRTKEY, VK_F5, 0x7FC4}}));
    DestroyAcceleratorTable(table);
    // Must be reached before the test returns, because the entry points at the local array bytes.
    // The checks above are EXPECT, not ASSERT, so a failure does not skip it.
    PlatformUnregisterResources(&damagedTable);
}

// ---- translation ----

class Translate : public MenuFrameTest {
protected:
    // The recorded list names the messages the log keeps. Key-down messages are not among them, so
    // a key that no entry takes shows up by the WM_CHAR it turns into.
    void SetUp() override {
        MenuFrameTest::SetUp();
        table_ = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128));
        ASSERT_NE(table_, nullptr);
        Log::Get().recorded = {WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND, WM_SYSCOMMAND,
                               WM_CHAR, WM_SYSCHAR};
    }
    // Undoes SetUp in reverse order. The test framework also calls it after a failed ASSERT in
    // SetUp, and table_ is then null.
    void TearDown() override {
        DestroyAcceleratorTable(table_);
        MenuFrameTest::TearDown();
    }
    // A 1 in the high word of wParam marks a command from an accelerator; a menu choice has 0
    // there. For id 57600 (0xE100) wParam is 0x1E100.
    static Seen Command(UINT id) { return Seen{WM_COMMAND, MAKEWPARAM(id, 1), 0}; }
    static Seen Char(WPARAM c) { return Seen{WM_CHAR, c, 0}; }
    HACCEL table_ = nullptr;
};

// One key stroke and the messages it must leave. The expected list is a function of the menus
// because some of its messages carry their handles.
struct KeyCase {
    const char* name;
    std::function<void()> keys;
    std::function<std::vector<Seen>(const Menus&)> expected;
};

TEST_F(Translate, EachKeySendsWhatOpeningTheMenusWouldThenTheCommand) {
    // WM_INITMENU carries the bar. Each WM_INITMENUPOPUP carries the pop-up in wParam and, in
    // lParam, its position in the parent menu and FALSE for "not the window menu".
    const Seen initBar{WM_INITMENU, W(menus_.bar), 0};
    const Seen initFile{WM_INITMENUPOPUP, W(menus_.file), MAKELPARAM(0, FALSE)};
    // The entry decides by exact modifiers and the menu by the item's state. Ctrl+Shift+N matches
    // no entry, so the key goes on and types 'N' - 0x40 = 0x0E. Ctrl+F4 holds SC_CLOSE, an item of
    // the window menu, and so comes as WM_SYSCOMMAND with no menu notices.
    const std::vector<KeyCase> cases = {
        {"Ctrl+N: the item's menus, then its command", [] { Chord({VK_CONTROL}, 'N'); },
         [&](const Menus&) { return std::vector<Seen>{initBar, initFile, Command(kNew)}; }},
        {"Ctrl+O: the greyed item's menus, but no command", [] { Chord({VK_CONTROL}, 'O'); },
         [&](const Menus&) { return std::vector<Seen>{initBar, initFile}; }},
        {"Shift+Insert: every menu on the way into the sub-menu", [] { Chord({VK_SHIFT}, VK_INSERT); },
         [&](const Menus& m) {
             // From the outside in: the bar, then the edit menu at position 1 of the bar, then the
             // sub-menu at position 2 of that menu, and the command last.
             return std::vector<Seen>{initBar, {WM_INITMENUPOPUP, W(m.edit), MAKELPARAM(1, FALSE)},
                                      {WM_INITMENUPOPUP, W(m.pasteOptions), MAKELPARAM(2, FALSE)},
                                      Command(kPaste)};
         }},
        {"Delete alone is another entry: a command no menu holds", [] { Tap(VK_DELETE); },
         [&](const Menus&) { return std::vector<Seen>{Command(57632)}; }},
        {"F5: in no menu", [] { Tap(VK_F5); }, [&](const Menus&) { return std::vector<Seen>{Command(32772)}; }},
        {"Ctrl+Shift+N: the modifiers must be exactly the entry's", [] { Chord({VK_CONTROL, VK_SHIFT}, 'N'); },
         [&](const Menus&) { return std::vector<Seen>{Char(0x0E)}; }},
        {"a typed: its character entry", [] { Tap('A'); },
         [&](const Menus&) { return std::vector<Seen>{Command(40001)}; }},
        {"A typed with Shift: no entry", [] { Chord({VK_SHIFT}, 'A'); },
         [&](const Menus&) { return std::vector<Seen>{Char('A')}; }},
        {"x typed with Alt: the Alt entry, and no menu bar after Alt", [] { Chord({VK_MENU}, 'X'); },
         [&](const Menus&) { return std::vector<Seen>{Command(40002)}; }},
        {"x without Alt: no entry", [] { Tap('X'); }, [&](const Menus&) { return std::vector<Seen>{Char('x')}; }},
        {"Ctrl+B: the entry of its control character", [] { Chord({VK_CONTROL}, 'B'); },
         [&](const Menus&) { return std::vector<Seen>{Command(40003)}; }},
        {"Ctrl+F4: the window menu's close as WM_SYSCOMMAND", [] { Chord({VK_CONTROL}, VK_F4); },
         [&](const Menus&) { return std::vector<Seen>{{WM_SYSCOMMAND, MAKEWPARAM(SC_CLOSE, 1), 0}}; }},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one frame and one log, so what the last key left must go before the next
        // is injected.
        Log::Get().seen.clear();
        c.keys();
        // The keys are only queued until here; this loop is given the table and offers it each
        // message.
        Pump(frame_, table_);
        ExpectSeen(Log::Get().seen, c.expected(menus_));
    }
}

// A state of the frame with the way into it and back out. leave must restore menu bar, activation
// and focus, since the next case starts from the same frame.
struct StateCase {
    const char* name;
    std::function<void(HWND)> enter;
    std::function<void(HWND)> leave;
    // What Ctrl+N, F5 and Ctrl+F4 send in that state.
    std::function<std::vector<Seen>(const Menus&)> ctrlN;
    // Plain lists, as neither message carries a menu handle: F5's command is in no menu and
    // Ctrl+F4's belongs to the window menu.
    std::vector<Seen> f5;
    std::vector<Seen> ctrlF4;
};

// Ctrl+N stands for an item of the menu bar, F5 for a command in no menu and Ctrl+F4 for the
// window menu. Only the first changes with the frame's state; the other two arrive in each case
// here.
TEST_F(Translate, TheFramesStateDecidesWhatComes) {
    const Seen close{WM_SYSCOMMAND, MAKEWPARAM(SC_CLOSE, 1), 0};
    const std::vector<StateCase> cases = {
        {"minimised: no menu item runs, other commands do",
         [](HWND f) {
             // A minimised window is active without the focus, so its keys arrive as
             // WM_SYSKEYDOWN; the table must take those too. Activating it makes sure that the
             // keys go to this frame.
             ShowWindow(f, SW_SHOWMINIMIZED);
             SetActiveWindow(f);
         },
         [](HWND f) {
             ShowWindow(f, SW_RESTORE);
             SetActiveWindow(f);
             SetFocus(f);
         },
         [](const Menus&) { return std::vector<Seen>{}; }, {Command(32772)}, {close}},
        {"disabled: the command without the menus' notices", [](HWND f) { EnableWindow(f, FALSE); },
         [](HWND f) {
             // Disabling a window takes the focus from it and enabling it does not give it back,
             // so both activation and focus are set again for the next case.
             EnableWindow(f, TRUE);
             SetActiveWindow(f);
             SetFocus(f);
         },
         [](const Menus&) { return std::vector<Seen>{Command(kNew)}; }, {Command(32772)}, {close}},
        {"the mouse captured: the command without the menus' notices", [](HWND f) { SetCapture(f); },
         [](HWND) { ReleaseCapture(); }, [](const Menus&) { return std::vector<Seen>{Command(kNew)}; },
         {Command(32772)}, {close}},
        {"without a menu bar: every command runs as one no menu holds",
         [](HWND f) { SetMenu(f, nullptr); }, [this](HWND f) { SetMenu(f, menus_.bar); },
         [](const Menus&) { return std::vector<Seen>{Command(kNew)}; }, {Command(32772)}, {close}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter(frame_);
        // Handles whatever the change of state queued, before the log is cleared, so that only the
        // three keys are judged.
        Pump(frame_, table_);
        Log::Get().seen.clear();
        Chord({VK_CONTROL}, 'N');
        Pump(frame_, table_);
        // Filtered to menu notices and commands. Whatever else the key causes, such as a character
        // when nothing takes it, is not judged here.
        ExpectSeen(Log::Get().Of({WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND}), c.ctrlN(menus_));
        Log::Get().seen.clear();
        Tap(VK_F5);
        Pump(frame_, table_);
        ExpectSeen(Log::Get().Of({WM_COMMAND}), c.f5);
        Log::Get().seen.clear();
        Chord({VK_CONTROL}, VK_F4);
        Pump(frame_, table_);
        ExpectSeen(Log::Get().Of({WM_SYSCOMMAND}), c.ctrlF4);
        c.leave(frame_);
        Pump(frame_, table_);
    }
}

TEST_F(Translate, AnAltKeyEntryLeavesTheMenuBarAlone) {
    HACCEL alt = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(129)); // Alt+Q is 7
    // Alt is let go before Q: its release follows a key that the table took.
    PlatformInjectKey(VK_MENU, TRUE, 0, 0);
    // Q goes down while Alt is held, so the entry takes it. The Alt release that follows must then
    // not count as Alt pressed alone, which would open the menu bar.
    PlatformInjectKey('Q', TRUE, 0, 0);
    PlatformInjectKey(VK_MENU, FALSE, 0, 0);
    PlatformInjectKey('Q', FALSE, 0, 0);
    Pump(frame_, alt);
    // The whole log is compared here, not a selection: a WM_SYSCOMMAND from the Alt release or a
    // WM_SYSCHAR from Q would show up.
    ExpectSeen(Log::Get().seen, {Command(7)});
    // Alt alone still opens it.
    Log::Get().seen.clear();
    // Set before the key is injected, because the menu's own loop runs inside Pump and needs the
    // Escape to end it.
    Log::Get().script = {Keys({VK_ESCAPE})};
    Tap(VK_MENU);
    Pump(frame_, alt);
    ExpectSeen(Log::Get().Of({WM_SYSCOMMAND, WM_ENTERMENULOOP}),
               {{WM_SYSCOMMAND, SC_KEYMENU, 0}, {WM_ENTERMENULOOP, FALSE, 0}});
    DestroyAcceleratorTable(alt);
}

TEST_F(Translate, AnItemGreyedWhileItsMenuIsPreparedSendsNoCommand) {
    // Greys the item from inside the notice, after the key was matched but before the command goes
    // out. The item's state therefore has to be read after the notices; a state read earlier would
    // still send the command.
    Log::Get().onInitPopup = [this](HMENU menu) {
        if (menu == menus_.file) EnableMenuItem(menu, kSave, MF_BYCOMMAND | MF_GRAYED);
    };
    Chord({VK_CONTROL}, 'S');
    Pump(frame_, table_);
    ExpectSeen(Log::Get().seen, {{WM_INITMENU, W(menus_.bar), 0},
                                 {WM_INITMENUPOPUP, W(menus_.file), MAKELPARAM(0, FALSE)}});
}

TEST_F(Translate, OnlyKeyMessagesOfTheTableAreTaken) {
    // Calls the translation directly with a hand-made message and no loop, so the return value can
    // be checked: 1 for a message taken, 0 for one left to the caller.
    MSG msg{};
    msg.hwnd = frame_;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_F5;
    EXPECT_EQ(TranslateAcceleratorW(frame_, table_, &msg), 1);
    // Only the message changes while wParam stays VK_F5. As a WM_CHAR the same 0x74 is the letter
    // t, and a virtual-key entry must not match a character.
    for (UINT other : {static_cast<UINT>(WM_KEYUP), static_cast<UINT>(WM_CHAR), static_cast<UINT>(WM_MOUSEMOVE),
                       static_cast<UINT>(WM_COMMAND)}) {
        msg.message = other;
        EXPECT_EQ(TranslateAcceleratorW(frame_, table_, &msg), 0) << other;
    }
    msg.message = WM_SYSKEYDOWN; // a minimised window's keys come this way
    EXPECT_EQ(TranslateAcceleratorW(frame_, table_, &msg), 1);
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_F6;
    EXPECT_EQ(TranslateAcceleratorW(frame_, table_, &msg), 0);

    SetLastError(0);
    // The message still holds F6, which no entry has, yet the error must name the handle.
    EXPECT_EQ(TranslateAcceleratorW(frame_, reinterpret_cast<HACCEL>(static_cast<INT_PTR>(0x50)), &msg), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ACCEL_HANDLE));
    // Back to a key the table holds, so that the bad window is the only reason left to refuse. The
    // last error is not cleared, but the expected code differs from the one just read.
    msg.wParam = VK_F5;
    EXPECT_EQ(TranslateAcceleratorW(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x77)), table_, &msg), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(TranslateAcceleratorW(frame_, table_, nullptr), 0);
}

} // namespace
