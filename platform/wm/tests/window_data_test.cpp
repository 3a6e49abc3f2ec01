// Window classes, the window tree, coordinates, window data by index, text and properties.
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

using WindowData = WmTest;

// Hands each message straight to the default procedure. The class test needs it mainly as an
// address it can recognise later in lpfnWndProc.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcW(hwnd, m, wp, lp);
}

// Makes up a module handle from a small number, so Instance(2) is 0x200000. The class table needs
// only distinct, non-null values, and nothing in the test looks behind them. An n of 0 would give
// a null instance, which has a case of its own below.
HINSTANCE Instance(int n) {
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(0x100000 * n));
}

// Follows two local classes of one name and a global one from registration through lookup to
// removal. The removals at the end are needed because the first registration of each must succeed,
// which a class left over from an earlier run in the same process would prevent.
TEST_F(WindowData, ClassesArePerInstanceUnlessGlobal) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = L"WmDataLocal";
    wc.hInstance = Instance(1);
    ASSERT_NE(RegisterClassW(&wc), 0);
    // A successful call need not reset the last error, so it is cleared before a call that should
    // fail. The code read afterwards then belongs to that call.
    SetLastError(0);
    EXPECT_EQ(RegisterClassW(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    wc.lpszClassName = L"wmdatalocal"; // names compare without case
    EXPECT_EQ(RegisterClassW(&wc), 0);
    wc.hInstance = Instance(2); // another module may have its own class of that name
    EXPECT_NE(RegisterClassW(&wc), 0);

    WNDCLASSW global{};
    global.lpfnWndProc = PlainProc;
    global.style = CS_GLOBALCLASS | CS_DBLCLKS;
    global.lpszClassName = L"WmDataGlobal";
    global.hInstance = Instance(1);
    ASSERT_NE(RegisterClassW(&global), 0);

    struct Case {
        LPCWSTR cls;
        HINSTANCE instance;
        bool found;
    };
    // Instance(3) registered nothing, so it finds the global class but not the local one.
    // Instance(2) registered only the lower-case spelling and is still found by the upper-case
    // one. A null instance also reaches the global class.
    const Case cases[] = {
        {L"WmDataLocal", Instance(1), true},  {L"WmDataLocal", Instance(3), false},
        {L"WMDATALOCAL", Instance(2), true},  {L"WmDataGlobal", Instance(3), true},
        {L"WmDataGlobal", nullptr, true},     {L"NoSuchClass", Instance(1), false},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        // Creating a window and asking for the class must agree on the lookup, so both are tried
        // with the same name and instance.
        HWND w = CreateWindowExW(0, c.cls, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, c.instance, nullptr);
        EXPECT_EQ(w != nullptr, c.found);
        if (w) {
            DestroyWindow(w);
        } else {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
        }
        WNDCLASSW info{};
        // Success may be any nonzero value, so the result is compared with FALSE and not with
        // TRUE.
        EXPECT_EQ(GetClassInfoW(c.instance, c.cls, &info) != FALSE, c.found);
    }
    WNDCLASSW info{};
    ASSERT_TRUE(GetClassInfoW(nullptr, L"WmDataGlobal", &info));
    EXPECT_EQ(info.style, static_cast<UINT>(CS_GLOBALCLASS | CS_DBLCLKS));
    EXPECT_EQ(info.lpfnWndProc, &PlainProc);

    // A class with windows stays registered.
    HWND w = CreateWindowExW(0, L"WmDataLocal", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, Instance(1), nullptr);
    ASSERT_NE(w, nullptr);
    // Only the class that the window was made from is held. Once the window is destroyed, the same
    // call succeeds.
    EXPECT_FALSE(UnregisterClassW(L"WmDataLocal", Instance(1)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClassW(L"WmDataLocal", Instance(1)));
    // The class of the same name under Instance(2) does not answer for Instance(1): this second
    // removal fails, and that other class is still there to be removed two steps later.
    EXPECT_FALSE(UnregisterClassW(L"WmDataLocal", Instance(1)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
    EXPECT_TRUE(UnregisterClassW(L"WmDataLocal", Instance(2)));
    EXPECT_TRUE(UnregisterClassW(L"WmDataGlobal", Instance(1)));
}

// The tree is owner with children a and b, and aa below a. The popup hangs on owner by ownership
// only, which is why GetParent and IsChild disagree about it.
TEST_F(WindowData, TreeRelations) {
    HWND owner = Make(WS_OVERLAPPED, 0, 0, 200, 200);
    HWND popup = Make(WS_POPUP, 0, 0, 50, 50, owner);
    HWND a = Make(WS_CHILD, 0, 0, 10, 10, owner, 1);
    HWND b = Make(WS_CHILD, 0, 0, 10, 10, owner, 2);
    HWND aa = Make(WS_CHILD, 0, 0, 5, 5, a, 3);

    EXPECT_EQ(GetParent(owner), nullptr);
    EXPECT_EQ(GetParent(popup), owner);
    EXPECT_EQ(GetParent(aa), a);
    EXPECT_EQ(GetAncestor(aa, GA_PARENT), a);
    EXPECT_EQ(GetAncestor(aa, GA_ROOT), owner);
    // GA_PARENT gives the parent in the tree, the desktop for a top-level window, where GetParent
    // gives null.
    EXPECT_EQ(GetAncestor(owner, GA_PARENT), GetDesktopWindow());
    // GA_ROOTOWNER goes on through owner links, so it gets from the popup to a window that is not
    // its ancestor in the tree.
    EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), owner);
    EXPECT_TRUE(IsChild(owner, aa));
    EXPECT_FALSE(IsChild(owner, popup)) << "an owned window is no child";
    // Children are made at the bottom: the first made comes first.
    EXPECT_EQ(GetWindow(owner, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);

    // The walk goes depth first: a, then its child aa, then b. The callback captures nothing, as
    // it must convert to a plain function pointer, so the vector travels through the LPARAM.
    std::vector<HWND> seen;
    EnumChildWindows(
        owner,
        [](HWND h, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(seen, (std::vector<HWND>{a, aa, b}));

    // Z order: to the top, to the bottom, below a sibling.
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(owner, GW_CHILD), b);
    SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(owner, GW_CHILD), a);
    // The second argument is the window to go below. The order was a, b; putting a after b makes
    // it b, a. The flags hold place and size, so the zero coordinates are ignored.
    SetWindowPos(a, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(owner, GW_CHILD), b);

    // Re-parenting keeps the handle and moves the subtree.
    EXPECT_EQ(SetParent(a, b), owner);
    EXPECT_EQ(GetParent(a), b);
    EXPECT_TRUE(IsChild(b, aa));
    // By now aa lies below a, and a below b, so this request would close a loop and has to fail.
    EXPECT_EQ(SetParent(b, aa), nullptr) << "a window cannot go below its own descendant";
}

// An owned window is always above its owner: however the owner moves in the Z order, the
// windows it owns (and theirs) that end up below it go just above it, in their own order.
// A modal dialog left below its owner would take no clicks and the program would look frozen.
TEST_F(WindowData, OwnedWindowsStayAboveTheirOwner) {
    // The values double as indexes into the window array below, so they must stay 0 to 4 in step
    // with it. The special insert positions are negative to keep clear of them.
    enum Who { kOwner, kDialog, kBox, kStranger, kTip };
    struct Case {
        const char* what;
        Who moved;
        int insertAfter; // -1 HWND_TOP, -2 HWND_BOTTOM, else a Who to go below
        // Front to back, the topmost window first.
        std::vector<Who> order;
    };
    const Case cases[] = {
        {"owner raised", kOwner, -1, {kTip, kBox, kDialog, kOwner, kStranger}},
        {"owner put below a stranger", kOwner, kStranger, {kTip, kStranger, kBox, kDialog, kOwner}},
        {"owner sent to the bottom", kOwner, -2, {kTip, kStranger, kBox, kDialog, kOwner}},
        {"dialog raised above its box", kDialog, -1, {kTip, kBox, kDialog, kStranger, kOwner}},
        {"stranger raised over all of them", kStranger, -1, {kTip, kStranger, kBox, kDialog, kOwner}},
    };
    // Each case moves windows about, so each builds its own five from scratch.
    for (const Case& c : cases) {
        HWND w[5];
        w[kOwner] = Make(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400, 300);
        w[kDialog] = Make(WS_POPUP | WS_VISIBLE, 50, 50, 200, 150, w[kOwner]);
        // The box is owned by the dialog, not by the owner, which makes a chain of two links.
        // Moving the owner must therefore carry windows it owns only indirectly.
        w[kBox] = Make(WS_POPUP | WS_VISIBLE, 80, 80, 100, 60, w[kDialog]);
        w[kStranger] = Make(WS_POPUP | WS_VISIBLE, 500, 0, 100, 100);
        // A tip stays in the topmost band, above the windows of its owner.
        w[kTip] = Make(WS_POPUP | WS_VISIBLE, 0, 400, 50, 20, w[kOwner], 0, L"WmTestRec", WS_EX_TOPMOST);
        // Made in that order, each on top: the stranger lies above the owner's windows.
        SetWindowPos(w[kOwner], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        const HWND after = c.insertAfter == -1   ? HWND_TOP
                           : c.insertAfter == -2 ? HWND_BOTTOM
                                                 : w[c.insertAfter];
        // The order before this move is tip, stranger, box, dialog, owner. When the owner is
        // raised it passes the stranger but stays below the topmost tip, and dialog and box follow
        // to just above it: tip, box, dialog, owner, stranger.
        SetWindowPos(w[c.moved], after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        std::vector<Who> order;
        // The desktop's first child is the frontmost window and GW_HWNDNEXT goes towards the back.
        // Windows other than the five are skipped, so they cannot disturb the comparison.
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            for (int i = 0; i < 5; ++i)
                if (h == w[i]) order.push_back(static_cast<Who>(i));
        EXPECT_EQ(order, c.order) << c.what;
        // A click on the dialog reaches the dialog, not the owner it disables.
        if (c.moved == kOwner) {
            // The point (60, 60) lies inside both the owner and the dialog, but outside the box,
            // which starts at (80, 80). The Z order alone decides between the two.
            EXPECT_EQ(WindowFromPoint(POINT{60, 60}), w[kDialog]) << c.what;
        }
        // Destroying the owner takes the windows it owns with it, so the later calls for those
        // only meet dead handles. The stranger has no owner and needs its own call.
        for (HWND h : w)
            DestroyWindow(h);
    }
}

TEST_F(WindowData, CoordinatesThroughFramesAndParents) {
    HWND top = Make(WS_POPUP | WS_BORDER, 100, 50, 300, 200);
    HWND child = Make(WS_CHILD | WS_BORDER | WS_VISIBLE, 10, 20, 100, 80, top, 1);
    RECT r;
    GetWindowRect(child, &r);
    // The child's window lies at (10, 20) of the parent's client area, which starts inside
    // the parent's one-pixel border.
    EXPECT_EQ(r.left, 100 + 1 + 10);
    EXPECT_EQ(r.top, 50 + 1 + 20);
    GetClientRect(child, &r);
    // The border takes one pixel on each side: 100 - 2 = 98 wide and 80 - 2 = 78 high. A client
    // rectangle starts at (0, 0), so right and bottom are its size.
    EXPECT_EQ(r.right, 98);
    EXPECT_EQ(r.bottom, 78);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    // The client origin lies one pixel further in than the window's corner because of the child's
    // own border: (112, 72) on the screen.
    EXPECT_EQ(p.x, 100 + 1 + 10 + 1);
    EXPECT_EQ(p.y, 50 + 1 + 20 + 1);
    ScreenToClient(child, &p);
    EXPECT_EQ(p.x, 0);
    POINT pts[2] = {{0, 0}, {5, 5}};
    // Maps from one client area to the other and returns the shift, with x in the low word and y
    // in the high word. The shift is the child's position plus its border, 10 + 1 and 20 + 1, so
    // (5, 5) becomes (16, 26).
    const int offset = MapWindowPoints(child, top, pts, 2);
    EXPECT_EQ(pts[1].x, 5 + 11);
    EXPECT_EQ(pts[1].y, 5 + 21);
    EXPECT_EQ(LOWORD(offset), 11);
    EXPECT_EQ(HIWORD(offset), 21);

    RECT want{0, 0, 100, 100};
    // Goes from a wanted client area to the window around it. The plain border adds 1 and the
    // client edge 2 on each side, so 0 becomes -3 and 100 becomes 103.
    AdjustWindowRectEx(&want, WS_CHILD | WS_BORDER, FALSE, WS_EX_CLIENTEDGE);
    EXPECT_EQ(want.left, -3);
    EXPECT_EQ(want.right, 103);
}

TEST_F(WindowData, WindowLongsAndExtraBytes) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordingProc;
    // Room for two pointer-sized values. The index is a byte offset, so the second value starts at
    // sizeof(LONG_PTR) and not at 1.
    wc.cbWndExtra = 2 * sizeof(LONG_PTR);
    wc.lpszClassName = L"WmDataExtra";
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND w = Make(WS_POPUP, 0, 0, 10, 10, nullptr, 0, L"WmDataExtra");
    ASSERT_NE(w, nullptr);

    // The previous value is returned, and 0 is also the answer to a failure. Only the last error
    // tells the two apart.
    EXPECT_EQ(SetWindowLongPtrW(w, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(GetWindowLongPtrW(w, GWLP_USERDATA), 1234);
    EXPECT_EQ(SetWindowLongPtrW(w, sizeof(LONG_PTR), 77), 0);
    EXPECT_EQ(GetWindowLongPtrW(w, sizeof(LONG_PTR)), 77);
    // One byte past the extra bytes is refused, not read.
    SetLastError(0);
    // With 8-byte values there are 16 extra bytes. A read at offset 9 would end at 17, so it is
    // refused although it starts inside.
    EXPECT_EQ(GetWindowLongPtrW(w, sizeof(LONG_PTR) + 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    EXPECT_EQ(SetWindowLongPtrW(w, -100, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));

    Recorder::Get().Clear();
    const LONG_PTR old = SetWindowLongPtrW(w, GWL_STYLE, WS_POPUP | WS_BORDER);
    // WS_POPUP is the top bit of 32. The stored style comes back as a signed LONG widened to
    // LONG_PTR, hence negative on 64 bits; without the inner cast the expected value would be
    // positive and differ.
    EXPECT_EQ(old, static_cast<LONG_PTR>(static_cast<LONG>(WS_POPUP)));
    ExpectSequence({{w, WM_STYLECHANGING, static_cast<WPARAM>(GWL_STYLE)}, {w, WM_STYLECHANGED, static_cast<WPARAM>(GWL_STYLE)}},
                   {{w, "w"}}, "style change");
    EXPECT_EQ(GetWindowLongW(w, GWL_STYLE), static_cast<LONG>(WS_POPUP | WS_BORDER));

    // A replaced procedure reaches the old one through CallWindowProcW.
    static WNDPROC previous;
    // Both variables are static because a lambda used as a window procedure cannot capture. They
    // outlive the test, so the counter is set back by hand.
    static int calls;
    calls = 0;
    // The old procedure is known only when this call returns, while the new one is already in
    // place. No message may reach the window in between, since the new procedure forwards through
    // this variable.
    previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == WM_USER + 1) ++calls;
            return CallWindowProcW(previous, h, m, wp, lp);
        })));
    EXPECT_EQ(previous, &RecordingProc);
    Recorder::Get().Clear();
    SendMessageW(w, WM_USER + 1, 0, 0);
    EXPECT_EQ(calls, 1);
    // The recorder belongs to the old procedure, so one record shows that the message was passed
    // on, and just once.
    EXPECT_EQ(Recorder::Get().Of(WM_USER + 1).size(), 1u);
    // The window goes first, because a class that still has windows cannot be unregistered.
    DestroyWindow(w);
    UnregisterClassW(L"WmDataExtra", nullptr);
}

TEST_F(WindowData, TextGoesThroughMessages) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    WCHAR buffer[16];
    EXPECT_EQ(GetWindowTextW(w, buffer, 16), 1);
    EXPECT_STREQ(buffer, L"t") << "the creation text";
    Recorder::Get().Clear();
    ASSERT_TRUE(SetWindowTextW(w, L"钢筋 rebar"));
    ExpectSequence({{w, WM_SETTEXT}}, {{w, "w"}}, "set text");
    // Two Chinese characters, a space and five letters make 8 UTF-16 units; bytes play no part.
    EXPECT_EQ(GetWindowTextLengthW(w), 8);
    // A buffer of 4 holds three characters and the terminator, and the result counts only the
    // characters.
    EXPECT_EQ(GetWindowTextW(w, buffer, 4), 3);
    EXPECT_STREQ(buffer, L"钢筋 ");
    // With a size of 0 there is no room even for the terminator.
    EXPECT_EQ(GetWindowTextW(w, buffer, 0), 0);
    // A procedure answering more than the buffer holds is not believed.
    CurrentHook() = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The hook claims 1000 characters without writing one. The result must be cut to the 15
        // that fit in front of the terminator, or a caller would use it to index past its buffer.
        if (m == WM_GETTEXT) return 1000;
        return std::nullopt;
    };
    buffer[0] = L'x';
    EXPECT_EQ(GetWindowTextW(w, buffer, 16), 15);
    EXPECT_EQ(buffer[15], L'\0');
}

// Kinds 0, 1 and 2 are ICON_SMALL, ICON_BIG and ICON_SMALL2. The handles are made-up numbers, as
// the messages here only store them and give them back.
TEST_F(WindowData, IconsAreKeptByKindAndTheOldOneReturned) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    HICON big = reinterpret_cast<HICON>(static_cast<INT_PTR>(0x1000));
    HICON small = reinterpret_cast<HICON>(static_cast<INT_PTR>(0x2000));
    EXPECT_EQ(SendMessageW(w, WM_GETICON, 2, 0), 0) << "no icon yet";
    EXPECT_EQ(SendMessageW(w, WM_SETICON, 1, reinterpret_cast<LPARAM>(big)), 0);
    EXPECT_EQ(SendMessageW(w, WM_GETICON, 2, 0), reinterpret_cast<LRESULT>(big)) << "the small one falls back on the big";
    // Kind 0 reports just what was set for it, so it stays empty where kind 2 falls back on the
    // big icon.
    EXPECT_EQ(SendMessageW(w, WM_GETICON, 0, 0), 0);
    EXPECT_EQ(SendMessageW(w, WM_SETICON, 0, reinterpret_cast<LPARAM>(small)), 0);
    // Setting the same icon twice shows that the return value is the one held before, now the
    // small one itself.
    EXPECT_EQ(SendMessageW(w, WM_SETICON, 0, reinterpret_cast<LPARAM>(small)), reinterpret_cast<LRESULT>(small));
    EXPECT_EQ(SendMessageW(w, WM_GETICON, 2, 0), reinterpret_cast<LRESULT>(small));
    EXPECT_EQ(SendMessageW(w, WM_GETICON, 1, 0), reinterpret_cast<LRESULT>(big));
    EXPECT_EQ(SendMessageW(w, WM_SETICON, 7, reinterpret_cast<LPARAM>(small)), 0) << "an unknown kind is ignored";
    EXPECT_EQ(SendMessageW(w, WM_GETICON, 7, 0), 0);
}

