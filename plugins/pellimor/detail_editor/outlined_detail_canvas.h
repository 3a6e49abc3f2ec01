// The canvas a detail editing command runs on: a detail window's canvas that holds an
// outline. The commands that place or change bars and stirrups need both.
#pragma once

#include "plugins/pellimor/detail_editor/da_yang_quick.h"

namespace pellimor {

// The canvas, or null when it is none of a detail window's or has no outline yet (asked on
// the canvas's own thread, which owns its shapes).
DaYang_Quick* OutlinedDetailCanvas(sys::QuickDraw* quick);

} // namespace pellimor
