// The clipboard through the X selection: text between two connections of this program (with
// the code page 936 conversion of CF_TEXT), registered formats under their own names (large
// ones in chunks), "HTML Format" as text/html, another program's text, losing the
// clipboard, and owners that do not answer. The in-process clipboard is played by a small
// source of the test's own, handed to the driver as the clipboard floor hands its own.
#include <poll.h>

#include <atomic>
#include <cstring>
#include <map>
#include <thread>

#include "platform/drivers/x11/tests/x11_fixture.h"

using namespace x11test;

namespace {

// These numbers lie in 0xC000 to 0xFFFF, the range Windows keeps for registered formats, so they
// cannot collide with CF_TEXT or CF_UNICODETEXT. They are fixed here because FormatName and
// FormatOf below stand in for the registration.
constexpr UINT kEntityData = 0xC001;
constexpr UINT kHtml = 0xC002;

// The test thread fills the board while an owner thread's message loop may be serving from it, so
// data is touched only under lock. The count of losses is atomic and needs no lock.
struct Board {
    std::mutex lock;
    std::map<UINT, std::vector<BYTE>> data;
    std::atomic<int> lost{0};
};

// The functions handed to the driver carry no state, so they reach the board through this one
// instance. It outlives each test, which is why SetUp has to clear it.
Board& B() {
    static Board board;
    return board;
}

// Returns a copy, so the lock is not held while the caller works through the list. The map's order
// makes it ascending: CF_TEXT (1), CF_UNICODETEXT (13), then the registered formats.
std::vector<UINT> Formats() {
    std::lock_guard guard(B().lock);
    std::vector<UINT> out;
    for (auto& [format, bytes] : B().data)
        out.push_back(format);
    return out;
}

// Copies the block under the lock. For a format that is not on the board the result is false and
// *bytes stays as it was.
bool Data(UINT format, std::vector<BYTE>* bytes) {
    std::lock_guard guard(B().lock);
    auto it = B().data.find(format);
    if (it == B().data.end()) return false;
    *bytes = it->second;
    return true;
}

// Predefined formats such as CF_TEXT have no registered name and give the empty string.
std::wstring FormatName(UINT format) {
    if (format == kEntityData) return L"QUARNEL.EntityData";
    if (format == kHtml) return L"HTML Format";
    return {};
}

// Compares without regard to case, as Windows does for registered format names. An unknown name
// gives 0, which is no valid format.
UINT FormatOf(const std::wstring& name) {
    if (lstrcmpiW(name.c_str(), L"QUARNEL.EntityData") == 0) return kEntityData;
    if (lstrcmpiW(name.c_str(), L"HTML Format") == 0) return kHtml;
    return 0;
}

// Counts instead of setting a flag, so that a test can tell one loss from two.
void Lost() {
    ++B().lost;
}

// Only changes the board and tells the driver nothing. The tests therefore put their data first
// and start an OwnerThread afterwards.
void Put(UINT format, std::vector<BYTE> bytes) {
    std::lock_guard guard(B().lock);
    B().data[format] = std::move(bytes);
}

// The first call only measures. The length -1 makes both calls include the terminator: the text 钢筋
// HRB400 takes 2 + 2 + 7 + 1 = 12 bytes in code page 936.
std::vector<BYTE> ClipboardAnsi(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::vector<BYTE> out(static_cast<std::size_t>(n));
    WideCharToMultiByte(CP_ACP, 0, text, -1, reinterpret_cast<char*>(out.data()), n, nullptr, nullptr);
    return out; // NUL included
}

// The vector is zero-filled and one character longer than the text, so the part that memcpy leaves
// alone is the terminator.
std::vector<BYTE> ClipboardWide(const std::wstring& text) {
    std::vector<BYTE> out((text.size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(out.data(), text.data(), text.size() * sizeof(wchar_t));
    return out;
}

// Adds no terminator, unlike the two helpers above; the block is exactly as long as the string.
std::vector<BYTE> ClipboardBytes(const std::string& s) {
    return std::vector<BYTE>(s.begin(), s.end());
}

// A thread of this program that empties the clipboard (takes the selection) and then runs
// its message loop, which serves the selection.
class OwnerThread {
public:
    // Returns once the thread has announced the clipboard, so a fetch right after construction
    // finds an owner. The wait is bounded: if it runs out, construction still completes and the
    // test's own checks fail.
    OwnerThread() {
        thread_ = std::thread([this] {
            HWND w = CreateWindowExW(0, L"X11TestRec", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                     nullptr);
            // Must come before ready_ is set, or the test could ask before this thread has taken
            // the selection. No data is passed here; it stays on the board.
            PlatformX11ClipboardAcquired(w);
            ready_ = true;
            // Ends the loop even if stop_ is never set. A test has to be done with this owner
            // within that time, because nothing is served afterwards.
            const ULONGLONG end = GetTickCount64() + 6 * kWait;
            while (!stop_ && GetTickCount64() < end) {
                Dispatch();
                // The 5 ms limit lets the loop notice stop_ when no message arrives.
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            }
            DestroyWindow(w);
        });
        const ULONGLONG end = GetTickCount64() + kWait;
        while (!ready_ && GetTickCount64() < end)
            Sleep(2);
    }
    // The join has to happen here: destroying a joinable std::thread terminates the program, and
    // the thread uses the flags of this object until it ends.
    ~OwnerThread() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

Atom ClipboardA(Display* d, const char* name) {
    return XInternAtom(d, name, False);
}

// Waits (bounded) for an event of `window` of the given type on a plain Xlib connection.
bool WaitEvent(Display* d, Window window, int type, XEvent* out) {
    const ULONGLONG end = GetTickCount64() + kWait;
    for (;;) {
        // Takes only the matching event and leaves others queued. Checking before looking at the
        // clock means an answer that has already arrived counts even when the time is up.
        if (XCheckTypedWindowEvent(d, window, type, out)) return true;
        if (GetTickCount64() >= end) return false;
        // Sleeps until the socket has data instead of spinning. The 10 ms limit keeps the deadline
        // effective when the owner stays silent.
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, 10);
    }
}

// Asks the clipboard's owner for `target` as another program would; false when refused.
bool ClipboardRequest(Display* d, const char* target, Atom* type, std::vector<unsigned char>* bytes) {
    // Each request has a window of its own, so a late answer to an earlier request cannot be taken
    // for this one.
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = ClipboardA(d, "TEST_RESULT");
    XConvertSelection(d, ClipboardA(d, "CLIPBOARD"), ClipboardA(d, target), property, w, CurrentTime);
    XFlush(d);
    XEvent e;
    // A SelectionNotify whose property is None (0) is the owner's refusal; no event at all within
    // the wait counts as a failure too.
    bool ok = WaitEvent(d, w, SelectionNotify, &e) && e.xselection.property != 0;
    if (ok) {
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // The length is in 32-bit units, so up to 4 MiB are read, and True deletes the property
        // once it is read completely. Chunked transfers are not followed here, so callers ask for
        // small blocks only.
        ok = XGetWindowProperty(d, w, property, 0, 1 << 20, True, AnyPropertyType, type, &format, &count,
                                &after, &data) == Success &&
             data;
        // Xlib hands out format 32 items as an array of long, whatever the size of long is. Each
        // is stored as a whole Atom, so with 8-byte longs five targets become 40 bytes, which
        // ClipboardTargets takes apart in the same steps.
        if (ok && format == 32) {
            const auto* longs = reinterpret_cast<const long*>(data);
            bytes->clear();
            for (unsigned long i = 0; i < count; ++i) {
                const auto atom = static_cast<Atom>(longs[i]);
                bytes->insert(bytes->end(), reinterpret_cast<const unsigned char*>(&atom),
                              reinterpret_cast<const unsigned char*>(&atom) + sizeof atom);
            }
        } else if (ok) {
            // For byte data the count is the length, so zeros inside a block survive.
            bytes->assign(data, data + count);
        }
        if (data) XFree(data);
    }
    XDestroyWindow(d, w);
    return ok;
}

// A refused request gives an empty list, so a test that looks for a target in it fails at that
// check.
std::vector<std::string> ClipboardTargets(Display* d) {
    Atom type = 0;
    std::vector<unsigned char> bytes;
    std::vector<std::string> names;
    if (!ClipboardRequest(d, "TARGETS", &type, &bytes)) return names;
    for (std::size_t i = 0; i + sizeof(Atom) <= bytes.size(); i += sizeof(Atom)) {
        Atom atom;
        std::memcpy(&atom, bytes.data() + i, sizeof atom);
        char* name = XGetAtomName(d, atom);
        names.emplace_back(name ? name : "");
        if (name) XFree(name);
    }
    return names;
}

// Another program owning the clipboard with UTF-8 text; a silent one answers nothing.
class ExternalOwner {
public:
    // The thread opens its own connection, so the server sees a separate client and no other
    // thread uses that Display. Only UTF8_STRING is answered with data; other targets, TARGETS
    // included, are refused.
    ExternalOwner(std::string text, bool silent) : text_(std::move(text)), silent_(silent) {
        thread_ = std::thread([this] {
            Display* d = XOpenDisplay(nullptr);
            if (!d) {
                // Also set when there is no display, so that the constructor does not sit out its
                // whole wait.
                ready_ = true;
                return;
            }
            const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
            XSetSelectionOwner(d, ClipboardA(d, "CLIPBOARD"), w, CurrentTime);
            // Waits for the server to process the ownership change. A mere flush would let ready_
            // be seen while the selection still has its former owner.
            XSync(d, False);
            ready_ = true;
            const ULONGLONG end = GetTickCount64() + 6 * kWait;
            while (!stop_ && GetTickCount64() < end) {
                while (XPending(d)) {
                    XEvent e;
                    XNextEvent(d, &e);
                    // The request is dropped without even a refusal, so the asker can only run
                    // into its own time limit.
                    if (e.type != SelectionRequest || silent_) continue;
                    const XSelectionRequestEvent& r = e.xselectionrequest;
                    // Zeroed, so the property is None and the reply is a refusal unless the branch
                    // below fills it in.
                    XEvent n{};
                    n.xselection.type = SelectionNotify;
                    n.xselection.requestor = r.requestor;
                    n.xselection.selection = r.selection;
                    n.xselection.target = r.target;
                    n.xselection.time = r.time;
                    if (r.target == ClipboardA(d, "UTF8_STRING")) {
                        // The data must be in place before the event is sent, because the
                        // requestor reads the property as soon as it is notified.
                        XChangeProperty(d, r.requestor, r.property, r.target, 8, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(text_.data()),
                                        static_cast<int>(text_.size()));
                        n.xselection.property = r.property;
                    }
                    XSendEvent(d, r.requestor, False, NoEventMask, &n);
                    XFlush(d);
                }
                pollfd p{ConnectionNumber(d), POLLIN, 0};
                poll(&p, 1, 5);
            }
            // Closing the connection destroys the window, and the server then leaves the selection
            // without an owner.
            XCloseDisplay(d);
        });
        const ULONGLONG end = GetTickCount64() + kWait;
        while (!ready_ && GetTickCount64() < end)
            Sleep(2);
    }
    ~ExternalOwner() {
        stop_ = true;
        thread_.join();
    }

private:
    // Text and silence are set before the thread starts and do not change later, so the thread
    // reads them without a lock.
    std::string text_;
    bool silent_;
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct Clipboard : X11Test {
    void SetUp() override {
        X11Test::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked again
        // here.
        if (IsSkipped()) return;
        {
            std::lock_guard guard(B().lock);
            B().data.clear();
        }
        B().lost = 0;
        platform::wm::ClipboardSource source;
        source.formats = &Formats;
        source.data = &Data;
        source.formatName = &FormatName;
        source.formatOf = &FormatOf;
        source.lost = &Lost;
        PlatformX11SetClipboardSource(&source);
    }
    void TearDown() override {
        PlatformX11SetClipboardSource(nullptr);
        X11Test::TearDown();
    }
    // A function that returns a value cannot use the ASSERT macros, so a failed fetch is recorded
    // and the test goes on with whatever data holds.
    std::vector<BYTE> Fetch(UINT format) {
        std::vector<BYTE> data;
        EXPECT_TRUE(PlatformX11ClipboardFetch(format, &data)) << "format " << format;
        return data;
    }
};

TEST_F(Clipboard, AnsiTextRoundTripsBetweenThreads) {
    Put(CF_TEXT, ClipboardAnsi(L"钢筋 HRB400"));
    OwnerThread owner;
    // Only CF_TEXT is on the board, so the wide form has to come from converting the code page 936
    // bytes.
    EXPECT_EQ(Fetch(CF_UNICODETEXT), ClipboardWide(L"钢筋 HRB400"));
    EXPECT_EQ(Fetch(CF_TEXT), ClipboardAnsi(L"钢筋 HRB400"));

    // What other programs see.
    Atom type = 0;
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(ClipboardRequest(display, "UTF8_STRING", &type, &bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "钢筋 HRB400");
    EXPECT_EQ(type, ClipboardA(display, "UTF8_STRING"));
    ASSERT_TRUE(ClipboardRequest(display, "STRING", &type, &bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "?? HRB400"); // Latin-1 has no Chinese
    const std::vector<std::string> targets = ClipboardTargets(display);
    for (const char* t : {"TARGETS", "TIMESTAMP", "UTF8_STRING", "STRING", "TEXT"})
        EXPECT_NE(std::find(targets.begin(), targets.end(), t), targets.end()) << t;
}

TEST_F(Clipboard, WideTextLosesOnlyWhat936Lacks) {
    // Code page 936 has Ω, ∑ and 钢 but not the emoji, which becomes a single question mark in
    // CF_TEXT; the wide form keeps it.
    Put(CF_UNICODETEXT, ClipboardWide(L"Ω∑ 钢 \U0001F600 ok"));
    OwnerThread owner;
    EXPECT_EQ(Fetch(CF_UNICODETEXT), ClipboardWide(L"Ω∑ 钢 \U0001F600 ok"));
    EXPECT_EQ(Fetch(CF_TEXT), ClipboardAnsi(L"Ω∑ 钢 ? ok"));
}

TEST_F(Clipboard, RegisteredFormatIsServedUnderItsName) {
    struct Case {
        const char* name;
        std::size_t size;
    };
    // The large block goes in chunks (INCR) both ways.
    for (const Case& c : {Case{"small", 37}, Case{"large", 1u << 20}}) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> block(c.size);
        // The pattern repeats every 251 bytes, a prime, so a lost or repeated chunk whose size is
        // a power of two shifts the bytes and the comparison fails.
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<BYTE>((i * 7) % 251); // zeros included
        Put(kEntityData, block);
        OwnerThread owner;
        EXPECT_EQ(Fetch(kEntityData), block);
        const std::vector<std::string> targets = ClipboardTargets(display);
        EXPECT_NE(std::find(targets.begin(), targets.end(), "QUARNEL.EntityData"), targets.end());
        EXPECT_EQ(std::find(targets.begin(), targets.end(), "UTF8_STRING"), targets.end()); // no text on it
    }
}

TEST_F(Clipboard, HtmlFormatIsAlsoTextHtml) {
    const std::string page = "<html><body><!--StartFragment--><table><tr><td>梁</td></tr></table>"
                             "<!--EndFragment--></body></html>";
    char header[200];
    // Printed with zeros just to learn the length. Each offset takes ten digits, so the header has
    // 105 bytes here and again once the real values are filled in.
    const int headerSize = std::snprintf(header, sizeof header,
                                         "Version:0.9\r\nStartHTML:%010d\r\nEndHTML:%010d\r\n"
                                         "StartFragment:%010d\r\nEndFragment:%010d\r\n",
                                         0, 0, 0, 0);
    // Offsets count from the start of the whole block: the 100-byte page runs from 105 to 205. The
    // fragment runs from 117, after the 12 bytes of opening tags, to 191, before the 14 bytes of
    // closing tags.
    const int start = headerSize;
    const int end = start + static_cast<int>(page.size());
    std::snprintf(
        header, sizeof header,
        "Version:0.9\r\nStartHTML:%010d\r\nEndHTML:%010d\r\nStartFragment:%010d\r\nEndFragment:%010d\r\n",
        start, end, start + 12, end - 14);
    Put(kHtml, ClipboardBytes(std::string(header) + page));
    {
        // The scope ends this owner before the block on the board is replaced below.
        OwnerThread owner;
        Atom type = 0;
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(ClipboardRequest(display, "text/html", &type, &bytes));
        // The page comes without the header, 100 bytes, while the format's own name gives the
        // whole block of 205.
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), page);
        ASSERT_TRUE(ClipboardRequest(display, "HTML Format", &type, &bytes));
        EXPECT_EQ(bytes.size(), std::string(header).size() + page.size());
    }
    // Offsets that lie outside the block: text/html is refused, nothing is read past it.
    Put(kHtml, ClipboardBytes("Version:0.9\r\nStartHTML:0000000040\r\nEndHTML:0099999999\r\n<html></html>"));
    // The block has 68 bytes. StartHTML (40) lies inside it, so EndHTML alone has to cause the
    // refusal.
    OwnerThread owner;
    Atom type = 0;
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(ClipboardRequest(display, "text/html", &type, &bytes));
}

TEST_F(Clipboard, AnotherProgramsTextArrivesIn936) {
    ExternalOwner other("外部文本 abc", false);
    EXPECT_EQ(Fetch(CF_TEXT), ClipboardAnsi(L"外部文本 abc"));
    EXPECT_EQ(Fetch(CF_UNICODETEXT), ClipboardWide(L"外部文本 abc"));
    std::vector<BYTE> data;
    EXPECT_FALSE(PlatformX11ClipboardFetch(kEntityData, &data)); // it offers no such thing
}

TEST_F(Clipboard, LosingTheClipboardToAnotherProgramTellsTheFloor) {
    Put(CF_TEXT, ClipboardAnsi(L"one"));
    {
        OwnerThread first;
        OwnerThread second; // another thread of ours takes over: the data is still ours
        // Gives the first thread time to handle its loss of the selection, so that a wrongly
        // reported loss would show in the next check.
        PumpFor(100);
        EXPECT_EQ(B().lost.load(), 0);
        ExternalOwner other("two", false);
        // The loss reaches the second thread through its message loop, some time after the other
        // program took the selection, so the count is awaited and not read at once.
        EXPECT_TRUE(PumpUntil([] { return B().lost.load() > 0; }));
        // Two threads of ours have lost the selection by now, but only the loss to a foreign
        // client counts.
        EXPECT_EQ(B().lost.load(), 1);
    }
}

TEST_F(Clipboard, OwnersThatDoNotAnswerDoNotHoldUsUp) {
    {
        ExternalOwner silent("never", true);
        std::vector<BYTE> data;
        EXPECT_FALSE(PlatformX11ClipboardFetch(CF_TEXT, &data)); // returns after the bounded wait
    }
    // Its connection closed: nobody owns the clipboard now.
    std::vector<BYTE> data;
    EXPECT_FALSE(PlatformX11ClipboardFetch(CF_UNICODETEXT, &data));
}

} // namespace
