// sys::ModelLock: keeps the UI thread's own changes of the model (undo, redo, the Delete
// key, grip commits) and the pick threads' searches from running while a command works on
// it.
//
// The database has no lock of its own, and a command's open transaction writes its private
// copies back at its commit. The running command therefore holds this lock for its whole
// run except while it waits in a prompt, when the user works in the view and the command
// reads nothing. The UI thread never blocks on it: a change it cannot take the lock for is
// refused. Work the UI thread does for the command (view messages the command sent and
// waits for) needs no lock, since the command is blocked in the send meanwhile.
#pragma once

#include <mutex>

namespace sys {

class ModelLock {
public:
    // Command thread, at its start and end.
    void LockForCommand() { mutex_.lock(); }
    void UnlockForCommand() { mutex_.unlock(); }

    // UI thread: the lock when no command works on the model now; an empty lock (owns_lock
    // false) when one does. Hold it for the length of the change.
    std::unique_lock<std::mutex> TryForView() { return std::unique_lock<std::mutex>(mutex_, std::try_to_lock); }
    // Pick thread: the same for the length of one search, which only reads. A search never
    // waits: while a command works on the model there is none.
    std::unique_lock<std::mutex> TryForPick() { return std::unique_lock<std::mutex>(mutex_, std::try_to_lock); }

private:
    std::mutex mutex_;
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

} // namespace sys