TEST_F(WindowData, PropertiesByNameOrAtom) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    // Values must be non-null to be told from a missing property, for which GetPropW returns null.
    HANDLE one = reinterpret_cast<HANDLE>(1);
    HANDLE two = reinterpret_cast<HANDLE>(2);
    ASSERT_TRUE(SetPropW(w, L"ControlOfItem", one));
    EXPECT_EQ(GetPropW(w, L"controlofitem"), one);
    const UINT atom = RegisterWindowMessageW(L"ControlOfItem"); // the same atom table
    EXPECT_EQ(GetPropW(w, MAKEINTATOM(atom)), one);
    // Another spelling replaces the value and adds no second entry. That is why the single removal
    // below leaves nothing behind.
    ASSERT_TRUE(SetPropW(w, L"CONTROLOFITEM", two));
    EXPECT_EQ(GetPropW(w, L"ControlOfItem"), two);
    EXPECT_EQ(GetPropW(w, L"Other"), nullptr);
    EXPECT_EQ(RemovePropW(w, L"ControlOfItem"), two);
    EXPECT_EQ(GetPropW(w, L"ControlOfItem"), nullptr);
    EXPECT_FALSE(SetPropW(w, nullptr, one));
}

TEST_F(WindowData, RegisteredMessages) {
    const UINT a = RegisterWindowMessageW(L"DocumentA_Ivoke");
    const UINT b = RegisterWindowMessageW(L"DocumentA_Ivoke2");
    // Registered messages share the range of string atoms, 0xC000 to 0xFFFF, which keeps them
    // clear of WM_USER and WM_APP numbers.
    EXPECT_GE(a, 0xC000u);
    EXPECT_LE(a, 0xFFFFu);
    EXPECT_NE(a, b);
    EXPECT_EQ(RegisterWindowMessageW(L"documenta_ivoke"), a);
    EXPECT_EQ(RegisterWindowMessageW(L"DOCUMENTA_IVOKE2"), b);
    // The number has to be the same on any thread, or windows on different threads could not use
    // it to talk to each other.
    std::thread other([&] { EXPECT_EQ(RegisterWindowMessageW(L"DocumentA_Ivoke"), a); });
    other.join();

    // 255 characters is the longest name accepted, so the two strings sit on either side of the
    // limit.
    const std::wstring longest(255, L'x');
    const std::wstring tooLong(256, L'x');
    EXPECT_NE(RegisterWindowMessageW(longest.c_str()), 0u);
    SetLastError(0);
    EXPECT_EQ(RegisterWindowMessageW(tooLong.c_str()), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(RegisterWindowMessageW(L""), 0u);
    EXPECT_EQ(RegisterWindowMessageW(nullptr), 0u);
}

} // namespace
