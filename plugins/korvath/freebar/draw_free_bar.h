// DrawFreeBar: the body of the free-bar draw command: the bar's points picked with the
// placement jig (four in the spacing form, two in the count form), the member filled from
// the panel's values and added to the current floor.
#pragma once

#include <functional>
#include <string_view>

namespace sys {
class Editor;
class Transaction;
} // namespace sys

namespace korvath {

struct AloneFormValues;
class ZrdAlone;

// False when a prompt was cancelled (nothing is added then) or the floor took nothing.
// The status-bar hint (prompts 8 and 9) and the top taken from the supports under the bar's
// ends belong to the command that calls this (DrawFreeBarCommand); the bar here keeps the
// top offset the fill gives it.
bool DrawFreeBar(sys::Editor& editor, AloneFormValues& values, sys::Transaction* transaction);
// The same with the member filled by `fill` once its points are picked (the panel's message).
bool DrawFreeBar(sys::Editor& editor, std::wstring_view spec, const std::function<void(ZrdAlone&)>& fill,
                 sys::Transaction* transaction);

} // namespace korvath
