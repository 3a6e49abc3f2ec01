// The haunch panel's number box as its commands use it: every new haunch takes the box's
// number (digit runs followed by "+" then count up), and the end of a command run counts up
// the runs followed by "++". What the panel's window message 1025 does with the box.
#pragma once

#include <string>

#include "tolvek/ui/text/text_string.h"

namespace korvath {

class HaunchNumberSequence {
public:
    explicit HaunchNumberSequence(std::wstring pattern);

    // The number of the next haunch; the pattern moves on.
    std::wstring Take();
    // A command run has ended.
    void EndRun();
    const std::wstring& Pattern() const { return pattern_; }

private:
    ui::String pattern_;
};

} // namespace korvath
