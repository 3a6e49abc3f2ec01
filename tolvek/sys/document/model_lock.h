// sys::ModelLock: keeps the UI thread and the pick threads off the model while a command works
// on it, and lets the UI thread draw the model whenever the command is not working on it.
//
// The database has no lock of its own, and a command's open transaction writes its private
// copies back at its commit. The running command therefore holds this lock for its whole
// run except while it waits in a prompt, when the user works in the view and the command
// reads nothing. The UI thread never waits for the command's work: a change it cannot take
// the lock for is refused, and a frame it cannot draw is left out and drawn later.
//
// Who may touch the model, by the command's state (UI thread's view):
//
//   command                 UI change (undo,     UI frame (Redraw)      pick search
//                           Delete, grips)
//   none, or in a prompt    TryForView: yes      TryReadForView: yes    TryForPick: yes
//   working                 no (refused)         no (left out, owed)    no (none starts)
//   blocked in a send to    no (refused)         yes, on the loan       no
//   the view (the model is
//   lent: LendToView)
//
// A loan runs from just before the command's send until the command takes the model back
// (TakeBackFromView) after the send was answered. A frame drawn on the loan keeps it until
// it ends, so a command that was answered early (ReplyMessage) waits for that frame before it
// goes on. The view's own changes are never made on a loan (the command expects to find the
// model as it left it when its send returns); what the view does for the message the
// command sent is the command's own work.
//
// Holds of the UI thread nest: a frame drawn inside a change (an undo redraws) reads under
// the change's hold. A change asked for inside another hold is refused. While the command
// waits to take the model (back), nothing new is let in before it.
#pragma once

#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace sys {

class ModelLock;

// One hold of the UI thread on the model: for a change or for a frame. Empty (Owns false)
// when the UI thread may not touch the model now. Released when it goes.
class ModelHold {
public:
    ModelHold() = default;
    ModelHold(ModelHold&& other) noexcept;
    ModelHold& operator=(ModelHold&& other) noexcept;
    ~ModelHold() { Release(); }
    ModelHold(const ModelHold&) = delete;
    ModelHold& operator=(const ModelHold&) = delete;

    bool Owns() const { return kind_ != Kind::kNone; }
    void Release();

private:
    friend class ModelLock;
    enum class Kind { kNone, kChange, kRead, kLoan, kNested };
    ModelHold(ModelLock* lock, Kind kind) : lock_(lock), kind_(kind) {}

    ModelLock* lock_ = nullptr;
    Kind kind_ = Kind::kNone;
};

class ModelLock {
public:
    // Command thread, at its start and end, and around a prompt's wait.
    void LockForCommand();
    void UnlockForCommand();
    // Command thread, around each message it sends to the view window and waits for: the
    // UI thread may draw the model meanwhile. False (nothing lent, nothing to take back)
    // when the thread does not hold the model.
    bool LendToView();
    // Waits for a frame drawn on the loan to end.
    void TakeBackFromView();

    // UI thread: a change. Refused while a command works on the model (also on a loan), while
    // a pick search reads it (the caller stops the search first) and inside another hold.
    ModelHold TryForView();
    // UI thread: a frame. Held for its length; a frame inside another hold reads under it.
    ModelHold TryReadForView();
    // Pick thread: for the length of one search, which only reads. A search never waits:
    // while a command works on the model there is none.
    std::shared_lock<std::shared_mutex> TryForPick() {
        if (commandWaiting_.load())
            return std::shared_lock<std::shared_mutex>(mutex_, std::defer_lock);
        return std::shared_lock<std::shared_mutex>(mutex_, std::try_to_lock);
    }

private:
    friend class ModelHold;
    void ReleaseView(ModelHold::Kind kind);

    std::shared_mutex mutex_;
    // The command waits to take mutex_ (at its start, or back after a prompt): no new hold of
    // the view or a search begins meanwhile, so that a stream of frames cannot keep it out.
    std::atomic<bool> commandWaiting_{false};
    // Command thread only: it holds mutex_ now (not while it waits in a prompt).
    bool commandHolds_ = false;
    // The command's loans (a send made while the command serves a message sent to its own
    // thread nests), guarded by loanMutex_; a frame on the loan holds loanMutex_.
    std::mutex loanMutex_;
    int loans_ = 0;
    // UI thread only: its holds open now.
    int viewHolds_ = 0;
};

// Command thread: gives up the command's hold on the model for the life of the scope (a
// prompt's wait) and takes it back at the end. Nothing when the calling thread holds no
// hold (a prompt made outside a command).
class PromptWaitScope {
public:
    PromptWaitScope(ModelLock& lock, bool held) : lock_(lock), held_(held) {
        if (held_)
            lock_.UnlockForCommand();
    }
    ~PromptWaitScope() {
        if (held_)
            lock_.LockForCommand();
    }
    PromptWaitScope(const PromptWaitScope&) = delete;
    PromptWaitScope& operator=(const PromptWaitScope&) = delete;

private:
    ModelLock& lock_;
    bool held_;
};

// Command thread: the model lent to the view for the life of the scope (one send).
class ViewLoanScope {
public:
    ViewLoanScope(ModelLock& lock, bool commandThread) : lock_(lock), lent_(commandThread && lock.LendToView()) {}
    ~ViewLoanScope() {
        if (lent_)
            lock_.TakeBackFromView();
    }
    ViewLoanScope(const ViewLoanScope&) = delete;
    ViewLoanScope& operator=(const ViewLoanScope&) = delete;

private:
    ModelLock& lock_;
    bool lent_;
};

} // namespace sys
