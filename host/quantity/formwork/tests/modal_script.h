// Runs steps on timer ticks while a modal window of the program runs its own loop (each step
// may find the window by its caption); closes it with Escape-like cancel when the steps are
// done and a bound passes, so that a test never hangs.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows.h"

namespace moldtest {

class ModalScript {
public:
    ModalScript(std::wstring caption, std::vector<std::function<void(HWND)>> steps)
        : caption_(std::move(caption)), steps_(std::move(steps)) {
        Current() = this;
        timer_ = SetTimer(nullptr, 0, 20, &ModalScript::Tick);
    }
    ~ModalScript() {
        KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    bool Finished() const { return next_ == steps_.size(); }
    // Whether the window was ever found.
    bool Seen() const { return seen_; }

    static void Click(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

private:
    static ModalScript*& Current() {
        static ModalScript* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalScript* self = Current();
        if (!self) return;
        HWND window = FindWindowW(nullptr, self->caption_.c_str());
        if (!window) return;
        self->seen_ = true;
        if (self->next_ < self->steps_.size()) {
            self->steps_[self->next_++](window);
        } else if (++self->idle_ > 150) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
    }

    std::wstring caption_;
    std::vector<std::function<void(HWND)>> steps_;
    std::size_t next_ = 0;
    int idle_ = 0;
    bool seen_ = false;
    UINT_PTR timer_ = 0;
};

} // namespace moldtest
