// sys::PromptEvent: the auto-reset event of one prompt, made unsignalled and without a name,
// and closed when the prompt returns.
#pragma once

#include "platform/windows.h"

namespace sys {

class PromptEvent {
public:
    PromptEvent() : event_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~PromptEvent() {
        if (event_) CloseHandle(event_);
    }
    PromptEvent(const PromptEvent&) = delete;
    PromptEvent& operator=(const PromptEvent&) = delete;
    // Null when no event could be made.
    HANDLE Get() const { return event_; }

private:
    HANDLE event_;
};

} // namespace sys
