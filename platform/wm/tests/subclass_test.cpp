// Subclass chains: several ids on one window, removal and addition from inside a subclass,
// reference data, giving the window its own procedure back, and the reflection of child
// notifications (WM_COMMAND, WM_NOTIFY) that a parent's subclass hands to the child's
// control object.
#include "platform/wm/tests/msg_recorder.h"
#include "platform/wm/tests/ui_thread.h"

namespace {

using namespace wmtest;

using Subclass = WmTest;

constexpr UINT kProbe = WM_USER + 50;

std::vector<std::pair<UINT_PTR, DWORD_PTR>> visits; // (id, refData) in call order

// What a subclass does with kProbe besides noting its visit (set per test).
std::function<void(HWND, UINT_PTR)> onProbe;

LRESULT CALLBACK NoteProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR ref) {
    if (m == kProbe) {
        visits.emplace_back(id, ref);
        if (onProbe) onProbe(hwnd, id);
    }
    return DefSubclassProc(hwnd, m, wp, lp);
}

LRESULT CALLBACK OtherNoteProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR ref) {
    if (m == kProbe) visits.emplace_back(100 + id, ref);
    return DefSubclassProc(hwnd, m, wp, lp);
}

std::vector<UINT_PTR> Probe(HWND w) {
    visits.clear();
    Recorder::Get().Clear();
    SendMessageW(w, kProbe, 0, 0);
    std::vector<UINT_PTR> ids;
    for (const auto& v : visits)
        ids.push_back(v.first);
    // The window's own procedure runs last, once.
    EXPECT_EQ(Recorder::Get().Of(kProbe).size(), 1u);
    return ids;
}

TEST_F(Subclass, SeveralIdsRunNewestFirst) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    onProbe = nullptr;
    ASSERT_TRUE(SetWindowSubclass(w, NoteProc, 1, 11));
    ASSERT_TRUE(SetWindowSubclass(w, NoteProc, 2, 22));
    ASSERT_TRUE(SetWindowSubclass(w, OtherNoteProc, 1, 33));
    EXPECT_EQ(Probe(w), (std::vector<UINT_PTR>{101, 2, 1}));
    // Setting an installed pair again changes its data, not its place.
    ASSERT_TRUE(SetWindowSubclass(w, NoteProc, 2, 99));
    DWORD_PTR ref = 0;
    ASSERT_TRUE(GetWindowSubclass(w, NoteProc, 2, &ref));
    EXPECT_EQ(ref, 99u);
    EXPECT_EQ(Probe(w), (std::vector<UINT_PTR>{101, 2, 1}));
    EXPECT_FALSE(GetWindowSubclass(w, NoteProc, 3, &ref));
    EXPECT_TRUE(RemoveWindowSubclass(w, NoteProc, 2));
    EXPECT_FALSE(RemoveWindowSubclass(w, NoteProc, 2));
    EXPECT_EQ(Probe(w), (std::vector<UINT_PTR>{101, 1}));
}

TEST_F(Subclass, RemovingAndAddingFromInsideTheChain) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    SetWindowSubclass(w, NoteProc, 1, 0);
    SetWindowSubclass(w, NoteProc, 2, 0);
    SetWindowSubclass(w, NoteProc, 3, 0);
    // 3 removes itself and 1 before passing the message on; 2 adds 4.
    onProbe = [](HWND h, UINT_PTR id) {
        if (id == 3) {
            RemoveWindowSubclass(h, NoteProc, 3);
            RemoveWindowSubclass(h, NoteProc, 1);
        }
        if (id == 2) SetWindowSubclass(h, NoteProc, 4, 0);
    };
    EXPECT_EQ(Probe(w), (std::vector<UINT_PTR>{3, 2}));
    onProbe = nullptr;
    EXPECT_EQ(Probe(w), (std::vector<UINT_PTR>{4, 2}));
}

TEST_F(Subclass, TheLastRemovalGivesTheWindowItsProcedureBack) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    const LONG_PTR own = GetWindowLongPtrW(w, GWLP_WNDPROC);
    SetWindowSubclass(w, NoteProc, 1, 0);
    EXPECT_NE(GetWindowLongPtrW(w, GWLP_WNDPROC), own);
    // Removed from inside its own call: the procedure comes back once the call is over.
    onProbe = [](HWND h, UINT_PTR id) { RemoveWindowSubclass(h, NoteProc, id); };
    EXPECT_EQ(Probe(w), (std::vector<UINT_PTR>{1}));
    onProbe = nullptr;
    EXPECT_EQ(GetWindowLongPtrW(w, GWLP_WNDPROC), own);
    EXPECT_EQ(Probe(w), (std::vector<UINT_PTR>{}));
    EXPECT_EQ(DefSubclassProc(w, kProbe, 0, 0), 0) << "outside a subclass call";
}

