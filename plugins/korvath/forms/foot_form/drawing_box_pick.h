// The pick tools of the footing and pile-cap forms start alike: the user boxes a drawn
// member, its edges or (space switches) its texts, and the form takes what was picked.
#pragma once

#include <functional>

#include "platform/windows.h"

namespace korvath {

struct DrawingPick;

// Asks for the box while `form` stays open; `take` gets the pick and whether edges were
// asked for, when two things or more were picked. The tool's end hint is shown after.
void PickDrawingBox(HWND form, const std::function<void(const DrawingPick& pick, bool edges)>& take);

} // namespace korvath
