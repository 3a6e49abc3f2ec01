// The clipboard floor over the X11 driver, through the public calls only: a copy made on one
// GUI thread (its own X connection) is pasted on another and served to other programs
// (CF_TEXT in code page 936 as UTF-8, a registered format under its name); another program's
// text and registered data arrive through GetClipboardData; losing the clipboard to another
// program, or the end of the copying thread, lets the next paste read the display. Formats
// whose rendering the owner delayed are rendered when this program or another one asks, and
// another program's formats are listed with the text forms made from its text.
#include <poll.h>

#include <atomic>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "platform/drivers/x11/tests/x11_fixture.h"
#include "platform/user/clipboard_driver.h"
#include "platform/user/tests/delaying_owner.h"

using namespace x11test;
using cliptest::DelayingOwner;
using cliptest::Notice;
using namespace std::string_literals;

namespace {

const char kEntityName[] = "QUARNEL.EntityData";

std::vector<BYTE> Ansi(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::vector<BYTE> out(static_cast<std::size_t>(n));
    WideCharToMultiByte(CP_ACP, 0, text, -1, reinterpret_cast<char*>(out.data()), n, nullptr, nullptr);
    return out; // NUL included
}

HGLOBAL Block(const std::vector<BYTE>& bytes) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
    std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
    GlobalUnlock(h);
    return h;
}

std::vector<BYTE> Bytes(HANDLE h) {
    if (!h) return {};
    const auto* p = static_cast<const BYTE*>(GlobalLock(h));
    std::vector<BYTE> out(p, p + GlobalSize(h));
    GlobalUnlock(h);
    return out;
}

std::vector<BYTE> EntityBlock() {
    std::vector<BYTE> block(300);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<BYTE>((i * 13) % 256); // zeros included
    return block;
}

// What the calling thread pastes: the blocks of the formats asked for (empty: none).
std::map<UINT, std::vector<BYTE>> Paste(std::initializer_list<UINT> formats) {
    std::map<UINT, std::vector<BYTE>> out;
    if (!OpenClipboard(nullptr)) return out;
    for (UINT f : formats)
        out[f] = Bytes(GetClipboardData(f));
    CloseClipboard();
    return out;
}

// A GUI thread of this program that copies through the public calls and then runs its
// message loop, which serves the copy to other programs.
class CopyingThread {
public:
    explicit CopyingThread(std::map<UINT, std::vector<BYTE>> content) {
        thread_ = std::thread([this, content] {
            HWND w = CreateWindowExW(0, L"X11TestRec", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                     nullptr);
            if (OpenClipboard(w)) {
                EmptyClipboard();
                for (const auto& [format, bytes] : content)
                    SetClipboardData(format, Block(bytes));
                CloseClipboard();
            }
            ready_ = true;
            const ULONGLONG end = GetTickCount64() + 6 * kWait;
            while (!stop_ && GetTickCount64() < end) {
                Dispatch();
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            }
            DestroyWindow(w);
        });
        const ULONGLONG end = GetTickCount64() + kWait;
        while (!ready_ && GetTickCount64() < end)
            Sleep(2);
    }
    ~CopyingThread() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

Atom A(Display* d, const char* name) {
    return XInternAtom(d, name, False);
}

// Another program asking for the clipboard as `target`; nullopt when refused or unanswered.
std::optional<std::string> Request(Display* d, const char* target) {
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = A(d, "FLOOR_TEST_RESULT");
    XConvertSelection(d, A(d, "CLIPBOARD"), A(d, target), property, w, CurrentTime);
    XFlush(d);
    std::optional<std::string> result;
    const ULONGLONG end = GetTickCount64() + kWait;
    XEvent e;
    bool answered = false;
    while (!(answered = XCheckTypedWindowEvent(d, w, SelectionNotify, &e)) && GetTickCount64() < end) {
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, 10);
    }
    if (answered && e.xselection.property != 0) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, w, property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success &&
            data && format == 8)
            result = std::string(reinterpret_cast<const char*>(data), count);
        if (data) XFree(data);
    }
    XDestroyWindow(d, w);
    return result;
}