TEST_F(Subclass, NcDestroyPassesEverySubclassThenTheyAreGone) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    static std::vector<UINT_PTR> sawNcDestroy;
    sawNcDestroy.clear();
    auto proc = [](HWND h, UINT m, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR) -> LRESULT {
        if (m == WM_NCDESTROY) sawNcDestroy.push_back(id);
        return DefSubclassProc(h, m, wp, lp);
    };
    SetWindowSubclass(w, proc, 1, 0);
    SetWindowSubclass(w, proc, 2, 0);
    DestroyWindow(w);
    EXPECT_EQ(sawNcDestroy, (std::vector<UINT_PTR>{2, 1}));
    EXPECT_FALSE(GetWindowSubclass(w, proc, 1, nullptr));
}

TEST_F(Subclass, OnlyOnTheWindowsOwnThread) {
    UiThread other;
    SetLastError(0);
    EXPECT_FALSE(SetWindowSubclass(other.Window(), NoteProc, 1, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_WINDOW_OF_OTHER_THREAD));
}

// ---- reflection: a control object attached to each window through one shared subclass ----

struct Control {
    HWND hwnd = nullptr;
    std::vector<std::pair<int, int>> commands; // (id, code)
    bool handleNotify = false;
    std::vector<UINT> notifies;
    std::vector<UINT> reachedProc; // messages that reached the control's own WndProc
};

LRESULT CALLBACK ControlSubclassProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    auto* self = reinterpret_cast<Control*>(ref);
    auto attached = [](HWND child) -> Control* {
        DWORD_PTR data = 0;
        return GetWindowSubclass(child, ControlSubclassProc, 0, &data) ? reinterpret_cast<Control*>(data) : nullptr;
    };
    if (m == WM_COMMAND && lp) {
        if (Control* c = attached(reinterpret_cast<HWND>(lp)))
            c->commands.emplace_back(LOWORD(wp), HIWORD(wp));
    }
    if (m == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lp);
        if (Control* c = attached(header->hwndFrom)) {
            c->notifies.push_back(header->code);
            if (c->handleNotify) return 1; // handled: the parent's procedure never sees it
        }
    }
    self->reachedProc.push_back(m);
    return DefSubclassProc(hwnd, m, wp, lp);
}

TEST_F(Subclass, ChildNotificationsAreReflectedToTheChildsControl) {
    HWND form = Make(WS_POPUP, 0, 0, 200, 200);
    HWND button = Make(WS_CHILD, 0, 0, 50, 20, form, 1);
    HWND plain = Make(WS_CHILD, 60, 0, 50, 20, form, 2); // no control attached
    Control formControl;
    formControl.hwnd = form;
    Control buttonControl;
    buttonControl.hwnd = button;
    ASSERT_TRUE(SetWindowSubclass(form, ControlSubclassProc, 0, reinterpret_cast<DWORD_PTR>(&formControl)));
    ASSERT_TRUE(SetWindowSubclass(button, ControlSubclassProc, 0, reinterpret_cast<DWORD_PTR>(&buttonControl)));

    // The child tells its parent, as a standard control does.
    Recorder::Get().Clear();
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), 0x400),
                 reinterpret_cast<LPARAM>(button));
    ASSERT_EQ(buttonControl.commands.size(), 1u);
    EXPECT_EQ(buttonControl.commands[0], std::make_pair(1, 0x400));
    EXPECT_EQ(Recorder::Get().Of(WM_COMMAND).size(), 1u) << "and the parent's own procedure still gets it";

    SendMessageW(form, WM_COMMAND, MAKEWPARAM(2, 0), reinterpret_cast<LPARAM>(plain));
    EXPECT_EQ(Recorder::Get().Of(WM_COMMAND).size(), 2u) << "a child without control goes to the parent only";

    NMHDR header{button, 1, 0xFFFFFFF0u};
    for (bool handled : {false, true}) {
        buttonControl.handleNotify = handled;
        Recorder::Get().Clear();
        const LRESULT r = SendMessageW(form, WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&header));
        EXPECT_EQ(Recorder::Get().Of(WM_NOTIFY).size(), handled ? 0u : 1u);
        EXPECT_EQ(r, handled ? 1 : 0);
    }
    EXPECT_EQ(buttonControl.notifies.size(), 2u);
    RemoveWindowSubclass(button, ControlSubclassProc, 0);
    RemoveWindowSubclass(form, ControlSubclassProc, 0);
}

} // namespace
