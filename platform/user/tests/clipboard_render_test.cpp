// Delayed rendering in one process: a format placed with a null block is rendered by its
// owner (WM_RENDERFORMAT) when asked for on any thread, the owner puts it without opening,
// an owner destroyed while owning gets WM_RENDERALLFORMATS, and an owner that loses the
// clipboard to EmptyClipboard gets WM_DESTROYCLIPBOARD.
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/user/tests/delaying_owner.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"

using cliptest::BlockOf;
using cliptest::BytesOf;
using cliptest::DelayingOwner;
using cliptest::Notice;

namespace {

using Bytes = std::vector<BYTE>;

constexpr ULONGLONG kWait = 5000; // bounds every wait that is expected to succeed

Bytes Wide(const std::wstring& text) {
    Bytes out((text.size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(out.data(), text.data(), text.size() * sizeof(wchar_t));
    return out;
}

const Bytes kRebar936{0xB8, 0xD6, 0xBD, 0xEE, ' ', 'H', 'R', 'B', '4', '0', '0', 0};

Bytes RecordBytes() {
    Bytes record(40);
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<BYTE>(i * 7); // zeros included
    return record;
}

// Runs the calling thread's messages until `done` holds or kWait passed.
bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG end = GetTickCount64() + kWait;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

// Runs `work` on another thread while this one runs its messages (so that it can render).
void OnOtherThread(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    std::thread t([&] {
        work();
        done = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
    t.join();
}

std::vector<UINT> Listed() {
    std::vector<UINT> listed;
    for (UINT f = EnumClipboardFormats(0); f != 0 && listed.size() < 16; f = EnumClipboardFormats(f))
        listed.push_back(f);
    return listed;
}

class ClipboardRender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        entity = RegisterClipboardFormatW(L"QUARNEL.EntityData");
    }
    void TearDown() override {
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
    UINT entity = 0;
};

} // namespace

TEST_F(ClipboardRender, AskingForADelayedFormatHasTheOwnerRenderItOnce) {
    for (const bool otherThread : {false, true}) {
        SCOPED_TRACE(otherThread ? "read on another thread" : "read on the owner's thread");
        DelayingOwner owner({{CF_UNICODETEXT, Wide(L"钢筋 HRB400")}, {entity, RecordBytes()}});
        ASSERT_NE(owner.Create(), nullptr);
        ASSERT_TRUE(owner.Place({entity, CF_UNICODETEXT}));
        EXPECT_EQ(GetClipboardOwner(), owner.Window());
        // Listing and asking whether a format is there render nothing.
        EXPECT_TRUE(IsClipboardFormatAvailable(entity));
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));

        std::vector<UINT> listed;
        Bytes ansi, ansiAgain, wide, record;
        bool sameBlock = false;
        const auto read = [&] {
            if (!OpenClipboard(nullptr)) return;
            listed = Listed();
            const HANDLE text = GetClipboardData(CF_TEXT);
            ansi = BytesOf(text);
            sameBlock = GetClipboardData(CF_TEXT) == text;
            wide = BytesOf(GetClipboardData(CF_UNICODETEXT));
            record = BytesOf(GetClipboardData(entity));
            CloseClipboard();
            if (OpenClipboard(nullptr)) { // rendered data stays: nothing is asked again
                ansiAgain = BytesOf(GetClipboardData(CF_TEXT));
                CloseClipboard();
            }
        };
        if (otherThread)
            OnOtherThread(read);
        else
            read();
        EXPECT_EQ(listed, (std::vector<UINT>{entity, CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT}));
        EXPECT_EQ(ansi, kRebar936);
        EXPECT_EQ(ansiAgain, kRebar936);
        EXPECT_TRUE(sameBlock);
        EXPECT_EQ(wide, Wide(L"钢筋 HRB400"));
        EXPECT_EQ(record, RecordBytes());
        // The text is made from the rendered wide text: one render per placed format.
        EXPECT_EQ(owner.Notices(),
                  (std::vector<Notice>{{WM_RENDERFORMAT, CF_UNICODETEXT}, {WM_RENDERFORMAT, entity}}));
        EXPECT_EQ(owner.Refusals(), 0);
    }
}

TEST_F(ClipboardRender, OnlyARenderingOwnerPutsDataWithoutOpening) {
    DelayingOwner owner({});
    ASSERT_NE(owner.Create(), nullptr);
    ASSERT_TRUE(owner.Place({entity}));
    HGLOBAL block = BlockOf(RecordBytes());
    EXPECT_EQ(SetClipboardData(entity, block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_EQ(GlobalFree(block), nullptr); // still the caller's

    // An owner that renders nothing leaves the format without data.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardData(entity), nullptr);
    CloseClipboard();
    EXPECT_EQ(owner.Notices(), (std::vector<Notice>{{WM_RENDERFORMAT, entity}}));

    // Delaying needs a window to render.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    EXPECT_EQ(SetClipboardData(entity, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    CloseClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(entity));
}

TEST_F(ClipboardRender, ADestroyedOwnerRendersWhatItDelayedFirst) {
    struct Case {
        const char* what;
        bool readBefore;   // the text was rendered before the owner went
        bool openToRender; // WM_RENDERALLFORMATS opens the clipboard (the documented way)
        std::vector<Notice> notices;
    };
    const Case cases[] = {
        {"rendered after opening", false, true, {{WM_RENDERALLFORMATS, 0}, {WM_DESTROY, 0}}},
        {"rendered without opening", false, false, {{WM_RENDERALLFORMATS, 0}, {WM_DESTROY, 0}}},
        {"the entity left delayed",
         true,
         true,
         {{WM_RENDERFORMAT, CF_UNICODETEXT}, {WM_RENDERALLFORMATS, 0}, {WM_DESTROY, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DelayingOwner owner({{CF_UNICODETEXT, Wide(L"梁")}, {entity, RecordBytes()}});
        ASSERT_NE(owner.Create(), nullptr);
        ASSERT_TRUE(owner.Place({entity, CF_UNICODETEXT}));
        if (c.readBefore) {
            ASSERT_TRUE(OpenClipboard(nullptr));
            GetClipboardData(CF_UNICODETEXT);
            CloseClipboard();
        }
        // The owner renders only the text when it goes: the entity is gone with it.
        owner.OnRenderAll({CF_UNICODETEXT}, c.openToRender);
        ASSERT_TRUE(DestroyWindow(owner.Window()));
        EXPECT_EQ(owner.Notices(), c.notices);
        EXPECT_EQ(owner.Refusals(), 0);
        EXPECT_EQ(GetClipboardOwner(), nullptr);
        EXPECT_FALSE(IsClipboardFormatAvailable(entity));
        ASSERT_TRUE(OpenClipboard(nullptr));
        EXPECT_EQ(Listed(), (std::vector<UINT>{CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT}));
        EXPECT_EQ(BytesOf(GetClipboardData(CF_TEXT)), (Bytes{0xC1, 0xBA, 0}));
        EXPECT_EQ(GetClipboardData(entity), nullptr);
        CloseClipboard();
    }
}

TEST_F(ClipboardRender, AnOwnerWithNothingDelayedGoesQuietly) {
    DelayingOwner owner({{entity, RecordBytes()}});
    ASSERT_NE(owner.Create(), nullptr);
    ASSERT_TRUE(owner.Place({entity}));
    ASSERT_TRUE(OpenClipboard(nullptr));
    GetClipboardData(entity);
    CloseClipboard();
    ASSERT_TRUE(DestroyWindow(owner.Window()));
    EXPECT_EQ(owner.Notices(), (std::vector<Notice>{{WM_RENDERFORMAT, entity}, {WM_DESTROY, 0}}));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(BytesOf(GetClipboardData(entity)), RecordBytes());
    CloseClipboard();
}

TEST_F(ClipboardRender, AnOwnerWhoseThreadEndsLeavesOnlyWhatItRendered) {
    std::unique_ptr<DelayingOwner> owner;
    std::thread([&] {
        owner = std::make_unique<DelayingOwner>(std::map<UINT, Bytes>{{CF_UNICODETEXT, Wide(L"x")}});
        if (owner->Create() != nullptr) owner->Place({CF_UNICODETEXT, entity});
        // The thread ends with its window: no messages, nothing more rendered.
    }).join();
    ASSERT_FALSE(IsWindow(owner->Window()));
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    EXPECT_FALSE(IsClipboardFormatAvailable(entity));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(owner->Notices().empty());
}

TEST_F(ClipboardRender, EmptyingTellsThePreviousOwner) {
    DelayingOwner first({{entity, RecordBytes()}});
    DelayingOwner second({});
    ASSERT_NE(first.Create(), nullptr);
    ASSERT_NE(second.Create(), nullptr);
    ASSERT_TRUE(first.Place({entity}));
    OnOtherThread([&] {
        // Another thread's window takes the clipboard: the first owner hears of it on its own
        // thread, which runs its messages meanwhile.
        ASSERT_TRUE(OpenClipboard(second.Window()));
        EXPECT_TRUE(EmptyClipboard());
        EXPECT_EQ(GetClipboardOwner(), second.Window());
        EXPECT_EQ(GetClipboardData(entity), nullptr); // nothing asked of the first owner
        CloseClipboard();
    });
    EXPECT_TRUE(PumpUntil([&] { return !first.Notices().empty(); }));
    EXPECT_EQ(first.Notices(), (std::vector<Notice>{{WM_DESTROYCLIPBOARD, 0}}));
    EXPECT_TRUE(second.Notices().empty());
    ASSERT_TRUE(DestroyWindow(first.Window())); // no longer the owner: no WM_RENDERALLFORMATS
    EXPECT_EQ(first.Notices(), (std::vector<Notice>{{WM_DESTROYCLIPBOARD, 0}, {WM_DESTROY, 0}}));
}

TEST_F(ClipboardRender, EmptyingDoesNotWaitForAnOwnerThatRunsNoMessages) {
    HANDLE emptied = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<bool> placed{false};
    DWORD waited = WAIT_FAILED;
    std::vector<Notice> heard;
    std::thread ownerThread([&] {
        DelayingOwner owner({});
        placed = owner.Create() != nullptr && owner.Place({entity});
        // Busy elsewhere: no messages run until the other thread has emptied the clipboard.
        waited = WaitForSingleObject(emptied, static_cast<DWORD>(kWait));
        PumpUntil([&] { return !owner.Notices().empty(); });
        heard = owner.Notices();
    });
    const ULONGLONG end = GetTickCount64() + kWait;
    while (!placed && GetTickCount64() < end)
        Sleep(1);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    CloseClipboard();
    SetEvent(emptied);
    ownerThread.join();
    CloseHandle(emptied);
    EXPECT_EQ(waited, static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(heard, (std::vector<Notice>{{WM_DESTROYCLIPBOARD, 0}}));
}
