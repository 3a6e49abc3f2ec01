// A thread's message queue and the per-thread input state that lives with it. Internal to
// the window manager; every field is guarded by UserLock() (wm_state.h) except where noted.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/user/message.h"

namespace platform::wm {

struct Queue;

// A message sent to another thread's window (or a piece of work for that thread). The
// sender waits until `replied`; a notify message or a task has no sender.
struct SentMessage {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::shared_ptr<Queue> sender; // null: nobody waits (any more) for the answer
    bool waits = false;            // sent by a thread that waited for the answer (fixed once queued)
    bool replied = false;
    LRESULT result = 0;
    std::function<void()> task; // run on the receiving thread instead of a window procedure
};

// Input as the display delivered it, turned into a message when the thread takes it.
struct InputRecord {
    // Close: the window manager's request to close `target`, kept in its place among the
    // input (see DeliverCloseRequest).
    enum class Kind { MouseMove, MouseButton, MouseWheel, Key, Char, Close };
    Kind kind = Kind::MouseMove;
    HWND target = nullptr; // mouse: the window under the pointer or the capture window; close: the window
    bool captured = false; // mouse: the target holds the capture
    UINT message = 0;      // the client message it becomes when nothing else decides
    POINT pt{};            // screen position of the pointer
    DWORD time = 0;
    WPARAM keyFlags = 0; // MK_* at the time of the event
    int delta = 0;       // wheel
    UINT vk = 0;         // key or button (VK_SHIFT, not VK_LSHIFT: what messages carry)
    UINT sideVk = 0;     // the key as the display told it (VK_LSHIFT), for the key states
    UINT scanCode = 0;
    bool down = false;
    WCHAR character = 0;
};

struct PostedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    unsigned long long due = 0; // GetTickCount64 time
    bool signalled = false;     // QS_TIMER was raised for the current period
    // A timer of the window manager itself (caret blinking, hover tracking): its action runs
    // inside the queue's own processing and it never shows as WM_TIMER.
    std::function<void()> action;
    bool System() const { return static_cast<bool>(action); }
};

struct Caret {
    HWND hwnd = nullptr;
    int width = 0;
    int height = 0;
    POINT pos{};
    int hidden = 1; // ShowCaret counts down to 0
    bool drawn = false;
    bool hiddenForPaint = false; // BeginPaint hid it; EndPaint shows it again
};

struct MouseTracking {
    HWND hwnd = nullptr;
    DWORD flags = 0; // TME_HOVER | TME_LEAVE still wanted
    DWORD hoverTime = 0;
    POINT hoverStart{};            // screen position where the pointer began to rest
    unsigned long long hoverSince = 0;
};

struct LastClick {
    HWND hwnd = nullptr;
    UINT message = 0; // the button-down client message of the first click
    DWORD time = 0;
    POINT pt{};
};

// The thread's own frame for each message that another thread sent and this one is
// running (innermost last), for InSendMessage and ReplyMessage.
struct ReceiveFrame {
    std::shared_ptr<SentMessage> message;
};

struct Queue {
    DWORD threadId = 0;
    bool alive = true;

    std::deque<PostedMessage> posted;
    std::deque<InputRecord> input;
    std::deque<std::shared_ptr<SentMessage>> incoming;
    bool quit = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    // Some window of this thread may need painting (a hint: when false, none does).
    bool paintPending = false;

    DWORD changedBits = 0; // QS_* that arrived since the thread last looked

    // Waking. The wake descriptor is an eventfd made with the queue and closed with it; it
    // is written (under the lock) only while `waitingFd`, so posts between threads cost a
    // write only when the receiver sleeps.
    int wakeFd = -1;
    bool waitingFd = false;
    HANDLE wakeEvent = nullptr; // made on the first MsgWaitForMultipleObjects with handles
    bool waitingEvent = false;

    // Input state of the thread.
    HWND focus = nullptr;
    HWND active = nullptr;
    BYTE keys[256] = {}; // bit 0x80 down, bit 0x01 toggled
    Caret caret;
    MouseTracking tracking;
    LastClick click;
    // What the last WM_KEYDOWN taken from the queue types, for TranslateMessage.
    UINT lastKeyVk = 0;
    LPARAM lastKeyData = 0;
    WCHAR lastKeyChar = 0;
    // The screen position of the last message taken from the queue (GetMessagePos).
    POINT lastMessagePos{};

    std::vector<ReceiveFrame> receiving;
};

} // namespace platform::wm