// Another program that owns the clipboard and answers the targets it holds.
using Targets = std::map<std::string, std::string>; // target name -> bytes

class OtherProgram {
public:
    explicit OtherProgram(Targets targets) : targets_(std::move(targets)) {
        thread_ = std::thread([this] {
            Display* d = XOpenDisplay(nullptr);
            if (!d) {
                ready_ = true;
                return;
            }
            const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
            XSetSelectionOwner(d, A(d, "CLIPBOARD"), w, CurrentTime);
            XSync(d, False);
            ready_ = true;
            const ULONGLONG end = GetTickCount64() + 6 * kWait;
            while (!stop_ && GetTickCount64() < end) {
                while (XPending(d)) {
                    XEvent e;
                    XNextEvent(d, &e);
                    if (e.type != SelectionRequest) continue;
                    const XSelectionRequestEvent& r = e.xselectionrequest;
                    XEvent n{};
                    n.xselection.type = SelectionNotify;
                    n.xselection.requestor = r.requestor;
                    n.xselection.selection = r.selection;
                    n.xselection.target = r.target;
                    n.xselection.time = r.time;
                    char* name = XGetAtomName(d, r.target);
                    const std::string asked = name ? name : "";
                    if (name) XFree(name);
                    auto it = targets_.find(asked);
                    if (asked == "TARGETS") { // the names it holds, in their order
                        std::vector<long> atoms;
                        for (const auto& target : targets_)
                            atoms.push_back(static_cast<long>(A(d, target.first.c_str())));
                        XChangeProperty(d, r.requestor, r.property, XA_ATOM, 32, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(atoms.data()),
                                        static_cast<int>(atoms.size()));
                        n.xselection.property = r.property;
                    } else if (it != targets_.end()) {
                        XChangeProperty(d, r.requestor, r.property, r.target, 8, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(it->second.data()),
                                        static_cast<int>(it->second.size()));
                        n.xselection.property = r.property;
                    }
                    XSendEvent(d, r.requestor, False, NoEventMask, &n);
                    XFlush(d);
                }
                pollfd p{ConnectionNumber(d), POLLIN, 0};
                poll(&p, 1, 5);
            }
            XCloseDisplay(d);
        });
        const ULONGLONG end = GetTickCount64() + kWait;
        while (!ready_ && GetTickCount64() < end)
            Sleep(2);
    }
    ~OtherProgram() {
        stop_ = true;
        thread_.join();
    }

private:
    Targets targets_;
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::vector<BYTE> Wide(const std::wstring& text) {
    std::vector<BYTE> out((text.size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(out.data(), text.data(), text.size() * sizeof(wchar_t));
    return out;
}

// A GUI thread of this program whose window empties the clipboard and places formats that
// it renders only when asked (content: what it renders; renderAll: what it renders when it
// is destroyed). Its message loop serves the display until the thread is stopped.
class DelayingThread {
public:
    DelayingThread(std::map<UINT, std::vector<BYTE>> content, std::vector<UINT> delayed,
                   std::set<UINT> renderAll)
        : owner_(std::move(content)) {
        thread_ = std::thread([this, delayed, renderAll] {
            owner_.OnRenderAll(renderAll, true);
            placed_ = owner_.Create() != nullptr && owner_.Place(delayed);
            ready_ = true;
            const ULONGLONG end = GetTickCount64() + 6 * kWait;
            while (!stop_ && GetTickCount64() < end) {
                Dispatch();
                if (destroy_ && IsWindow(owner_.Window())) {
                    DestroyWindow(owner_.Window());
                    destroyed_ = true;
                }
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            }
            if (IsWindow(owner_.Window())) DestroyWindow(owner_.Window());
        });
        const ULONGLONG end = GetTickCount64() + kWait;
        while (!ready_ && GetTickCount64() < end)
            Sleep(2);
    }
    ~DelayingThread() {
        stop_ = true;
        thread_.join();
    }
    bool Placed() const { return placed_; }
    // The thread destroys the owner window and goes on serving the display.
    bool DestroyOwner() {
        destroy_ = true;
        const ULONGLONG end = GetTickCount64() + kWait;
        while (!destroyed_ && GetTickCount64() < end)
            Sleep(2);
        return destroyed_;
    }
    std::vector<Notice> Notices() const { return owner_.Notices(); }

private:
    DelayingOwner owner_;
    std::atomic<bool> ready_{false}, placed_{false}, stop_{false}, destroy_{false}, destroyed_{false};
    std::thread thread_;
};

struct ClipboardFloor : X11Test {
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped()) return;
        // Other tests of this program hand the driver a clipboard source of their own.
        PlatformLinkClipboardToDriver();
        entity = RegisterClipboardFormatW(L"QUARNEL.EntityData");
    }
    UINT entity = 0;
};

TEST_F(ClipboardFloor, ACopyIsPastedOnAnotherThreadAndServedToOtherPrograms) {
    const std::vector<BYTE> text = Ansi(L"钢筋 HRB400");
    CopyingThread copier({{CF_TEXT, text}, {entity, EntityBlock()}});
    auto pasted = Paste({CF_TEXT, entity});
    EXPECT_EQ(pasted[CF_TEXT], text);
    EXPECT_EQ(pasted[entity], EntityBlock());
    EXPECT_TRUE(IsClipboardFormatAvailable(entity));

    // Other programs read the code page 936 text as UTF-8 and the registered format by name.
    EXPECT_EQ(Request(display, "UTF8_STRING"), std::optional<std::string>("钢筋 HRB400"));
    const std::vector<BYTE> block = EntityBlock();
    EXPECT_EQ(Request(display, kEntityName),
              std::optional<std::string>(std::string(block.begin(), block.end())));
}

TEST_F(ClipboardFloor, AnotherProgramsDataIsPastedThroughThePublicCalls) {
    const std::string record = "\x01\x00rec\x00\xff"s;
    OtherProgram other(Targets{{"UTF8_STRING", "外部文本 abc"}, {kEntityName, record}});
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(entity));
    EXPECT_FALSE(IsClipboardFormatAvailable(RegisterClipboardFormatW(L"HTML Format")));
    auto pasted = Paste({CF_TEXT, CF_UNICODETEXT, entity});
    EXPECT_EQ(pasted[CF_TEXT], Ansi(L"外部文本 abc"));
    std::wstring wide(L"外部文本 abc");
    std::vector<BYTE> wideBlock((wide.size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(wideBlock.data(), wide.data(), wide.size() * sizeof(wchar_t));
    EXPECT_EQ(pasted[CF_UNICODETEXT], wideBlock);
    EXPECT_EQ(pasted[entity], std::vector<BYTE>(record.begin(), record.end()));
}

TEST_F(ClipboardFloor, EveryOpeningReadsWhatTheDisplayHoldsThen) {
    HANDLE first = nullptr;
    {
        OtherProgram one(Targets{{"UTF8_STRING", "one"}});
        ASSERT_TRUE(OpenClipboard(nullptr));
        first = GetClipboardData(CF_TEXT);
        EXPECT_EQ(GetClipboardData(CF_TEXT), first); // read once while open
        EXPECT_EQ(Bytes(first), Ansi(L"one"));
        EXPECT_EQ(GlobalFree(first), first); // the clipboard's block, not the caller's
        CloseClipboard();
        EXPECT_EQ(GlobalSize(first), 0u); // freed with the closing
    }
    OtherProgram two(Targets{{"UTF8_STRING", "two"}});
    EXPECT_EQ(Paste({CF_TEXT})[CF_TEXT], Ansi(L"two"));
}

TEST_F(ClipboardFloor, LosingTheClipboardLetsThePasteReadTheOtherProgram) {
    CopyingThread copier({{CF_TEXT, Ansi(L"ours")}});
    EXPECT_EQ(Paste({CF_TEXT})[CF_TEXT], Ansi(L"ours"));
    OtherProgram other(Targets{{"UTF8_STRING", "theirs"}});
    // The copying thread learns of it in its message loop and empties our copy.
    EXPECT_TRUE(PumpUntil([] { return Paste({CF_TEXT})[CF_TEXT] == Ansi(L"theirs"); }));
}

TEST_F(ClipboardFloor, TheCopyGoesWithTheThreadThatServedIt) {
    {
        CopyingThread copier({{CF_TEXT, Ansi(L"short-lived")}});
        EXPECT_EQ(Paste({CF_TEXT})[CF_TEXT], Ansi(L"short-lived"));
    }
    // Nobody serves it any more: the display's clipboard is empty, and so is ours.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    OtherProgram other(Targets{{"UTF8_STRING", "later"}});
    EXPECT_EQ(Paste({CF_TEXT})[CF_TEXT], Ansi(L"later"));
}

TEST_F(ClipboardFloor, DelayedFormatsAreRenderedForThisProgramAndForOthers) {
    const std::vector<BYTE> record = EntityBlock();
    DelayingThread owner({{CF_UNICODETEXT, Wide(L"钢筋 HRB400")}, {entity, record}}, {CF_UNICODETEXT, entity},
                         {});
    ASSERT_TRUE(owner.Placed());
    // This program's other thread: WM_RENDERFORMAT crosses to the owner's thread.
    EXPECT_EQ(Paste({entity})[entity], record);
    // Another program: the owner's loop serves the request and renders the text for it.
    EXPECT_EQ(Request(display, "UTF8_STRING"), std::optional<std::string>("钢筋 HRB400"));
    EXPECT_EQ(Request(display, kEntityName),
              std::optional<std::string>(std::string(record.begin(), record.end())));
    EXPECT_EQ(Paste({CF_TEXT})[CF_TEXT], Ansi(L"钢筋 HRB400"));
    EXPECT_EQ(owner.Notices(),
              (std::vector<Notice>{{WM_RENDERFORMAT, entity}, {WM_RENDERFORMAT, CF_UNICODETEXT}}));
}

TEST_F(ClipboardFloor, ADestroyedOwnersThreadServesWhatItRenderedLast) {
    DelayingThread owner({{CF_UNICODETEXT, Wide(L"梁")}, {entity, EntityBlock()}}, {CF_UNICODETEXT, entity},
                         {CF_UNICODETEXT});
    ASSERT_TRUE(owner.Placed());
    ASSERT_TRUE(owner.DestroyOwner());
    EXPECT_EQ(owner.Notices(), (std::vector<Notice>{{WM_RENDERALLFORMATS, 0}, {WM_DESTROY, 0}}));
    EXPECT_EQ(Request(display, "UTF8_STRING"), std::optional<std::string>("梁"));
    EXPECT_EQ(Request(display, kEntityName), std::nullopt); // left unrendered: gone
    EXPECT_FALSE(IsClipboardFormatAvailable(entity));
    EXPECT_EQ(GetClipboardOwner(), nullptr);
}

TEST_F(ClipboardFloor, AnotherProgramsFormatsAreListedWithTheTextMadeFromItsText) {
    const std::string record = "\x01\x00rec"s;
    OtherProgram other(
        Targets{{"UTF8_STRING", "外部文本"}, {kEntityName, record}, {"application/x-unknown", "?"}});
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::vector<UINT> listed;
    for (UINT f = EnumClipboardFormats(0); f != 0 && listed.size() < 16; f = EnumClipboardFormats(f))
        listed.push_back(f);
    // In the other program's order; names this program never registered are no formats.
    EXPECT_EQ(listed, (std::vector<UINT>{entity, CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT}));
    EXPECT_EQ(Bytes(GetClipboardData(CF_OEMTEXT)), Ansi(L"外部文本"));
    EXPECT_EQ(Bytes(GetClipboardData(CF_UNICODETEXT)), Wide(L"外部文本"));
    CloseClipboard();
}

TEST_F(ClipboardFloor, TheOwnerHearsWhenAnotherProgramTakesTheClipboard) {
    DelayingThread owner({}, {entity}, {});
    ASSERT_TRUE(owner.Placed());
    OtherProgram other(Targets{{"UTF8_STRING", "theirs"}});
    EXPECT_TRUE(PumpUntil([&] { return owner.Notices() == std::vector<Notice>{{WM_DESTROYCLIPBOARD, 0}}; }));
    EXPECT_EQ(GetClipboardOwner(), nullptr);
}

} // namespace
