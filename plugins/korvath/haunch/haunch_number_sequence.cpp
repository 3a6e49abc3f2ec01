/*
 * Wraps one text pattern: Take returns the current number while moving the pattern on, and EndRun
 * moves it without returning one.
 */
#include "plugins/korvath/haunch/haunch_number_sequence.h"

#include <utility>

namespace korvath {

HaunchNumberSequence::HaunchNumberSequence(std::wstring pattern) {
    pattern_.assign(std::move(pattern));
}

std::wstring HaunchNumberSequence::Take() {
    ui::String number;
    pattern_.IncrementNumber(&number);
    return number;
}

void HaunchNumberSequence::EndRun() {
    pattern_.IncrementNumber(nullptr);
}

} // namespace korvath
