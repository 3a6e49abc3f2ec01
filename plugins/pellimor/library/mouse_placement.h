// The mouse placement loop of a column from a detail: the point prompt with the jig, its
// keys and typed angles, the two-point turn after F1, and one settled column per pick.
#pragma once

#include <functional>
#include <string>

namespace sys {
class Editor;
}

namespace pellimor {

class CZhuGouJian;

// The status-bar hint while a column is placed with the mouse.
std::wstring MousePlacementHint(bool roundOutline);

// Settles the column on the floor and adds a copy of it in a transaction of its own; false
// when it overlaps a column there and nothing was added.
using SettleAndAdd = std::function<bool(CZhuGouJian& column)>;

// Places copies of the column until the point prompt is cancelled or answered with
// anything the jig does not take; answers the number of columns added. The next
// placement starts from the last position and turn.
int PlaceColumnsWithMouse(sys::Editor& editor, CZhuGouJian& column, const SettleAndAdd& settleAndAdd,
                          const std::function<bool()>& ctrlHeld);
// The same, Ctrl read from the keyboard.
int PlaceColumnsWithMouse(sys::Editor& editor, CZhuGouJian& column, const SettleAndAdd& settleAndAdd);

} // namespace pellimor
