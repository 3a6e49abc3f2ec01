// sys::PromptSignal: how a prompt tool wakes its prompt: the prompt's event, signalled once
// the tool has recorded everything the prompt reads (a cancel may signal it again, which
// only leaves the event set for a prompt that has already woken).
#pragma once

#include "platform/windows.h"

namespace sys {

class PromptSignal {
public:
    explicit PromptSignal(HANDLE event) : event_(event) {}
    void Signal() const {
        if (event_) SetEvent(event_);
    }

private:
    HANDLE event_;
};

} // namespace sys
